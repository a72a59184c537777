// File access by program path.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/encoding.h"
#include "platform/error_text.h"
#include "platform/line_breaks.h"
#include "platform/paths.h"

namespace rv::platform {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// "cannot <action> "<path>": <reason of errno>"
std::string failure(std::string_view action, std::string_view path, int err) {
  return "cannot " + std::string(action) + " " + in_quotes(path) + ": " + std::strerror(err);
}

std::optional<fs::path> resolve(std::string_view path, std::string* error) {
  return host_path(path, error);
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void close_keeping_errno(int fd) {
  const int saved = errno;
  ::close(fd);
  errno = saved;
}

// Makes `folder`'s entry changes (a rename into it) durable.
void sync_folder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Removes, on a thread of its own, the second name a large replaced file kept through the
// rename that replaced it: freeing its blocks takes a while, and the program goes on
// meanwhile. The program waits for the removals when it ends; a name left by a crash is a
// stale temporary (AtomicWriter::remove_stale_temps).
class LateRemovals {
 public:
  ~LateRemovals() {
    for (std::thread& t : threads_) t.join();
  }
  void remove(std::string path) {
    // The removals of earlier saves have ended long since, as a rule.
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    try {
      threads_.emplace_back([path = std::move(path)] { ::unlink(path.c_str()); });
    } catch (const std::system_error&) {
      ::unlink(path.c_str());
    }
  }

 private:
  std::vector<std::thread> threads_;
};

LateRemovals& late_removals() {
  static LateRemovals removals;
  return removals;
}

}  // namespace

// Of this file alone, but named: a staged file's writer (StagedFile::Writer) holds one.
namespace file_writes {

// Writes a file as a temporary beside its target and renames it over the target only when
// it is complete and synced; anything abandoned is removed.
class AtomicWriter {
 public:
  AtomicWriter(std::string_view program_path, fs::path target, bool owner_only = false)
      : program_path_(program_path), target_(std::move(target)), owner_only_(owner_only) {}
  ~AtomicWriter() { abandon(); }
  AtomicWriter(const AtomicWriter&) = delete;
  AtomicWriter& operator=(const AtomicWriter&) = delete;

  // Temporaries are named prefix + PID + "-" + counter + "-" + random.
  static std::string temp_prefix(const fs::path& target) {
    return "." + target.filename().string().substr(0, 100) + ".tmp";
  }

  // Removes the temporaries of `target` left by processes that ended without committing or
  // removing them (a crash, a kill): their PID no longer runs.
  static void remove_stale_temps(const fs::path& target) {
    const std::string prefix = temp_prefix(target);
    DIR* dir = ::opendir(target.parent_path().c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string_view name = entry->d_name;
      if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
      const std::string_view rest = name.substr(prefix.size());
      const std::size_t dash = rest.find('-');
      if (dash == 0 || dash == std::string_view::npos || dash > 9 ||
          !std::all_of(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(dash),
                       [](char c) { return c >= '0' && c <= '9'; }))
        continue;
      const pid_t pid = static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
      if (pid == ::getpid() || pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
  }

  // A new name for a temporary beside the target.
  fs::path temp_name() const {
    static std::atomic<unsigned> counter{0};
    static std::random_device random;
    return target_.parent_path() / (temp_prefix(target_) + std::to_string(::getpid()) + "-" +
                                    std::to_string(counter++) + "-" + std::to_string(random()));
  }

  bool open(std::string* error) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      temp_ = temp_name();
      fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) break;
      if (errno != EEXIST) {
        set_error(error, failure("write", program_path_, errno));
        temp_.clear();
        return false;
      }
    }
    if (fd_ < 0) {
      set_error(error, failure("write", program_path_, EEXIST));
      temp_.clear();
      return false;
    }
    // A private file is readable and writable by its owner only; a replaced file keeps its
    // permissions.
    struct stat st {};
    if (owner_only_)
      ::fchmod(fd_, S_IRUSR | S_IWUSR);
    else if (::stat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode))
      ::fchmod(fd_, st.st_mode & 07777);
    if (::stat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) replaced_bytes_ = st.st_size;
    return true;
  }

