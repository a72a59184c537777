// The routine-processing strip's grid of buttons, the places of its item choices and text
// boxes, its colours and fonts, and where it docks.
#include <algorithm>
#include <string>

#include "launchers/prepost_strip.h"
#include "platform/widget_edges.h"
#include "results/post_panel.h"
#include "selection/selection_strip.h"
#include "selection/strip_layout.h"
#include "launchers/launch_panel.h"
#include "view/colour_settings_window.h"
#include "view/layout_dialog.h"
#include "view/main_window.h"
#include "view/view_window.h"

namespace rv::TForm18 {

namespace {

using platform::Widget;

// ui_strip_size holds the widths in pixels: index 2 is one grid cell, which FormCreate sets to 85,
// 90 or 95, and index 3 one item choice.
int cell_width() { return ui_strip_size[2]; }
int combo_width() { return ui_strip_size[3]; }

// Width W of the script panel from the main window's field, 152 when it is not all digits.
int script_panel_width() {
  const std::string& t = TForm1::Edit42.Text;
  // The test keeps std::stoi from throwing: an empty text, a sign or a letter gives the fallback,
  // and at most six digits fit an int.
  if (t.empty() || t.size() > 6 || !std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); }))
    return 152;
  return std::stoi(t);
}

// Runs f on the two choices and three text boxes of entry j through their common base, so f has to
// ask kind() where the two sorts differ.
void each_control(int j, const auto& f) {
  f(static_cast<Widget&>(first_items(j)));
  f(static_cast<Widget&>(second_items(j)));
  for (int k = 1; k <= 3; ++k) f(static_cast<Widget&>(text_box(j, k)));
}

void place_script_panel() {
  const int W = script_panel_width();
  // The four show buttons share what is left of W after 28 pixels, rounded down: W = 152 gives 31
  // each.
  const int w = (W - 28) / 4;
  int left = nsel_b_1.Left;
  for (Widget* b : {static_cast<Widget*>(&nsel_b_1), static_cast<Widget*>(&nsel_r_1),
                    static_cast<Widget*>(&esel_r_1), static_cast<Widget*>(&esel_b_1)}) {
    b->SetBounds(left, 40, w, 20);
    left += w;
  }
  // left now stands at the right edge of the fourth button, so the label ends one pixel short of
  // it. Starting from 2 with w = 31, left is 126 and the label covers 110 to 125.
  label10.SetBounds(left - 1 - 15, 40, 15, 17);
  ComboBox1.Font.Size = 9;
  ComboBox1.Top = 18;
  ComboBox1.Width = std::max(label10.Left - 2 - ComboBox1.Left, 10);
  Checkbox10.SetBounds(label10.Left, label10.Top - 1 - 15, 15, 15);
  Label1.Font.Size = 9;
  Label1.Top = 4;
  Label1.Left = spanel.Width / 3 - 16;
  spanel.Width = 4 * w + 2 * nsel_b_1.Left - 1;
}

// Lays the entries out row by row in C columns and makes each cell its plain width. The item
// controls all land on the right edge of their cell, one over another; Bsize_set is what sets them
// side by side.
void place_grid(int C) {
  const int B = cell_width();
  for (int j = 1; j <= 15; ++j) {
    // Widths come first because the Left of each control is worked out from its width below.
    each_control(j, [](Widget& w) { w.Width = w.kind() == platform::WidgetKind::ComboBox ? combo_width() : 20; });
    platform::Panel& b = button(j);
    // Row counts from 0 and column from 1: with C = 4, entry 7 gives r = 1 and c = 3.
    const int r = (j - 1) / C, c = (j - 1) % C + 1;
    b.Height = 20;
    b.Font.Size = 9;
    b.Width = B;
    b.Top = r * 20;
    b.Left = (c - 1) * B + 1;
    // The panel is three rows high, so entries beyond 3 * C would fall below it and are hidden: C
    // = 3 shows 1 to 9.
    b.Visible = j <= 3 * C;
    each_control(j, [&b, B](Widget& w) {
      w.Left = b.Left + B - w.Width;
      w.Top = b.Top + b.Height - w.Height + 2;
    });
  }
  Panel_B.Width = C * B + 1;
  Panel_B.Height = 3 * 20 + 2 * button(1).Top + 1;
  spanel.Height = Panel_B.Height;
  place_script_panel();
  // Bsize_set reads the column count from here; it keeps 0 until a grid has been placed.
  post_form_typ = C;
}

}  // namespace

// k picks how much is redone: 0 only the colours, any other value also the black font, 1 and up
// the docking of the script panel, and 3 to 5 first a new grid of that many columns.
void post_set(int k) {
  for (int j = 1; j <= 15; ++j) {
    first_items(j).Color = TForm3::p_ve4.Color;
    second_items(j).Color = TForm3::p_ve4.Color;
    for (int t = 1; t <= 3; ++t) text_box(j, t).Color = TForm3::p_ve3.Color;
    if (k != 0) each_control(j, [](Widget& w) { w.Font.Color = platform::clBlack; });
  }
  if (k >= 3 && k <= 5) place_grid(k);
  if (k >= 1) {
    // Comes after place_grid, which may have changed the width of Panel_B.
    spanel.Left = right(Panel_B) + 1;
    Form.Width = right(spanel) + 1;
  }
}

