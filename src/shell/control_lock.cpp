/*
 * Hides, disables and dims main-window controls around long work, and marks the launch button that
 * belongs to a script. Button_shoukyo records the visibility of the parameter controls in
 * ui_saved_visible before hiding them, and Button_Draw reads that record back, so the two have to
 * be called in that order. kidou_set finds an entry by script name and passes it to kidou_set_j,
 * which lowers the button and has bpanel_bw colour the panel from the bevels. A second group of
 * buttons follows Button1 through follow_button1.
 */
#include "shell/control_lock.h"

#include "interpreter/command_line.h"
#include "shell/start_values.h"
#include "view/view_window.h"
#include "platform/encoding.h"
#include "params/param_window.h"
#include "results/post_panel.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "selection/strip_column_model.h"
#include "shell/information_window.h"
#include "shell/information_window_ops.h"
#include "launchers/launch_panel.h"
#include "launchers/launch_runs.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {

std::array<bool, 12> ui_saved_visible{};

namespace {

const StartValues kControlLockStart(ui_saved_visible);

}  // namespace

void reset_control_lock() { kControlLockStart.restore(); }

using platform::Widget;

// The position is the index into ui_saved_visible. Button1 has to stay last, at 11, because
// Button_Draw reads that place to decide whether anything is shown again.
std::array<platform::Widget*, 12> parameter_controls() {
  return {&TForm1::para_combo, &TForm1::Edit1, &TForm1::Edit2, &TForm1::Edit3, &TForm1::Edit4,  &TForm1::Edit5,
          &TForm1::Edit6,      &TForm1::Edit7, &TForm1::Edit8, &TForm1::Edit9, &TForm1::Edit10, &TForm1::Button1};
}

// Call after a change to Button1.Visible; nothing here reacts to the change by itself.
void follow_button1() {
  const bool v = TForm1::Button1.Visible;
  for (Widget* w : {static_cast<Widget*>(&TForm1::Button4), static_cast<Widget*>(&TForm1::Button8),
                    static_cast<Widget*>(&TForm17::Button1), static_cast<Widget*>(&TForm17::Button4),
                    static_cast<Widget*>(&TForm17::Button8)})
    w->Visible = v;
}

void set_top_menus(bool on) {
  for (Widget* w : {&TForm1::settei, &TForm1::hyouji_k, &TForm1::Output, &TForm1::File1, &TForm1::Version_info})
    w->Visible = on;
}

std::array<platform::Widget*, 31> launch_buttons() {
  return {nullptr,           &TForm1::e_mac_1,  &TForm1::e_mac_2,  &TForm1::e_mac_3,  &TForm1::e_mac_4,
          &TForm1::e_mac_5,  &TForm1::e_mac_6,  &TForm1::e_mac_7,  &TForm1::e_mac_8,  &TForm1::e_mac_9,
          &TForm1::e_mac_10, &TForm1::e_mac_11, &TForm1::e_mac_12, &TForm1::e_mac_13, &TForm1::e_mac_14,
          &TForm1::e_mac_15, &TForm1::e_mac_16, &TForm1::e_mac_17, &TForm1::e_mac_18, &TForm1::e_mac_19,
          &TForm1::e_mac_20, &TForm1::e_mac_21, &TForm1::e_mac_22, &TForm1::e_mac_23, &TForm1::e_mac_24,
          &TForm1::e_mac_25, &TForm1::e_mac_26, &TForm1::e_mac_27, &TForm1::e_mac_28, &TForm1::e_mac_29,
          &TForm1::e_mac_30};
}

// The font colour of kpanel2 is the flag itself, so giving that panel another colour for a
// different reason would block the releases.
bool repeated_run_marked() { return TForm1::kpanel2.Font.Color != platform::clBlack; }

}  // namespace rv

