// The control lock around long operations.

#include "shell/control_lock.h"

#include "interpreter/command_line.h"
#include "params/param_window.h"
#include "shell/information_window.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "shell/shell_test_env.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {
namespace {

using namespace TForm1;

class ControlLock : public testing_env::ShellEnv {};

// Both conditions must hold: the caller asks for the menu and the window is at least 780 wide. A
// wide window alone does not show it.
TEST_F(ControlLock, ViewMenuNeedsAWindow780Wide) {
  Form.Width = 779;
  EXPECT_FALSE(hyouji_visible(true));
  Form.Width = 780;
  EXPECT_TRUE(hyouji_visible(true));
  EXPECT_FALSE(hyouji_visible(false));
}

TEST_F(ControlLock, TheLighterLockHidesTheMenusAndTheViewMenu) {
  // Takes the same arguments as pal_visi: 2 locks and 1 releases.
  bpal_visi(2);
  EXPECT_FALSE(File1.Visible);
  EXPECT_FALSE(hyouji.Visible);
  EXPECT_FALSE(batch_Panel_n2.Enabled);
  bpal_visi(1);
  EXPECT_TRUE(File1.Visible);
  EXPECT_TRUE(hyouji.Visible);
  EXPECT_TRUE(batch_Panel_n2.Enabled);
}

TEST_F(ControlLock, ButtonShoukyoSavesAndHidesTheParameterControls) {
  // One control is hidden beforehand so that the saved states differ. A save made after the hiding
  // step would record false for Button1 too.
  Edit3.Hide();
  Button_shoukyo();
  EXPECT_TRUE(ui_saved_visible[11]);   // Button1 was shown
  EXPECT_FALSE(ui_saved_visible[3]);   // Edit3 was hidden
  EXPECT_FALSE(Button1.Visible);
  EXPECT_FALSE(Edit1.Visible);
  EXPECT_FALSE(TForm17::Button8.Visible);
}

TEST_F(ControlLock, NothingIsHiddenDuringARepeatedRun) {
  // The blue font marks a repeated run, during which the parameter controls must stay as they are.
  kpanel2.Font.Color = platform::clBlue;
  Button_shoukyo_x();
  EXPECT_TRUE(Button1.Visible);
}

TEST_F(ControlLock, MaxDelInTheNormalStateChangesNothing) {
  // The value 1 makes Max_del return without effect. The second half repeats the call with 0,
  // which shows that the flag alone decides and that the call can hide these controls.
  ui_confirm_exit = 1;
  Max_del();
  EXPECT_TRUE(BitBtn1.Visible);
  EXPECT_TRUE(Read.Enabled);
  ui_confirm_exit = 0;
  Max_del();
  EXPECT_FALSE(BitBtn1.Visible);
  EXPECT_FALSE(Read.Enabled);
}

TEST_F(ControlLock, AfterAResultReadTheBuildControlsGo) {
  TForm4::all_button_del();
  EXPECT_FALSE(Output_2.Enabled);
  EXPECT_FALSE(Button1.Visible);
  EXPECT_FALSE(Edit7.Visible);
  // Not every edit field goes: Edit8 stays while Edit7 is hidden.
  EXPECT_TRUE(Edit8.Visible);
  EXPECT_FALSE(TForm17::renzoku.Visible);
}

// last_run is the entry number as text, and selected is the entry that kidou_set should return.
struct LaunchCase {
  const char* last_run;
  int selected;
};

class LaunchButtons : public ControlLock, public testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchButtons, StarNameSelectsTheEntryLastRunOrElseTheLastMatch) {
  // Entries 2 and 5 hold the same path in different letter case, so the name matches both and the
  // entry last run has to settle it. Last run 2 gives 2; last run 3 is no match, so the later
  // match, 5, wins.
  scr_launch_path[2] = "C:\\Work\\Plate.kva";
  scr_launch_path[5] = "c:\\work\\plate.KVA";
  TForm13::Script_Num.Text = GetParam().last_run;
  EXPECT_EQ(TForm4::kidou_set("*C:\\WORK\\plate.kva"), GetParam().selected);
  const auto buttons = launch_buttons();
  // Buttons are numbered from 1 like the entries. Exactly one may be lowered, so all thirty are
  // checked and not just the selected one.
  for (int k = 1; k <= 30; ++k) {
    const bool lowered = k == GetParam().selected;
    EXPECT_EQ(buttons[k]->BevelOuter == platform::Bevel::Lowered, lowered) << k;
    EXPECT_EQ(buttons[k]->Font.Color, lowered ? platform::rgb(110, 175, 175) : platform::rgb(128, 128, 128));
  }
  EXPECT_FALSE(renzoku.Visible);  // a dimmed panel hides the continuous-run buttons
}

INSTANTIATE_TEST_SUITE_P(LastRun, LaunchButtons,
                         testing::Values(LaunchCase{"5", 5}, LaunchCase{"3", 5}, LaunchCase{"2", 2}));

TEST_F(ControlLock, ANameNoEntryHoldsSelectsNothing) {
  EXPECT_EQ(TForm4::kidou_set("C:\\none.kva"), 0);
}

TEST_F(ControlLock, BrightPanelGivesTheSelectedButtonAWhiteFont) {
  // Selecting by number leaves the panel bright: white marks the chosen button and black the
  // others, where the dimmed panel uses two greyed colours.
  TForm4::kidou_set_j(7);
  EXPECT_EQ(e_mac_7.Font.Color, platform::clWhite);
  EXPECT_EQ(e_mac_8.Font.Color, platform::clBlack);
  EXPECT_EQ(e_mac_7.BevelWidth, 1);
}

// Greying before a result read or a batch start: the buttons dim and the entry last run is
// detached; a second greying keeps it detached rather than attaching it again.
TEST_F(ControlLock, GreyingDimsTheButtonsAndDetachesTheEntryLastRun) {
  // Starts from the bright colours, so that the dimmed ones checked below must come from
  // bpanel_gray.
  TForm4::kidou_set_j(7);
  scr_launch_current = 7;
  // Detaching makes the entry number negative. The second pass would give 7 again if the sign were
  // merely flipped, and so must still find -7.
  for (int pass = 1; pass <= 2; ++pass) {
    TForm4::bpanel_gray();
    EXPECT_EQ(e_mac_7.Font.Color, platform::rgb(110, 175, 175)) << pass;
    EXPECT_EQ(e_mac_8.Font.Color, platform::rgb(128, 128, 128)) << pass;
    EXPECT_FALSE(renzoku.Visible) << pass;
    EXPECT_FALSE(TForm17::renzoku.Visible) << pass;
    EXPECT_EQ(scr_launch_current, -7) << pass;
  }
}

}  // namespace
}  // namespace rv
