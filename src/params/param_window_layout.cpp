// Geometry and colours of the parameter window: nothing aligns itself, every place and size
// comes from here.
#include <algorithm>
#include <cmath>

#include "interpreter/script_parameters.h"
#include "params/param_file_commands.h"
#include "params/param_window.h"
#include "params/param_window_view.h"
#include "params/repeat_counts.h"
#include "platform/encoding.h"
#include "platform/widget_edges.h"
#include "selection/selection_strip.h"
#include "shell/colour_set.h"
#include "shell/instance_control.h"
#include "shell/layout_settings.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "view/colour_settings_window.h"
#include "view/layout_dialog.h"
#include "view/main_window.h"

namespace rv::TForm17 {

namespace {

using platform::rgb;
using platform::TColor;

constexpr int kRowPitch = 15;  // default row height 14 and a grid line

// The whole text has to be a number: "40" gives 40, while "40px", an empty text or a number too
// large for int gives the fallback.
int whole_or(const platform::Edit& e, int fallback) {
  try {
    std::size_t used = 0;
    const int v = std::stoi(e.Text, &used);
    return used == e.Text.size() ? v : fallback;
  } catch (...) {
    return fallback;
  }
}

// No window system shows a control wider than this (X11 coordinates are 16-bit): a wider
// panel or column width from the settings is laid out at this width, which keeps every sum of
// the layout in range.
constexpr int kWidestControl = 32767;

int width_or(const platform::Edit& e, int fallback) { return std::min(whole_or(e, fallback), kWidestControl); }

// Sizes 12 and 13 share the left edge 28. With none of the sizes checked the panel stays where it
// is, at first the 25 set by FormCreate.
int gpanel_left() {
  int left = GPanel.Left;
  const std::pair<platform::MenuItem*, int> sizes[] = {{&TForm1::fsize_9, 24},  {&TForm1::fsize_10, 26}, {&TForm1::fsize_11, 27},
                                                       {&TForm1::fsize_12, 28}, {&TForm1::fsize_13, 28}, {&TForm1::fsize_14, 29}};
  for (const auto& [item, l] : sizes)
    if (item->Checked) left = l;
  return left;
}

void place_grids(int key, int value) {
  StringGrid1.DefaultColWidth = key;
  StringGrid1.Width = key + 5;
  Edit0.Width = StringGrid1.Width;
  StringGrid2.DefaultColWidth = value;
  StringGridk.DefaultColWidth = value - 2;
  StringGrid4.DefaultColWidth = value - 2;
  StringGrid5.DefaultColWidth = 14;
  StringGridc.DefaultColWidth = 10;
  // Each column takes its width and one pixel more, plus 4 for the whole grid: five columns of 40
  // make 41 * 5 + 4 = 209. A grid without columns is sized as if it had one.
  for (platform::StringGrid* g : {&StringGridc, &StringGrid2, &StringGridk, &StringGrid3, &StringGrid4, &StringGrid5})
    g->Width = (g->DefaultColWidth + 1) * std::max(g->ColCount, 1) + 4;
  // The mark grid lies over the right end of the key grid. The value grids form a chain, each
  // starting at the right edge of the one before, so widths must be final and this order kept.
  StringGridc.Left = right(StringGrid1) - StringGridc.Width;
  StringGrid2.Left = right(StringGrid1);
  StringGridk.Left = right(StringGrid2);
  StringGrid3.Left = right(StringGridk);
  StringGrid4.Left = right(StringGrid3);
  StringGrid5.Left = right(StringGrid4);
}

// The editors after the n-th are hidden for n = 4..9.
void hide_unused_editors(int n) {
  // This only hides; an editor is not shown again here when the column count grows.
  if (n < 4 || n > 9) return;
  for (int k = n + 1; k <= 10; ++k) value_editors()[static_cast<std::size_t>(k)]->Hide();
}

// w is the width of the whole row of editors. The panel ends behind StringGrid5, and the buttons
// and strips are placed leftwards from there, so place_grids must have run. Of the editors only
// Edit1 is placed; size_set lines the others up behind it.
void place_repeat_side(int w) {
  for (platform::StringGrid* g : {&StringGridk, &StringGrid3, &StringGrid4, &StringGrid5}) g->Show();
  GPanel.Width = right(StringGrid5) + StringGrid1.Left;
  Panel7.Left = right(StringGrid5) - Panel7.Width - 2;
  Panel4.Left = Panel7.Left - Panel4.Width - 6;
  Panel6.Left = Panel4.Left - Panel6.Width - 6;
  Panel9.Left = right(GPanel) - 1 - Panel9.Width;
  Panel8.Show();
  Panel8.Left = Panel9.Left - 3 - Panel8.Width;
  // Taking the smaller value keeps the end of the editor row at least 4 pixels before the repeat
  // strip.
  Edit1.Left = std::min(Panel8.Left - w - 4, StringGrid1.Width + StringGrid2.Width);
  Para_Read.Left = Edit1.Left + w - Para_Read.Width + 1;
}

// Without repeats the panel ends behind StringGrid2, and the editors are set flush with its right
// edge.
void place_plain_side(int w) {
  for (platform::StringGrid* g : {&StringGridk, &StringGrid3, &StringGrid4, &StringGrid5}) g->Hide();
  GPanel.Width = right(StringGrid2) + 5;
  Edit1.Left = right(GPanel) - w;
  Panel4.Left = StringGrid2.Left + 4;
  Panel7.Left = right(StringGrid2) - Panel7.Width - 2;
  Panel6.Left = StringGridc.Left - Panel6.Width - 2;
  Panel8.Hide();
  Para_Read.Left = right(GPanel) - Para_Read.Width;
}

// Both combo boxes are placed by the width of ComboBox3, flush with the right edge of StringGrid5.
// The folder field fills what is left between StringGridk and the save counter.
void place_series_row() {
  ComboBox3.Left = right(StringGrid5) - 2 * ComboBox3.Width;
  ComboBox4.Left = right(StringGrid5) - ComboBox3.Width;
  Edit15.Left = StringGridk.Left - Edit15.Width;
  Edit13.Left = StringGridk.Left;
  Edit13.Width = ComboBox3.Left - Edit13.Left - hozon_suu.Width;
  hozon_suu.Left = ComboBox3.Left - hozon_suu.Width;
}

// Shifts each colour part by d and holds it between floor and 255: with d = 15 a part of 250
// becomes 255, and with d = 5 and floor 30 a part of 10 becomes 30.
TColor plus(TColor c, int d, int floor) {
  const auto part = [&](int shift) { return std::clamp(static_cast<int>((c >> shift) & 0xFF) + d, floor, 255); };
  return rgb(part(0), part(8), part(16));
}

// An index outside the table gives black. The mask keeps the three colour bytes and drops the top
// one.
TColor theme_item(int k) {
  const std::int32_t v = k >= 0 && k < static_cast<int>(ui_color_rgb.size()) ? ui_color_rgb[static_cast<std::size_t>(k)] : 0;
  return static_cast<TColor>(v) & 0xFFFFFF;
}

void toggle_colours(platform::Panel& p, bool on, TColor on_colour) {
  p.Font.Color = on ? rgb(255, 255, 155) : rgb(70, 80, 80);
  p.Color = on ? on_colour : TForm4::Form.Color;
  p.BevelOuter = platform::Bevel::Raised;
}

}  // namespace

// Works downwards from Button1 and the row count; the grid height fixed first carries the panel,
// the tab control and the form. It sets no horizontal places, which are the work of size_set.
void vertical_layout() {
  GPanel.Top = bottom(Button1) + 2;
  const int n = param_table_rows;
  // Ten rows give 11 * 15 + 15 = 180; an empty table would give 30 and is raised to 40.
  StringGrid1.Height = std::max((n + 1) * kRowPitch + 15, 40);
  for (platform::StringGrid* g : {&StringGridk, &StringGridc, &StringGrid2, &StringGrid3, &StringGrid4, &StringGrid5}) {
    g->Height = StringGrid1.Height;
    g->Top = StringGrid1.Top;
  }
  // In repeat mode the panel grows by one editor height, which makes room for the series row right
  // under the grids.
  GPanel.Height = StringGrid1.Height + 2 * StringGrid1.Top + (repeat_mode() ? Edit12.Height : 0);
  koumoku.Height = GPanel.Top + GPanel.Height - koumoku.Top + 2;
  Form.Height = koumoku.Top + koumoku.Height + 1 + 30;
  Edit12.Top = Edit13.Top = Edit14.Top = Edit15.Top = bottom(StringGrid1);
  hozon_suu.Top = Edit13.Top;
  edit16.Top = Repeat_set.Top;
  Edit17.Top = Edit11.Top = edit16.Top;
  ComboBox3.Top = ComboBox4.Top = Edit12.Top;
  // Panel4 itself stays hidden, but its place still counts: the buttons in the next line take
  // their top from it.
  Panel4.Top = bottom(StringGrid1) - Panel4.Height - 3;
  Repeat_set.Top = Panel6.Top = Panel7.Top = Panel4.Top;
  BitBtn2.Top = BitBtn3.Top = Edit14.Top;
}

// Sets widths and horizontal places for the current mode. Most places are computed from edges set
// a few lines earlier, so moving a statement can make it read a value left from the previous call.
void size_set() {
  TForm1::panel_size_check();
  GPanel.Left = gpanel_left();
  const int combo = std::max(TForm1::data_Edit_combo.ItemIndex, 0);
  const bool on = repeat_mode();
  // Each mode has its own pair of width settings, with 290 for the key column and 40 for a value
  // column when the text is no whole number.
  const int key = on ? width_or(TForm1::Edit41, 290) : width_or(TForm1::Edit40, 290);
  const int value = on ? width_or(TForm1::Edit38, 40) : width_or(TForm1::Edit39, 40);
  // With a value width of 40 and item 2 chosen, an editor is 48 wide in repeat mode and 38
  // otherwise. No chosen item counts as 0.
  const int editor = on ? value + combo + 6 : value + combo - 4;
  place_grids(key, value);
  Panel6.Width = std::min(Panel6.Width, 152);
  for (int k = 1; k <= 10; ++k) {
    platform::Edit& e = *value_editors()[static_cast<std::size_t>(k)];
    e.Width = editor;
    e.Top = Edit1.Top;
  }
  const int n = StringGrid2.ColCount;
  hide_unused_editors(n);
  const int w = n * editor;
  Panel7.Left = right(StringGrid3) - Panel7.Width - 4;
  Panel8.Top = Panel9.Top = 1;
  // The two buttons grow by a fifth of what the key and value grids have beyond 500: at 504, x is
  // 0.8 and the widths become 74 and 59. For narrow grids they stop at 73 and 52.
  const double x = (StringGrid2.Width + StringGrid1.Width - 500) * 0.2;
  Para_Read.Width = std::max(static_cast<int>(round_half_even(x + 73)), 73);
  uwagaki.Width = std::max(static_cast<int>(round_half_even(x + 58)), 52);
  Button8.Width = TForm1::Button8.Width;
  Button1.Width = TForm1::Button1.Width;
  Button4.Width = TForm1::Button4.Width;
  const int b = Button1.Width + Button4.Width + Button8.Width + cancel_1.Width;
  uwagaki.Left = right(save);
  // Needs the grid edges and the width of Para_Read from above, and sets Para_Read.Left and
  // Edit1.Left, on which the lines below depend.
  if (on) {
    place_repeat_side(w);
  } else {
    place_plain_side(w);
  }
  // Centres a group of width b between uwagaki and Para_Read, with Button1 as its right end. For a
  // gap from 200 to 600 and b = 240 the group ends at (600 + 200 + 240) / 2 = 520.
  Button1.Left = (Para_Read.Left + right(uwagaki) + b) / 2 - Button1.Width;
  const int client = right(GPanel) + 2;
  Form.Width = client + 8;
  cancel_1.Width = cancel_2.Width = 30;
  cancel_1.Top = cancel_2.Top = Button1.Top;
  cancel_1.Height = cancel_2.Height = Button1.Height;
  // Has to precede the width of Edit12, which runs up to the left edge of Edit15.
  place_series_row();
  Button4.Left = Button1.Left - Button4.Width;
  Button8.Left = Button4.Left - Button8.Width;
  Teisi.Left = StringGrid1.Width - 40;
  kinkyuu_panel_3.Left = client - kinkyuu_panel_3.Width - 6;
  // Each editor starts where the one before ends, so Edit1 must already be in its final place.
  for (int k = 2; k <= 10; ++k)
    value_editors()[static_cast<std::size_t>(k)]->Left = right(*value_editors()[static_cast<std::size_t>(k - 1)]);
  Edit0.Width = Edit1.Left - Edit0.Left;
  Edit17.Width = static_cast<int>(round_half_even((client - Edit14.Left) * 0.25));
  edit16.Left = right(Repeat_set);
  Edit17.Left = right(edit16) + 5;
  Edit11.Left = right(Edit17) + 6;
  Edit11.Width = std::min(Panel6.Left, StringGrid4.Left) - Edit11.Left - 6;
  const int h = right(Panel6);
  pStyle.Left = h + (Panel7.Left - h - pStyle.Width) / 2;
  pStyle.Top = Panel6.Top;
  BitBtn2.Left = StringGrid1.Left + 6;
  BitBtn3.Left = right(BitBtn2) + 6;
  Edit14.Left = right(BitBtn3) + 6;
  Edit12.Left = right(Edit14);
  Edit12.Width = Edit15.Left - Edit12.Left;
  Panel5.Width = client + 4;
  koumoku.Width = client - koumoku.Left - 2;
  grid_pick(2);
  panel_set();
  renzoku.Left = right(Button1) + 10;
  renzoku.Top = Button1.Top + (Button1.Height - renzoku.Height) / 2;
  for (platform::Button* btn : {&Button1, &Button4, &Button8}) btn->BevelWidth = TForm1::Button1.BevelWidth;
  cancel_1.Left = Button8.Left - cancel_1.Width - 15;
  cancel_2.Left = cancel_1.Left - cancel_2.Width;
}

// Takes the switch colours from the current state, so it must be called after a mode has changed,
// not before.
void form17color() {
  Para_Read.Color = rgb(50, 30, 50);
  Para_Read.Font.Color = rgb(255, 255, 105);
  for (platform::Panel* p : {&save, &uwagaki}) {
    p->Color = rgb(0, 0, 0);
    p->Font.Color = rgb(255, 255, 255);
  }
  Panel7.Color = TForm3::p_ve2.Color;
  Panel7.Font.Color = platform::clBlack;
  Panel5.Color = plus(theme_item(12), 15, 0);
  // In task state -2 the form takes the plain colour of TForm4 in place of the theme's.
  Form.Color = ui_task_state == -2 ? TForm4::Form.Color : plus(theme_item(5), 5, 30);
  toggle_colours(Panel4, Form.Tag != 0, rgb(0, 0, 100));
  toggle_colours(Panel6, TForm1::para_tomo.Checked, rgb(0, 0, 100));
  toggle_colours(Repeat_set, repeat_mode(), rgb(80, 0, 0));
  GPanel.Color = TForm1::Panel26.Color;
  // The caption of pStyle serves as the state: "Modern" gives the blue pair, any other text the
  // red one.
  const bool modern = pStyle.Caption == "Modern";
  pStyle.Font.Color = modern ? rgb(70, 70, 155) : rgb(155, 70, 70);
  pStyle.Color = modern ? rgb(195, 195, 255) : rgb(255, 195, 195);
}

void pattern_colours() {
  static const TColor strip[] = {rgb(220, 220, 220), rgb(250, 230, 200), rgb(200, 230, 250), rgb(200, 250, 200), rgb(250, 220, 250)};
  static const TColor box[] = {rgb(240, 240, 240), rgb(255, 250, 230), rgb(220, 250, 254), rgb(220, 255, 220), rgb(253, 240, 255)};
  // With no pattern chosen (-1) the colours of the first one are used.
  const std::size_t p = static_cast<std::size_t>(std::clamp(ComboBox2.ItemIndex, 0, 4));
  Panel8.Color = Panel9.Color = Panel10.Color = strip[p];
  ComboBox2.Color = hozon_suu_pt.Color = box[p];
}

void pattern_button_colours() {
  platform::Panel* buttons[] = {&TForm1::ptt_1, &TForm1::ptt_2, &TForm1::ptt_3, &TForm1::ptt_4, &TForm1::ptt_5};
  // All five are greyed first, so the earlier choice loses its mark without having to be
  // remembered.
  for (platform::Panel* b : buttons) {
    b->Font.Color = rgb(128, 128, 128);
    b->Color = TForm1::kpanel2.Color;
  }
  platform::Panel& chosen = *buttons[std::clamp(ComboBox2.ItemIndex, 0, 4)];
  chosen.Font.Color = platform::clWhite;
  chosen.Color = rgb(0, 0, 100);
}

// Sets up what the later layout builds on. size_set never sets Edit0.Left, Repeat_set.Left or
// save.Left, and vertical_layout leaves the tops of the button row as they are given here.
void FormCreate() {
  kai.fill(0);
  Edit12.Hide();
  Edit13.Hide();
  Edit14.Font.Color = Edit15.Font.Color = edit16.Font.Color = platform::clWhite;
  Panel4.Hide();
  GPanel.Left = 25;
  Edit0.Left = 3;
  Repeat_set.Left = 8;
  for (platform::Widget* w : {static_cast<platform::Widget*>(&Teisi), static_cast<platform::Widget*>(&Button4),
                              static_cast<platform::Widget*>(&Button8), static_cast<platform::Widget*>(&save),
                              static_cast<platform::Widget*>(&uwagaki), static_cast<platform::Widget*>(&Para_Read)})
    w->Top = Button1.Top;
  kinkyuu_panel_3.Top = Edit1.Top + 2;
  Para_Read.Left = right(StringGrid2) - Para_Read.Width;
  Button1.Left = Para_Read.Left - Button1.Width;
  save.Left = StringGrid1.Left;
  uwagaki.Left = right(save);
  if (ui_english) {
    cancel_1.Caption = "Undo";
    Repeat_set.Caption = "Set Repeat";
    Para_Read.Caption = "Read_Parameter";
    uwagaki.Caption = "Rewrite";
    save.Caption = "Save";
    Teisi.Caption = "Stop";
    Panel6.Caption = "Draw to the Main Win.";
    Panel4.Caption = "Always Top";
    Panel7.Caption = "Delete";
    for (platform::Button* b : {&Button1, &Button4, &Button8}) {
      // The captions are copied once, so the main window's buttons need their texts by now, and a
      // later change there does not reach these.
      platform::Button& main = b == &Button1 ? TForm1::Button1 : b == &Button4 ? TForm1::Button4 : TForm1::Button8;
      b->Caption = main.Caption;
    }
  }
  modern_set(false);
}

}  // namespace rv::TForm17
