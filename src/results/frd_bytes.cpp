#include "results/frd_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/paths.h"

namespace rv::results {

namespace {
// Bytes read in one call: small enough that the parse starts early, large enough that the
// calls cost nothing next to the copy.
constexpr std::size_t kReadPiece = std::size_t{1} << 20;
}  // namespace

FrdBytes::~FrdBytes() {
  if (fd_ >= 0) ::close(fd_);
}

bool FrdBytes::open(const std::string& program_path, std::size_t least) {
  const auto host = platform::host_path_text(program_path);
  if (!host) return false;
  fd_ = ::open(host->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return false;
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) < least) return false;
  size_ = static_cast<std::size_t>(st.st_size);
  buf_ = platform::ByteBlock(size_ + 1);
  for (int k = 0; k < kParts; ++k) {  // the parts split at line ends are not needed: bytes are bytes
    parts_[k].begin = size_ * static_cast<std::size_t>(k) / kParts;
    parts_[k].end = size_ * static_cast<std::size_t>(k + 1) / kParts;
  }
  return true;
}

void FrdBytes::publish(Part& part, std::size_t got, bool done) {
  part.state.store(got | (done ? kDone : 0), std::memory_order_release);
  part.state.notify_all();
}

void FrdBytes::read_part(int k) {
  Part& part = parts_[k];
  // The last part reads one byte past the size the file had: a file that grew since it was
  // opened is not whole.
  const bool last = k == kParts - 1;
  const std::size_t want_all = part.end - part.begin + (last ? 1 : 0);
  std::size_t got = 0;
  bool failed = false;
  while (got < want_all) {
    const std::size_t want = std::min(kReadPiece, want_all - got);
    const ssize_t n = ::pread(fd_, buf_.get() + part.begin + got, want, static_cast<off_t>(part.begin + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed = n < 0;
      break;
    }
    got += static_cast<std::size_t>(n);
    publish(part, std::min(got, part.end - part.begin), false);
  }
  part.whole = !failed && got == part.end - part.begin;
  publish(part, std::min(got, part.end - part.begin), true);
}

std::size_t FrdBytes::wait_in(const Part& part, std::size_t want) const {
  for (;;) {
    const std::uint64_t s = part.state.load(std::memory_order_acquire);
    const auto come = static_cast<std::size_t>(s & ~kDone);
    if (come >= want || (s & kDone)) return come;
    part.state.wait(s, std::memory_order_acquire);
  }
}

std::size_t FrdBytes::wait_for(std::size_t end) const {
  // The bytes that have come from the start of the file on, part after part.
  std::size_t come = 0;
  for (const Part& part : parts_) {
    if (part.begin >= end && come >= end) break;
    const std::size_t got = wait_in(part, std::min(end, part.end) - std::min(end, part.begin));
    come = part.begin + got;
    if (come < part.end) break;
  }
  return come;
}

bool FrdBytes::whole() const {
  for (const Part& part : parts_)
    if (!(part.state.load(std::memory_order_acquire) & kDone) || !part.whole) return false;
  return true;
}

bool ByteLines::have_bytes(std::size_t end) {
  if (end > end_) return false;
  if (come_ < end) come_ = bytes_->wait_for(end);
  return come_ >= end;
}

bool ByteLines::next(std::string_view& line) {
  if (pos_ >= end_) return false;
  const char* d = bytes_->data();
  for (;;) {
    const std::size_t stop = std::min(come_, end_);
    const void* nl = pos_ < stop ? std::memchr(d + pos_, '\n', stop - pos_) : nullptr;
    std::size_t line_end = 0, after = 0;
    if (nl) {
      line_end = static_cast<std::size_t>(static_cast<const char*>(nl) - d);
      after = line_end + 1;
    } else if (come_ >= end_) {
      line_end = after = end_;  // the last line has no line end
    } else {
      const std::size_t before = come_;
      come_ = bytes_->wait_for(come_ + 1);
      if (come_ == before) end_ = std::min(end_, come_);  // the read ended short
      if (pos_ >= end_) return false;
      continue;
    }
    std::size_t cut = line_end;
    if (cut > pos_ && d[cut - 1] == '\r') --cut;
    line = std::string_view(d + pos_, cut - pos_);
    line_start_ = pos_;
    pos_ = after;
    ++line_no_;
    return true;
  }
}

}  // namespace rv::results
