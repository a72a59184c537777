// Instance locks on flock'ed files in a private per-user folder.
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/encoding.h"
#include "platform/paths.h"

namespace rv::platform {
namespace fs = std::filesystem;

namespace {

fs::path lock_folder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/') return fs::path(runtime) / "rodaruvur";
  return c_drive_folder().parent_path() / "locks";
}

bool is_name_byte(unsigned char b) {
  return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '_' || b == '-';
}

std::string file_name_for(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (is_name_byte(b)) {
      out += c;
    } else {
      out += '_';
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  }
  if (out.empty()) out = "_";
  return out + ".lock";
}

// The lock folder, made private; refuses a folder that another user owns.
bool prepare_folder(const fs::path& folder, std::string* error) {
  if (!make_private_dirs(folder, error)) return false;
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
    if (error) *error = "the lock folder \"" + utf8_to_cp932(folder.string()) + "\" is not a folder of this user";
    return false;
  }
  return true;
}

}  // namespace

fs::path instance_lock_file(std::string_view name) { return lock_folder() / file_name_for(name); }

std::optional<InstanceLock> InstanceLock::try_acquire(std::string_view name, std::string* error) {
  if (error) error->clear();
  const fs::path file = instance_lock_file(name);
  if (!prepare_folder(file.parent_path(), error)) return std::nullopt;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    if (error) *error = "cannot open the lock file \"" + utf8_to_cp932(file.string()) + "\": " + std::strerror(errno);
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    if (err != EWOULDBLOCK && error) {
      *error = "cannot lock \"" + utf8_to_cp932(file.string()) + "\": " + std::strerror(err);
    }
    return std::nullopt;
  }
  return InstanceLock(fd, file);
}

InstanceLock::~InstanceLock() { release(); }

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_), file_(std::move(other.file_)) {
  other.fd_ = -1;
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = other.fd_;
    file_ = std::move(other.file_);
    other.fd_ = -1;
  }
  return *this;
}

// The file stays: removing it could let two processes lock two different files of one name.
void InstanceLock::release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool instance_lock_held(std::string_view name) {
  const fs::path file = instance_lock_file(name);
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;  // never locked since the folder was made
  // A shared lock conflicts with a holder's exclusive one but not with other lookers.
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);  // also drops the shared lock if it was granted
  return held;
}

}  // namespace rv::platform
