// The control lock around long operations: while one runs, the controls that could start
// another are hidden or disabled and the Stop button is shown; afterwards they come back.
#pragma once

#include <array>
#include <string>

#include "platform/widgets.h"

namespace rv {

// Visibility of para_combo, Edit1 ... Edit10 and Button1 of the main window, saved by
// Button_shoukyo.
extern std::array<bool, 12> ui_saved_visible;

// Puts the saved visibilities back to their start values.
void reset_control_lock();

// True while a repeated parameter run saves deck after deck (the progress panel's font is
// not black); releases then change nothing.
bool repeated_run_marked();

// Shared by the lock routines: the parameter controls in the order of ui_saved_visible; the
// build buttons that follow Button1 of the main window; the top menus shown or hidden.
std::array<platform::Widget*, 12> parameter_controls();
void follow_button1();
void set_top_menus(bool on);

// The launch buttons e_mac_1 ... e_mac_30 of the main window; entry 0 unused.
std::array<platform::Widget*, 31> launch_buttons();

}  // namespace rv

namespace rv::TForm1 {

void pal_visi(int k);             // 1 release, 2 lock with the Stop button, 3 lock without
void bpal_visi(int k);            // the lighter lock: 1 release, 2 lock
bool hyouji_visible(bool vis);    // the view menu fits: client width at least 780
void Button_shoukyo();            // saves the parameter controls' visibility, then hides them
void Button_shoukyo_x();          // hides the parameter controls
void Button_Draw();               // restores what Button_shoukyo saved
void Max_del();                   // after a band plot of the post-processing panel
void bpanel_bw(bool bw);          // font colours of the launch buttons; false dims them

}  // namespace rv::TForm1

namespace rv::TForm4 {

void all_button_del();  // after a result file has been read

// Selects the launch button whose registered script is `name` (a leading "*" dims the panel).
// Returns the entry selected, 0 when no entry has that script.
int kidou_set(const std::string& name);
// Selects launch button |j|; j below 0 shows the panel dimmed.
void kidou_set_j(int j);
// The launch buttons in their dimmed look, and the entry last run detached from the view's
// stored move steps (scr_launch_current made negative). Before results are read and before
// a batch start.
void bpanel_gray();

}  // namespace rv::TForm4
