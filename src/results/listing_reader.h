// The frame every solver-listing reader shares: the file read line by line in one pass (window
// messages processed as it goes), and the refusal it gives, in both languages, naming the
// file, the line and the value that could not be taken.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/line_stream.h"

namespace rv::results {

// The refusal of a result file in both languages: the reason, the file and, for a line past 0,
// the line number and the value that could not be taken.
void describe_refusal(const std::string& path, std::int64_t line, std::string_view value, const std::string& en,
                      const std::string& ja, std::string& english, std::string& japanese);

class ListingReader {
 public:
  explicit ListingReader(std::string path) : path_(std::move(path)) {}
  virtual ~ListingReader() = default;

  // Why the file was refused (UTF-8), set by the first failure.
  std::string english, japanese;

 protected:
  // Opens the file; false (refused) when it cannot be opened.
  bool open();
  // The next line; false at the end of the file.
  bool next(std::string_view& line);
  // Skips n lines (a heading's lines); false, refused as truncated, when the file ends first.
  bool skip(int n);
  // Goes back to a line start a full read remembered.
  bool seek(std::uint64_t offset, std::int64_t line);
  // True when the file was read to its end; refused otherwise.
  bool read_to_end();

  std::int64_t line_number() const { return in_.line_number(); }
  std::uint64_t line_offset() const { return in_.line_offset(); }

  // Refusals: always false. `value` is the text that could not be taken (may be empty).
  bool fail_at(std::int64_t line, std::string_view value, const std::string& en, const std::string& ja);
  bool fail(std::string_view value, const std::string& en, const std::string& ja) { return fail_at(current_line(), value, en, ja); }
  // The line a refusal names: the line read last, unless a reader examines lines behind it.
  virtual std::int64_t current_line() const { return line_number(); }
  bool truncated() { return fail("", "The file ends inside a block", "ファイルがブロックの途中で終わっています"); }
  bool past_table(std::string_view value, const std::string& what_en, const std::string& what_ja, std::int64_t limit);

  // Numbers from columns a to b of a line (1-based); a field that does not convert refuses.
  bool whole(std::string_view line, std::size_t a, std::size_t b, std::int32_t& v);
  bool real(std::string_view line, std::size_t a, std::size_t b, double& v);
  bool whole_field(std::string_view f, std::int32_t& v);
  bool real_field(std::string_view f, double& v);
  // A node number of columns a to b that the node tables can hold (1 .. cap_node_label - 1).
  bool node_number(std::string_view line, std::size_t a, std::size_t b, std::int32_t& v);

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  platform::LineStream in_;
};

}  // namespace rv::results
