// The release of the control lock and the restore of the parameter controls.

#include "shell/control_lock.h"

#include "params/param_window.h"
#include "script_window/script_window.h"
#include "shell/shell_test_env.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {
namespace {

using namespace TForm1;

class ControlLockRelease : public testing_env::ShellEnv {};

TEST_F(ControlLockRelease, LockShowsStopAndHidesWhatStartsWorkReleaseUndoesIt) {
  // 2 takes the lock and 1 releases it. The stop button has to appear in all three windows, since
  // a user may be working in any of them.
  pal_visi(2);
  EXPECT_TRUE(Teisi.Visible);
  EXPECT_TRUE(TForm2::teisi.Visible);
  EXPECT_TRUE(TForm17::Teisi.Visible);
  EXPECT_FALSE(File1.Visible);
  EXPECT_FALSE(TForm2::memo_macro.Enabled);
  pal_visi(1);
  EXPECT_FALSE(Teisi.Visible);
  EXPECT_TRUE(File1.Visible);
  EXPECT_TRUE(TForm2::memo_macro.Enabled);
}

TEST_F(ControlLockRelease, ReleaseWhileThePriorityPanelIsShownLocksWithoutStop) {
  yusen_panel.Show();
  // A release request ends in the locked state while this panel is up, but without the stop button
  // that pal_visi(2) would show.
  pal_visi(1);
  EXPECT_FALSE(File1.Visible);
  EXPECT_FALSE(Teisi.Visible);
}

TEST_F(ControlLockRelease, ReleaseDuringARepeatedRunChangesNothing) {
  pal_visi(2);
  // The blue font of kpanel2 is itself the mark of a repeated run. It is set after the lock, so
  // the checks below show that the earlier lock survives the release.
  kpanel2.Font.Color = platform::clBlue;
  pal_visi(1);
  EXPECT_FALSE(File1.Visible);
  EXPECT_TRUE(Teisi.Visible);
}

TEST_F(ControlLockRelease, ReleaseShowsTheViewMenuOnlyWhenItFits) {
  // 780 is the smallest width at which the menu comes back, so both sides of the limit are tried.
  Form.Width = 779;
  pal_visi(1);
  EXPECT_FALSE(hyouji.Visible);
  Form.Width = 780;
  pal_visi(1);
  EXPECT_TRUE(hyouji.Visible);
}

TEST_F(ControlLockRelease, ButtonDrawWithoutASaveHidesTheParameterControls) {
  // With no earlier save the remembered states count as hidden, so a restore hides the controls.
  Button_Draw();
  EXPECT_FALSE(Button1.Visible);
  EXPECT_FALSE(para_combo.Visible);
  EXPECT_FALSE(Edit10.Visible);
  EXPECT_FALSE(TForm17::Button4.Visible);
}

TEST_F(ControlLockRelease, ButtonDrawRestoresWhatButtonShoukyoSaved) {
  // A control hidden before the save must stay hidden after the restore; the restore does not
  // simply show everything.
  Edit3.Hide();
  Button_shoukyo();
  EXPECT_FALSE(Button1.Visible);
  EXPECT_FALSE(Edit1.Visible);
  Button_Draw();
  EXPECT_TRUE(Button1.Visible);
  EXPECT_TRUE(Edit1.Visible);
  EXPECT_FALSE(Edit3.Visible);
  EXPECT_TRUE(Button8.Visible);
}

}  // namespace
}  // namespace rv
