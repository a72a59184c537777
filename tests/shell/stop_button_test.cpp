// The Stop buttons: each one, clicked while a wait or a long loop processes window messages,
// sets ui_stop, and the wait or the loop ends at its next check.

#include "shell/stop_button.h"

#include <functional>
#include <string>
#include <vector>

#include "interpreter/command_line.h"
#include "interpreter/run_loop.h"
#include "interpreter/run_reset.h"
#include "interpreter/run_state.h"
#include "interpreter/script_variables.h"
#include "platform/files.h"
#include "interpreter/waits.h"
#include "params/param_window.h"
#include "script_window/script_window.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/shell_test_env.h"
#include "shell/table_allocation.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/view_state.h"

namespace rv {
namespace {

struct StopEntry {
  const char* name;
  platform::Widget* button;
};

class StopButtons : public testing_env::ShellEnv, public testing::WithParamInterface<StopEntry> {
 protected:
  void SetUp() override {
    testing_env::ShellEnv::SetUp();
    wire_stop_buttons();
    for (platform::Widget* b : {static_cast<platform::Widget*>(&TForm1::Teisi),
                                static_cast<platform::Widget*>(&TForm2::teisi),
                                static_cast<platform::Widget*>(&TForm17::Teisi)})
      b->Show();
  }
  static void click() { GetParam().button->Click(); }
  void end_a_long_run(bool in_loop);
};

TEST_P(StopButtons, EndAWaitAtItsNextStep) {
  ui_stop = 0;
  clock_.at(1000, [] { click(); });
  TForm4::WaitTime(4);
  EXPECT_EQ(ui_stop, 1);
  EXPECT_LT(clock_.slept_ms(), 4000);
}

TEST_P(StopButtons, EndTheTableAllocation) {
  cap_count = 1000;
  cap_node_label = 2000;
  cap_result = 1000;
  cap_face = -4000;
  ui_stop = 0;
  platform::post_event([] { click(); });
  TForm1::Set_array();
  EXPECT_EQ(ui_stop, 1);
  EXPECT_FALSE(node_xyz.empty());  // made before the first check
  EXPECT_TRUE(elem_conn.empty());
  EXPECT_TRUE(face_flag.empty());
  EXPECT_TRUE(sel_region.empty());
  EXPECT_EQ(TForm1::Teisi.Font.Color, platform::clGreen);
}

TEST_P(StopButtons, ActWhateverTheSizeOfTheModel) {
  node_count = 3;
  ui_busy = 1;
  ui_stop = 0;
  view_resort = false;
  click();
  EXPECT_EQ(ui_stop, 1);
  EXPECT_EQ(ui_busy, 0);
  EXPECT_TRUE(view_resort);  // the stopped work may have changed the faces
}

TEST_P(StopButtons, EndTheDemonstrationLoop) {
  write_bytes(host("C:\\demo\\one.kva"), "end\r\n");
  scr_launch_path[3] = "C:\\demo\\one.kva";
  clock_.at(5000, [] { click(); });
  TForm1::Script_DemoClick();
  EXPECT_EQ(ui_stop, 1);
  EXPECT_FALSE(TForm1::Script_Demo.Checked);
  EXPECT_GE(clock_.slept_ms(), 5000);  // it waited two seconds per script until the Stop
  EXPECT_EQ(TForm1::Teisi.Width, 45);
}

TEST_P(StopButtons, EndTheDemonstrationLoopWithoutAnyLaunchScript) {
  platform::post_event([] { click(); });
  TForm1::Script_DemoClick();
  EXPECT_EQ(ui_stop, 1);
}

// A long script run lets messages through every few lines: a Stop that arrives at the tenth
// pump ends the run at its next line, long before its end, both for a run of straight lines
// and for one that spends its time inside a loop of a million passes.
TEST_P(StopButtons, EndALongScriptRun) { end_a_long_run(false); }
TEST_P(StopButtons, EndALongLoop) { end_a_long_run(true); }

void StopButtons::end_a_long_run(bool in_loop) {
  std::vector<std::string> lines;
  if (in_loop) lines = {"loop1,i=1,i=1000000,1", "if,1=1,then,c=c+1", "loopend1"};
  else lines.assign(3000, "if,1=1,then,c=c+1");
  lines.push_back("end");
  std::vector<std::string> cp932;
  for (const std::string& l : lines) cp932.push_back(platform::sjis(l));
  ASSERT_TRUE(platform::make_dir("C:\\scripts"));
  ASSERT_TRUE(platform::write_text_file("C:\\scripts\\main.kva", cp932));
  TForm2::Trace_Shokica(true);
  scr_slot = 1;
  scr_slot_path[1] = path_script = "C:\\scripts\\main.kva";
  path_script_folder = "C:\\scripts";
  TForm2::memo_macro.Lines = lines;
  const std::int32_t c = add_variable("c", 0, ScriptPlace{1, 1, 1});
  int pumps = 0;
  std::function<void()> tick = [&] {
    if (++pumps < 10) platform::post_event(tick);
    else click();
  };
  platform::post_event(tick);
  TForm2::Trace_memo();
  EXPECT_EQ(ui_stop, 1);
  EXPECT_EQ(pumps, 10);
  EXPECT_GT(var_value[c], 0);
  EXPECT_LT(var_value[c], 100);
}

INSTANTIATE_TEST_SUITE_P(EachWindow, StopButtons,
                         testing::Values(StopEntry{"MainWindow", &TForm1::Teisi},
                                         StopEntry{"ScriptWindow", &TForm2::teisi},
                                         StopEntry{"ParameterWindow", &TForm17::Teisi}),
                         [](const testing::TestParamInfo<StopEntry>& info) { return std::string(info.param.name); });

class TableAllocation : public testing_env::ShellEnv {};

TEST_F(TableAllocation, AllocatesEveryTableFromTheCapacities) {
  cap_count = 1000;
  cap_node_label = 3000;
  cap_result = 400;
  cap_face = -2000;
  cap_set = 10;
  cap_out_set = 20;
  res_layer_top = 0;
  res_layer_bottom = 1;
  TForm1::Set_array();
  EXPECT_EQ(ui_stop, 0);
  EXPECT_EQ(node_xyz.rows(), 1001u);
  EXPECT_EQ(node_xyz.width(), 7u);
  EXPECT_EQ(elem_conn.width(), 11u);
  EXPECT_EQ(res_node_vec.rows(), 1001u);  // the larger of N and R
  EXPECT_EQ(res_elem_stress.rows(), 401u);
  EXPECT_EQ(res_node_stress.width(), 20u);
  EXPECT_EQ(face_flag.rows(), 2000u);
  EXPECT_EQ(out_member.width(), 21u);
  EXPECT_EQ(set_member.width(), 11u);
  EXPECT_EQ(set_name.size(), 12u);
  EXPECT_EQ(set_in_post.size(), 11u);
  EXPECT_EQ(node_index_of_label.size(), 3001u);
  EXPECT_EQ(elem_rec.size(), 1001u);
  EXPECT_EQ(face_depth.size(), 2000u);
  EXPECT_EQ(TForm1::Teisi.Font.Color, platform::clRed);
  EXPECT_FALSE(TForm1::ProgressBar1.Visible);
}

TEST_F(TableAllocation, CapacitiesBeyond32BitsAreRefusedWithAMessage) {
  cap_count = 2147483647;
  TForm1::Set_array();
  EXPECT_EQ(ui_stop, 1);
  EXPECT_TRUE(node_xyz.empty());
  EXPECT_TRUE(dialog_shown("2147483647"));
  EXPECT_EQ(TForm1::Teisi.Font.Color, platform::clGreen);
}

}  // namespace
}  // namespace rv