namespace rv::TForm1 {

bool hyouji_visible(bool vis) { return Form.Width >= 780 && vis; }

void bpal_visi(int k) {
  // A k other than 1 locks.
  const bool on = k == 1;
  Form.EnableCloseItem(on);
  batch_Panel_n2.Enabled = on;
  set_top_menus(on);
  // A release shows the view menu only when the form is at least 780 wide.
  hyouji.Visible = on && hyouji_visible(true);
  // Depends on Read_para_Kivun alone, so it comes out the same for lock and release.
  Read_Para.Visible = Read_para_Kivun.Enabled;
  TForm4::Form4_True(on);
  TForm7::Form7_True(on);
}

// Saving has to come before hiding. A second call before Button_Draw would record the controls as
// already hidden.
void Button_shoukyo() {
  const auto controls = parameter_controls();
  for (std::size_t i = 0; i < controls.size(); ++i) ui_saved_visible[i] = controls[i]->Visible;
  Button_shoukyo_x();
}

void Button_shoukyo_x() {
  // During a repeated run the controls stay as they are.
  if (repeated_run_marked()) return;
  for (Widget* w : parameter_controls()) w->Hide();
  follow_button1();
  TForm4::Form4_True(false);
  TForm7::Form7_True(false);
}

void Max_del() {
  // Leaves the controls alone while ui_confirm_exit is set.
  if (ui_confirm_exit) return;
  BitBtn1.Hide();
  BitBtn2.Hide();
  para_combo.Enabled = false;
  for (Widget* w : {&Read, &Dread, &y_solve, &macro_h}) w->Enabled = false;
}

void bpanel_bw(bool bw) {
  for (std::size_t k = 1; k < 31; ++k) {
    Widget& b = *launch_buttons()[k];
    // The pressed button is recognised by its bevel, so the bevels have to be set before this is
    // called, as kidou_set_j does.
    const bool lowered = b.BevelOuter == platform::Bevel::Lowered;
    if (bw)
      b.Font.Color = lowered ? platform::clWhite : platform::clBlack;
    else
      b.Font.Color = lowered ? platform::rgb(110, 175, 175) : platform::rgb(128, 128, 128);
  }
  // Dimming also hides both renzoku controls; calling with true does not show them again.
  if (!bw) {
    renzoku.Hide();
    TForm17::renzoku.Hide();
  }
}

}  // namespace rv::TForm1

namespace rv::TForm4 {

int kidou_set(const std::string& name) {
  std::string sought = name;
  // The asterisk only asks for the dimmed look and is removed before the comparison, which ignores
  // ASCII case on both sides.
  const bool dimmed = !sought.empty() && sought[0] == '*';
  if (dimmed) sought.erase(0, 1);
  sought = platform::ascii_lower(sought);
  const std::string last_run = platform::utf8_to_cp932(TForm13::Script_Num.Text);
  // The text is converted only after Intcheck_s1 accepts it and it has at most two bytes;
  // otherwise n is 0, which matches no entry.
  const int n = TForm1::Intcheck_s1(last_run) && last_run.size() <= 2 ? std::stoi(last_run) : 0;
  int found = 0;
  // If entries 3, 7 and 9 hold the same script, the result is 7 when entry 7 ran last, and 9 when
  // the last run was none of them.
  for (int k = 1; k <= 30; ++k) {
    if (platform::ascii_lower(scr_launch_path[static_cast<std::size_t>(k)]) != sought) continue;
    found = k;
    if (k == n) break;  // the entry last run wins over any later one
  }
  if (found > 0) kidou_set_j(dimmed ? -found : found);
  return found;
}

void kidou_set_j(int j) {
  // The reset comes before the new button is lowered, and bpanel_bw comes last because it reads
  // the bevels. With j = 0 no button is lowered here and the panel is not dimmed.
  TForm1::Emac_reset();
  const int k = j < 0 ? -j : j;
  if (k >= 1 && k <= 30) {
    Widget& b = *launch_buttons()[static_cast<std::size_t>(k)];
    b.BevelWidth = 1;
    b.BevelOuter = platform::Bevel::Lowered;
  }
  TForm1::kcolor_set();
  TForm1::bpanel_bw(j >= 0);
}

void bpanel_gray() {
  TForm1::bpanel_bw(false);
  // Only a positive number is negated, so a second call does not turn it positive again.
  if (scr_launch_current > 0) scr_launch_current = -scr_launch_current;
}

// Hides Edit1 to Edit7 but leaves Edit8 to Edit10 alone, and saves no visibility, so Button_Draw
// does not know of this change.
void all_button_del() {
  TForm1::Output_2.Enabled = false;
  for (Widget* w : {static_cast<Widget*>(&TForm1::para_combo), static_cast<Widget*>(&TForm1::Button1),
                    static_cast<Widget*>(&TForm1::Button4), static_cast<Widget*>(&TForm1::Button8),
                    static_cast<Widget*>(&TForm1::Edit1), static_cast<Widget*>(&TForm1::Edit2),
                    static_cast<Widget*>(&TForm1::Edit3), static_cast<Widget*>(&TForm1::Edit4),
                    static_cast<Widget*>(&TForm1::Edit5), static_cast<Widget*>(&TForm1::Edit6),
                    static_cast<Widget*>(&TForm1::Edit7), static_cast<Widget*>(&TForm1::renzoku),
                    static_cast<Widget*>(&TForm17::renzoku)})
    w->Hide();
}

}  // namespace rv::TForm4
