// Draw, script-version and rapid-mode commands.
#include "decks/decks_test_support.h"
#include "decks/view_run_commands.h"
#include "script_window/script_window.h"
#include "shell/information_window.h"
#include "shell/work_folder.h"
#include "view/view_state.h"

namespace rv {
namespace {

using ViewRunCommandsTest = DecksTest;

TEST_F(ViewRunCommandsTest, DrawSettings) {
  line("draw,scale,3");
  EXPECT_EQ(view_scale, 3);
  EXPECT_NE(last_message().find("Scale has set to 3"), std::string::npos) << last_message();
  line("draw,angle,0,90,0");
  EXPECT_EQ(view_rot_y, 90);
  // view_rot_y covers one angle; the zeros for the other two are checked through the message text
  // alone.
  EXPECT_NE(last_message().find("(rotx,roty,rotz)=(0,90,0)"), std::string::npos) << last_message();
}

// The same out-of-range 5 is ignored under mode 11 but stops the script under mode 7, so the
// outcome depends on the current mode. The quiet case runs first because it needs scr_error_stop
// still clear.
TEST_F(ViewRunCommandsTest, DrawModeKeepsAnUnknownMode) {
  view_mode = 11;
  line("draw,5");
  EXPECT_EQ(view_mode, 11);
  EXPECT_FALSE(scr_error_stop) << last_message();
  view_mode = 7;
  line("draw,5");
  EXPECT_TRUE(scr_error_stop);
  EXPECT_NE(last_message().find("Please set from 1 to 4"), std::string::npos) << last_message();
}

TEST_F(ViewRunCommandsTest, DrawSavesThePicture) {
  ASSERT_TRUE(platform::make_dir(work_folder_path()));
  node_line(2);
  line("draw,1,,pic.jpg");
  EXPECT_FALSE(scr_error_stop) << last_message();
  EXPECT_TRUE(platform::file_exists(work_folder_path() + "pic.jpg")) << last_message();
}

TEST_F(ViewRunCommandsTest, ScriptVersionForms) {
  for (const char* statement : {"sversion,z-1.30", "sversion,1.30-z"}) {
    // Without this reset the second spelling could pass on the values the first one left.
    reset_view_run_commands();
    line(statement);
    EXPECT_DOUBLE_EQ(scr_version, 1.30) << statement;
    EXPECT_TRUE(view_z_up) << statement;
    EXPECT_EQ(TForm13::edit_ver.Text, "1.3000");
  }
  line("sversion,abc");
  EXPECT_TRUE(scr_error_stop);
}

TEST_F(ViewRunCommandsTest, QuitNumberFromTheVersionCommand) {
  TForm1::macro_h.Checked = false;
  // The 3 lands in the second box and in scr_quit_count[1], while the first box reads 0.
  line("sversion,1.45,quit-3");
  EXPECT_EQ(TForm2::quit_1kt.Text, "0");
  EXPECT_EQ(TForm2::quit_2kt.Text, "3");
  EXPECT_EQ(scr_quit_count[1], 3);
}

TEST_F(ViewRunCommandsTest, QuotedButtonCaptions) {
  // After two empty fields the six captions fill indices 1 to 6 without their quotes, and the
  // number behind them becomes the swap value; checking both ends catches a shifted index.
  line("sversion,1.0,,,\"F\",\"B\",\"L\",\"R\",\"T\",\"U\",12");
  EXPECT_EQ(view_button_caption[1], "F");
  EXPECT_EQ(view_button_caption[6], "U");
  EXPECT_EQ(view_button_swap, 12);
}

TEST_F(ViewRunCommandsTest, RapidModeOnAndOff) {
  // Switching on first makes the later false prove a change.
  line("rapid,1");
  EXPECT_TRUE(scr_rapid_mode);
  line("rapid,0");
  EXPECT_FALSE(scr_rapid_mode);
  EXPECT_NE(last_message().find("Raipid mode was finished."), std::string::npos) << last_message();
}

}  // namespace
}  // namespace rv