  bool write(std::string_view bytes, std::string* error) {
    if (!write_all(fd_, bytes)) {
      set_error(error, failure("write", program_path_, errno));
      return false;
    }
    start_writeback(bytes.size());
    return true;
  }

  bool commit(bool overwrite, std::string* error) {
    if (::fsync(fd_) != 0 || ::close(fd_) != 0) {
      fd_ = -1;
      set_error(error, failure("write", program_path_, errno));
      return false;
    }
    fd_ = -1;
    const fs::path kept = overwrite ? keep_replaced() : fs::path();
    const int r = overwrite ? ::rename(temp_.c_str(), target_.c_str())
                            : ::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE);
    if (r != 0) {
      const int err = errno;
      if (!kept.empty()) ::unlink(kept.c_str());
      set_error(error, failure("write", program_path_, err));
      return false;
    }
    temp_.clear();
    sync_folder(target_.parent_path());
    if (!kept.empty()) late_removals().remove(kept.string());
    return true;
  }

 private:
  void abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
  }

  // A large file about to be replaced takes a second name, a temporary's, so that the rename
  // only takes the target's name from it and freeing its blocks can wait (LateRemovals).
  // Empty when the file is small or the name cannot be made.
  fs::path keep_replaced() const {
    constexpr off_t kLargeReplaced = off_t{8} << 20;
    if (replaced_bytes_ < kLargeReplaced) return {};
    struct stat st {};
    if (::lstat(target_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    for (int attempt = 0; attempt < 10; ++attempt) {
      fs::path name = temp_name();
      if (::link(target_.c_str(), name.c_str()) == 0) return name;
      if (errno != EEXIST) break;
    }
    return {};
  }

  // A large file goes to the disk while the rest is still being made: every few megabytes
  // written start their write-back, so the sync at the commit waits only for the last part.
  void start_writeback(std::size_t bytes) {
    constexpr off_t kWritebackStep = off_t{8} << 20;
    written_ += static_cast<off_t>(bytes);
    if (written_ - synced_ < kWritebackStep) return;
    ::sync_file_range(fd_, synced_, written_ - synced_, SYNC_FILE_RANGE_WRITE);
    synced_ = written_;
  }

  std::string program_path_;
  fs::path target_;
  fs::path temp_;
  int fd_ = -1;
  bool owner_only_ = false;
  off_t replaced_bytes_ = 0;  // size of the file the commit replaces, when there is one
  off_t written_ = 0;  // bytes written to the temporary
  off_t synced_ = 0;   // bytes whose write-back has started
};

}  // namespace file_writes

using file_writes::AtomicWriter;

namespace {

bool write_atomically(std::string_view path, std::string_view bytes, std::string* error,
                      bool owner_only = false) {
  std::optional<fs::path> host = resolve(path, error);
  if (!host) return false;
  AtomicWriter writer(path, *host, owner_only);
  return writer.open(error) && writer.write(bytes, error) && writer.commit(true, error);
}

// Opens a file for reading; fails on folders with a text that says so.
int open_for_reading(std::string_view path, std::string* error) {
  const std::optional<int> opened =
      open_host_path(path, -1, [](const char* host) { return ::open(host, O_RDONLY | O_CLOEXEC); }, error);
  if (!opened) return -1;
  const int fd = *opened;
  if (fd < 0) {
    set_error(error, failure("read", path, errno));
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    close_keeping_errno(fd);
    set_error(error, failure("read", path, S_ISDIR(st.st_mode) ? EISDIR : errno));
    return -1;
  }
  return fd;
}

// Where the line that starts at `start` ends (its end not counted) and where the next one
// starts: lines end at CR LF, LF or a lone CR. CP932 never uses these bytes inside a character.
struct LineAt {
  std::size_t end, next;
};
LineAt line_at(std::string_view text, std::size_t start) {
  const std::size_t end = next_line_break(text.data(), start, text.size());
  if (end == text.size()) return {end, end};
  const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
  return {end, end + (crlf ? 2 : 1)};
}

// The lines of `text`, the first `max_lines` of them at most.
std::vector<std::string> split_lines(std::string_view text, std::size_t max_lines = SIZE_MAX) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size() && lines.size() < max_lines;) {
    const LineAt line = line_at(text, start);
    lines.emplace_back(text.substr(start, line.end - start));
    start = line.next;
  }
  return lines;
}

