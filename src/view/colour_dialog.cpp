/*
 * Lets the user recolour the fifteen colour items. The selected item is the one whose panel is
 * lowered, and its red, green and blue are held in ui_color_rgb, which the bars and edits show. A
 * moved bar stores its component, then c_set_rev_all has rgb_move reload bars and edits and redraw
 * the faces. Two shared guards keep the handlers apart: g_writing mutes the edits' handler during
 * the dialog's own writes, and g_capture_armed stops the brightness bar from replacing the base it
 * scales. wire_colour_dialog has to run before the form's creation event.
 */
#include "view/colour_dialog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "interpreter/waits.h"
#include "params/param_picture_window.h"
#include "results/post_panel.h"
#include "script_window/script_window_frame.h"
#include "shell/colour_set.h"
#include "shell/layout_settings.h"
#include "selection/selection_strip.h"
#include "shell/model_tables.h"
#include "launchers/launch_panel.h"
#include "launchers/launch_runs.h"
#include "shell/settings_controls.h"
#include "shell/settings_file.h"
#include "shell/start_values.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "shell/window_colours.h"
#include "shell/work_folder.h"
#include "view/colour_settings_window.h"
#include "view/drawing.h"
#include "view/layout_dialog.h"
#include "view/main_window.h"
#include "view/menu_settings.h"
#include "view/view_state.h"
#include "selection/selection_model.h"
#include "view/view_window.h"

