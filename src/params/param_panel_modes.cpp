// The window modes of the parameter panel (with the main window's panel, window only, hidden),
// the parameter display panel Panel26, the picture entry and the value boxes' clicks.
#include <algorithm>
#include <string>

#include "params/param_panel.h"
#include "params/param_picture_window.h"
#include "params/param_window.h"
#include "params/param_window_view.h"
#include "platform/application.h"
#include "interpreter/script_variables.h"
#include "platform/encoding.h"
#include "results/post_panel.h"
#include "script_window/script_window.h"
#include "selection/selection_strip.h"
#include "selection/strip_palettes.h"
#include "shell/colour_set.h"
#include "shell/ui_flags.h"
#include "view/colour_settings_window.h"
#include "view/main_window.h"
#include "view/view_navigation.h"
#include "view/view_window.h"

namespace rv {

namespace {

// Ticks the chosen entry and clears the other two, so exactly one mode is ticked afterwards.
void tick_mode(platform::MenuItem& chosen) {
  for (platform::MenuItem* m : {&TForm1::para_tomo, &TForm1::para_nomi, &TForm1::para_nashi}) m->Checked = m == &chosen;
}

// Item 12 (select-button panel) of the colour set, each component lightened.
platform::TColor lightened_select_colour() {
  // Adds 60 and lifts the result to at least 180; the caller limits it to 255. So 100 becomes 180,
  // 150 becomes 210 and 220 becomes 255.
  const auto c = [](int k) { return std::max(ui_color_rgb[static_cast<std::size_t>(33 + k)] + 60, 180); };
  return platform::rgb(std::min(c(1), 255), std::min(c(2), 255), std::min(c(3), 255));
}

platform::TColor window_only_font() {
  switch (ui_color_theme) {
    case 1: return platform::rgb(255, 255, 195);
    case 2: return platform::rgb(255, 195, 105);
    case 7: return platform::rgb(255, 195, 195);
    case 8:
    case 9: return platform::rgb(155, 255, 255);
    case 10: return platform::rgb(255, 125, 255);
    default: return platform::clWhite;
  }
}

// The post-processing panel owns Panel26 while it is shown (unless the strip's scale is red).
bool post_panel_in_charge() { return TForm11::Form.Visible && TForm4::e_scale.Font.Color != platform::clRed; }

}  // namespace

// Derives the panel's look from the ticked mode, so the ticks have to be set before the call. The
// bevel is more than decoration: Panel26MouseMove reads a lowered bevel as leave to bring a window
// forward.
void TForm1::panel26_set() {
  if (para_tomo.Checked) {
    Panel26.BevelOuter = platform::Bevel::Lowered;
    Panel26.Font.Color = platform::rgb(0, 0, 200);
    Panel26.Color = lightened_select_colour();
  } else if (para_nomi.Checked) {
    Panel26.BevelOuter = platform::Bevel::Lowered;
    Panel26.Font.Color = window_only_font();
    Panel26.Color = TForm4::RColor_P3(ui_color_theme);
  } else {
    Panel26.BevelOuter = platform::Bevel::Raised;
    Panel26.Font.Color = TForm4::RColor_P(ui_color_theme);
    Panel26.Color = lightened_select_colour();
  }
  TForm17::GPanel.Color = Panel26.Color;
}

// Brings the parameter window in line with the ticked mode. The grids are enabled first because
// Combo_set2 stops early when StringGrid1 is disabled, which would leave the editors with old
// texts.
void TForm1::para_w_set() {
  TForm17::StringGrid1.Enabled = true;
  TForm17::StringGrid2.Enabled = true;
  TForm17::h_set();
  const bool shown_mode = para_tomo.Checked || para_nomi.Checked;
  // The window opens only when there are keys and variables, b_teisi_2 is hidden and the mode is
  // not the hidden one; everything after this line is done regardless.
  if (!para_combo.Items.empty() && var_count >= 1 && !b_teisi_2.Visible && shown_mode) TForm17::Form.Show();
  for (platform::Button* b : {&TForm17::Button1, &TForm17::Button4, &TForm17::Button8}) b->Show();
  // The row of the key grid leads: the value grid, the key editor and the value boxes follow it.
  // Table rows count from 1, hence r + 1.
  const int r = TForm17::StringGrid1.Row;
  platform::move_grid_cell(TForm17::StringGrid2, TForm17::StringGrid2.Col, r);
  TForm17::Edit0.Text = TForm17::cell_text(TForm17::StringGrid1, 0, r);
  Combo_set2(r + 1);
  // Keeps at least 130 pixels between the window's top and the lower screen edge: on a screen 1080
  // high the top is at most 950.
  TForm17::Form.Top = std::min<int>(TForm17::Form.Top, platform::screen_size().Height - 130);
}

// The tick comes first because both panel26_set and para_w_set read it.
void TForm1::para_tomoClick() {
  tick_mode(para_tomo);
  panel26_set();
  para_w_set();
  kakudai_Idou();
}

void TForm1::para_nomiClick() {
  tick_mode(para_nomi);
  panel26_set();
  para_w_set();
  kakudai_Idou();
}

void TForm1::para_nashiClick() {
  tick_mode(para_nashi);
  TForm17::Form.Close();
  // Ticked again so that the hidden mode stands whatever closing the window did to the ticks;
  // panel26_set reads them next.
  tick_mode(para_nashi);
  panel26_set();
  kakudai_Idou();
}

// Switches between the two shown modes: a visible window changes from one to the other, and a
// hidden one comes back as window only. While the post-processing panel has charge of Panel26, the
// modes are left alone and just the picture window, if open, is brought forward.
void TForm1::Panel26Click() {
  if (ui_busy || !BitBtn_hida.Visible) return;
  if (post_panel_in_charge()) {
    if (TForm14::Form.Visible) {
      TForm17::Form.Hide();
      TForm14::Form.Show();
    }
    return;
  }
  if (para_combo.Items.empty()) return;
  // The three ticks are set one by one here; each branch below leaves one of the other two ticked.
  para_nashi.Checked = false;
  if (TForm17::Form.Visible && para_tomo.Checked) {
    para_tomo.Checked = false;
    para_nomi.Checked = true;
  } else if (TForm17::Form.Visible) {
    para_tomo.Checked = true;
    para_nomi.Checked = false;
  } else {
    para_tomo.Checked = false;
    para_nomi.Checked = true;
  }
  para_w_set();
  TForm17::form17color();
  TForm17::h_set();
  kakudai_Idou();
  const platform::ScreenSize screen = platform::screen_size();
  // Applied after para_w_set, with a wider margin than its own: 200 pixels of the screen remain to
  // the right of the window's left edge and below its top.
  TForm17::Form.Left = std::min<int>(TForm17::Form.Left, screen.Width - 200);
  TForm17::Form.Top = std::min<int>(TForm17::Form.Top, screen.Height - 200);
  TForm17::Form.Show();
  // Called last, as the ticks changed above decide colour and bevel.
  panel26_set();
}

// Does nothing while TForm3 is shown or while TForm4 or TForm7 is hidden. A raised Panel26, the
// look of the hidden mode, brings no window forward either.
void TForm1::Panel26MouseMove() {
  if (TForm3::Form.Visible || !TForm4::Form.Visible || !TForm7::Form.Visible) return;
  const bool lowered = Panel26.BevelOuter == platform::Bevel::Lowered;
  if (post_panel_in_charge()) {
    if (lowered) TForm14::Form.Show();
  } else if (lowered && !para_combo.Items.empty()) {
    TForm17::Form.Show();
  }
}

void TForm1::p_paramClick() {
  // Show is called only on a window already visible, so a closed picture window stays closed.
  if (TForm14::Form.Visible) TForm14::Form.Show();
}

void TForm1::para_editDblClick() {
  if (!TForm2::Form.Visible) return;
  // The cut is made in CP932, where 12 bytes hold six double-byte characters; in UTF-8 the same
  // count would hold fewer.
  const std::string text = platform::utf8_to_cp932(para_edit.Text);
  TForm2::kensaku_combo_2.Text = platform::cp932_to_utf8(text.substr(0, std::min<std::size_t>(text.size(), 12)));
}

void TForm1::para_jyouhouDblClick() {
  if (!TForm2::Form.Visible) return;
  const std::string text = platform::utf8_to_cp932(para_jyouhou.Text);
  TForm2::kensaku_combo_2.Text = platform::cp932_to_utf8(text.substr(0, std::min<std::size_t>(text.size(), 12)));
}

void TForm1::EditClick(int c) {
  // Box c is grid column c - 1, since the grid starts at 0. The grid is moved even when the box is
  // highlighted.
  platform::move_grid_cell(TForm17::StringGrid2, c - 1, TForm17::StringGrid2.Row);
  // Any colour but white counts as highlighted. The column is handed on with 100 added, while
  // Para_click passes it plain.
  if (value_boxes()[static_cast<std::size_t>(c)]->Color == platform::clWhite)
    TForm17::edit_click(TForm17::StringGrid2.Row, TForm17::StringGrid2.Col + 100);
}

}  // namespace rv
