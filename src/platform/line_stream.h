// A text file read line by line in one forward pass through a large buffer: no copy of a line
// is made, and a line's start offset is known so that a reader can come back to it later.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/memory_pages.h"

namespace rv::platform {

class LineStream {
 public:
  LineStream() = default;
  ~LineStream();
  LineStream(const LineStream&) = delete;
  LineStream& operator=(const LineStream&) = delete;

  // Opens a program path; false with the reason in *error (program text naming the file).
  bool open(std::string_view program_path, std::string* error = nullptr);
  void close();
  bool is_open() const { return fd_ >= 0; }

  // The next line without its line end (LF, CR LF); false at the end of the file or on a
  // read error (read_failed() tells which). The view stays valid until the next call.
  bool next(std::string_view& line);
  bool read_failed() const { return failed_; }

  // Lines returned so far (the line just returned has this number, counting from 1) and the
  // byte offset at which that line starts.
  std::int64_t line_number() const { return line_no_; }
  std::uint64_t line_offset() const { return line_start_; }

  // Goes back or forward to a line start known from line_offset(); the next line returned
  // is that line, and it carries number `line_number`.
  bool seek(std::uint64_t offset, std::int64_t line_number);

  std::uint64_t size() const { return size_; }

 private:
  bool refill();

  int fd_ = -1;
  ByteBlock buf_;
  std::size_t begin_ = 0, end_ = 0;  // unread bytes of the buffer
  std::uint64_t buf_offset_ = 0;     // file offset of buf_[0]
  std::uint64_t line_start_ = 0;
  std::uint64_t size_ = 0;
  std::int64_t line_no_ = 0;
  bool eof_ = false, failed_ = false;
  std::string carry_;  // a line longer than the buffer
};

}  // namespace rv::platform
