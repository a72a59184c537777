// What reading the settings file calls besides setting values: the launch-panel design, the
// help window's link, the axis display, the routine strip's and the parameter window's
// layout from the widths read, the defaults around the file, and the layout once it is read.

#include "help/help_window.h"
#include "results/post_panel.h"
#include "view/view_window.h"
#include "launchers/launch_panel.h"
#include "view/layout_dialog.h"
#include "launchers/prepost_strip.h"
#include "params/param_window.h"
#include "script_window/script_window.h"
#include "selection/selection_strip.h"
#include "shell/settings_controls.h"
#include "shell/settings_file.h"
#include "shell/shell_test_env.h"
#include "shell/ui_flags.h"
#include "view/axes.h"
#include "view/colour_dialog.h"
#include "view/colour_settings_window.h"
#include "view/main_window.h"
#include "view/view_navigation.h"
#include "shell/instance_control.h"
#include "interpreter/command_line.h"
#include "shell/work_folder.h"

namespace rv {
namespace {

using settings::ctl;

class SettingsCalls : public testing_env::ShellEnv {
 protected:
  static std::string path_settings_or_default() { return "C:\\VEVUDUVID\\RODARUVUR\\Kivun_set_V15J1.ini"; }

  // A start whose settings the user changes with `change` before the settings are saved.
  void first_start(const std::function<void()>& change) {
    in_program([&] {
      change();
      TForm1::Wsetfile_F2();
    });
    start_fresh();
  }
};

TEST_F(SettingsCalls, TheSecondStartAppliesWhatTheFileHolds) {
  first_start([] {
    TForm1::set_design(3);
    TForm3::zahyou_set(2);             // global axes: the strip's axis button lowered
    ctl("Form1", "Edit39").Text = "60";  // parameter value column
    ctl("Form1", "Edit_koum").Text = "50";
    ui_strip_size[3] = 50;               // routine strip item choices
    ctl("Form1", "combo_sentaku_num").ItemIndex = 2;  // three selection-strip rows
  });
  in_program([] {
    EXPECT_EQ(ctl("Form1", "design_combo").ItemIndex, 2);
    EXPECT_EQ(ctl("Form1", "Design_panel").Font.Color, platform::rgb(205, 205, 255)) << "design 3";
    EXPECT_TRUE(TForm1::h_zahyou_2.Checked) << "global axes";
    EXPECT_FALSE(TForm1::h_zahyou_1.Checked);
    EXPECT_EQ(TForm18::first_items(1).Width, 50);
    const int combo = std::max(TForm1::data_Edit_combo.ItemIndex, 0);
    EXPECT_EQ(TForm17::value_editors()[1]->Width, 60 + combo - 4);
    EXPECT_TRUE(TForm4::strip_column(3).buttons.Visible) << "three strip rows laid out";
    EXPECT_FALSE(TForm4::strip_column(4).buttons.Visible);
  });
}

// Loading the settings starts from the global axes and puts the post-processing panel under
// the view window as it stands before the first start's defaults move it.
TEST_F(SettingsCalls, LoadingShowsTheGlobalAxesAndThePostPanelUnderTheView) {
  TForm3::zahyou_set(1);
  TForm7::Form.Left = 300;
  TForm7::Form.Top = 200;
  TForm7::Form.Height = 400;
  TForm1::Readfile_F2();
  EXPECT_TRUE(TForm1::h_zahyou_2.Checked) << "the global axes";
  EXPECT_EQ(TForm11::Form.Left, 300);
  EXPECT_EQ(TForm11::Form.Top, 600);
}

// A first start: the defaults around the missing file, and the looks the reading gives
// whether or not there is a file.
TEST_F(SettingsCalls, AFirstStartLaysOutTheDefaults) {
  platform::set_screen_size({1400, 1000});
  in_program([] {
    EXPECT_TRUE(TForm4::strip_column(4).buttons.Visible) << "four strip rows on a screen 1400 wide";
    EXPECT_FALSE(TForm4::strip_column(5).buttons.Visible);
    EXPECT_EQ(TForm18::first_items(1).Width, ui_strip_size[3]);
    const platform::WidgetState& sample = ctl("Form3", "p_pa1");
    EXPECT_EQ(sample.BevelOuter, platform::Bevel::Lowered);
    EXPECT_EQ(sample.BevelWidth, 3);
    EXPECT_EQ(sample.Font.Color, platform::clRed);
    EXPECT_EQ(TForm3::selected_item(), 5) << "the colour window edits the item it shows selected";
    EXPECT_FALSE(ctl("Form1", "RodarUvur_HO").Enabled);
    EXPECT_FALSE(ctl("Form1", "out_kiv_2").Enabled);
    // Saved at exit (user mode 2): the colour window offers no save button.
    EXPECT_FALSE(ctl("Form3", "Panel5").Visible);
    EXPECT_EQ(ctl("Form3", "Panel2").Width, ctl("Form3", "shut").Left - ctl("Form3", "Panel2").Left);
  });
}

// A second copy with its own file takes the launch entries of the first copy's file; when few
// of their scripts exist it uses the default scripts, and the first copy's file keeps its own.
TEST_F(SettingsCalls, ASecondCopyFindingFewLaunchScriptsUsesTheDefaults) {
  const std::string mine = "C:\\scripts\\five.kva";
  const std::string fallback = platform::sjis("C:\\Kiv_Ver15J\\蒸気コイル\\蒸気コイル.kva");
  write_script(mine, {"end"});
  write_script(fallback, {"end"});
  first_start([&] { scr_launch_path[5] = mine; });
  const std::filesystem::path first_file = host(path_settings_or_default());
  const std::string kept = read_bytes(first_file);
  in_program([&] {
    EXPECT_EQ(scr_launch_path[5], mine) << "the first copy";
    const std::int32_t state = ui_task_state;
    ui_task_state = -2;
    TForm1::Wsetfile_F2();  // the second copy's own file
    ui_task_state = state;
  });
  start_fresh();
  in_program([&] {
    const std::int32_t state = ui_task_state;
    ui_task_state = -2;
    TForm1::Readfile_F2();
    EXPECT_EQ(scr_launch_path[5], fallback) << "one script of thirty exists";
    TForm1::Wsetfile_F2();
    ui_task_state = state;
  });
  EXPECT_EQ(read_bytes(first_file), kept);
}

}  // namespace
}  // namespace rv
