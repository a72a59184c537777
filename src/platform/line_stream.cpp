#include "platform/line_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/paths.h"

namespace rv::platform {

namespace {
constexpr std::size_t kBufferBytes = std::size_t{1} << 20;
}

LineStream::~LineStream() { close(); }

bool LineStream::open(std::string_view program_path, std::string* error) {
  close();
  const std::optional<int> fd =
      open_host_path(program_path, -1, [](const char* host) { return ::open(host, O_RDONLY | O_CLOEXEC); }, error);
  if (!fd) return false;
  fd_ = *fd;
  if (fd_ < 0) {
    if (error) *error = std::string(program_path) + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode)) {
    if (error) *error = std::string(program_path) + ": not a readable file";
    close();
    return false;
  }
  size_ = static_cast<std::uint64_t>(st.st_size);
  ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
  // A file smaller than the buffer takes a buffer of its own size (and a byte to see its end):
  // reading a small file does not clear a whole megabyte first. A file that grows after this
  // is still read to its end, a long line carried over as in a large file.
  const std::size_t bytes = S_ISREG(st.st_mode) ? static_cast<std::size_t>(std::min<std::uint64_t>(size_ + 1, kBufferBytes)) : kBufferBytes;
  if (buf_.size() != bytes) buf_ = ByteBlock(bytes);
  begin_ = end_ = 0;
  buf_offset_ = line_start_ = 0;
  line_no_ = 0;
  eof_ = failed_ = false;
  return true;
}

void LineStream::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  buf_ = ByteBlock();
  carry_.clear();
}

// Moves the unread bytes to the front and fills the rest; false when nothing new came.
bool LineStream::refill() {
  if (eof_ || failed_) return false;
  if (begin_ > 0) {
    std::memmove(buf_.get(), buf_.get() + begin_, end_ - begin_);
    buf_offset_ += begin_;
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == buf_.size()) return false;  // full: the caller carries the line over
  for (;;) {
    const ssize_t n = ::read(fd_, buf_.get() + end_, buf_.size() - end_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      failed_ = true;
      return false;
    }
    if (n == 0) {
      eof_ = true;
      return false;
    }
    end_ += static_cast<std::size_t>(n);
    return true;
  }
}

bool LineStream::next(std::string_view& line) {
  if (fd_ < 0) return false;
  carry_.clear();
  const std::uint64_t start = buf_offset_ + begin_;
  std::size_t scan = begin_;
  for (;;) {
    const void* nl = std::memchr(buf_.get() + scan, '\n', end_ - scan);
    if (nl) {
      const std::size_t at = static_cast<const char*>(nl) - buf_.get();
      std::size_t stop = at;
      if (stop > begin_ && buf_.get()[stop - 1] == '\r') --stop;
      if (carry_.empty()) {
        line = std::string_view(buf_.get() + begin_, stop - begin_);
      } else {
        carry_.append(buf_.get() + begin_, stop - begin_);
        if (!carry_.empty() && carry_.back() == '\r') carry_.pop_back();
        line = carry_;
      }
      begin_ = at + 1;
      line_start_ = start;
      ++line_no_;
      return true;
    }
    const std::size_t consumed = end_ - begin_;
    if (!refill()) {
      if (end_ == buf_.size() && !eof_ && !failed_) {
        // A line longer than the buffer: keep what is there and read on.
        carry_.append(buf_.get() + begin_, end_ - begin_);
        buf_offset_ += end_;
        begin_ = end_ = 0;
        scan = 0;
        continue;
      }
      if (end_ == begin_ && carry_.empty()) return false;
      // The last line has no line end.
      carry_.append(buf_.get() + begin_, end_ - begin_);
      if (!carry_.empty() && carry_.back() == '\r') carry_.pop_back();
      buf_offset_ += end_;
      begin_ = end_ = 0;
      line = carry_;
      line_start_ = start;
      ++line_no_;
      return true;
    }
    scan = begin_ + consumed;
  }
}

bool LineStream::seek(std::uint64_t offset, std::int64_t line_number) {
  if (fd_ < 0 || offset > size_) return false;
  if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) return false;
  buf_offset_ = offset;
  begin_ = end_ = 0;
  eof_ = failed_ = false;
  carry_.clear();
  line_no_ = line_number - 1;
  return true;
}

}  // namespace rv::platform
