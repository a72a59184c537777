// A deck read line by line through one reused buffer: no line is copied, and the file is
// never held in memory whole. Lines end at CR LF, LF or a lone CR. A large file is read ahead
// by a helper thread, a block at a time, while its lines are read from the block before.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/memory_pages.h"

namespace rv::import {

class DeckLineFile {
 public:
  DeckLineFile();
  ~DeckLineFile();
  DeckLineFile(const DeckLineFile&) = delete;
  DeckLineFile& operator=(const DeckLineFile&) = delete;

  // Opens the file at a program path; false with the reason in *error.
  bool open(const std::string& program_path, std::string* error);
  // The next line, valid until the next call; false at the end of the file.
  bool next(std::string_view& line);
  // For a reader that reads a line in place, finding its end as it goes: the unread bytes of
  // the buffer, [unread_begin(), unread_end()), from the start of the next line. A line that
  // ends inside them (line_after) is taken with take_line(); any other is left to next().
  const char* unread_begin() const { return buffer_.get() + begin_; }
  const char* unread_end() const { return buffer_.get() + end_; }
  // The start of the line after the one that starts at unread_begin() and whose text ends at
  // `text_end` (at most unread_end()): past the CR, LF or CR LF there, or at the end of the
  // file. Null when the byte at text_end ends no line, or when the buffer does not yet tell
  // (its end, or a CR at its end, before the end of the file): next() then reads the line.
  const char* line_after(const char* text_end) const {
    const char* const end = unread_end();
    if (text_end == end) return eof_ ? end : nullptr;
    if (*text_end == '\n') return text_end + 1;
    if (*text_end != '\r') return nullptr;
    if (text_end + 1 < end) return text_end[1] == '\n' ? text_end + 2 : text_end + 1;
    return eof_ ? text_end + 1 : nullptr;
  }
  // Takes the line that starts at unread_begin() as next() would; `next_line` from line_after.
  void take_line(const char* next_line) {
    begin_ = static_cast<std::size_t>(next_line - buffer_.get());
    ++line_;
  }
  // Number of the line last returned (from 1).
  std::int64_t line_number() const { return line_; }
  const std::string& path() const { return path_; }
  // Bytes read so far, of size() in all.
  std::uint64_t bytes_read() const { return consumed_; }
  std::uint64_t size() const { return size_; }

 private:
  struct ReadAhead;
  bool fill();
  // fill() from the block the helper has read ahead.
  bool fill_from_ahead();
  // Starts the helper on a file with more than a few blocks left to read.
  void start_read_ahead();
  // Ends the helper (after the read it may be in) and closes the file.
  void close();
  // Makes room for `size` bytes, keeping the unread ones; the room is not written beforehand.
  void grow(std::size_t size);
  std::unique_ptr<ReadAhead> ahead_;
  int fd_ = -1;
  platform::ByteBlock buffer_;
  std::size_t capacity_ = 0;
  std::size_t begin_ = 0, end_ = 0;
  bool eof_ = false;
  std::int64_t line_ = 0;
  std::uint64_t consumed_ = 0, size_ = 0;
  std::string path_;
};

// The file at a program path, or in the same folder the one whose name differs only in the
// case of its letters (a deck's include names are compared without regard to case); empty
// when neither exists.
std::string find_file_any_case(const std::string& program_path);

}  // namespace rv::import
