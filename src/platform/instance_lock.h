// Per-user instance locks: a running instance holds an flock on a lock file, and another
// process (or another open of the same lock) sees that it is held. The lock goes when its
// holder ends or releases it, even after a crash.
//
// Lock files live in $XDG_RUNTIME_DIR/rodaruvur/ when that is set, else in the "locks"
// folder beside the C: drive folder (.../rodaruvur/locks/); the folder is made with mode
// 0700 and the files with 0600. A name is reduced to [A-Za-z0-9_-] for the file name (other
// bytes are written as "_" and two hex digits).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rv::platform {

class InstanceLock {
 public:
  // Takes the lock without waiting. nullopt when another holder has it (error left empty)
  // or when the lock file cannot be opened (error says why).
  static std::optional<InstanceLock> try_acquire(std::string_view name, std::string* error = nullptr);

  ~InstanceLock();
  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  void release();
  const std::filesystem::path& file() const { return file_; }

 private:
  InstanceLock(int fd, std::filesystem::path file) : fd_(fd), file_(std::move(file)) {}

  int fd_ = -1;
  std::filesystem::path file_;
};

// True when someone holds the lock `name` (this process included, through another
// InstanceLock). Does not keep the lock.
bool instance_lock_held(std::string_view name);

// The host file that holds the lock `name`.
std::filesystem::path instance_lock_file(std::string_view name);

}  // namespace rv::platform
