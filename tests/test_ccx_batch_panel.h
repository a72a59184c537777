// The batch panel set up to solve with the CalculiX the tests use, not with what the host has.
#pragma once

#include <cstdlib>

#include "runs/batch_panel.h"
#include "shell/stop_button.h"
#include "view/main_window.h"

namespace rv {

inline void use_test_ccx_in_batch_panel() {
  setenv("PATH", "/usr/bin:/bin", 1);
  setenv("OMP_NUM_THREADS", "1", 1);
  TForm1::E_CAL.Text = "Z:\\usr\\bin\\ccx";
  TForm1::c_cal.ItemIndex = 0;
  TForm1::c_cal.Text = TForm1::c_cal.Items[0];
  TForm1::C_Spooles.Text = "No_use";
  TForm1::d_cal.Text = "01-Core";
  wire_batch_panel();
  wire_stop_buttons();
}

}  // namespace rv
