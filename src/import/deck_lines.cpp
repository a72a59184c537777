#include "import/deck_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "interpreter/words.h"
#include "platform/line_breaks.h"
#include "platform/work_sharing.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/file_names.h"

namespace rv::import {

namespace {

// The buffer holds a whole file up to kBlock bytes, read at once; a larger file is read
// kBlock bytes at a time. A small file gets a buffer of its size (at least kSmallest), not a
// whole block.
constexpr std::size_t kBlock = 1 << 20;
constexpr std::size_t kSmallest = 4096;

// A file of more than kAheadFrom bytes is read ahead. The helper reads each block behind
// kAheadRoom bytes of room, where the unread end of the block before (the start of a line)
// goes, so that the two need not be copied into one.
constexpr std::uint64_t kAheadFrom = 3 * kBlock;
constexpr std::size_t kAheadRoom = std::size_t{64} << 10;

bool reads_ahead(std::uint64_t size) { return size > kAheadFrom; }

// The buffer for a file of `size` bytes: one more byte than the file, so that the read that
// finds its end needs no larger buffer; a file read ahead takes blocks with their room.
std::size_t buffer_for(std::uint64_t size) {
  if (reads_ahead(size)) return kAheadRoom + kBlock;
  return size >= kBlock ? kBlock : std::max<std::size_t>(static_cast<std::size_t>(size) + 1, kSmallest);
}

}  // namespace

// The helper of a file read ahead: it reads the next block into `block` when asked (wanted)
// and tells how many bytes came (ready, got: 0 at the end of the file, -1 on an error).
struct DeckLineFile::ReadAhead {
  std::mutex lock;
  std::condition_variable wake;  // a block is wanted, or the helper is to end
  std::condition_variable done;  // the block is read
  platform::ByteBlock block{kAheadRoom + kBlock};
  ssize_t got = 0;
  bool wanted = true, ready = false, quit = false;
  std::thread thread;

  void loop(int fd) {
    std::unique_lock<std::mutex> hold(lock);
    for (;;) {
      wake.wait(hold, [this] { return wanted || quit; });
      if (quit) return;
      wanted = false;
      char* const into = block.get() + kAheadRoom;
      hold.unlock();
      ssize_t n;
      do n = ::read(fd, into, kBlock);
      while (n < 0 && errno == EINTR);
      hold.lock();
      got = n;
      ready = true;
      done.notify_one();
    }
  }

