// The user's start batch: carried out by the batch runner in a process of its own (the
// program, RV_BINARY, as the runner), only when it is the user's own and nobody else can
// write it, and never in a command-line run.

#include "shell/user_batches.h"

#include <chrono>
#include <thread>

#include "platform/batch_process.h"
#include "shell/information_window.h"
#include "shell/instance_control.h"
#include "shell/shell_test_env.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

class UserBatches : public testing_env::ShellEnv {
 protected:
  void TearDown() override {
    platform::set_batch_runner_program({});
    ShellEnv::TearDown();
  }
  fs::path batch() { return host("C:\\VEVUDUVID\\RodarUvur\\batch_top.bat"); }
  fs::path marker() { return host("C:\\VEVUDUVID\\started.txt"); }
  // A batch of the command processor's lines: a copy that leaves the marker.
  void write_batch(fs::perms perms) {
    platform::set_batch_runner_program(RV_BINARY);
    write_bytes(host("C:\\VEVUDUVID\\source.txt"), "x\r\n");
    write_bytes(batch(), "copy \"C:\\VEVUDUVID\\source.txt\" \"C:\\VEVUDUVID\\started.txt\"\r\n");
    fs::permissions(batch(), perms);
    TForm13::edit27.Text = "C:\\VEVUDUVID\\RodarUvur\\batch_top.bat";
  }
  bool started_within(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (fs::exists(marker())) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return fs::exists(marker());
  }
};

TEST_F(UserBatches, TheUsersOwnBatchStarts) {
  write_batch(fs::perms::owner_all);
  EXPECT_TRUE(user_batch_is_safe("C:\\VEVUDUVID\\RodarUvur\\batch_top.bat"));
  TForm1::Execute_Batch_top();
  EXPECT_TRUE(started_within(std::chrono::seconds(5)));
}

TEST_F(UserBatches, ABatchOthersCanWriteIsNotStarted) {
  write_batch(fs::perms::owner_all | fs::perms::group_write | fs::perms::others_write);
  EXPECT_FALSE(user_batch_is_safe("C:\\VEVUDUVID\\RodarUvur\\batch_top.bat"));
  TForm1::Execute_Batch_top();
  EXPECT_FALSE(started_within(std::chrono::milliseconds(300)));
}

TEST_F(UserBatches, NotInACommandLineRunNorInASecondCopy) {
  write_batch(fs::perms::owner_all);
  start_fresh({"rodaruvur", "out.inp", "job.kva"});
  TForm13::edit27.Text = "C:\\VEVUDUVID\\RodarUvur\\batch_top.bat";
  TForm1::Execute_Batch_top();
  start_fresh();
  TForm13::edit27.Text = "C:\\VEVUDUVID\\RodarUvur\\batch_top.bat";
  ui_task_state = -2;
  TForm1::Execute_Batch_top();
  EXPECT_FALSE(started_within(std::chrono::milliseconds(300)));
}

TEST_F(UserBatches, ALinkIsNotTheUsersFile) {
  write_batch(fs::perms::owner_all);
  const fs::path link = host("C:\\VEVUDUVID\\RodarUvur\\linked.bat");
  fs::create_symlink(batch(), link);
  EXPECT_FALSE(user_batch_is_safe("C:\\VEVUDUVID\\RodarUvur\\linked.bat"));
}

}  // namespace
}  // namespace rv
