// A large result file's bytes read into one buffer by a helper thread while the parse goes on,
// and its lines taken from that buffer: a line stays where it is for the whole parse, so that
// a stretch of lines can be handed to another thread by its byte range.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/memory_pages.h"

namespace rv::results {

class FrdBytes {
 public:
  FrdBytes() = default;
  ~FrdBytes();
  FrdBytes(const FrdBytes&) = delete;
  FrdBytes& operator=(const FrdBytes&) = delete;

  // Opens a regular file of a program path of at least `least` bytes and makes room for its
  // bytes (std::bad_alloc where there is none); false when it cannot be opened, is no regular
  // file or is smaller (the caller then reads it the usual way, which says why it cannot). The
  // room goes back with this object: kept for a next read, its memory would stay taken for the
  // program's life, and the pages it gives back serve the tables the read fills next.
  bool open(const std::string& program_path, std::size_t least);
  // The file is read in kParts parts side by side: read_part(k) reads part k into the buffer,
  // telling the bytes that have come as they come; run once for each part, each on a helper
  // thread.
  static constexpr int kParts = 2;
  void read_part(int k);
  // Waits until the first `end` bytes have come or the read has ended; the bytes there.
  std::size_t wait_for(std::size_t end) const;
  // True once the read has ended with exactly the bytes the file had when opened: it was not
  // cut short, no read failed and the file did not grow.
  bool whole() const;

  const char* data() const { return buf_.get(); }
  std::size_t size() const { return size_; }

 private:
  // One part's bytes [begin, end): those that have come, with kDone set once its read has
  // ended, and whether it came whole (written before kDone is published).
  struct Part {
    std::size_t begin = 0, end = 0;
    std::atomic<std::uint64_t> state{0};
    bool whole = false;
  };
  static constexpr std::uint64_t kDone = std::uint64_t{1} << 63;
  static void publish(Part& part, std::size_t got, bool done);
  // Waits until part p has `want` bytes or its read has ended; the bytes it has.
  std::size_t wait_in(const Part& part, std::size_t want) const;

  int fd_ = -1;
  platform::ByteBlock buf_;
  std::size_t size_ = 0;
  Part parts_[kParts];
};

// The lines of bytes [begin, end) of a FrdBytes, with the interface of platform::LineStream:
// each line without its line end (LF, CR LF), its number and the byte offset of its start. A
// line reached before its bytes have come waits for them.
class ByteLines {
 public:
  ByteLines() = default;
  ByteLines(const FrdBytes& bytes, std::size_t begin, std::size_t end, std::int64_t first_line)
      : bytes_(&bytes), pos_(begin), end_(end), line_no_(first_line - 1) {}

  bool next(std::string_view& line);
  std::int64_t line_number() const { return line_no_; }
  std::uint64_t line_offset() const { return line_start_; }
  std::uint64_t size() const { return bytes_ ? bytes_->size() : 0; }
  bool read_failed() const { return false; }  // a failed read is not whole(): the caller checks

  // The offset of the next line, and a move to a later line start, `lines` lines on.
  std::size_t position() const { return pos_; }
  void skip_to(std::size_t offset, std::int64_t lines) {
    pos_ = offset;
    line_no_ += lines;
  }
  // The bytes of the file from here up to `end` (waiting for them): false when the file ends
  // before.
  bool have_bytes(std::size_t end);
  const char* data() const { return bytes_->data(); }

 private:
  const FrdBytes* bytes_ = nullptr;
  std::size_t pos_ = 0, end_ = 0;
  std::size_t come_ = 0;  // bytes known to have come
  std::uint64_t line_start_ = 0;
  std::int64_t line_no_ = 0;
};

}  // namespace rv::results