// The length of the first `count` lines of `text` with their line ends, as split_lines parts
// them; the whole text when it holds fewer.
std::size_t length_of_lines(std::string_view text, std::size_t count) {
  std::size_t start = 0;
  for (; count > 0 && start < text.size(); --count) start = line_at(text, start).next;
  return start;
}

struct stat_result {
  bool ok = false;
  struct stat st {};
};

stat_result stat_program_path(std::string_view path) {
  stat_result r;
  r.ok = stat_host_path(path, &r.st);
  return r;
}

}  // namespace

// ---- text files ----

TextReadResult read_text_lines(std::string_view path, std::size_t max_lines) {
  TextReadResult result;
  std::optional<std::string> bytes = read_bytes_file(path, &result.error);
  if (!bytes) return result;
  std::string_view text = *bytes;
  const bool bom = text.substr(0, kUtf8Bom.size()) == kUtf8Bom;
  if (bom) text.remove_prefix(kUtf8Bom.size());
  const bool utf8 = (bom || has_non_ascii(text)) && is_valid_utf8(text);
  std::string converted;
  if (utf8) {
    // A line end is one byte in UTF-8 as in CP932: the lines kept convert alone.
    text = text.substr(0, length_of_lines(text, max_lines));
    converted = utf8_to_cp932(text);
    text = converted;
    result.was_utf8 = true;
  }
  result.lines = split_lines(text, max_lines);
  result.ok = true;
  return result;
}

namespace {
std::string crlf_lines(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}
}  // namespace

bool write_private_text_file(std::string_view path, const std::vector<std::string>& lines,
                             std::string* error) {
  return write_atomically(path, crlf_lines(lines), error, true);
}

std::optional<std::string> private_file_problem(std::string_view path) {
  std::string error;
  std::optional<std::string> host = host_path_text(path, &error);
  if (!host) return error;
  struct stat st {};
  if (::lstat(host->c_str(), &st) != 0) return failure("read", path, errno);
  if (!S_ISREG(st.st_mode)) return failure("read", path, EINVAL);
  if (st.st_uid != ::geteuid()) return std::string(path) + ": the file belongs to another user";
  if (st.st_mode & (S_IWGRP | S_IWOTH))
    return std::string(path) + ": other users may change the file";
  return std::nullopt;
}

bool write_text_file(std::string_view path, const std::vector<std::string>& lines, std::string* error) {
  return write_atomically(path, crlf_lines(lines), error);
}

// ---- whole files ----

std::optional<std::string> read_bytes_file(std::string_view path, std::string* error) {
  const int fd = open_for_reading(path, error);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      set_error(error, failure("read", path, errno));
      close_keeping_errno(fd);
      return std::nullopt;
    }
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

bool write_bytes_file(std::string_view path, std::string_view bytes, std::string* error) {
  return write_atomically(path, bytes, error);
}

// ---- logs ----

TextLog::~TextLog() { close(); }

TextLog::TextLog(TextLog&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) { other.fd_ = -1; }

TextLog& TextLog::operator=(TextLog&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.fd_;
    path_ = std::move(other.path_);
    other.fd_ = -1;
  }
  return *this;
}

bool TextLog::open(std::string_view path, std::string* error) {
  close();
  std::optional<fs::path> host = resolve(path, error);
  if (!host) return false;
  fd_ = ::open(host->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    set_error(error, failure("write", path, errno));
    return false;
  }
  path_ = path;
  return true;
}

