// The main window's ways into the script window: the menu item "スクリプト表示" and the
// message field that leads to the script line of the last error, in a started program.

#include "launchers/script_window_jumps.h"

#include <functional>
#include <string>
#include <vector>

#include "interpreter/command_line.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "launchers/launch_panel.h"
#include "launchers/launch_runs.h"
#include "mesh/element_shape_check.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "script_window/run_navigation.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "shell/control_lock.h"
#include "shell/model_tables.h"
#include "shell/shell_test_env.h"
#include "shell/startup.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {
namespace {

using platform::sjis;

constexpr const char* kScript = "C:\\launch\\plate.kva";

class ScriptWindowJumps : public testing_env::ShellEnv {
 protected:
  // Runs the lines as launch entry 3, as a click on its button does.
  static void launch(const std::vector<std::string>& lines) {
    write_script(kScript, lines);
    for (auto& p : scr_launch_path) p.clear();
    scr_launch_path[3] = kScript;
    TForm1::Kiv_pane_text_set();
    TForm1::Macro_panel_size_set();
    ASSERT_TRUE(launch_buttons()[3]->Click());
  }

  static void hide_script_window() {
    TForm2::Form.Hide();
    TForm1::macro_h.Checked = false;
  }
};

// A script stopped by an error on its fourth line (index 3): a click on the yellow message
// field shows the script window with the stopping message chosen and the caret on that line;
// a read-only field takes no click, its double click still jumps.
TEST_F(ScriptWindowJumps, TheMessageFieldLeadsToTheLineOfTheError) {
  in_program([] {
    launch({"! plate", "node,1,0,0,0", "node,2,1,0,0", "要素出力,nonsense", "node,3,2,0,0", "end"});
    ASSERT_EQ(TForm1::Edit11.Color, platform::clYellow);
    ASSERT_GE(scr_first_error_msg, 1);
    for (const bool read_only : {true, false}) {
      hide_script_window();
      TForm1::Edit11.ReadOnly = read_only;
      TForm2::ListBox_Process.ItemIndex = -1;
      ASSERT_TRUE(TForm1::Edit11.Click());
      EXPECT_EQ(TForm2::Form.Visible, !read_only);
    }
    EXPECT_TRUE(TForm1::macro_h.Checked);
    EXPECT_EQ(TForm2::ListBox_Process.ItemIndex, scr_first_error_msg);
    EXPECT_EQ(TForm2::caret_line(), 3);
    EXPECT_EQ(TForm2::Edit_Num.Text, "3");

    hide_script_window();
    TForm1::Edit11.ReadOnly = true;
    ASSERT_TRUE(TForm1::Edit11.DblClick());
    EXPECT_TRUE(TForm2::Form.Visible);
    EXPECT_EQ(TForm2::caret_line(), 3);
  });
}

// After a run without an error the field is not yellow: a click shows nothing. With the
// element check failed, the jump happens only while the script window is shown.
TEST_F(ScriptWindowJumps, NoJumpWithoutAnErrorOrAHiddenWindow) {
  in_program([] {
    launch({"! plate", "node,1,0,0,0", "node,2,1,0,0", "end"});
    ASSERT_NE(TForm1::Edit11.Color, platform::clYellow);
    hide_script_window();
    TForm1::Edit11.ReadOnly = false;
    TForm1::Edit11Click();
    EXPECT_FALSE(TForm2::Form.Visible);
    elem_check_failed = 1;
    TForm1::Editt_click();
    EXPECT_FALSE(TForm2::Form.Visible);
  });
}

// The menu item: a hidden window opens at the first line and is kept on the screen; a shown
// one goes to the line its line field holds; an empty editor switched to slot 1 reads the
// slot's script first; the edition switch renames the window.
TEST_F(ScriptWindowJumps, TheMenuItemShowsTheWindowAtTheRememberedLine) {
  in_program([] {
    launch({"! plate", "node,1,0,0,0", "node,2,1,0,0", "node,3,2,0,0", "node,4,3,0,0", "end"});
    hide_script_window();
    TForm2::Form.Top = 5000;
    TForm2::Form.Left = 5000;
    scr_text_changed = 1;
    ASSERT_TRUE(TForm1::macro_h.Click());
    EXPECT_TRUE(TForm2::Form.Visible);
    EXPECT_TRUE(TForm1::macro_h.Checked);
    EXPECT_EQ(scr_text_changed, 0);
    EXPECT_LE(TForm2::Form.Top, platform::screen_size().Height - 200);
    EXPECT_LE(TForm2::Form.Left, platform::screen_size().Width - 200);
    EXPECT_EQ(TForm2::caret_line(), 1);

    TForm2::Edit_Num.Text = "4";
    TForm1::Macro_hClick();
    EXPECT_EQ(TForm2::caret_line(), 4);
    const std::size_t lines = TForm2::memo_macro.Lines.size();
    TForm2::Edit_Num.Text = std::to_string(lines);  // past the last line: the caret stays
    TForm1::Macro_hClick();
    EXPECT_EQ(TForm2::caret_line(), 4);

    TForm2::memo_macro.Lines.clear();
    TForm2::macro1.Checked = TForm2::macrok1.Checked = true;
    ui_edition_hx = 1;
    TForm1::Macro_hClick();
    EXPECT_EQ(TForm2::memo_macro.Lines.size(), lines);
    EXPECT_EQ(TForm2::Form.Caption, "Rastovin  スクリプト");
    EXPECT_EQ(TForm2::shuryou.Caption, "Rastovin 終了   ");
  });
}

}  // namespace
}  // namespace rv
