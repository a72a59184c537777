/*
 * Connects menu entries, panels and the status bar to their click actions, and keeps the process
 * bar's mode. The mode has no variable of its own: it lives in the check marks of the three spanel
 * entries, which s_set writes and get_statusbar3_set reads back. The script-run pair,
 * statusbar3_top_set and statusbar3_end_set, shows or hides StatusBar3 by that mode without
 * changing the marks.
 */
#include "view/menu_settings.h"

#include <array>

#include "script_window/script_window_style.h"
#include "shell/redraw_interval.h"
#include "shell/settings_file.h"
#include "shell/work_folder.h"
#include "view/information_displays.h"
#include "view/main_window.h"
#include "params/param_window.h"
#include "view/view_layout.h"

namespace rv {

namespace {

using platform::MenuItem;
using platform::Widget;

// Paired by index with interval_entries(): entry 3 is K30 and 30. Both lists must keep the same
// order and length, or a click sets another entry's interval.
constexpr std::array<int, 11> kIntervals = {5, 10, 20, 30, 40, 50, 100, 200, 500, 1000, 2000};

std::array<MenuItem*, 11> interval_entries() {
  return {&TForm1::K5,   &TForm1::K10,  &TForm1::K20,  &TForm1::K30,   &TForm1::K40,  &TForm1::K50,
          &TForm1::K100, &TForm1::K200, &TForm1::K500, &TForm1::K1000, &TForm1::K2000};
}

std::array<MenuItem*, 6> font_entries() {
  return {&TForm1::fsize_9,  &TForm1::fsize_10, &TForm1::fsize_11,
          &TForm1::fsize_12, &TForm1::fsize_13, &TForm1::fsize_14};
}

}  // namespace

void wire_menu_settings() {
  const auto intervals = interval_entries();
  for (std::size_t i = 0; i < intervals.size(); ++i)
    intervals[i]->OnClick = [n = kIntervals[i]](Widget&) { TForm1::kankaku_set(n); };
  const auto fonts = font_entries();
  // The size comes from the position, 0 giving 9 and 5 giving 14, so font_entries() must stay in
  // steps of one without gaps. It is captured by value because the loop variable is gone when the
  // click comes.
  for (std::size_t i = 0; i < fonts.size(); ++i)
    fonts[i]->OnClick = [size = static_cast<int>(i) + 9](Widget&) { TForm1::font_size_set_b(size); };
  TForm1::spanel_1.OnClick = [](Widget&) { TForm4::s_set(1); };
  TForm1::spanel_2.OnClick = [](Widget&) { TForm4::s_set(2); };
  TForm1::spanel_3.OnClick = [](Widget&) { TForm4::s_set(3); };
  TForm1::N38.OnClick = [](Widget&) { TForm1::N38Click(); };
  TForm1::FIX1.OnClick = [](Widget&) { TForm1::FIX1.Checked = !TForm1::FIX1.Checked; };
  TForm1::Version_information_Start.OnClick = [](Widget&) { TForm1::Version_information_StartClick(); };
  // A click leaves mode 1 for 3, and modes 2 and 3 both go to 1; mode 2 is reached only through
  // its own entry.
  TForm1::StatusBar1.OnClick = [](Widget&) { TForm4::s_set(TForm1::spanel_1.Checked ? 3 : 1); };
  TForm1::Panel50.OnClick = [](Widget&) { TForm1::Panel50Click(); };
  TForm1::Panel53.OnClick = [](Widget&) { TForm1::Panel51.Hide(); };
  TForm1::V_info.OnClick = [](Widget&) { TForm1::V_infoClick(); };
}

}  // namespace rv

namespace rv::TForm1 {

void ipanel_3_up() {
  if (tbyouga.Checked) return;
  elf_panel.Color = platform::rgb(70, 70, 70);
  i_Panel.Color = platform::rgb(70, 70, 70);
  if (Widget* button = Form.find("i_Panel_3")) {
    if (const Widget* raised = Form.find("j_panel2")) button->Color = raised->Color;
    button->Font.Color = platform::clBlack;
  }
}

void N38Click() { Wsetfile_F2(); }

void Panel50Click() {
  if (ui_user_mode < 0) Wsetfile_F2();
  Panel50.BevelOuter = platform::Bevel::Lowered;
}

}  // namespace rv::TForm1

namespace rv::TForm4 {

namespace {

// The process bar shown with the launch panel `gap` above the status bars, the axis panel on
// the tolerance panel and the view-step panel level with the launch panel's bottom.
void show_process_bar(int gap) {
  using namespace TForm1;
  // Macro_Panel is placed first because KI_panel_1 is aligned to its new position. With a client
  // height of 800, bars of 20 each, a panel of 100 and a gap of 10, Top is 650 and the panel ends
  // at 750, 10 above the bars.
  Macro_Panel.Top = client_height() - StatusBar3.Height - Macro_Panel.Height - StatusBar1.Height - gap;
  j_panel.Top = kyoyou_panel.Top - j_panel.Height - 1;
  KI_panel_1.Top = Macro_Panel.Top + Macro_Panel.Height - KI_panel_1.Height;
  StatusBar3.Show();
  Form1_resize_je();
}

void hide_process_bar() {
  TForm1::StatusBar3.Hide();
  TForm1::Form1_resize_je();
}

// A series of parameter runs is marked by the blue base name of its decks.
bool parameter_series_running() { return TForm17::Edit12.Font.Color == platform::clBlue; }

}  // namespace

// Other values of k change nothing. A bar already visible is not placed again, so choosing mode 1
// during a run keeps the gap of 1 given by statusbar3_top_set.
void s_set(int k) {
  if (k < 1 || k > 3) return;
  TForm1::spanel_1.Checked = k == 1;
  TForm1::spanel_2.Checked = k == 2;
  TForm1::spanel_3.Checked = k == 3;
  if (k == 1 && !TForm1::StatusBar3.Visible) show_process_bar(10);
  else if (k != 1 && TForm1::StatusBar3.Visible) hide_process_bar();
}

int get_statusbar3_set() {
  if (TForm1::spanel_3.Checked) return 3;
  if (TForm1::spanel_2.Checked) return 2;
  return 1;
}

void statusbar3_top_set() {
  if (get_statusbar3_set() != 2 && !TForm1::StatusBar3.Visible) show_process_bar(1);
}

// The mode is read at the end of the run, so a change made meanwhile counts. In a parameter series
// the bar stays up between runs.
void statusbar3_end_set() {
  if (parameter_series_running()) return;
  const int mode = get_statusbar3_set();
  if (TForm1::StatusBar3.Visible && (mode == 2 || mode == 3)) hide_process_bar();
}

}  // namespace rv::TForm4
