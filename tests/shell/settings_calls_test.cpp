// What reading the settings file calls besides setting values: the launch-panel design, the
// help window's link, the axis display, the routine strip's and the parameter window's
// layout from the widths read, the defaults around the file, and the layout once it is read.

#include "help/help_window.h"
#include "launchers/launch_panel.h"
#include "shell/settings_values.h"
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
#include "view/colour_settings_window.h"
#include "view/main_window.h"

namespace rv {
namespace {

using settings::ctl;

class SettingsCalls : public testing_env::ShellEnv {
 protected:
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
  });
  in_program([] {
    EXPECT_EQ(ctl("Form1", "design_combo").ItemIndex, 2);
    EXPECT_EQ(ctl("Form1", "Design_panel").Font.Color, platform::rgb(205, 205, 255)) << "design 3";
    EXPECT_TRUE(TForm1::h_zahyou_2.Checked) << "global axes";
    EXPECT_FALSE(TForm1::h_zahyou_1.Checked);
    EXPECT_EQ(TForm18::first_items(1).Width, 50);
    const int combo = std::max(TForm1::data_Edit_combo.ItemIndex, 0);
    EXPECT_EQ(TForm17::value_editors()[1]->Width, 60 + combo - 4);
  });
}

}  // namespace
}  // namespace rv