  // Ends the helper once its read, if one goes on, is done.
  void stop() {
    {
      std::lock_guard<std::mutex> hold(lock);
      quit = true;
    }
    wake.notify_one();
    thread.join();
  }
};

DeckLineFile::DeckLineFile() = default;
DeckLineFile::~DeckLineFile() { close(); }

void DeckLineFile::close() {
  if (ahead_) {
    ahead_->stop();
    ahead_.reset();
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void DeckLineFile::start_read_ahead() {
  if (!platform::helpers_run_beside()) return;
  try {
    ahead_ = std::make_unique<ReadAhead>();
    ahead_->thread = std::thread([a = ahead_.get(), fd = fd_] { a->loop(fd); });
  } catch (const std::system_error&) {
    ahead_.reset();  // no thread to be had: the reader reads each block itself
  }
}

bool DeckLineFile::fill_from_ahead() {
  ReadAhead& a = *ahead_;
  std::unique_lock<std::mutex> hold(a.lock);
  a.done.wait(hold, [&] { return a.ready; });
  a.ready = false;
  const ssize_t got = a.got;
  if (got <= 0) {
    eof_ = true;
    return false;
  }
  const std::size_t unread = end_ - begin_;
  if (unread <= kAheadRoom && capacity_ == kAheadRoom + kBlock) {
    // The unread bytes go in front of the new block, which becomes the buffer; the helper
    // reads the next block into this one.
    if (unread > 0) std::memcpy(a.block.get() + kAheadRoom - unread, buffer_.get() + begin_, unread);
    std::swap(buffer_, a.block);
    begin_ = kAheadRoom - unread;
    end_ = kAheadRoom + static_cast<std::size_t>(got);
    consumed_ += static_cast<std::uint64_t>(got);
    a.wanted = true;
    a.wake.notify_one();
    return true;
  }
  // A line longer than the room: the block goes behind the unread bytes here, and the rest of
  // the file is read without the helper.
  hold.unlock();
  const auto bytes = static_cast<std::size_t>(got);
  if (begin_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + begin_, unread);
    end_ = unread;
    begin_ = 0;
  }
  if (end_ + bytes > capacity_) grow(std::max(2 * capacity_, end_ + bytes));
  std::memcpy(buffer_.get() + end_, a.block.get() + kAheadRoom, bytes);
  end_ += bytes;
  consumed_ += static_cast<std::uint64_t>(got);
  a.stop();
  ahead_.reset();
  return true;
}

bool DeckLineFile::open(const std::string& program_path, std::string* error) {
  path_ = program_path;
  const std::optional<int> fd = platform::open_host_path(
      program_path, -1, [](const char* host) { return ::open(host, O_RDONLY | O_CLOEXEC); }, error);
  if (!fd) return false;
  const int open_errno = errno;
  close();  // a reader opened again leaves its earlier file
  errno = open_errno;
  fd_ = *fd;
  if (fd_ < 0) {
    if (error) *error = program_path + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  size_ = ::fstat(fd_, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
  begin_ = end_ = 0;
  // The buffer of an earlier open is kept when it is large enough; a new one is not zeroed
  // (read() fills what is used). A file that grows after this is still read whole: a line
  // longer than the buffer doubles it.
  if (capacity_ < buffer_for(size_)) grow(buffer_for(size_));
  eof_ = false;
  line_ = 0;
  consumed_ = 0;
  // A large file is read ahead from its first block on (blocks of kBlock bytes from the
  // file's start, as without the helper).
  if (reads_ahead(size_) && capacity_ == kAheadRoom + kBlock) start_read_ahead();
  // A UTF-8 byte order mark is not part of the first line.
  if (fill() && end_ - begin_ >= 3 && std::memcmp(buffer_.get() + begin_, "\xEF\xBB\xBF", 3) == 0) begin_ += 3;
  return true;
}

void DeckLineFile::grow(std::size_t size) {
  platform::ByteBlock bigger(size);
  if (end_ > begin_) std::memcpy(bigger.get() + begin_, buffer_.get() + begin_, end_ - begin_);
  buffer_ = std::move(bigger);
  capacity_ = size;
}

// Moves the unread bytes to the front and reads more behind them; false when nothing came.
bool DeckLineFile::fill() {
  if (eof_) return false;
  if (ahead_) return fill_from_ahead();
  if (begin_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == capacity_) grow(capacity_ * 2);  // a line longer than the buffer
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.get() + end_, capacity_ - end_);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      eof_ = true;
      return false;
    }
    end_ += static_cast<std::size_t>(got);
    consumed_ += static_cast<std::uint64_t>(got);
    return true;
  }
}

bool DeckLineFile::next(std::string_view& line) {
  if (fd_ < 0) return false;
  std::size_t scan = begin_;
  for (;;) {
    const char* data = buffer_.get();
    const std::size_t at = platform::next_line_break(data, scan, end_);
    if (at < end_) {
      if (data[at] == '\r' && at + 1 == end_ && !eof_) {
        // A CR at the end of the buffer: whether an LF follows decides where the next line begins.
        const std::size_t offset = at - begin_;
        fill();
        scan = begin_ + offset;
        continue;
      }
      line = std::string_view(data + begin_, at - begin_);
      begin_ = data[at] == '\r' && at + 1 < end_ && data[at + 1] == '\n' ? at + 2 : at + 1;
      ++line_;
      return true;
    }
    const std::size_t offset = end_ - begin_;
    if (!fill()) {
      if (begin_ == end_) return false;
      line = std::string_view(buffer_.get() + begin_, end_ - begin_);
      begin_ = end_;
      ++line_;
      return true;
    }
    scan = begin_ + offset;
  }
}

std::string find_file_any_case(const std::string& program_path) {
  if (platform::file_exists(program_path)) return program_path;
  const std::string folder = TForm2::Dname_path_ya(program_path);
  const std::string name = words::lower(program_path.substr(folder.size()));
  const auto entries = platform::list_dir(folder.empty() ? "." : folder);
  if (!entries) return {};
  for (const platform::DirEntry& e : *entries)
    if (!e.is_dir && words::lower(e.name) == name) return folder + e.name;
  return {};
}

}  // namespace rv::import