// Works in two passes: first each column becomes as wide as its neediest entry, then every cell is
// divided among its button, text boxes and choices.
void Bsize_set(int) {
  const int I = combo_width();
  for (int j = 1; j <= 15; ++j) {
    first_items(j).Width = I;
    second_items(j).Width = I;
  }
  const int C = post_form_typ;
  std::array<int, 6> cell{};
  // Without a grid the count is below 3 and the column pass is skipped, which also keeps the
  // modulus by C away from zero.
  if (C >= 3) {
    for (int c = 1; c <= C; ++c) {
      cell[static_cast<std::size_t>(c)] = cell_width();
      // Steps down one column: C = 3 and c = 2 visits 2, 5, 8, 11 and 14. With a cell of 90 and
      // choices of 40 the column becomes 90, 130 or 170 wide.
      for (int j = c; j <= 15; j += C) {
        if (first_items(j).Visible) cell[static_cast<std::size_t>(c)] = std::max(cell[static_cast<std::size_t>(c)], cell_width() + I);
        if (second_items(j).Visible) cell[static_cast<std::size_t>(c)] = cell_width() + 2 * I;
      }
    }
    int left = button(1).Left, total = 0;
    std::array<int, 6> lefts{};
    for (int c = 1; c <= C; ++c) {
      lefts[static_cast<std::size_t>(c)] = left;
      left += cell[static_cast<std::size_t>(c)];
      total += cell[static_cast<std::size_t>(c)];
    }
    for (int j = 1; j <= 15; ++j) {
      const int c = (j - 1) % C + 1;
      button(j).Left = lefts[static_cast<std::size_t>(c)];
      button(j).Width = cell[static_cast<std::size_t>(c)];
    }
    Panel_B.Width = 2 * button(1).Left + total;
    spanel.Left = right(Panel_B) + 1;
    Form.Width = right(spanel) + 1;
  }
  for (int j = 1; j <= 15; ++j) {
    platform::Panel& b = button(j);
    platform::ComboBox &A = first_items(j), &Bx = second_items(j);
    platform::Edit &t1 = text_box(j, 1), &t2 = text_box(j, 2), &t3 = text_box(j, 3);
    // Both are taken before the button shrinks, since the later steps still need the full cell.
    const int D = b.Width, cell_end = b.Left + D;
    if (A.Visible && !Bx.Visible) {
      b.Width = D - I;
      A.Left = right(b);
    }
    if (Bx.Visible) {
      b.Width = D - 2 * I;
      A.Left = right(b);
      Bx.Left = A.Left + I;
    }
    if (t1.Visible && !t2.Visible) {
      b.Width -= t1.Width;
      t1.Left = right(b);
    }
    if (t2.Visible && !t3.Visible) {
      // The button keeps at least 40 pixels, so in a narrow cell the boxes move right instead of
      // squeezing the caption away.
      b.Width = std::max(40, b.Width - t1.Width - t2.Width);
      t1.Left = right(b);
      t2.Left = right(t1);
    }
    if (t3.Visible) {
      b.Width = std::max(40, b.Width - t1.Width - t2.Width - t3.Width);
      t1.Left = right(b);
      t2.Left = right(t1);
      t3.Left = right(t2);
      A.Left = right(t3);
    }
    // Two choices share what remains up to the cell's end. In a cell of 170 with three boxes of 20
    // and I = 40, the button stops at 40, the boxes end at 100 and each choice gets 35.
    if (Bx.Visible) {
      const int share = std::max((cell_end - A.Left) / 2, 1);
      A.Width = share;
      Bx.Width = share;
      Bx.Left = cell_end - share;
    }
    each_control(j, [&b](Widget& w) { w.Top = b.Top + b.Height - w.Height; });
  }
}

// Docks the strip: position 1 puts it below TForm7, to the right of TForm11 when that is shown,
// and any other position puts it to the right of TForm4 at the height of TForm7.
void form18_idou() {
  TForm4::hashi_set();  // the selection strip's width, which position 0 stands beside
  if (TForm1::Location_Teikei.ItemIndex == 1) {
    if (TForm11::Form.Visible) {
      Form.Top = TForm11::Form.Top;
      Form.Left = TForm11::Form.Left + TForm11::Form.Width;
    } else {
      Form.Left = TForm7::Form.Left;
      Form.Top = TForm7::Form.Top + TForm7::Form.Height;
    }
    Form.SetClientHeight(63);
    spanel.Top = 1;
    Panel_B.Top = 1;
  } else {
    Form.Left = TForm4::Form.Left + TForm4::Form.Width;
    Form.Top = TForm7::Form.Top;
    Form.Height = TForm7::Form.Height;
    spanel.Top = 2;
    Panel_B.Top = 2;
  }
  spanel.Left = right(Panel_B) + 1;
  Form.Width = right(spanel) + 1;
}

// Turns the place of the strip into a docking choice: near the top and far enough right selects 0,
// near the bottom left selects 1, and anywhere else the choice stays.
void mouse_set_idou() {
  platform::RadioGroup& where = TForm1::Location_Teikei;
  if (where.ItemIndex == 1 && Form.Top < TForm7::Form.Top + 80 &&
      Form.Left > TForm4::Form.Left + TForm4::Form.Width - 150)
    where.ItemIndex = 0;
  else if (where.ItemIndex == 0 && Form.Top > TForm7::Form.Top + TForm7::Form.Height - 60 &&
           Form.Left < TForm7::Form.Left + 130)
    where.ItemIndex = 1;
}

}  // namespace rv::TForm18
