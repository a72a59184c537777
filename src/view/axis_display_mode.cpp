// The axis display mode of the menu "座標軸の表示" and the looks of the axis buttons.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "mesh/coordinate_systems.h"
#include "selection/selection_strip.h"
#include "shell/colour_set.h"
#include "shell/model_tables.h"
#include "view/axes.h"
#include "view/drawing.h"
#include "view/main_window.h"
#include "mesh/node_table.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace rv::TForm1 {

namespace {

using platform::Bevel;
using platform::rgb;

void look(platform::WidgetState& w, Bevel bevel, platform::TColor text, platform::TColor colour) {
  w.BevelOuter = bevel;
  w.Font.Color = text;
  w.Color = colour;
}

// The pressed-button colour of the current theme.
platform::TColor axis_pressed_colour() { return colour_item(12); }

// 0 when nothing is checked, which zahyou_marc takes as a reason to leave the axis looks alone.
int checked_mode() {
  if (h_zahyou_1.Checked) return 1;
  if (h_zahyou_2.Checked) return 2;
  if (h_zahyou_3.Checked) return 3;
  return 0;
}

void node_number_button_look() {
  platform::WidgetState& b = TForm4::v_bangou;
  // The bevel is read as the state here and is not changed; the colours merely follow it.
  if (b.BevelOuter == Bevel::Lowered) {
    b.Color = axis_pressed_colour();
    b.Font.Color = platform::clWhite;
  } else {
    b.Color = colour_item(8);
    b.Font.Color = platform::clBlack;
  }
}

void show_nodes_of_shown_elements() {
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (!elem_flag.at(e, 1)) continue;
    for (int s = 1; s <= 10; ++s) {
      // The sign of a connection entry is dropped before the lookup, and a slot below 1 is passed
      // over. Flags are set but not cleared, so nodes already shown stay shown.
      const std::int32_t n = mesh::node_slot(std::llabs(elem_conn.at(e, s)));
      if (n >= 1) node_flag.at(n, 1) = 1;
    }
  }
}

// Step 4 of the mode change: something is shown, then the picture is drawn again.
void show_something_and_redraw() {
  if (node_count > 0) {
    // Modes of a size below 11 go by the node flags, the others by the element flags. A partial
    // selection is kept: the flags are filled just when not one is set.
    if (std::abs(view_mode) < 11) {
      bool any = false;
      for (std::int32_t i = 1; i <= node_count && !any; ++i) any = node_flag.at(i, 1) != 0;
      if (!any)
        for (std::int32_t i = 1; i <= node_count; ++i) node_flag.at(i, 1) = 1;
    } else {
      bool any = false;
      for (std::int32_t e = 1; e <= elem_count && !any; ++e) any = elem_flag.at(e, 1) != 0;
      if (!any) {
        for (std::int32_t e = 1; e <= elem_count; ++e) elem_flag.at(e, 1) = 1;
        // The elements switched on bring their nodes with them, so both flag tables agree.
        show_nodes_of_shown_elements();
      }
    }
  }
  // Runs even without nodes. The angles are handed over unchanged, so the view does not turn.
  Kaiten(view_rot_x, view_rot_y, view_rot_z);
  byouga_x();
}

}  // namespace

void zahyou_marc() {
  node_number_button_look();
  const int mode = checked_mode();
  if (mode == 0) return;
  const platform::TColor grey = rgb(128, 128, 128);
  // The bevel of this button is what sel_axis_frame_down reads. Mode 1 therefore switches the axes
  // off and modes 2 and 3 switch them on, which has to happen before the redraw.
  platform::WidgetState& axis = TForm4::v_zahyou;
  if (mode == 1) look(axis, Bevel::Raised, platform::clBlack, colour_item(8));
  else if (mode == 2) look(axis, Bevel::Lowered, platform::clWhite, axis_pressed_colour());
  else look(axis, Bevel::Lowered, rgb(255, 255, 0), platform::clBlack);
  // At most one of the two panels looks pressed: this one in mode 2, the other in mode 3, neither
  // in mode 1.
  if (mode == 2) look(zent_hyouji, Bevel::Lowered, rgb(255, 255, 0), rgb(120, 0, 0));
  else look(zent_hyouji, Bevel::Raised, rgb(150, 120, 100), rgb(255, 215, 215));
  if (mode == 3) look(ent_hyouji, Bevel::Lowered, rgb(0, 255, 255), platform::clBlack);
  else look(ent_hyouji, Bevel::Raised, rgb(100, 120, 150), rgb(215, 215, 255));
  const platform::TColor count_text = mode == 3 ? rgb(0, 0, 155) : grey;
  zahyou_suu_panel.Font.Color = count_text;
  edit36.Font.Color = count_text;
}

