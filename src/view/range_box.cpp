/*
 * Lays out the range box, lets the mouse drag it, and copies its edits into the selection strip. A
 * press stores the grab point in ui_edit_box_drag, moves shift the box by it, and the release
 * turns the drop position into an item of set_min_max_f4, from which the box is laid out again.
 * The layout order is fixed: the top decides the right limit, the limit caps the length, and the
 * finished width decides the left position.
 */
#include "view/range_box.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "interpreter/expression.h"
#include "interpreter/waits.h"
#include "platform/widget_edges.h"
#include "selection/selection_strip.h"
#include "shell/number_text.h"
#include "shell/start_values.h"
#include "shell/text_checks.h"
#include "view/layout_dialog.h"
#include "view/main_window.h"

namespace rv {

std::int32_t ui_edit_box_drag = 0;

}  // namespace rv

namespace rv::TForm4 {

int j_edit_target = 0;
std::array<platform::TColor, 3> selected_color = {platform::rgb(242, 255, 255), platform::rgb(220, 240, 230),
                                                  platform::rgb(176, 192, 184)};

}  // namespace rv::TForm4

namespace rv {

namespace {

const StartValues kRangeBoxStart(ui_edit_box_drag, TForm4::j_edit_target, TForm4::selected_color);

}  // namespace

void reset_range_box() { kRangeBoxStart.restore(); }

}  // namespace rv

namespace rv::TForm4 {

void edit_box_set_to(int j) {
  // A column outside 1 to kStripColumns changes nothing in the strip, yet the button below still
  // takes its pressed look.
  if (j >= 1 && j <= kStripColumns) {
    const StripColumn column = strip_column(j);
    column.lower.Text = column.value_min.Text = TForm1::Edit_min_D.Text;
    column.upper.Text = column.value_max.Text = TForm1::edit_max_d.Text;
    if (TForm1::Edit_mid_d.Visible) column.step.Text = TForm1::Edit_mid_d.Text;
  }
  TForm1::f4_edit_set.Font.Color = platform::clWhite;
  TForm1::f4_edit_set.BevelOuter = platform::Bevel::Lowered;
  TForm1::f4_edit_set.Color = platform::rgb(0, 0, 55);
}

}  // namespace rv::TForm4

