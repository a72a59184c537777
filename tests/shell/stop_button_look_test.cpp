// The Stop buttons' shared look: pressed while the stop request is set, raised again after a
// short silent wait, the script and parameter windows' buttons looking like the main one.

#include "shell/stop_button.h"

#include "params/param_window.h"
#include "script_window/script_window.h"
#include "shell/shell_test_env.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {
namespace {

class StopLook : public testing_env::ShellEnv {};

TEST_F(StopLook, PressedThenRaisedEverywhere) {
  TForm1::cdata_3.Enabled = false;
  TForm4::Teisi_Push(true);
  EXPECT_EQ(ui_stop, 1);
  EXPECT_EQ(clock_.slept_ms(), 200);  // 0.2 s while BitBtn_ueue is shown
  EXPECT_EQ(TForm1::Teisi.BevelOuter, platform::Bevel::Raised);
  for (const platform::Widget* b : {static_cast<platform::Widget*>(&TForm1::Teisi),
                                    static_cast<platform::Widget*>(&TForm2::teisi),
                                    static_cast<platform::Widget*>(&TForm17::Teisi)}) {
    EXPECT_EQ(b->Color, platform::rgb(255, 220, 220));
    EXPECT_EQ(b->Font.Color, platform::clRed);
  }
  EXPECT_TRUE(TForm1::cdata_3.Enabled);
  TForm1::BitBtn_ueue.Hide();
  TForm4::Teisi_Push(true);
  EXPECT_EQ(clock_.slept_ms(), 1000);  // and 0.8 s without it
}

}  // namespace
}  // namespace rv
