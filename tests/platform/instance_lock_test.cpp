/*
 * Exercises the named lock that tells whether an instance is already running, within one process
 * and between processes. The fixture points the data and runtime folders into a temporary
 * directory, so lock files never meet those of a real session. LockHolder forks a child that holds
 * a lock, with two pipes to keep parent and child in step. The tests then look at the lock from
 * the parent after a release, a normal exit and a kill.
 */
#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/paths.h"
#include "platform/process.h"

namespace rv::platform {
namespace {
namespace fs = std::filesystem;

class InstanceLocks : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/rv-lock-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    tmp_ = tmpl;
    setenv("XDG_DATA_HOME", (tmp_ / "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (tmp_ / "run").c_str(), 1);
    reset_paths();
  }
  void TearDown() override {
    unsetenv("XDG_RUNTIME_DIR");
    fs::remove_all(tmp_);
  }

  fs::path tmp_;
};

// The mask drops the file type and keeps the permission and special bits. EXPECT is used because
// ASSERT cannot return from a function with a result.
mode_t mode_of(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

// A child process that takes the lock, reports through a pipe and keeps it until told.
class LockHolder {
 public:
  // The constructor returns only after the child has reported, so acquired() is settled by then.
  // Each side closes the pipe ends it does not use: otherwise the child would hold its own write
  // end open and never see the parent close it, and the parent could wait forever on a child that
  // died.
  explicit LockHolder(const std::string& name) {
    int to_child[2], from_child[2];
    if (pipe(to_child) != 0 || pipe(from_child) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(to_child[1]);
      close(from_child[0]);
      auto lock = InstanceLock::try_acquire(name);
      const char got = lock ? 'y' : 'n';
      (void)!write(from_child[1], &got, 1);
      char c;
      (void)!read(to_child[0], &c, 1);  // until the parent writes or goes
      // _exit skips destructors and exit handlers, so the lock goes because the process ends, not
      // because its object releases it.
      _exit(0);
    }
    close(to_child[0]);
    close(from_child[1]);
    to_child_ = to_child[1];
    char got = 'n';
    acquired_ = read(from_child[0], &got, 1) == 1 && got == 'y';
    close(from_child[0]);
  }
  ~LockHolder() { finish(); }
  bool acquired() const { return acquired_; }
  // The pipe is closed before waiting, since its end is what lets the child exit; the other order
  // would deadlock. Resetting both members makes a second call, as from the destructor, do
  // nothing.
  void finish() {
    if (to_child_ >= 0) close(to_child_);
    to_child_ = -1;
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  void kill_hard() {
    if (pid_ > 0) kill(pid_, SIGKILL);
    finish();
  }

 private:
  pid_t pid_ = -1;
  int to_child_ = -1;
  bool acquired_ = false;
};

TEST_F(InstanceLocks, OneHolderAtATimeWithinTheProcess) {
  std::string error;
  auto first = InstanceLock::try_acquire("RodarUvur", &error);
  ASSERT_TRUE(first) << error;
  EXPECT_EQ(first->file(), tmp_ / "run" / "rodaruvur" / "RodarUvur.lock");
  EXPECT_EQ(mode_of(first->file().parent_path()), 0700u);
  EXPECT_EQ(mode_of(first->file()), 0600u);
  EXPECT_TRUE(instance_lock_held("RodarUvur"));
  EXPECT_FALSE(InstanceLock::try_acquire("RodarUvur", &error));
  EXPECT_TRUE(error.empty()) << error;  // held is not an error
  EXPECT_FALSE(instance_lock_held("Other"));

  first->release();
  EXPECT_FALSE(instance_lock_held("RodarUvur"));
  auto second = InstanceLock::try_acquire("RodarUvur");
  EXPECT_TRUE(second);
  // The lock follows the object it is moved into and stays held throughout.
  auto moved = std::move(*second);
  EXPECT_TRUE(instance_lock_held("RodarUvur"));
}

TEST_F(InstanceLocks, SeenAcrossProcessesAndGoneWithTheHolder) {
  LockHolder holder("RodarUvur");
  ASSERT_TRUE(holder.acquired());
  EXPECT_TRUE(instance_lock_held("RodarUvur"));
  EXPECT_FALSE(InstanceLock::try_acquire("RodarUvur"));
  holder.finish();
  EXPECT_FALSE(instance_lock_held("RodarUvur"));

  LockHolder crashed("RodarUvur");
  ASSERT_TRUE(crashed.acquired());
  crashed.kill_hard();
  EXPECT_FALSE(instance_lock_held("RodarUvur"));
  EXPECT_TRUE(InstanceLock::try_acquire("RodarUvur"));
}

TEST_F(InstanceLocks, AStartedProgramDoesNotInheritTheLock) {
  auto lock = InstanceLock::try_acquire("RodarUvur");
  ASSERT_TRUE(lock);
  std::string error;
  // The child sleeps well past the release below, so a lock it had inherited would still show as
  // held.
  auto child = spawn_process({"sleep", "30"}, "", &error);
  ASSERT_TRUE(child) << error;
  lock->release();
  EXPECT_FALSE(instance_lock_held("RodarUvur"));
  child->terminate(std::chrono::milliseconds(100));
}

TEST_F(InstanceLocks, NamesCannotLeaveTheLockFolder) {
  const fs::path folder = tmp_ / "run" / "rodaruvur";
  EXPECT_EQ(instance_lock_file("../x y").parent_path(), folder);
  // Characters unfit for a file name become an underscore and their hex code: a dot is _2E, a
  // slash _2F and a space _20.
  EXPECT_EQ(instance_lock_file("../x y").filename(), "_2E_2E_2Fx_20y.lock");
  EXPECT_EQ(instance_lock_file("").parent_path(), folder);
  auto odd = InstanceLock::try_acquire("a/b\\c");
  ASSERT_TRUE(odd);
  EXPECT_TRUE(instance_lock_held("a/b\\c"));
}

TEST_F(InstanceLocks, WithoutRuntimeFolderBesideTheCDrive) {
  unsetenv("XDG_RUNTIME_DIR");
  auto lock = InstanceLock::try_acquire("RodarUvur");
  ASSERT_TRUE(lock);
  // The fallback lies under the data folder, and is as private as the runtime one.
  EXPECT_EQ(lock->file(), tmp_ / "data" / "rodaruvur" / "locks" / "RodarUvur.lock");
  EXPECT_EQ(mode_of(lock->file().parent_path()), 0700u);
}

}  // namespace
}  // namespace rv::platform