bool TextLog::append_line(std::string_view line, std::string* error) {
  if (fd_ < 0) {
    set_error(error, "the log " + in_quotes(path_) + " is not open");
    return false;
  }
  std::string bytes;
  bytes.reserve(line.size() + 2);
  bytes += line;
  bytes += "\r\n";
  if (write_all(fd_, bytes)) return true;
  set_error(error, failure("write", path_, errno));
  return false;
}

void TextLog::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// ---- file operations ----

bool file_exists(std::string_view path) {
  const stat_result r = stat_program_path(path);
  return r.ok && !S_ISDIR(r.st.st_mode);
}

bool dir_exists(std::string_view path) {
  const stat_result r = stat_program_path(path);
  return r.ok && S_ISDIR(r.st.st_mode);
}

bool make_dir(std::string_view path, std::string* error) {
  std::optional<fs::path> host = resolve(path, error);
  if (!host) return false;
  std::error_code ec;
  fs::create_directories(*host, ec);
  if (ec || !fs::is_directory(*host, ec)) {
    set_error(error, "cannot create the folder " + in_quotes(path) + ": " + (ec ? ec.message() : "a file is in the way"));
    return false;
  }
  return true;
}

bool remove_file(std::string_view path, std::string* error) {
  std::optional<std::string> host = host_path_text(path, error);
  if (!host) return false;
  if (::unlink(host->c_str()) == 0) return true;
  set_error(error, failure("delete", path, errno));
  return false;
}

bool rename_file(std::string_view from, std::string_view to, std::string* error) {
  std::optional<std::string> host_from = host_path_text(from, error);
  std::optional<std::string> host_to = host_from ? host_path_text(to, error) : std::nullopt;
  if (!host_to) return false;
  int r = ::renameat2(AT_FDCWD, host_from->c_str(), AT_FDCWD, host_to->c_str(), RENAME_NOREPLACE);
  if (r != 0 && (errno == EINVAL || errno == ENOSYS)) {
    // A file system without no-replace renames: check, then rename.
    struct stat st {};
    if (::lstat(host_to->c_str(), &st) == 0) {
      errno = EEXIST;
    } else {
      r = ::rename(host_from->c_str(), host_to->c_str());
    }
  }
  if (r == 0) return true;
  set_error(error, "cannot rename " + in_quotes(from) + " to " + in_quotes(to) + ": " + std::strerror(errno));
  return false;
}

bool copy_file(std::string_view from, std::string_view to, bool overwrite, std::string* error) {
  std::optional<fs::path> host_to = resolve(to, error);
  if (!host_to) return false;
  if (!overwrite && file_exists(to)) {
    set_error(error, failure("copy to", to, EEXIST));
    return false;
  }
  const int in = open_for_reading(from, error);
  if (in < 0) return false;
  AtomicWriter writer(to, *host_to);
  bool ok = writer.open(error);
  char buf[65536];
  while (ok) {
    const ssize_t n = ::read(in, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      set_error(error, failure("read", from, errno));
      ok = false;
      break;
    }
    ok = writer.write(std::string_view(buf, static_cast<std::size_t>(n)), error);
  }
  ::close(in);
  return ok && writer.commit(overwrite, error);
}