void j_onof(bool /*onn*/) {
  // A range of 7 to 3 becomes 3 to 7, so the first number is the smaller one for the fields below
  // and for the drawing loop.
  if (view_csys_last < view_csys_first) std::swap(view_csys_first, view_csys_last);
  if (scr_csys.kind == 11) edit36.Caption = std::to_string(std::max(view_csys_first, view_csys_last));
  entou_small.Text = std::to_string(view_csys_first);
  Entou_Large.Text = std::to_string(view_csys_last);
}

void h_zahyou_1Click() { TForm3::zahyou_set(1); }
void h_zahyou_2Click() { TForm3::zahyou_set(2); }
void h_zahyou_3Click() { TForm3::zahyou_set(3); }
// The panels lead to the same call as the menu, so both routes leave the same state behind. There
// is no panel for mode 1.
void zent_hyoujiClick() { TForm3::zahyou_set(2); }
void ent_hyoujiClick() { TForm3::zahyou_set(3); }

void wire_axis_display() {
  h_zahyou_1.OnClick = [](platform::Widget&) { h_zahyou_1Click(); };
  h_zahyou_2.OnClick = [](platform::Widget&) { h_zahyou_2Click(); };
  h_zahyou_3.OnClick = [](platform::Widget&) { h_zahyou_3Click(); };
  zent_hyouji.OnClick = [](platform::Widget&) { zent_hyoujiClick(); };
  ent_hyouji.OnClick = [](platform::Widget&) { ent_hyoujiClick(); };
}

}  // namespace rv::TForm1

namespace rv::TForm3 {

void zahyou_set(int j) {
  // The sign is ignored, so -2 acts as 2. A value such as 0 or 4 returns before anything has
  // changed.
  int mode = std::abs(j);
  if (mode < 1 || mode > 3) return;
  TForm1::h_zahyou_1.Checked = TForm1::h_zahyou_2.Checked = TForm1::h_zahyou_3.Checked = false;
  // Without numbered systems mode 3 falls back to 2. This comes before an entry is checked, so the
  // menu shows the mode really in force.
  if (mode == 3 && scr_csys_count < 1) mode = 2;
  (mode == 1 ? TForm1::h_zahyou_1 : mode == 2 ? TForm1::h_zahyou_2 : TForm1::h_zahyou_3).Checked = true;
  // Orders the range before the redraw uses it. The kind it tests is still the one from before
  // this call, as the new one is set next.
  TForm1::j_onof(true);
  scr_csys.kind = mode == 3 ? 11 : 0;
  TForm1::j_panel.Color = mode == 3 ? platform::clBlue : TForm1::KI_panel_1.Color;
  TForm1::zahyou_marc();
  // Needs the checked entry, the ordered range and the button bevels from the steps above.
  TForm1::show_something_and_redraw();
  if (mode == 3) {
    scr_csys.kind = 11;
    TForm1::j_panel.Color = platform::clBlue;
    // Picks the upper end of the range, held to the rows of the table: a range of 3 to 7 takes row
    // 7.
    const std::int32_t n = std::clamp(std::max(view_csys_first, view_csys_last), 1, kCsysRows);
    // Copies the whole record, so the kind afterwards is the one stored in that row.
    scr_csys = scr_csys_table[static_cast<std::size_t>(n)];
    // Replaces the single number that j_onof may have written with the range, for example "3-7".
    TForm1::edit36.Caption = std::to_string(view_csys_first) + "-" + std::to_string(view_csys_last);
  }
  // Comes last so that it takes the final colour of j_panel in all three modes.
  TForm1::kyoyou_panel.Color = TForm1::j_panel.Color;
}

}  // namespace rv::TForm3