namespace rv::TForm3 {

bool solid_only = false;
bool shell_only = false;

namespace {

using platform::Bevel;
using platform::rgb;
using platform::Widget;

// The brightness bar scales this base colour; base capture takes a new one from the edits.
std::array<int, 3> g_base{};
bool g_capture_armed = true;
// Set while the dialog itself moves bars and writes edits, so that those writes do not come
// back as user edits. A private flag: the program's Stop flag is never touched for this.
int g_writing = 0;
// The registered-view page shown when the dialog opened, shown again when it closes.
int g_page_at_show = 1;

const StartValues kColourDialogStart(solid_only, shell_only, g_base, g_capture_armed, g_writing,
                                     g_page_at_show);

// A count, not a flag, because scopes nest: rgb_bar_scroll holds one while rgb_move opens and
// closes another, and the edits must stay muted until the outer one ends. A copy would count down
// twice, so copying is barred.
struct Writing {
  Writing() { ++g_writing; }
  ~Writing() { --g_writing; }
  Writing(const Writing&) = delete;
  Writing& operator=(const Writing&) = delete;
};

platform::TrackBar& bar(int k) {
  static platform::TrackBar* const kBars[3] = {&RGBBar1, &RGBBar2, &RGBBar3};
  return *kBars[k - 1];
}

platform::Edit& edit(int k) {
  static platform::Edit* const kEdits[3] = {&Edit1, &Edit2, &Edit3};
  return *kEdits[k - 1];
}

// Three entries per item, counted from 1: green of item 4 is entry 3 * 3 + 2 = 11.
std::int32_t& component(int item, int c) { return ui_color_rgb[static_cast<std::size_t>(3 * (item - 1) + c)]; }

// Leading digits are enough, so "12abc" gives 12; empty text or a number too large for int gives
// 0.
int int_of(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (...) {
    return 0;
  }
}

// The selected item is the one whose panel is shown lowered, so that what the dialog shows
// and what it edits are one: the start-up shows the selection panel's item so. With no panel
// lowered, the shell item.
int selected() {
  for (int k = 1; k <= kColourItems; ++k)
    if (colour_item_panel(k).BevelOuter == Bevel::Lowered) return k;
  return 1;
}

// Selecting shows the item with a wide lowered bevel; a click also reddens its caption.
void select(int k, bool redden) {
  // The other panels keep their bevel, so callers run panel_reset first. Otherwise selected(),
  // which takes the lowest lowered number, could still return the old item.
  Widget& panel = colour_item_panel(k);
  panel.BevelWidth = 2;
  panel.BevelOuter = Bevel::Lowered;
  if (redden) panel.Font.Color = platform::clRed;
}

// Reads the edits, not the bars, so the edits have to be up to date. Position 50 is where the
// brightness factor is 1.
void take_base() {
  for (int c = 1; c <= 3; ++c) g_base[static_cast<std::size_t>(c - 1)] = int_of(edit(c).Text);
  akarusa_bar.Position = 50;
}

// Disarmed during akarusa_barScroll, whose call to rgb_move would otherwise make the brightened
// colour the new base and put the bar back to 50.
void capture_base_when_armed() {
  if (g_capture_armed) take_base();
}

void bars_to_item(int k) {
  for (int c = 1; c <= 3; ++c) bar(c).Position = std::clamp<int>(component(k, c), 0, 255);
}

void raise_black(Widget& button) {
  button.BevelOuter = Bevel::Raised;
  button.Font.Color = platform::clBlack;
}

void lower_red(Widget& button) {
  button.BevelOuter = Bevel::Lowered;
  button.Font.Color = platform::clRed;
}

std::string theme_name(int t) {
  if (t < 0 || t >= static_cast<int>(color_ListBox.Items.size())) return {};
  return color_ListBox.Items[static_cast<std::size_t>(t)];
}

// Goes by position, since english_texts changes the wording of entry 3.
bool no_shading() { return shade_xyz.ItemIndex == 3; }

// The launch panel after a design change: rebuilt, sized and coloured.
void apply_design(int n) {
  // n counts from 1, so callers add 1 to a combo's ItemIndex.
  TForm1::set_design(n);
  TForm1::Macro_Panel.Caption = " ";
  TForm1::Emac_reset();
  TForm1::Macro_panel_size_set();
  TForm1::Macro_Panel.Caption.clear();
  TForm1::kcolor_set();
}

// Rows of two item panels right of the bars, then the five button items in one row, the
// design and axis rows, and the reset and close buttons at the bottom.
void lay_out_items() {
  const int left = bar_panel.Left + bar_panel.Width + 6;
  const int width = 110, height = 24, gap = 2;
  const int pairs[5][2] = {{1, 4}, {6, 2}, {13, 12}, {14, 5}, {15, 3}};
  int top = bar_panel.Top;
  for (const auto& pair : pairs) {
    colour_item_panel(pair[0]).SetBounds(left, top, width, height);
    colour_item_panel(pair[1]).SetBounds(left + width + gap, top, width, height);
    top += height + gap;
  }
  const int row = 2 * width + gap;
  // Whole-number division leaves a rest: 222 / 5 is 44, and item 11 takes the remaining 222 - 4 *
  // 44 = 46, so that the row ends flush with the pairs above.
  const int fifth = row / 5;
  for (int k = 7; k <= 11; ++k) {
    const int x = left + (k - 7) * fifth;
    colour_item_panel(k).SetBounds(x, top, k == 11 ? left + row - x : fifth, height);
  }
  top += height + gap + 4;
  Design_panel.SetBounds(left, top, width, height);
  design_combo.SetBounds(left + width + gap, top, 40, height);
  design_color.SetBounds(design_combo.Left + design_combo.Width + gap, top, left + row - design_combo.Left - design_combo.Width - gap, height);
  top += height + gap;
  Xjiku_panel.SetBounds(left, top, width, height);
  xjiku_combo.SetBounds(left + width + gap, top, width, height);
  const int bottom = bar_panel.Top + bar_panel.Height;
  Panel2.SetBounds(left, bottom - 26, 150, 26);
  shut.SetBounds(left + 152, bottom - 26, row - 152, 26);
  Form.Width = left + row + 12;
}

}  // namespace

int selected_item() { return selected(); }

void panel_reset() {
  for (int k = 1; k <= kColourItems; ++k) {
    Widget& panel = colour_item_panel(k);
    panel.BevelWidth = 1;
    panel.BevelOuter = Bevel::Raised;
    panel.Font.Color = platform::clBlack;
  }
}

void item_click(int k) {
  if (k < 1 || k > kColourItems) return;
  panel_reset();
  // Items 7 to 11 go with registered-view pages 1 to 5, so item 9 asks for page 3. FormClose goes
  // back to the page noted in FormShow.
  if (k >= 7 && k <= 11) TForm7::touroku_panel_reset(k - 6);
  select(k, true);
  bars_to_item(k);
  rgb_move();
}

void rgb_move() {
  {
    // Mutes rgb_edit_change while the texts are written. The capture after this block reads those
    // texts, so it has to follow them.
    Writing writing;
    const int k = selected();
    for (int c = 1; c <= 3; ++c) {
      bar(c).Position = std::min<int>(component(k, c), 255);
      edit(c).Text = std::to_string(bar(c).Position);
    }
    byouga_ex();
  }
  capture_base_when_armed();
}

void byouga_ex() {
  if (!Form.Visible || elem_count <= 0) return;
  const int k = selected();
  if (k == 4 || k == 2 || k == 1 || k == 11) TForm1::Byouga_e(true);
}

void c_set_rev_all() {
  c_set_rev();
  rgb_move();
  TForm1::color_set();
}

void rgb_bar_scroll(int k) {
  Writing writing;
  // Stored before c_set_rev_all, because rgb_move reloads the bars from the components and would
  // put this one back to its old value.
  component(selected(), k) = std::clamp(bar(k).Position, 0, 255);
  c_set_rev_all();
  edit(k).Text = std::to_string(bar(k).Position);
  capture_base_when_armed();
}

void rgb_edit_change(int k) {
  if (g_writing > 0) return;
  platform::Edit& e = edit(k);
  // An emptied edit counts as 0 but stays empty, so typing can go on. A number is held to 0 to
  // 255, 300 becoming 255. Text that Intcheck refuses leaves the bar alone, and the bar's value is
  // stored again below.
  if (e.Text.empty()) {
    bar(k).Position = 0;
  } else if (TForm2::Intcheck(e.Text)) {
    int v = int_of(e.Text);
    v = v <= 0 ? 0 : v > 254 ? 255 : v;
    {
      Writing writing;
      e.Text = std::to_string(v);
    }
    bar(k).Position = v;
  }
  component(selected(), k) = bar(k).Position;
  TForm1::color_set();
  byouga_ex();
}

void akarusa_barScroll() {
  g_capture_armed = false;
  // The factor runs from 0.6 at position 0 through 1 at 50 to 1.4 at 100. It scales g_base, not
  // the current colour, so clipping does not last: a base of 200 gives 280, held to 255, at
  // position 100, and 200 again at 50.
  const double f = (akarusa_bar.Position - 50) * 0.008 + 1;
  const int k = selected();
  for (int c = 1; c <= 3; ++c) {
    const int v = static_cast<int>(std::nearbyint(g_base[static_cast<std::size_t>(c - 1)] * f));
    bar(c).Position = std::clamp(v, 0, 255);
    component(k, c) = bar(c).Position;
  }
  c_set_rev_all();
  g_capture_armed = true;
}

void apply_theme(int t) {
  if (t < 0 || t > kThemes) return;
  ui_color_theme = t;
  TForm1::show_theme(t);
  // Negative while the colours are applied and positive again at the end; abs keeps the column
  // number whatever sign it comes in with.
  sel_strip_column = -std::abs(sel_strip_column);
  if (t == 0) {
    TForm1::shoki_color_rgb_no_all();
    Panel2.Caption = ui_english ? "All set to Orginal Position" : "全てを導入時に戻す";
  } else {
    Panel2.Caption = theme_name(t) + (ui_english ? " set to Orginal Position" : "を導入時に戻す");
  }
  c_set();
  rgb_move();
  raise_black(Panel2);
  sel_strip_column = std::abs(sel_strip_column);
}

void Panel2Click() {
  const int t = ui_color_theme;
  TForm1::shoki_color(t);
  if (t == 0) {
    // Resetting the own colours also resets the shading: entry 2 is Z, and 50 is the middle of the
    // contrast bar. Sell_set can move the selection to item 1 or 4, so rgb_move reloads the bars
    // after shoki_color_rgb for the item then selected.
    shade_xyz.ItemIndex = 2;
    shade_xyz.Text = shade_xyz.Items[2];
    con_bar.Position = 50;
    con_set();
    Sell_set();
    TForm1::shoki_color_rgb();
    rgb_move();
    TForm1::color_set();
  } else {
    apply_theme(t);
  }
  // Comes last because apply_theme raises this button as it ends.
  lower_red(Panel2);
}

void con_set() {
  Label5.Visible = no_shading();
  aka.Color = no_shading() ? platform::clWhite : platform::clBtnFace;
}

void shade_xyzClick() {
  con_set();
  Sell_set();
}

void con_barScroll() {
  if (no_shading()) return;
  Sell_set();
}

// Leaves item 1 or 4 selected, both face colours, so that the rgb_move inside c_set_rev_all
// redraws the faces if the dialog is visible and the model has elements. With item 7 selected and
// neither solid_only nor shell_only set, item 1 is chosen.
void Sell_set() {
  const auto choose = [](int k) {
    panel_reset();
    select(k, false);
  };
  if (shell_only && selected() != 1) {
    choose(1);
  } else if (solid_only && selected() != 4) {
    choose(4);
  } else {
    if (selected() != 1 && selected() != 4) choose(1);
    if (!TForm1::face_p.Visible && selected() != 1) choose(1);
  }
  c_set_rev_all();
}

void xjiku_comboClick() {
  platform::WidgetState& set_button = settings::ctl("Form5", "Panel5");
  set_button.BevelOuter = Bevel::Raised;
  set_button.Color = colour_item(11);
  set_button.Font.Color = platform::clBlack;
  jiku_color();
}

// Copies the choice to Form5's combo before TForm5::jiku_color runs. An index other than 1 counts
// as 0, including -1 for no choice.
void jiku_color() {
  const int choice = xjiku_combo.ItemIndex == 1 ? 1 : 0;
  platform::WidgetState& other = settings::ctl("Form5", "xjiku_combo");
  other.ItemIndex = choice;
  if (choice < static_cast<int>(other.Items.size())) other.Text = other.Items[static_cast<std::size_t>(choice)];
  TForm5::jiku_color();
}

void design_comboClick() { apply_design(design_combo.ItemIndex + 1); }

void design_colorClick() {
  // The colouring goes to the launch panel's combo first, and the design number is read from the
  // launch panel too, not from this dialog.
  TForm1::design_color.ItemIndex = design_color.ItemIndex;
  apply_design(TForm1::design_combo.ItemIndex + 1);
}

void Design_panelClick() {
  // ItemIndex + 1 is the current design, so + 2 is the next: index 0 gives 2, and index 4 of five
  // entries gives 6, which goes round to 1.
  int n = design_combo.ItemIndex + 2;
  if (n > static_cast<int>(design_combo.Items.size())) n = 1;
  apply_design(n);
  Design_panel.Font.Color = TForm1::Design_panel.Font.Color;
  design_combo.Color = TForm1::Design_panel.Font.Color;
  design_combo.ItemIndex = TForm1::design_combo.ItemIndex;
}

void Panel5Click() {
  // Only a negative mode saves on a click. The bevel then stays lowered until FormClose or
  // FormShow raises it.
  if (ui_user_mode >= 0) return;
  TForm1::Wsetfile_F2();
  Panel5.BevelOuter = Bevel::Lowered;
}

void FormShow() {
  raise_black(Panel2);
  Panel5.BevelOuter = Bevel::Raised;
  g_page_at_show = view_page;
  lay_out_items();
  if (const int k = selected(); k <= 10) bars_to_item(k);
  Design_panel.Color = rgb(0, 0, 40);
  TForm1::color_set();
  // The base is taken now and again whenever another item is chosen or its colour moved
  // other than by the brightness bar, so that brightening never paints one item's colour
  // onto another.
  take_base();
  g_capture_armed = true;
  con_set();
  jiku_color();
}

void shutClick() {
  // The pressed look is set before the wait so that it can be seen until the form closes;
  // color_pClick undoes it at the next opening.
  shut.BevelOuter = Bevel::Lowered;
  shut.Color = platform::clBlack;
  shut.Font.Color = platform::clWhite;
  Form.Color = TForm2::Close_color();
  TForm4::WaitTime_2(0.9);
  Form.Close();
}

void FormClose() {
  // Enabled again because color_pClick may have disabled it. The window stays open only if
  // TForm14's form is visible.
  TForm11::Form.Enabled = true;
  if (!TForm14::Form.Visible) TForm11::Form.Close();
  TForm7::touroku_panel_reset(g_page_at_show);
  Panel5.BevelOuter = Bevel::Raised;
}

namespace {

void english_texts() {
  // In item order, as colour_item_panel counts them; the null entry leaves item 15 with the
  // caption it has.
  static const char* const kItems[15] = {"Shell_Surface", "Shell_Hide", "Text_Box", "solid", "Select_Panel",
                                         "Post_Panel",    "View1",      "View2",    "View3", "View4",
                                         "View5",         "Select_Panel", "Batch_Panel", "View0", nullptr};
  for (int k = 1; k <= kColourItems; ++k)
    if (kItems[k - 1]) colour_item_panel(k).Caption = kItems[k - 1];
  color_ListBox.Items = {"Color Set", "Yellow", "Orange",     "Gray",       "Dark Gray", "Cream",    "Safari", "Mocha",
                         "Blue",      "Right Blue", "Purple", "Green",      "Moss Green", "Wine Red", "Red"};
  RGB.Caption = "Thema";
  aka2.Caption = "Brightness";
  Label1.Caption = "Contrust";
  Edit4.Text = "Shell bottom";
  shell_uColor_combo.Items = {"Same color", "Different color"};
  shade_xyz.Items[3] = "No shading";
  Label5.Caption = "NO shading";
  Label6.Caption = "Brightness of shell behind";
  Design_panel.Caption = "Start Panel Color";
  design_color.Items = {"Latticed", "Staggered", "Plane"};
  Panel5.Caption = "Save";
  shut.Caption = "Exit";
  // Text is a field apart from Items, so it is set again from the selected entry of each list. An
  // index of -1 is passed over.
  for (platform::Widget* list : {static_cast<Widget*>(&color_ListBox), static_cast<Widget*>(&shell_uColor_combo),
                                 static_cast<Widget*>(&shade_xyz), static_cast<Widget*>(&design_color)})
    if (list->ItemIndex >= 0 && list->ItemIndex < static_cast<int>(list->Items.size()))
      list->Text = list->Items[static_cast<std::size_t>(list->ItemIndex)];
  Edit4.Width = 80;
  shell_uColor_combo.Left = 88;
  shell_uColor_combo.Width = 100;
}

}  // namespace

void FormCreate() {
  p_ura.Enabled = false;
  g_capture_armed = true;
  if (ui_english) english_texts();
}

void wire_colour_dialog() {
  Form.OnCreate = FormCreate;
  // k is captured by value, as the handlers run after the loop has ended.
  for (int k = 1; k <= kColourItems; ++k) colour_item_panel(k).OnClick = [k](Widget&) { item_click(k); };
  for (int k = 1; k <= 3; ++k) {
    bar(k).OnChange = [k](Widget&) { rgb_bar_scroll(k); };
    edit(k).OnChange = [k](Widget&) { rgb_edit_change(k); };
  }
  akarusa_bar.OnChange = [](Widget&) { akarusa_barScroll(); };
  Panel2.OnClick = [](Widget&) { Panel2Click(); };
  Panel5.OnClick = [](Widget&) { Panel5Click(); };
  shut.OnClick = [](Widget&) { shutClick(); };
  shade_xyz.OnChange = [](Widget&) { shade_xyzClick(); };
  con_bar.OnChange = [](Widget&) { con_barScroll(); };
  xjiku_combo.OnChange = [](Widget&) { xjiku_comboClick(); };
  design_combo.OnChange = [](Widget&) { design_comboClick(); };
  design_color.OnChange = [](Widget&) { design_colorClick(); };
  Design_panel.OnClick = [](Widget&) { Design_panelClick(); };
  Form.OnShow = [] { FormShow(); };
  Form.OnClose = [] { FormClose(); };
}

}  // namespace rv::TForm3

