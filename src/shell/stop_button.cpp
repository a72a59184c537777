#include "shell/stop_button.h"

#include "interpreter/command_line.h"
#include "interpreter/run_state.h"
#include "interpreter/waits.h"
#include "platform/application.h"
#include "platform/files.h"
#include "params/param_window.h"
#include "script_window/script_window.h"
#include "shell/control_lock.h"
#include "launchers/launch_panel.h"
#include "launchers/launch_runs.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/view_state.h"

namespace rv {

namespace {

// What every Stop button does. It acts whatever the size of the model: a stop is the only way
// to end a long run or the demonstration loop.
void stop_request() {
  TForm4::Teisi_Push(true);
  ui_stop = 1;
  scr_save_run = 0;
  ui_busy = 0;
  view_resort = true;  // the faces may have changed under the stopped work
}

}  // namespace

void wire_stop_buttons() {
  TForm1::Teisi.OnClick = [](platform::Widget&) { TForm1::TeisiClick(); };
  TForm2::teisi.OnClick = [](platform::Widget&) { TForm2::teisiClick(); };
  TForm17::Teisi.OnClick = [](platform::Widget&) { TForm17::TeisiClick(); };
}

}  // namespace rv

namespace rv::TForm1 {

void TeisiClick() {
  stop_request();
  Button_Draw();
}

void Script_DemoClick() {
  Script_Demo.Checked = true;
  script_demo_all();
  Script_Demo.Checked = false;
}

void script_demo_all() {
  ui_stop = 0;
  Teisi.Width = 65;
  for (;;) {
    for (std::size_t j = 1; j <= 30; ++j) {
      if (ui_stop) {
        Teisi.Hide();
        Teisi.Width = 45;
        return;
      }
      if (!platform::file_exists(scr_launch_path[j])) continue;
      kidou_jikkou_j(static_cast<int>(j));
      if (Teisi.Left == 1) Teisi.Show();
      TForm4::WaitTime_2(2);
    }
    // Once a pass, so that a Stop reaches the loop even when no launch script exists.
    platform::ProcessMessages();
  }
}

}  // namespace rv::TForm1

namespace rv::TForm2 {

void teisiClick() { stop_request(); }

}  // namespace rv::TForm2

namespace rv::TForm17 {

void TeisiClick() { stop_request(); }

}  // namespace rv::TForm17
