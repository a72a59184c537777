/*
 * Places the strip's columns and end fields in pixels and docks the neighbouring windows to the
 * strip. Panel_set fixes how many columns show and keeps that count as a tick in the pane menu,
 * where ticked_count reads it back. A mouse move goes through form_Pick to Panel_set_t, which lays
 * out all six columns with one widened. Sizes are passed on through the widgets themselves, so the
 * edits must be sized before the value lists that copy their widths, and the columns placed before
 * the end fields.
 */
#include "selection/strip_layout.h"

#include <algorithm>
#include <array>
#include <string>

#include "interpreter/words.h"
#include "launchers/prepost_strip.h"
#include "platform/application.h"
#include "results/post_panel.h"
#include "selection/selection_strip.h"
#include "selection/strip_column_model.h"
#include "selection/strip_text.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "view/layout_dialog.h"
#include "view/main_window.h"
#include "view/strip_columns.h"
#include "view/view_window.h"

namespace rv::TForm4 {

namespace {

using words::J;

// Index n - 1 holds the item for n columns; the tick among them is the stored column count.
std::array<platform::MenuItem*, 6> pane_items() {
  return {&TForm1::Pane_1, &TForm1::Pane_2, &TForm1::Pane_3, &TForm1::Pane_4, &TForm1::Pane_5, &TForm1::pane_6};
}

// A width setting as a whole number of pixels; a text that is not one, or a width below the
// 24 pixels the button margins take, gives the design width 152.
int width_setting(const platform::Edit& e) {
  if (!TForm1::Intcheck_s1(e.Text)) return 152;
  // A digit string can still be too long for an int; stoi then throws and the design width is
  // used.
  try {
    const int v = std::stoi(e.Text);
    // Out-of-range widths are replaced, not clamped: 2001 gives 152, not 2000.
    return v >= 24 && v <= 2000 ? v : 152;
  } catch (...) {
    return 152;
  }
}

int right_of(const platform::Widget& w) { return w.Left + w.Width; }

// The widths of the edits of column i at width w: lower, upper, step.
struct EditWidths {
  int lower, upper, step;
};
// Whether column i's criterion takes a step edit. Every widening lays all six columns out
// again with their criteria unchanged, so the answer is kept beside the text it was found for
// and found again only when that column's text changed.
bool takes_step(const StripColumn& c, int i) {
  // The found flag keeps a column whose text is empty from matching the empty start text and
  // passing as already answered.
  struct Known {
    std::string text;
    bool step = false;
    bool found = false;
  };
  static std::array<Known, kStripColumns + 1> known;
  Known& k = known[static_cast<std::size_t>(i)];
  if (!k.found || k.text != c.criterion.Text) {
    k.step = mid_visible(strip::text_of(c.criterion));
    k.text = c.criterion.Text;
    k.found = true;
  }
  return k.step;
}

// The widths of lower, upper, step and mode add up to w when there is a step edit. With w 152 and
// a mode box of 50, step is 20, upper (152-50-20+1)/2 = 41 and lower the remaining 41. Without
// one, upper is 10 + 46 = 56 and lower 46, which fill the 102 pixels alone; the nominal 10-pixel
// step then lies over the upper edit's right end.
EditWidths edit_widths(const StripColumn& c, int i, int w) {
  const bool s = takes_step(c, i);
  const int step = s ? (w - 152) / 4 + 20 : 10;
  const int half = (w - c.mode.Width - step + 1) / 2;
  const int upper = s ? half : step + half;
  const int lower = w - c.mode.Width - upper - (s ? step : 0);
  return {lower, upper, step};
}

// The hover layout of one column at width w, left edge x.
void lay_out_column(int i, int w, int x) {
  const StripColumn c = strip_column(i);
  // The four buttons share the width less 24 pixels: at 152 each gets 32. Each Left builds on the
  // button before it, starting from node_blue, which stays where it is.
  const int b = (w - 24) / 4;
  c.criterion.Width = w;
  c.criterion.Left = x;
  c.buttons.Width = w - 16;
  c.buttons.Left = x;
  c.node_red.Left = c.node_blue.Left + b;
  c.elem_red.Left = c.node_red.Left + b;
  c.elem_blue.Left = c.elem_red.Left + b;
  for (platform::Panel* p : {&c.node_blue, &c.node_red, &c.elem_red, &c.elem_blue}) p->Width = b;
  const EditWidths e = edit_widths(c, i, w);
  c.step.Width = e.step;
  c.upper.Width = e.upper;
  c.lower.Width = e.lower;
  c.lower.Left = x;
  c.sets.Left = x;
  c.upper.Left = x + e.lower;
  // The mode box is aligned to the column's right edge, and the step edit is then placed against
  // it, so this line must come first.
  c.mode.Left = x + w - c.mode.Width;
  c.step.Left = c.mode.Left - e.step;
  c.value_min.Left = c.lower.Left;
  c.value_max.Left = c.upper.Left;
  c.order_label.Left = x + w - c.order_label.Width;
  c.region_box.Left = c.order_label.Left;
  // The set box covers the space of the range edits, up to the mode box.
  c.sets.Width = w - c.mode.Width;
  c.sets.Height = c.mode.Height;
  c.sets.Font.Size = c.criterion.Font.Size;
}

// Reads the edits' current widths, so it must run after lay_out_column. When the upper list is
// hidden, the lower one takes the width of all three edits.
void size_value_lists(int i) {
  const StripColumn c = strip_column(i);
  if (c.value_max.Visible) {
    c.value_max.Width = c.upper.Width;
    c.value_min.Width = c.lower.Width;
  } else {
    c.value_min.Width = c.lower.Width + c.upper.Width + c.step.Width;
  }
}

// Searches from six down, so the largest ticked count wins. A tick on the first item alone gives
// 0, as does no tick.
int ticked_count() {
  const auto items = pane_items();
  for (int n = 6; n >= 2; --n)
    if (items[static_cast<std::size_t>(n - 1)]->Checked) return n;
  return 0;
}

}  // namespace

// Japanese words are compared in the CP932 text as given, the English prefixes in a lowered copy,
// so "Material" and "material" both match "mat". A coordinate text takes a step only when it ends
// in 2.
bool mid_visible(const std::string& buf) {
  const std::string l = words::lower(buf);
  if (words::begins(buf, J("座標")) && !buf.empty() && buf.back() == '2') return true;
  if (strip::bytes_at(buf, 5, J("番号")) || strip::bytes_at(buf, 5, J("属性")) || strip::bytes_at(buf, 5, J("タイ")))
    return true;
  if (buf == "Real") return true;
  for (const char* p : {"mat", "typ", "rea", "node", "elem"})
    if (words::begins(l, p)) return true;
  return false;
}

// Hidden columns are laid out too, so they are in place when shown. With a start at 37, widths of
// 152 and column 2 widened to 200, the first three columns begin at 37, 191 and 393. An m outside
// 1 to 6 widens none.
void Panel_set_t_jap(int m) {
  const int widened = width_setting(TForm1::Edit21), normal = width_setting(TForm1::Edit20);
  int x = right_of(v_bangou) + 3;
  for (int i = 1; i <= kStripColumns; ++i) {
    const int w = i == m ? widened : normal;
    lay_out_column(i, w, x);
    x += w + 2;
  }
  hashi_set();
}

void Panel_set_t(int m) {
  Panel_set_t_jap(m);
  for (int i = 1; i <= kStripColumns; ++i) size_value_lists(i);
}

// The end fields are hidden but still moved, because the window width is taken from e_sunpou's
// left edge. With no visible column reported, that edge stays where it was.
void hashi_set() {
  const int last = TForm1::panel_set_num();
  if (last >= 1) e_sunpou.Left = right_of(strip_column(last).criterion) + 2;
  for (platform::Widget* w : {static_cast<platform::Widget*>(&e_sunpou), static_cast<platform::Widget*>(&e_scale),
                              static_cast<platform::Widget*>(&Edit1), static_cast<platform::Widget*>(&Edit2)})
    w->Visible = false;
  Form.Width = e_sunpou.Left + 1;
  Edit1.Left = Edit2.Left = e_scale.Left = e_sunpou.Left;
}

void Panel_set(int m) {
  enum class Manner { all, hide, added } manner = Manner::all;
  int n = m;
  // The larger offset is tested first, since 204 would also pass the test for 100: 204 adapts
  // column 4, 103 hides the columns after 3.
  if (m >= 200) {
    n = m - 200;
    manner = Manner::added;
  } else if (m >= 100) {
    n = m - 100;
    manner = Manner::hide;
  }
  // The old tick has to be read here, before the loop below rewrites the ticks.
  if (n <= 0) n = ticked_count();
  const int screen = platform::screen_size().Width;
  if (screen < 1300) n = std::min(n, 5);
  if (screen < 1100) n = std::min(n, 4);
  // Runs after the screen limits, so between 2 and 6 columns remain whatever was asked; a request
  // for 6 on a 1280-pixel screen gives 5.
  n = std::clamp(n, 2, 6);
  const auto items = pane_items();
  for (int k = 1; k <= 6; ++k) items[static_cast<std::size_t>(k - 1)]->Checked = k == n;
  Form.Width = ui_english ? 156 * n + 102 : 154 * n + 92;
  const int end_left = ui_english ? 156 * n + 43 : 154 * n + 33;
  for (platform::Widget* w : {static_cast<platform::Widget*>(&Edit1), static_cast<platform::Widget*>(&Edit2),
                              static_cast<platform::Widget*>(&e_sunpou), static_cast<platform::Widget*>(&e_scale)})
    w->Left = end_left;
  // Column 1 is left out because at least two columns are shown.
  for (int k = 2; k <= kStripColumns; ++k) {
    const StripColumn c = strip_column(k);
    c.buttons.Visible = k <= n;
    c.criterion.Visible = c.buttons.Visible;
  }
  if (manner == Manner::all) {
    // Column 3 is adapted even when only two columns are shown.
    for (int c = std::max(n, 3); c >= 1; --c) Change_combo_f(c);
  } else if (manner == Manner::added) {
    Change_combo_f(n);
  } else {
    for (int k = n + 1; k <= kStripColumns; ++k) {
      const StripColumn c = strip_column(k);
      for (platform::Widget* w : {static_cast<platform::Widget*>(&c.lower), static_cast<platform::Widget*>(&c.upper),
                                  static_cast<platform::Widget*>(&c.step), static_cast<platform::Widget*>(&c.mode),
                                  static_cast<platform::Widget*>(&c.criterion),
                                  static_cast<platform::Widget*>(&c.value_min),
                                  static_cast<platform::Widget*>(&c.value_max)})
        w->Visible = false;
    }
  }
  TForm1::combo_sentaku_num.ItemIndex = n - 1;
  TForm1::combo_sentaku_num.Text = std::to_string(n);
  TForm18::form18_idou();  // the routine strip docks again; it sets the strip's final width
}

// The count moves by one within 2 to 6: from 3, mp 1 calls Panel_set(204) and mp -1 calls
// Panel_set(102). At either end, or with no count ticked, nothing happens.
void Panel_setmp(int mp) {
  if (!Form.Visible || !TForm7::Form.Visible) return;
  const int a = ticked_count();
  if (mp == 1 && a >= 2 && a <= 5) Panel_set(a + 1 + 200);
  if (mp == -1 && a >= 3 && a <= 6) Panel_set(a - 1 + 100);
}

void form_Pick(int i) {
  for (int k = 1; k <= kStripColumns; ++k) {
    // Read afresh in each pass, because Panel_set_t moves the columns still to be tested.
    const int c = right_of(strip_column(k).buttons);
    if (i >= c && i <= c + 20) Panel_set_t(k);
  }
}

void dock_view_window() {
  // The view window's right edge meets the strip unless that would put it left of -8; it then
  // overlaps the strip instead.
  TForm7::Form.Left = std::max(-8, Form.Left - TForm7::Form.Width);
  TForm7::Form.Top = Form.Top;
  if (TForm11::Form.Visible) {
    TForm11::Form.Left = TForm7::Form.Left;
    TForm11::Form.Top = TForm7::Form.Top + TForm7::Form.Height;
  }
}

void show_with_view_window() {
  Form.Show();
  TForm7::Form.Show();
}

void FormMouseMove(int x) {
  dock_view_window();
  form_Pick(x);
  platform::Form& main = TForm1::Form;
  // Only a main window whose top is below the strip's top is pushed down, to 10 pixels above the
  // strip's bottom edge. The next line has the last word and keeps at least 100 pixels above the
  // screen's lower edge.
  if (main.Top > Form.Top) main.Top = std::max<int>(main.Top, Form.Top + Form.Height - 10);
  main.Top = std::min<int>(main.Top, platform::screen_size().Height - 100);
}

void form4_eng_set() {
  v_bangou.SetBounds(1, 0, 33, 20);
  v_zahyou.SetBounds(1, 20, 33, 20);
  BitBtn1.SetBounds(1, 42, 33, 23);
  v_bangou.Caption = "Node";
  v_zahyou.Caption = "Cord.";
  v_bangou.Font.Size = v_zahyou.Font.Size = 9;
  e_sunpou.Caption = "Tolerance";
  e_scale.Caption = "Scale";
  for (platform::Widget* w : {static_cast<platform::Widget*>(&e_sunpou), static_cast<platform::Widget*>(&e_scale),
                              static_cast<platform::Widget*>(&Edit1), static_cast<platform::Widget*>(&Edit2)}) {
    w->Font.Size = 8;
    w->Width = 47;
  }
  e_sunpou.Height = 14;
  // Each field is stacked on the Top and Height of the one before, so these lines must keep their
  // order.
  Edit1.Top = e_sunpou.Top + e_sunpou.Height;
  Edit2.Top = Edit1.Top + Edit1.Height;
  e_scale.Top = Edit2.Top + Edit2.Height;
  static constexpr std::array<const char*, 6> kModes = {"Whole", "Add", "Sel.", "Whole", "Add", "Sel."};
  // Steps of 157 are the column width 155 plus the gap of 2 that Panel_set_t_jap also leaves; 37
  // is the right edge of v_bangou, 34, plus 3.
  static constexpr std::array<int, 6> kLefts = {37, 194, 351, 508, 665, 822};
  elf_real_4.Font.Size = 9;
  for (int k = 1; k <= kStripColumns; ++k) {
    const StripColumn c = strip_column(k);
    const int x = kLefts[static_cast<std::size_t>(k - 1)];
    c.sets.Text = "Node_elem_Set";
    c.mode.Text = kModes[static_cast<std::size_t>(k - 1)];
    for (platform::Widget* w : {static_cast<platform::Widget*>(&c.criterion), static_cast<platform::Widget*>(&c.mode),
                                static_cast<platform::Widget*>(&c.lower), static_cast<platform::Widget*>(&c.upper),
                                static_cast<platform::Widget*>(&c.step), static_cast<platform::Widget*>(&c.value_min),
                                static_cast<platform::Widget*>(&c.value_max)})
      w->Font.Size = 9;
    c.criterion.SetBounds(x, 0, 155, 21);
    for (platform::Widget* w : {static_cast<platform::Widget*>(&c.lower), static_cast<platform::Widget*>(&c.upper),
                                static_cast<platform::Widget*>(&c.step), static_cast<platform::Widget*>(&c.mode)}) {
      w->Top = 22;
      w->Height = 21;
    }
    // edit_widths later subtracts this width, so changing it also changes the hover layout.
    c.mode.Width = 50;
    c.step.Width = 24;
    c.lower.Left = x;
    c.upper.Left = x + c.lower.Width;
    c.mode.Left = x + 155 - 50;
    c.step.Left = c.mode.Left - 24;
    // The 140 pixels hold four buttons of 33 with a margin of 4 on both sides.
    c.buttons.SetBounds(x, 44, 140, 18 + 4);
    int left = 4;
    for (platform::Panel* p : {&c.node_blue, &c.node_red, &c.elem_red, &c.elem_blue}) {
      p->SetBounds(left, 2, 33, 18);
      left += 33;
    }
    c.order_label.SetBounds(x + 155 - 14, 50, 14, 16);
    c.region_box.SetBounds(c.order_label.Left, c.buttons.Top, 14, 9);
  }
  Form.Height = 67 + 27;
}

}  // namespace rv::TForm4
