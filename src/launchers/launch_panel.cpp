/*
 * Sizes, places, captions and colours the 30 launch buttons and the panel that carries them. The
 * arithmetic sits in launch_layout and launch_design, which work on plain numbers;
 * Macro_panel_size_set gathers their input from the widgets and the launch table and applies the
 * result. Button j stands in row (j - 1) / 10, counted from 0, and column (j - 1) % 10 + 1. A
 * lowered bevel is the shared mark of the selected entry: it widens that entry's column and
 * changes the button's colour. The design handlers first choose a design and then go through one
 * common refresh that preserves the mark.
 */
#include "launchers/launch_panel.h"
#include "selection/strip_palettes.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "interpreter/command_line.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "script_window/script_window_frame.h"
#include "shell/colour_set.h"
#include "shell/control_lock.h"
#include "shell/file_names.h"
#include "shell/information_window_ops.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"
#include "view/colour_settings_window.h"
#include "params/param_window.h"
#include "results/post_panel.h"
#include "script_window/script_window.h"
#include "selection/selection_strip.h"
#include "view/view_window.h"
#include "view/layout_dialog.h"
#include "view/main_window.h"
#include "view/view_layout.h"

namespace rv {

std::array<std::int32_t, 4> ui_strip_size{90, 105, 90, 35};

namespace {

const StartValues kLaunchPanelStart(ui_strip_size);

}  // namespace

}  // namespace rv

namespace rv::launchers {

void reset_launch_panel_sizes() { kLaunchPanelStart.restore(); }

namespace {

using platform::Widget;

// j indexes the list directly and is not checked, so callers keep to 1 .. 30.
Widget& button(int j) { return *launch_buttons()[static_cast<std::size_t>(j)]; }

// The other panel buttons of the main window whose bevel follows the design.
constexpr const char* kOtherButtons[] = {
    "Button1",  "Button4",      "Button8",     "nyuryoku_but", "sansho_set",
    "i_Panel_3", "Out_BT_Red",  "out_BT_Blue", "surface_blue", "mesh_but",
    "NE_set_byouga_but_Red", "NE_set_byouga_but_blue", "keisan_voL",
    "me1", "me2", "me3", "me4", "me5", "me6", "me_all", "para_blue", "Para_red"};

}  // namespace

// Example: entries 2, 3 and 12 count, available 600, gap 1, height setting 17, w0 90, w1 105. Then
// I = 3 and L = 12, so two rows; normal width is min(90, 199) = 90, R = 600 - 180 - 2 = 418,
// selected width 105, button height 16 and panel height 35.
LaunchLayout launch_layout(const LaunchLayoutInput& in) {
  LaunchLayout out;
  // With no counted entry these values stand and give two columns in three rows; the first counted
  // entry replaces L.
  int I = 2, L = 24;
  for (int k = 2; k <= 30; ++k) {
    if (!in.counts[static_cast<std::size_t>(k)]) continue;
    L = k;
    I = std::max(I, k % 10);
    // A multiple of ten is the tenth column, which k % 10 would report as 0.
    if (k % 10 == 0) I = 10;
  }
  out.columns = I;
  out.last = L;
  const int B = in.available, g = in.gap;
  // Set widths need a height setting of at least 1 and w0 of at least 60; otherwise the buttons
  // share the available width.
  if (in.height_setting >= 1 && in.w0 >= 60) {
    const int Wa = std::min(in.w0, B / I - 1);
    const int R = B - (I - 1) * Wa - (I - 1) * g;
    // The lower limit of 70 also lifts a w0 of 60 to 69, and the selected button is never narrower
    // than the normal ones.
    out.normal_width = std::max(Wa, 70);
    out.selected_width = std::max(out.normal_width, std::min(R, in.w1));
  } else {
    // Automatic widths for B = 600, I = 3, g = 1: Wa = 199 and R = 200, so normal buttons get 199
    // and the selected one min(200, 229) = 200.
    const int Wa = B / I - 1;
    const int R = B - (I - 1) * Wa - (I - 1) * g;
    out.normal_width = std::min(Wa, 200);
    out.selected_width = std::min(R, out.normal_width + 30);
  }
  // Only the size of the setting counts here; its sign has already picked the width rule. Both -17
  // and 17 give 16 at gap 1.
  const int K = std::abs(in.height_setting) - g;
  out.button_height = K;
  out.rows = L >= 21 ? 3 : L >= 11 ? 2 : 1;
  // The extra 2 is one pixel above the first row and one below the last; three rows of 16 with gap
  // 1 need 52.
  out.panel_height = out.rows == 3 ? 3 * K + 2 + 2 * g : out.rows == 2 ? 2 * K + 2 + g : K + 2;
  return out;
}

// Any number outside 2 .. 5 gets the values of design 1.
LaunchDesign launch_design(int design) {
  switch (design) {
    case 2: return {1, 1, 2};
    case 3: return {0, 1, 1};
    case 4: return {2, 0, 2};
    case 5: return {1, 0, 1};
    default: return {2, 1, 2};
  }
}

// An ItemIndex of -1, nothing chosen, becomes 0 and is clamped to design 1.
int current_design() { return std::clamp(TForm1::design_combo.ItemIndex + 1, 1, 5); }

bool launch_registered(int j) {
  if (j < 1 || j > 30) return false;
  const std::string& path = scr_launch_path[static_cast<std::size_t>(j)];
  return !path.empty() && platform::file_exists(path);
}

}  // namespace rv::launchers

