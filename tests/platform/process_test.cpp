#include "platform/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "work_folder_fixture.h"

namespace rv::platform {
namespace {
namespace fs = std::filesystem;
using std::chrono::milliseconds;

class Processes : public WorkFolderTest {
 protected:

  // Runs the program to its end and returns its exit code, or -100 when it did not start.
  static int run(const std::vector<std::string>& argv, std::string_view folder = "C:\\work") {
    std::string error;
    auto p = spawn_process(argv, folder, &error);
    EXPECT_TRUE(p) << error;
    return p ? p->wait() : -100;
  }

};

TEST_F(Processes, ArgumentsArriveLiterallyInTheWorkingFolder) {
  // touch makes a file named by its argument, relative to the folder it runs in.
  const std::string odd = "a; $(touch pwned) `x` b'c \"d\" *";
  EXPECT_EQ(run({"touch", odd, sjis("表示.txt"), ""}), 1);  // "" is an argument too: touch fails on it
  EXPECT_TRUE(fs::exists(work_ / odd));
  EXPECT_TRUE(fs::exists(work_ / "表示.txt"));
  EXPECT_FALSE(fs::exists(work_ / "pwned"));
  EXPECT_EQ(std::distance(fs::directory_iterator(work_), fs::directory_iterator()), 2);
}

TEST_F(Processes, ProgramPathsAndTheCurrentFolder) {
  EXPECT_EQ(run({"Z:\\usr\\bin\\touch", "by_path"}), 0);
  EXPECT_TRUE(fs::exists(work_ / "by_path"));
  ASSERT_TRUE(set_current_folder("C:\\work"));
  EXPECT_EQ(run({"touch", "in_current"}, ""), 0);
  EXPECT_TRUE(fs::exists(work_ / "in_current"));
}

TEST_F(Processes, ExitCodes) {
  EXPECT_EQ(run({"true"}), 0);
  EXPECT_EQ(run({"false"}), 1);
  auto p = spawn_process({"true"}, "C:\\work");
  ASSERT_TRUE(p);
  p->wait();
  EXPECT_FALSE(p->running());
  EXPECT_EQ(p->exit_code(), 0);
}

TEST_F(Processes, StartFailuresNameTheProgram) {
  const std::vector<std::vector<std::string>> cases = {
      {"rv-no-such-command"},
      {"C:\\work\\missing.exe"},
      {"D:\\unmapped\\tool"},
      {"true", "bad\x80" "argument"},
      {},
  };
  for (const auto& argv : cases) {
    std::string error;
    EXPECT_FALSE(spawn_process(argv, "C:\\work", &error)) << (argv.empty() ? "" : argv[0]);
    EXPECT_FALSE(error.empty());
    if (!argv.empty()) {
      EXPECT_NE(error.find(argv[0]), std::string::npos) << error;
    }
  }
  std::string error;
  EXPECT_FALSE(spawn_process({"true"}, "C:\\work\\no-such-folder", &error));
  EXPECT_NE(error.find("C:\\work\\no-such-folder"), std::string::npos) << error;
}

TEST_F(Processes, ChildKeepsNoExtraDescriptors) {
  const int fd = open("/dev/null", O_RDONLY);  // deliberately without O_CLOEXEC
  ASSERT_GE(fd, 3);
  EXPECT_EQ(run({"test", "-e", "/proc/self/fd/" + std::to_string(fd)}), 1);
  EXPECT_EQ(run({"test", "-e", "/proc/self/fd/2"}), 0);
  close(fd);
}

TEST_F(Processes, TerminateEndsASleepingChild) {
  std::string error;
  auto p = spawn_process({"sleep", "30"}, "C:\\work", &error);
  ASSERT_TRUE(p) << error;
  EXPECT_TRUE(p->running());
  EXPECT_FALSE(p->exit_code());
  p->terminate(milliseconds(5000));
  EXPECT_FALSE(p->running());
  EXPECT_EQ(p->exit_code(), 128 + SIGTERM);
}

TEST_F(Processes, TerminateKillsAChildThatIgnoresTheRequest) {
  // The shell and the sleep it starts both ignore SIGTERM; the group is killed after the grace.
  auto p = spawn_process({"sh", "-c", "trap '' TERM; sleep 30; echo late > late.txt"}, "C:\\work");
  ASSERT_TRUE(p);
  usleep(200 * 1000);  // let the shell set its trap
  p->terminate(milliseconds(200));
  EXPECT_FALSE(p->running());
  EXPECT_EQ(p->exit_code(), 128 + SIGKILL);
  EXPECT_FALSE(fs::exists(work_ / "late.txt"));
}

}  // namespace
}  // namespace rv::platform
