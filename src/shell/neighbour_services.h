// Services of other subsystems that the start-up sequence calls and that are not built yet,
// in the least form the start-up needs. A subsystem that builds one of them deletes it here
// and declares it in its own header.
#pragma once

namespace rv::TForm1 {
void kidou_jikkou(); // runs the start-up script of the selected launch entry
void kidou_jikkou_j(int j);  // runs launch entry j
void Emac_reset();   // raises all 30 launch buttons
void kcolor_set();   // colours of the launch panel and its buttons
// Launch-panel design n (1 to 5) chosen in the main window's design list.
void set_design(int n);
// Places the launch panel's show/hide button above the batch panel when that is shown, else
// above the launch panel; -1 first gives the button its design size.
void macro_panel_hyouji(int k);
}  // namespace rv::TForm1