namespace rv::TForm1 {

namespace {

using launchers::button;
using platform::Widget;

bool lowered(const Widget& w) { return w.BevelOuter == platform::Bevel::Lowered; }

// Width B the panel may take: up to the coordinate-system and view-step panels.
int available_width() {
  return std::min(j_panel.Left, KI_panel_1.Left) - Macro_Panel.Left - 3;
}

int strip_size(int k) { return ui_strip_size[static_cast<std::size_t>(k)]; }

void apply_design_bevels(const launchers::LaunchDesign& d) {
  for (int j = 1; j <= 30; ++j) button(j).BevelWidth = d.button_bevel;
  // Names the form does not hold are passed over.
  for (const char* name : launchers::kOtherButtons)
    if (Widget* w = Form.find(name)) w->BevelWidth = d.other_bevel;
}

// The column of entry j, 1 .. 10.
int column_of(int j) { return (j - 1) % 10 + 1; }

}  // namespace

// The steps depend on each other: visibility and normal widths first, then the wider selected
// column, then the left edges summed from those widths, and last the panel, whose width comes from
// the final position of column I.
void Macro_panel_size_set() {
  const int B = available_width();
  const launchers::LaunchDesign design = launchers::launch_design(launchers::current_design());
  apply_design_bevels(design);
  launchers::LaunchLayoutInput in;
  for (int k = 2; k <= 30; ++k) {
    const std::string& path = scr_launch_path[static_cast<std::size_t>(k)];
    // Stricter than launch_registered: a path shorter than five bytes takes no room in the layout.
    in.counts[static_cast<std::size_t>(k)] = path.size() >= 5 && platform::file_exists(path);
  }
  in.available = B;
  in.height_setting = TForm13::Etaka;
  in.gap = design.gap;
  in.w0 = strip_size(0);
  in.w1 = strip_size(1);
  const launchers::LaunchLayout lay = launchers::launch_layout(in);
  const int g = design.gap, K = lay.button_height, I = lay.columns;
  // Buttons 11 and 21 lead their rows: they can only be hidden here, and the rest of each row
  // copies their visibility. Macro_panel_size_set_full shows them again.
  if (lay.rows <= 2) button(21).Hide();
  if (lay.rows == 1) button(11).Hide();
  for (int j = 12; j <= 20; ++j) button(j).Visible = button(11).Visible;
  for (int j = 22; j <= 30; ++j) button(j).Visible = button(21).Visible;
  if (I >= 3 && I <= 8)
    for (int r = 0; r < 3; ++r) button(r * 10 + I + 1).Hide();
  for (int j = 1; j <= 30; ++j) {
    Widget& b = button(j);
    b.Height = K;
    b.Top = 1 + ((j - 1) / 10) * (K + g);
    b.Width = lay.normal_width;
  }
  // The whole column is widened so the three rows stay aligned: a lowered button 13 also widens 3
  // and 23.
  for (int j = 1; j <= 30; ++j) {
    if (!lowered(button(j))) continue;
    for (int r = 0; r < 3; ++r) button(r * 10 + column_of(j)).Width = lay.selected_width;
  }
  // With normal width 90, a selected second column of 105 and gap 1, the columns start at 1, 92
  // and 198.
  int left = 1;
  for (int c = 1; c <= 10; ++c) {
    for (int r = 0; r < 3; ++r) button(r * 10 + c).Left = left;
    left += button(c).Width + g;
  }
  Macro_Panel.Height = lay.panel_height;
  Macro_Panel.Left = 1;
  Macro_Panel.Width = std::min(button(I).Left + button(I).Width + 1, client_width() - 1);
  // Measured up from the bottom of the window, so the panel's Height must already be set;
  // StatusBar3 takes room only while it is visible.
  Macro_Panel.Top = client_height() - Macro_Panel.Height - StatusBar1.Height -
                    (StatusBar3.Visible ? StatusBar3.Height + 1 : 0);
}

// Shows empty entries too, so that a free place can be seen while registering. Three rows of 19
// with one pixel between and around them make the height of 61. Macro_panel_size_set brings back
// the compact layout.
void Macro_panel_size_set_full() {
  const int B = available_width();
  const int E = TForm13::Etaka, W0 = strip_size(0);
  // For B = 1000 the share is 99; W0 = 90 then gives buttons of 90 and a panel of 912.
  const int W = E <= 0 || W0 < 60 ? B / 10 - 1 : std::min(W0, B / 10 - 1);
  Macro_Panel.Top = client_height() - StatusBar3.Height - StatusBar1.Height - 91;
  Macro_Panel.Enabled = true;
  Macro_Panel.Height = 61;
  for (int j = 1; j <= 30; ++j) {
    Widget& b = button(j);
    b.Show();
    b.Height = 19;
    b.Top = 1 + ((j - 1) / 10) * 20;
    b.Width = W;
    b.Left = 1 + (column_of(j) - 1) * (W + 1);
  }
  Macro_Panel.Width = 10 * (W + 1) + 2;
}

// Run this after a change of the launch table and before set_kidou_caption, which takes the
// Enabled state set here as the sign that an entry is registered.
void Kiv_pane_text_set() {
  for (int j = 1; j <= 30; ++j) {
    const bool registered = launchers::launch_registered(j);
    mp[static_cast<std::size_t>(j)]->Enabled = registered;
    button(j).Caption =
        registered ? platform::cp932_to_utf8(TForm2::Aname(scr_launch_path[static_cast<std::size_t>(j)])) : std::string();
  }
}

// Captions are rebuilt from nothing on each call, so the " *" moves to entry k, and a k outside 1
// .. 30 marks none. Registered entry 13 reads "&_03 Set Mid." in English, an unregistered one "&_
// 3".
void set_kidou_caption(int k) {
  static const char* const kRegisterEnglish[] = {" Set Top ", " Set Mid.", " Set Bot."};
  static const char* const kRegisterJapanese[] = {"  上 登録済", "  中 登録済", "  下 登録済"};
  static const char* const kRemoveEnglish[] = {" Top ", " Mid.", " Bot."};
  static const char* const kRemoveJapanese[] = {" 上", " 中", " 下"};
  for (int j = 1; j <= 30; ++j) {
    const int row = (j - 1) / 10, c = column_of(j);
    const std::string label = c == 10 ? "&_10" : "&_0" + std::to_string(c);
    {
      platform::MenuItem& reg = *Set_kidou[static_cast<std::size_t>(j)];
      platform::MenuItem& del = *mp[static_cast<std::size_t>(j)];
      if (del.Enabled)
        reg.Caption = label + (ui_english ? kRegisterEnglish[row] : kRegisterJapanese[row]);
      else
        reg.Caption = c == 10 ? "&_10" : "&_ " + std::to_string(c);
      del.Caption = label + (ui_english ? kRemoveEnglish[row] : kRemoveJapanese[row]);
      if (j == k) {
        reg.Caption += " *";
        del.Caption += " *";
      }
    }
  }
}

int set_design(int i) {
  const int count = static_cast<int>(design_combo.Items.size());
  if (i == -1) {
    for (int n = 0; n < count; ++n) design_combo.Items[static_cast<std::size_t>(n)] = std::to_string(n + 1);
    return 0;
  }
  if (i > 0) {
    // The inner max keeps the clamp's upper bound at 1 or more when the list is empty.
    i = std::clamp(i, 1, std::max(count, 1));
    design_combo.ItemIndex = i - 1;
    if (i - 1 < count) design_combo.Text = design_combo.Items[static_cast<std::size_t>(i - 1)];
    Design_panel.Caption = ui_english ? "Design  Panel_Color_Type" : "起動パネルデザイン  　配色";
  } else {
    i = design_combo.ItemIndex + 1;
  }
  using platform::rgb;
  static constexpr platform::TColor kColours[] = {rgb(205, 255, 205), rgb(255, 205, 205), rgb(205, 205, 255),
                                                  rgb(255, 255, 205), rgb(205, 255, 255)};
  // Clamped because branch 0 can give i = 0 when nothing is chosen, and the list may hold more
  // numbers than there are colours.
  const platform::TColor colour = kColours[std::clamp(i, 1, 5) - 1];
  Design_panel.Font.Color = colour;
  design_combo.Color = colour;
  TForm3::design_combo.Color = colour;
  return i;
}

void kcolor_set() {
  platform::TColor A = TForm3::p_pa1.Color, B = TForm3::p_ve6.Color;
  // A main window caption beginning with "Fin" replaces A and also repaints other windows and
  // panels; nothing in this function sets those back.
  if (!Form.Caption.empty() && Form.Caption.starts_with("Fin")) {
    A = TForm2::Close_color();
    for (platform::Form* f : {&TForm2::Form, &TForm4::Form, &TForm7::Form, &TForm11::Form, &TForm17::Form})
      f->Color = A;
    for (const char* name : {"j_Panel_2", "taiseki_2", "KI_panel_2"})
      if (Widget* w = Form.find(name)) w->Color = A;
    j_panel.Color = platform::clGray;
    for (const char* name : {"taiseki_1", "KI_panel_1"})
      if (Widget* w = Form.find(name)) w->Color = j_panel.Color;
    if (Widget* p5 = TForm17::Form.find("Panel5")) p5->Color = A;
  }
  const int pattern = design_color.ItemIndex;
  // Pattern 2 uses one colour; it follows the "Fin" branch so that B takes the replaced A.
  if (pattern == 2) B = A;
  for (int j = 1; j <= 30; ++j) {
    const int row = (j - 1) / 10 + 1, c = column_of(j);
    const bool odd = c % 2 == 1;
    bool first_colour = odd;
    // Pattern 1 swaps the colours in the middle row, giving a chequered panel: button 2 gets B,
    // button 12 gets A.
    if (pattern == 1 && row == 2) first_colour = !odd;
    button(j).Color = first_colour ? A : B;
    if (lowered(button(j))) button(j).Color = TForm4::RColor_P(ComboBox4.ItemIndex);
  }
}

void Emac_reset() {
  // A non-empty panel caption is the signal to leave the bevels alone; design_refresh uses it.
  // Raising comes before kcolor_set, which gives lowered buttons their own colour.
  if (Macro_Panel.Caption.empty())
    for (int j = 1; j <= 30; ++j) button(j).BevelOuter = platform::Bevel::Raised;
  kcolor_set();
  for (int j = 1; j <= 30; ++j) button(j).BevelInner = platform::Bevel::None;
  using platform::rgb;
  static constexpr platform::TColor kBackground[] = {
      rgb(0, 0, 200), rgb(100, 40, 0), rgb(105, 50, 50), rgb(0, 0, 0),  rgb(0, 0, 0),
      rgb(70, 70, 70), rgb(100, 0, 100), rgb(80, 80, 0), rgb(0, 0, 0),  rgb(0, 0, 255),
      rgb(0, 50, 105), rgb(70, 0, 70),  rgb(0, 70, 0),  rgb(70, 0, 0), rgb(155, 0, 0)};
  Macro_Panel.Color = ui_color_theme >= 0 && ui_color_theme <= 14 ? kBackground[ui_color_theme] : platform::clBlack;
}

void macro_panel_hyouji(int k) {
  Widget* stop = Form.find("kinkyuu_panel_ST");
  BitBtn_KHYOUJI_1.Hide();
  if (k == -1) {
    BitBtn_KHYOUJI_1.Width = 29;
    BitBtn_KHYOUJI_1.Height = 22;
    if (stop) {
      stop->Width = 29;
      stop->Left = BitBtn_KHYOUJI_1.Left + (BitBtn_KHYOUJI_1.Width - stop->Width) / 2;
    }
  }
  if (!ui_edition_hx) BitBtn_KHYOUJI_1.Visible = BitBtn_ueue.Visible;
  // The cast gives both branches the type Widget&, so the button can stand above whichever panel
  // is on top.
  const Widget& below = Batch_Panel.Visible ? static_cast<Widget&>(Batch_Panel) : Macro_Panel;
  BitBtn_KHYOUJI_1.Top = below.Top - BitBtn_KHYOUJI_1.Height - 12;
  if (stop) stop->Top = BitBtn_KHYOUJI_1.Top - 35;
}

namespace {

// The refresh that ends every design control: the lowered button stays lowered.
void design_refresh() {
  // The blank caption stops Emac_reset from raising the selected button. It must be cleared
  // afterwards, or later calls would leave buttons lowered.
  Macro_Panel.Caption = " ";
  Emac_reset();
  Macro_panel_size_set();
  Macro_Panel.Caption.clear();
  kcolor_set();
  TForm3::design_combo.ItemIndex = design_combo.ItemIndex;
  TForm3::design_color.ItemIndex = design_color.ItemIndex;
}

}  // namespace

void Design_panelClick() {
  const int count = std::max(static_cast<int>(design_combo.Items.size()), 1);
  // ItemIndex counts from 0 and designs from 1, so + 2 is the next design: in a list of five,
  // index 1 leads to 3 and index 4 wraps to 1.
  const int next = design_combo.ItemIndex + 2 > count ? 1 : design_combo.ItemIndex + 2;
  set_design(next);
  TForm3::design_combo.ItemIndex = design_combo.ItemIndex;
  TForm3::design_combo.Color = Design_panel.Font.Color;
  TForm3::Design_panel.Font.Color = Design_panel.Font.Color;
  design_refresh();
}

void design_comboClick() {
  set_design(design_combo.ItemIndex + 1);
  design_refresh();
}

void design_colorClick() {
  // Only the colour pattern changed, so 0 keeps the chosen design.
  set_design(0);
  design_refresh();
}

}  // namespace rv::TForm1