namespace rv {

void reset_colour_dialog() { TForm3::kColourDialogStart.restore(); }

}  // namespace rv

namespace rv::TForm1 {

void color_pClick() {
  Macro_Panel.Show();
  TForm3::design_combo.ItemIndex = design_combo.ItemIndex;
  TForm3::design_color.ItemIndex = design_color.ItemIndex;
  TForm3::Design_panel.Font.Color = Design_panel.Font.Color;
  // A negative elem_count gives 0, and row 0 is not used: with 401 rows at most 400 elements are
  // marked.
  const std::size_t elems = std::min<std::size_t>(std::max(elem_count, 0), elem_flag.rows() - 1);
  for (std::size_t e = 1; e <= elems; ++e) elem_flag.at(e, 1) = 1;
  view_shade_mode = -1;
  view_shade_filter = -1;
  TForm4::Form.Show();
  TForm7::Form.Show();
  // Disabled only when opened from here; a window already on screen is left as it is.
  if (!TForm11::Form.Visible) {
    TForm11::Form.Enabled = false;
    TForm11::Form.Show();
  }
  view_mode = 11;
  TForm7::kaiten_Idou();
  // Undoes the pressed look and the closing colour that shutClick leaves behind.
  TForm3::shut.BevelOuter = platform::Bevel::Raised;
  TForm3::shut.Color = TForm7::Form.Color;
  TForm3::shut.Font.Color = platform::clBlack;
  TForm3::Form.Color = TForm3::p_pa1.Color;
  TForm3::Form.Top = Form.Top + 100;
  // Puts the dialog's right edge 200 inside the main window's: with Left 0 and Width 1200, a
  // dialog 572 wide starts at 428.
  TForm3::Form.Left = Form.Left + Form.Width - TForm3::Form.Width - 200;
  TForm3::Form.Show();
  color_p.Checked = true;
  ipanel_3_up();
}

}  // namespace rv::TForm1
