/*
 * Sets the full lock or its release in pal_visi and brings back the saved parameter controls in
 * Button_Draw. Both leave early during a repeated run, pal_visi only when asked to release. The
 * Stop buttons of the other windows copy the main one, so its state is settled first.
 */
#include "shell/control_lock.h"

#include "view/view_window.h"
#include "params/param_window.h"
#include "results/post_panel.h"
#include "script_window/script_window.h"
#include "selection/strip_column_model.h"
#include "shell/information_window_ops.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::TForm1 {

using platform::Widget;

void pal_visi(int k) {
  // While yusen_panel is visible a release is turned into a lock; the test further down then hides
  // Stop as well.
  if (k == 1 && yusen_panel.Visible) k = 2;
  const bool on = k == 1;
  if (on) {
    nyuryoku_but.BevelOuter = platform::Bevel::Raised;
    if (repeated_run_marked()) return;
    ProgressBar1.Hide();
    Batch_Panel.Enabled = true;
  }
  // The main window is not closed from its title bar in the middle of the work.
  Form.EnableCloseItem(on);
  j_panel.Enabled = on;
  set_top_menus(on);
  Dread.Enabled = on;
  y_solve.Enabled = on;
  for (Widget* w : {static_cast<Widget*>(&BitBtn1), static_cast<Widget*>(&BitBtn2),
                    static_cast<Widget*>(&Panel_UP), static_cast<Widget*>(&Panel_DN)})
    w->Visible = on;
  TForm2::memo_macro.Enabled = on;
  TForm2::List_Shori_File.Enabled = on;
  // The edition menu stays reachable while the heat-exchanger edition is on.
  RfVorel.Visible = on && ui_edition_hx;
  // Hidden first, so that it reappears only on a release that also meets the conditions below.
  Read_Para.Hide();
  if (on && Read_para_Kivun.Enabled && (!ui_stop || TForm13::param_1_check())) Read_Para.Show();
  // Stays hidden while the TForm11 window is open, even on a release; para_combo and the following
  // buttons take over the result.
  Button1.Visible = TForm11::Form.Visible ? false : on;
  follow_button1();
  para_combo.Visible = Button1.Visible;
  if (k == 1) {
    Teisi.Hide();
    hyouji.Visible = hyouji_visible(true);
  } else if (k == 2) {
    Teisi.Show();
  } else if (k == 3) {
    Teisi.Hide();
  }
  if (yusen_panel.Visible) Teisi.Hide();
  TForm17::Teisi.Visible = Teisi.Visible;
  TForm2::teisi.Visible = Teisi.Visible;
}

void Button_Draw() {
  if (repeated_run_marked()) return;
  const auto controls = parameter_controls();
  // Entry 11 is Button1. If it was hidden when saved, the whole group stays hidden.
  const bool saved = ui_saved_visible[11];
  for (std::size_t i = 0; i < controls.size(); ++i) controls[i]->Visible = saved && ui_saved_visible[i];
  follow_button1();
  TForm4::Form4_True(true);
  TForm7::Form7_True(true);
  TForm2::memo_macro.Enabled = true;
}

}  // namespace rv::TForm1