std::optional<std::uint64_t> file_size(std::string_view path) {
  const stat_result r = stat_program_path(path);
  if (!r.ok || S_ISDIR(r.st.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(r.st.st_size);
}

namespace {

// Whether a listed entry is a folder, following a link as std::filesystem's directory entry
// does: the type the listing gives, or stat() when it gives none or a link.
bool listed_folder(DIR* dir, const dirent& entry) {
  if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return entry.d_type == DT_DIR;
  struct stat st {};
  return ::fstatat(::dirfd(dir), entry.d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

std::string listing_failure(std::string_view path, int err) {
  return "cannot list the folder " + in_quotes(path) + ": " + std::error_code(err, std::generic_category()).message();
}

}  // namespace

std::optional<std::vector<DirEntry>> list_dir(std::string_view path, std::string* error) {
  const std::optional<DIR*> listing = open_host_path(path, static_cast<DIR*>(nullptr), ::opendir, error);
  if (!listing) return std::nullopt;
  DIR* dir = *listing;
  if (!dir) {
    set_error(error, listing_failure(path, errno));
    return std::nullopt;
  }
  // Plain readdir: a listing makes no path objects.
  std::vector<DirEntry> entries;
  int failed = 0;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (!entry) {
      failed = errno;
      break;
    }
    const std::string_view utf8 = entry->d_name;
    if (utf8 == "." || utf8 == "..") continue;
    std::optional<std::string> name = utf8_to_cp932_exact(utf8);
    if (!name || utf8.find('\\') != std::string_view::npos) continue;
    entries.push_back({std::move(*name), listed_folder(dir, *entry)});
  }
  ::closedir(dir);
  if (failed != 0) {
    set_error(error, listing_failure(path, failed));
    return std::nullopt;
  }
  std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return entries;
}

std::optional<std::chrono::system_clock::time_point> file_time(std::string_view path) {
  const stat_result r = stat_program_path(path);
  if (!r.ok) return std::nullopt;
  using namespace std::chrono;
  const auto since_epoch = seconds(r.st.st_mtim.tv_sec) + nanoseconds(r.st.st_mtim.tv_nsec);
  return system_clock::time_point(duration_cast<system_clock::duration>(since_epoch));
}

// ---- staged files ----

struct StagedFile::Writer {
  AtomicWriter atomic;
  Writer(std::string_view path, fs::path host) : atomic(path, std::move(host)) {}
};

namespace {
constexpr std::size_t kStagedBuffer = 1 << 16;
}  // namespace

StagedFile::StagedFile() = default;
StagedFile::~StagedFile() { abandon(); }
StagedFile::StagedFile(StagedFile&& other) noexcept
    : writer_(std::exchange(other.writer_, nullptr)),
      path_(std::move(other.path_)),
      buffer_(std::move(other.buffer_)) {}
StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
  if (this != &other) {
    abandon();
    writer_ = std::exchange(other.writer_, nullptr);
    path_ = std::move(other.path_);
    buffer_ = std::move(other.buffer_);
  }
  return *this;
}

bool StagedFile::open(std::string_view path, std::string* error) {
  abandon();
  std::optional<fs::path> host = resolve(path, error);
  if (!host) return false;
  AtomicWriter::remove_stale_temps(*host);
  auto* writer = new Writer(path, *host);
  if (!writer->atomic.open(error)) {
    delete writer;
    return false;
  }
  writer_ = writer;
  path_ = std::string(path);
  buffer_.clear();
  return true;
}

bool StagedFile::is_open() const { return writer_ != nullptr; }

bool StagedFile::flush(std::string* error) {
  if (!writer_) {
    set_error(error, failure("write", path_, EBADF));
    return false;
  }
  if (buffer_.empty()) return true;
  const bool ok = writer_->atomic.write(buffer_, error);
  buffer_.clear();
  return ok;
}

bool StagedFile::write(std::string_view bytes, std::string* error) {
  if (!writer_) {
    set_error(error, failure("write", path_, EBADF));
    return false;
  }
  // A large piece goes to the file as it is, without a copy into the buffer.
  if (buffer_.empty() && bytes.size() >= kStagedBuffer) return writer_->atomic.write(bytes, error);
  buffer_.append(bytes);
  return buffer_.size() < kStagedBuffer || flush(error);
}

bool StagedFile::write_line(std::string_view bytes, std::string* error) {
  if (!writer_) {
    set_error(error, failure("write", path_, EBADF));
    return false;
  }
  buffer_.append(bytes);
  buffer_.append("\r\n", 2);
  return buffer_.size() < kStagedBuffer || flush(error);
}

bool StagedFile::commit(std::string* error) {
  const bool ok = flush(error) && writer_->atomic.commit(true, error);
  abandon();
  return ok;
}

void StagedFile::abandon() {
  delete writer_;  // an uncommitted temporary is removed
  writer_ = nullptr;
  buffer_.clear();
}

}  // namespace rv::platform
