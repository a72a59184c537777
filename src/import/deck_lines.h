// A deck read line by line through one reused buffer: no line is copied, and the file is
// never held in memory whole. Lines end at CR LF, LF or a lone CR.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/memory_pages.h"

namespace rv::import {

class DeckLineFile {
 public:
  DeckLineFile() = default;
  ~DeckLineFile();
  DeckLineFile(const DeckLineFile&) = delete;
  DeckLineFile& operator=(const DeckLineFile&) = delete;

  // Opens the file at a program path; false with the reason in *error.
  bool open(const std::string& program_path, std::string* error);
  // The next line, valid until the next call; false at the end of the file.
  bool next(std::string_view& line);
  // Number of the line last returned (from 1).
  std::int64_t line_number() const { return line_; }
  const std::string& path() const { return path_; }
  // Bytes read so far, of size() in all.
  std::uint64_t bytes_read() const { return consumed_; }
  std::uint64_t size() const { return size_; }

 private:
  bool fill();
  // Makes room for `size` bytes, keeping the unread ones; the room is not written beforehand.
  void grow(std::size_t size);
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
