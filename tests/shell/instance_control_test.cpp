// Instance control: a second start is refused, or becomes "Task-2" when the start-up file
// allows it; a third is refused. Another running copy is stood in for by holding its view
// window's lock, as a running copy does.

#include "shell/instance_control.h"

#include <optional>

#include "platform/instance_lock.h"
#include "platform/process.h"
#include "params/param_window.h"
#include "script_window/script_window.h"
#include "selection/selection_strip.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/shell_test_env.h"
#include "shell/startup.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/view_window.h"

namespace rv {
namespace {

class Instances : public testing_env::ShellEnv {
 protected:
  // Another copy showing its view window with this title.
  void other_copy(const std::string& title) {
    auto lock = platform::InstanceLock::try_acquire(view_window_lock_name(title));
    ASSERT_TRUE(lock.has_value());
    others_.push_back(std::move(*lock));
  }
  void allow_second_copy() {
    write_bytes(host("C:\\VEVUDUVID\\RODARUVUR\\RodarUvur_32H.ini"), "task_num_max=2\r\n");
  }
  std::vector<platform::InstanceLock> others_;
};

TEST_F(Instances, AFirstCopyRunsAndShowsItsTitle) {
  ASSERT_EQ(program_main(run_headless_message_loop), 0);
  EXPECT_EQ(ui_task_state, 1);
  EXPECT_EQ(TForm7::Form.Caption, "表示関連");
  EXPECT_EQ(TForm18::captionx, "定型処理パネル");
  EXPECT_TRUE(view_window_exists("表示関連"));
}

class RefusedBeside : public Instances, public testing::WithParamInterface<const char*> {};

TEST_P(RefusedBeside, ASecondPlainStartEndsAtOnce) {
  other_copy(GetParam());
  EXPECT_EQ(program_main(run_headless_message_loop), kExitRefusedStart);
  EXPECT_EQ(cap_count, 61);
  EXPECT_EQ(cap_face, 461);
  EXPECT_EQ(cap_node_label, 400);
  EXPECT_EQ(cap_result, 40);
  EXPECT_EQ(ui_confirm_exit, 0);
  EXPECT_TRUE(node_xyz.empty());
  EXPECT_TRUE(platform::dialog_log().empty() || !dialog_shown("2重起動"));
}

INSTANTIATE_TEST_SUITE_P(EitherLanguage, RefusedBeside, testing::Values("表示関連", "Set View"));

TEST_F(Instances, AStartWithCommandLineArgumentsIsNeverRefusedAtCreation) {
  other_copy("表示関連");
  start_fresh({"rodaruvur", "out.inp", "job.kva"});
  TForm1::start_macro_1();
  EXPECT_EQ(cap_count, 500000);
}

TEST_F(Instances, ACommandLineCopyEndsWhenTwoCopiesRunAlready) {
  other_copy("表示関連");
  other_copy("表示関連   Task-2");
  start_fresh({"rodaruvur", "out.inp", "job.kva"});
  EXPECT_EQ(program_main(run_headless_message_loop), kExitRefusedStart);
  EXPECT_EQ(cap_count, 500000);  // not refused at creation
  EXPECT_TRUE(TForm1::Form.closed());
  EXPECT_EQ(ui_confirm_exit, 0);
}

TEST_F(Instances, WithPermissionTheSecondCopyAsksAndBecomesTask2) {
  allow_second_copy();
  other_copy("表示関連");
  platform::queue_message_answer(platform::MsgResult::Yes);
  ASSERT_EQ(program_main(run_headless_message_loop), 0);
  EXPECT_TRUE(dialog_shown("2重起動をしますか？"));
  EXPECT_EQ(ui_task_state, -2);
  EXPECT_EQ(TForm7::Form.Caption, "表示関連   Task-2");
  // The window captions set right after the check replace the script window's Task-2 title;
  // the selection strip carries the mark.
  EXPECT_EQ(TForm2::Form.Caption, "RodarUvur  スクリプト");
  EXPECT_EQ(TForm4::Form.Caption, "要素・節点選択　表示  Task-2");
  EXPECT_EQ(TForm17::Form.Caption, "パラメータウィンドウ　Task-2");
  EXPECT_EQ(TForm18::captionx, "定型処理パネル  Task-2");
  EXPECT_EQ(ui_version_text, "  15J   Task-2");
  EXPECT_TRUE(TForm1::NER1.Checked);
  EXPECT_FALSE(TForm1::kidou_0.Enabled);
  EXPECT_FALSE(TForm1::scrip_set.Enabled);
}

TEST_F(Instances, DecliningTheSecondCopyEndsIt) {
  allow_second_copy();
  other_copy("表示関連");
  platform::queue_message_answer(platform::MsgResult::No);
  EXPECT_EQ(program_main(run_headless_message_loop), kExitRefusedStart);
  EXPECT_EQ(ui_task_state, 0);
  EXPECT_TRUE(TForm1::Form.closed());
  EXPECT_TRUE(node_xyz.empty());
}

TEST_F(Instances, NobodyAnsweringTheQuestionEndsTheSecondCopy) {
  allow_second_copy();
  other_copy("表示関連");
  EXPECT_EQ(program_main(run_headless_message_loop), kExitRefusedStart);
}

TEST_F(Instances, AThirdCopyIsRefused) {
  allow_second_copy();
  other_copy("Set View");
  other_copy("Set View   Task-2");
  EXPECT_EQ(program_main(run_headless_message_loop), kExitRefusedStart);
  EXPECT_EQ(cap_count, 62);
  EXPECT_EQ(cap_face, 462);
}

TEST_F(Instances, TheQuestionComesOnlyForACopyOfTheSameLanguage) {
  allow_second_copy();
  other_copy("Set View");
  // A Japanese copy beside an English one that allows a second copy: no Task-2 window of
  // either language exists, so it is not refused, and it is asked nothing since the window
  // of its own language is not there; it runs as a first copy.
  EXPECT_EQ(program_main(run_headless_message_loop), 0);
  EXPECT_FALSE(dialog_shown("2重起動"));
  EXPECT_EQ(TForm7::Form.Caption, "表示関連");
}

TEST_F(Instances, TwoProcessesTheSecondIsRefused) {
  other_copy("表示関連");
  const auto binary = platform::program_path(RV_BINARY);
  ASSERT_TRUE(binary.has_value());
  std::string error;
  auto child = platform::spawn_process({*binary}, "", &error);
  ASSERT_TRUE(child.has_value()) << error;
  EXPECT_EQ(child->wait(), kExitRefusedStart);
  others_.clear();
  auto second = platform::spawn_process({*binary}, "", &error);
  ASSERT_TRUE(second.has_value()) << error;
  EXPECT_EQ(second->wait(), 0);
  EXPECT_TRUE(std::filesystem::exists(host("C:\\VEVUDUVID\\RODARUVUR\\RodarUvur_32H.ini")));
}

}  // namespace
}  // namespace rv