namespace rv::TForm1 {

namespace {

using platform::Widget;

int nearest(double v) { return static_cast<int>(std::nearbyint(v)); }  // halves to even

// The right limit of the box: the output row while the box stands beside it, else the move
// buttons or the element-attribute row.
int right_limit() {
  if (Edit_box.Top < bottom(out_panel)) return out_panel.Left;
  if (Edit_box.Top < bottom(BitBtn_sita) + 5) return BitBtn_hida.Left;
  return right(i_Panel);
}

// The box's length from the layout dialog: 200 at least, room for the label at most.
int box_length(int R) {
  if (!TForm2::Intcheck(Edit45.Text)) {
    Edit45.Text = "400";
    return 400;
  }
  int value = 0;
  try {
    value = std::stoi(Edit45.Text);
  } catch (...) {
    value = 200;
  }
  // R - 160 is applied last and wins over the minimum: with R = 900, 50 gives 200 and 1000 gives
  // 740, but with R = 300 the result is 140.
  return std::min(std::max(value, 200), R - 160);
}

// A is the width the visible edits share. A = 400 gives 152, 152 and 96 with the middle edit, 200
// and 200 without it.
void size_edits(int A) {
  Panel55.Left = 3;
  Edit_min_D.Left = right(Panel55) + 2;
  if (Edit_mid_d.Visible) {
    edit_max_d.Width = nearest(0.38 * A);
    Edit_mid_d.Width = A - 2 * edit_max_d.Width;
  } else {
    edit_max_d.Width = nearest(0.5 * A);
    Edit_mid_d.Width = 100;
  }
  Edit_min_D.Width = edit_max_d.Width;
  edit_max_d.Left = right(Edit_min_D);
  // The middle edit ends at Edit_min_D.Left + A whether shown or hidden, so the button after it
  // keeps its place.
  Edit_mid_d.Left = Edit_min_D.Left + A - Edit_mid_d.Width;
  f4_edit_set.Left = right(Edit_mid_d) + 3;
  Edit_box.Width = right(f4_edit_set) + 3;
}

// Index 0 is right, 1 middle, 2 left. For 0, R = 900, a box of 500 and a label of 80 put the label
// at 312 and the box at 392, ending 8 short of R. With another index the label stays and the box
// still joins it.
void place_range_box(int R) {
  switch (set_min_max_f4.ItemIndex) {
    case 0:
      nryk_hyojyo.Left = R - Edit_box.Width - nryk_hyojyo.Width - 8;
      break;
    case 1:
      nryk_hyojyo.Left = (R - Batch_Panel.Left - Edit_box.Width - nryk_hyojyo.Width) / 2;
      break;
    case 2:
      nryk_hyojyo.Left = Batch_Panel.Left;
      break;
    default:
      break;
  }
  Edit_box.Left = right(nryk_hyojyo);
}

void raise_range_black(Widget& button) {
  button.BevelOuter = platform::Bevel::Raised;
  button.Font.Color = platform::clBlack;
}

std::string value_text(const platform::Edit& e) { return general_real_text(TForm2::Buf_To_Float(0, e.Text)); }

}  // namespace

void edit_box_place_length() {
  Edit_box.Top = nryk_hyojyo.Top = out_panel.Top;
  const int R = right_limit();
  size_edits(box_length(R));
  place_range_box(R);
}

// Ignoring x up to 20 keeps a running drag at -21 or lower, clear of the -1 that Edit_boxMouseMove
// tests.
void Edit_boxMouseDown(int x) {
  if (x <= 20) return;
  ui_edit_box_drag = -x;
  for (Widget* e : {static_cast<Widget*>(&Edit_min_D), static_cast<Widget*>(&edit_max_d), static_cast<Widget*>(&Edit_mid_d)})
    e->Color = Teisi.Color;
  Edit_box.Color = TForm4::selected_color[0];
  Panel75.SetBounds(Panel75.Left, 0, Panel75.Width, Edit_box.Height);
  Panel75.Show();
  nryk_hyojyo.Hide();
}

void Edit_boxMouseMove(int x) {
  if (ui_edit_box_drag >= -1) return;
  // x counts from the box's own moving left edge: grabbed at 50 and now at 65, a box at 200 goes
  // to 215.
  int left = Edit_box.Left + x + ui_edit_box_drag;
  left = std::min(left, right(BitBtn_migi) - Edit_box.Width);
  left = std::max(left, static_cast<int>(Macro_Panel.Left));
  Edit_box.Left = left;
}

void Edit_boxMouseUp() {
  const int R = right_limit();
  // With R = 900 and a width of 500, a left below 80 gives 2, 80 to 320 gives 1 and 321 or more
  // gives 0.
  const int place_range_box = Edit_box.Left < 80 ? 2 : Edit_box.Left <= R - Edit_box.Width - 80 ? 1 : 0;
  set_min_max_f4.ItemIndex = place_range_box;
  set_min_max_f4.Text = set_min_max_f4.Items.size() > static_cast<std::size_t>(place_range_box)
                            ? set_min_max_f4.Items[static_cast<std::size_t>(place_range_box)]
                            : "";
  edit_box_place_length();
  ui_edit_box_drag = 0;
  // While the button is lowered its colour is the dark pressed fill, which the edits must not
  // take.
  if (f4_edit_set.BevelOuter == platform::Bevel::Raised)
    for (Widget* e : {static_cast<Widget*>(&Edit_min_D), static_cast<Widget*>(&edit_max_d), static_cast<Widget*>(&Edit_mid_d)})
      e->Color = f4_edit_set.Color;
  Edit_min_D.Show();
  edit_max_d.Show();
  // The font colour of edit_max_d doubles as the switch for the middle edit: black hides it.
  Edit_mid_d.Visible = edit_max_d.Font.Color != platform::clBlack;
  Edit_box.Color = TForm4::selected_color[2];
  Edit_mid_d.Font.Color = platform::clBlack;
  Panel75.Hide();
  nryk_hyojyo.Show();
}

void f4_edit_setClick() {
  TForm4::edit_box_set_to(TForm4::j_edit_target);
  TForm4::WaitTime_2(0.3);
  raise_range_black(f4_edit_set);
  f4_edit_set.Color = Edit_min_D.Color;
  // value_text passes the edits through a number, so the status bar shows the parsed values and
  // not the typed text.
  std::string text = " " + value_text(Edit_min_D) + " ～ " + value_text(edit_max_d);
  if (Edit_mid_d.Visible) text += " - " + value_text(Edit_mid_d);
  if (StatusBar3.Panels.size() < 2) StatusBar3.Panels.resize(2);
  StatusBar3.Panels[1].Text = text;
}

void Panel55Click() {
  Panel55.BevelOuter = platform::Bevel::Lowered;
  Panel55.Color = platform::clBlack;
  Panel55.Font.Color = platform::clWhite;
  TForm4::WaitTime_2(0.2);
  Edit_box.Hide();
  nryk_hyojyo.Hide();
}

void wire_range_box() {
  Edit_box.OnMouseDown = [](Widget&, platform::MouseButton, platform::ShiftState, int x, int) { Edit_boxMouseDown(x); };
  Edit_box.OnMouseMove = [](Widget&, platform::ShiftState, int x, int) { Edit_boxMouseMove(x); };
  Edit_box.OnMouseUp = [](Widget&, platform::MouseButton, platform::ShiftState, int, int) { Edit_boxMouseUp(); };
  f4_edit_set.OnClick = [](Widget&) { f4_edit_setClick(); };
  Panel55.OnClick = [](Widget&) { Panel55Click(); };
  for (Widget* w : {static_cast<Widget*>(&set_min_max_f4), static_cast<Widget*>(&Combo_elemNode)})
    w->OnChange = [](Widget&) { edit_box_place_length(); };
}

}  // namespace rv::TForm1
