// File access by program path (see paths.h). Error texts are program text (CP932) and
// name the file concerned.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rv::platform {

// ---- text files ----

struct TextReadResult {
  bool ok = false;
  std::vector<std::string> lines;  // CP932 program text, without line ends
  std::string error;
  bool was_utf8 = false;  // the file was UTF-8 and has been converted
};

// Reads a text file as lines. A file that is valid UTF-8 and holds non-ASCII bytes (or
// starts with a UTF-8 byte order mark) is converted from UTF-8; anything else is CP932 as it
// stands. Lines end at CR LF, LF or a lone CR; a line end at the very end adds no empty line.
// With `max_lines`, only the first lines are kept (the whole file still decides whether it is
// UTF-8): the head of a large deck without a text made for each of its lines.
TextReadResult read_text_lines(std::string_view path, std::size_t max_lines = SIZE_MAX);

// Writes the lines in CP932, each followed by CR LF. The file is replaced atomically: the old
// one stays whole until the new one is complete on disk.
bool write_text_file(std::string_view path, const std::vector<std::string>& lines,
                     std::string* error = nullptr);

// The same for a file that only its owner may read and write (mode 0600), such as the
// user's settings.
bool write_private_text_file(std::string_view path, const std::vector<std::string>& lines,
                             std::string* error = nullptr);

// Why a file may not be trusted as the user's own: another owner, writable by other users, or
// not a plain file (a link included). nullopt when it is the user's own plain file.
std::optional<std::string> private_file_problem(std::string_view path);

// A file written piece by piece into a temporary beside its target: the target is replaced
// only by commit(), once everything is written and synced. Until then (and after abandon(),
// or when the object goes without a commit) the old file stays as it was. open() also removes
// the temporaries of the same target that a process which no longer runs left behind.
class StagedFile {
 public:
  StagedFile();
  ~StagedFile();
  StagedFile(StagedFile&& other) noexcept;
  StagedFile& operator=(StagedFile&& other) noexcept;
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  bool open(std::string_view path, std::string* error = nullptr);
  bool is_open() const;
  const std::string& path() const { return path_; }  // program path of the target
  // Buffered; false (with the error) when the bytes could not be written.
  bool write(std::string_view bytes, std::string* error = nullptr);
  // The bytes followed by CR LF, as write.
  bool write_line(std::string_view bytes, std::string* error = nullptr);
  bool commit(std::string* error = nullptr);
  void abandon();

 private:
  bool flush(std::string* error);
  struct Writer;
  Writer* writer_ = nullptr;
  std::string path_;
  std::string buffer_;
};

// ---- whole files as bytes ----

std::optional<std::string> read_bytes_file(std::string_view path, std::string* error = nullptr);
// Replaces the file atomically, like write_text_file.
bool write_bytes_file(std::string_view path, std::string_view bytes, std::string* error = nullptr);

// ---- logs ----

// A text file written line by line: created (or emptied) by open(), each line written with
// CR LF and handed to the system at once, so a crash loses nothing already logged.
class TextLog {
 public:
  TextLog() = default;
  ~TextLog();
  TextLog(TextLog&& other) noexcept;
  TextLog& operator=(TextLog&& other) noexcept;
  TextLog(const TextLog&) = delete;
  TextLog& operator=(const TextLog&) = delete;

  bool open(std::string_view path, std::string* error = nullptr);
  bool append_line(std::string_view line, std::string* error = nullptr);
  void close();
  bool is_open() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  std::string path_;  // program path, for error texts
};

// ---- file operations ----

bool file_exists(std::string_view path);  // exists and is not a folder
bool dir_exists(std::string_view path);
// Creates the folder and any missing parents; true when it exists afterwards.
bool make_dir(std::string_view path, std::string* error = nullptr);
// Removes a file (not a folder); false when it could not (including when it is not there).
bool remove_file(std::string_view path, std::string* error = nullptr);
// Renames a file or folder. Fails, leaving both alone, when `to` exists already.
bool rename_file(std::string_view from, std::string_view to, std::string* error = nullptr);
// Copies a file's bytes; `to` is written atomically. With overwrite false, fails when `to`
// exists.
bool copy_file(std::string_view from, std::string_view to, bool overwrite = true,
               std::string* error = nullptr);
std::optional<std::uint64_t> file_size(std::string_view path);

struct DirEntry {
  std::string name;  // CP932 program text
  bool is_dir = false;
};
// The entries of a folder, sorted by name, without "." and "..". Names that CP932 cannot
// hold are left out: no program path could reach them.
std::optional<std::vector<DirEntry>> list_dir(std::string_view path, std::string* error = nullptr);

// The time of the last change of the file's contents.
std::optional<std::chrono::system_clock::time_point> file_time(std::string_view path);

}  // namespace rv::platform
