/*
 * Connects the controls of the main window and the parameter window to the handlers that do the
 * work. Two small helpers wrap plain functions without arguments into widget events, and the one
 * public routine assigns them control by control. It finishes by handing over to the routine for
 * the parameter window's own controls. No state is kept here beyond the handlers stored in the
 * widgets.
 */
#include "params/param_events.h"

#include "params/param_comparison.h"
#include "params/param_file_commands.h"
#include "params/param_panel.h"
#include "params/param_push.h"
#include "params/param_range_drawing.h"
#include "params/param_window.h"
#include "params/param_window_read.h"
#include "params/repeat_counts.h"
#include "view/main_window.h"

namespace rv::params {

namespace {
// The function pointer is captured by value, so it stays valid after this call returns. Assigning
// again to the same widget replaces its earlier click handler.
void on_click(platform::Widget& w, void (*handler)()) {
  w.OnClick = [handler](platform::Widget&) { handler(); };
}
void on_double_click(platform::Widget& w, void (*handler)()) {
  w.OnDblClick = [handler](platform::Widget&) { handler(); };
}
}  // namespace

void wire_parameter_controls() {
  // The build buttons of both windows.
  on_click(TForm1::Button1, TForm1::Button1Click);
  on_click(TForm1::Button4, TForm1::Button4Click);
  on_click(TForm1::Button8, TForm1::Button8Click);
  // The parameter window's buttons run the main window's handlers, so a change to one of those
  // affects both windows.
  on_click(TForm17::Button1, TForm1::Button1Click);
  on_click(TForm17::Button4, TForm1::Button4Click);
  on_click(TForm17::Button8, TForm1::Button8Click);
  // The key combo and the window modes.
  on_click(TForm1::para_combo, TForm1::para_comboClick);
  // A changed selection runs the same handler as a click, so that handler must tolerate being
  // called for either event.
  TForm1::para_combo.OnChange = [](platform::Widget&) { TForm1::para_comboClick(); };
  on_click(TForm1::para_tomo, TForm1::para_tomoClick);
  on_click(TForm1::para_nomi, TForm1::para_nomiClick);
  on_click(TForm1::para_nashi, TForm1::para_nashiClick);
  on_click(TForm1::Panel26, TForm1::Panel26Click);
  TForm1::Panel26.OnMouseMove = [](platform::Widget&, platform::ShiftState, int, int) { TForm1::Panel26MouseMove(); };
  on_click(TForm1::p_param, TForm1::p_paramClick);
  on_double_click(TForm1::para_edit, TForm1::para_editDblClick);
  on_double_click(TForm1::para_jyouhou, TForm1::para_jyouhouDblClick);
  // Slot 0 is skipped, as columns count from 1. The column is captured by value because the loop
  // variable is gone by the time a box is clicked.
  for (int c = 1; c <= 10; ++c)
    TForm1::value_boxes()[static_cast<std::size_t>(c)]->OnClick = [c](platform::Widget&) { TForm1::EditClick(c); };
  on_click(TForm1::k_set, TForm1::k_setClick);
  on_click(TForm1::Editk, TForm1::EditkClick);
  on_click(TForm1::para_jyouhou, TForm1::para_jyouhouClick);
  // The range drawing of the picked cell.
  on_click(TForm1::Para_red, TForm1::Para_redClick);
  on_click(TForm1::para_blue, TForm1::para_blueClick);
  // Undo and redo.
  on_click(TForm17::cancel_1, TForm17::cancel_1Click);
  on_click(TForm17::cancel_2, TForm17::cancel_2Click);
  // The comparison panel.
  on_click(TForm1::sansho_set, TForm1::sansho_setClick);
  on_click(TForm1::hikaku_combo, TForm1::hikaku_comboClick);
  on_double_click(TForm1::hikaku_combo, TForm1::hikaku_comboDblClick);
  on_double_click(TForm1::hikaku_panel, TForm1::hikaku_panelDblClick);
  // Parameter files from the menus.
  on_click(TForm1::Read_Para, TForm1::Read_ParaClick);
  on_click(TForm1::Read_para_Kivun, TForm1::Read_para_KivunClick);
  on_click(TForm17::Para_Read, TForm17::read_para_click);
  on_click(TForm1::Read_para_4, TForm1::Read_para_4Click);
  on_click(TForm1::out_kinkyuu, TForm1::out_kinkyuuClick);
  wire_parameter_window();
}

}  // namespace rv::params
