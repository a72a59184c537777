#include "shell/window_colours.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/widgets.h"
#include "shell/colour_set.h"
#include "launchers/launch_panel.h"
#include "launchers/launch_runs.h"
#include "selection/draw_button_looks.h"
#include "shell/settings_controls.h"
#include "shell/number_text.h"
#include "shell/text_checks.h"

namespace rv {

namespace {

using platform::TColor;
using platform::Widget;

// The widget `name` of window `form`; nullptr while that window does not have it.
Widget* control(const char* form, const char* name) {
  platform::Form* f = platform::find_form(form);
  if (f == nullptr) return nullptr;
  if (std::string(name) == f->name()) return f;
  return f->find(name);
}

void paint(const char* form, const char* name, TColor colour) {
  if (Widget* w = control(form, name)) w->Color = colour;
}

TColor colour_of(const char* form, const char* name, TColor otherwise) {
  const Widget* w = control(form, name);
  return w != nullptr ? w->Color : otherwise;
}

int component(int k, int c) { return ui_color_rgb[static_cast<std::size_t>(3 * (k - 1) + c)]; }

// Item k with each component plus d.
TColor item_plus(int k, int d) {
  return TForm1::RColor(component(k, 1) + d, component(k, 2) + d, component(k, 3) + d);
}

// Item k with each component times f, rounded.
TColor item_times(int k, double f) {
  const auto r = [&](int c) { return static_cast<int>(std::lround(component(k, c) * f)); };
  return TForm1::RColor(r(1), r(2), r(3));
}

// Step 1: the shell-back brightness typed in the colour dialog.
void take_back_shade() {
  Widget* edit = control("Form3", "Edit5");
  if (edit == nullptr) return;
  double value = 0.4;
  const std::string text = edit->Text;
  if (TForm2::Floatcheck(text)) {
    try {
      std::size_t used = 0;
      const double v = std::stod(text, &used);
      if (used > 0) value = v;
    } catch (...) {
    }
  }
  view_back_shade = value;
  edit->Text = general_real_text(view_back_shade);
}

// Step 4: the back of shells follows their front.
void shell_back_from_front() {
  for (int c = 1; c <= 3; ++c)
    ui_color_rgb[static_cast<std::size_t>(3 + c)] =
        static_cast<std::int32_t>(std::lround(component(1, c) * view_back_shade));
}

// Step 5: the sample panels of the colour dialog.
void sample_panels() {
  static const char* const kSamples[15] = {"p_omo", "p_ura", "p_box", "p_sol", "p_pa1",
                                           "p_pa2", "p_ve1", "p_ve2", "p_ve3", "p_ve4",
                                           "p_ve5", "p_ve0", "p_bat", "p_ve6", "P_tei"};
  for (int k = 1; k <= kColourItems; ++k) paint("Form3", kSamples[k - 1], colour_item(k));
}

void windows_and_panels() {
  const TColor item5 = colour_item(5), item6 = colour_item(6), item12 = colour_item(12);
  paint("Form1", "ToolBar1", item12);
  paint("Form2", "ToolBar1", item12);
  // The raised and pressed colours of the draw buttons, kept even where no such panel is shown.
  settings::ctl("Form1", "j_panel2").Color = item_plus(5, 20);
  settings::ctl("Form1", "j_panel4").Color = item_times(12, 0.4);
  for (const char* form : {"Form3", "Form7", "Form8"}) paint(form, form, item5);
  paint("Form2", "Form2", item6);
  paint("Form4", "Form4", colour_of("Form7", "Form7", item5));
  paint("Form2", "shori_kekka_P", item5);
  paint("Form2", "top_Migi_panel", item5);
  paint("Form2", "Style_MPanel", item6);
  paint("Form1", "B_teisi", item_plus(7, 40));
  for (const char* name : {"Panel2", "Panel5", "shut"}) paint("Form3", name, colour_of("Form7", "Form7", item5));
  paint("Form5", "Panel4", colour_item(9));
  paint("Form11", "Form11", item6);
  paint("Form18", "Form18", item6);
  for (const char* name : {"Button1", "ken_b1", "ken_b2"}) paint("Form2", name, colour_item(7));
  paint("Form2", "Replace_b", colour_item(10));
  const auto cap215 = [](double v) { return std::min(static_cast<int>(std::lround(v)), 215); };
  paint("Form1", "Panel50",
        TForm1::RColor(cap215(0.2 * component(12, 1) + component(5, 1)),
                       cap215(0.2 * component(12, 2) + component(5, 2)),
                       cap215(0.2 * component(12, 3) + component(5, 3))));
  paint("Form1", "ComboBox4",
        TForm1::RColor(std::max(2 * component(12, 1), 190), std::max(2 * component(12, 2), 190),
                       std::max(2 * component(12, 3), 190)));
  paint("Form1", "yusen_panel", colour_of("Form1", "ComboBox4", item12));
  paint("Form1", "Batch_Panel", colour_item(9));
  paint("Form1", "Batch_Panel2", colour_item(9));
  paint("Form1", "batch_Panel_n", colour_item(13));
  for (const char* name : {"batch_Panel_n2", "StatusBar2"}) paint("Form1", name, colour_item(13));
  paint("Form1", "B_shokyo", item_times(14, 0.85));
  paint("Form1", "button7", item_times(14, 0.85));
  for (const char* name : {"color_ListBox"}) paint("Form3", name, colour_item(3));
  for (const char* name : {"List_file", "List_Shori_File"}) paint("Form2", name, colour_item(3));
  for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6"})
    paint("Form4", name, item12);
  paint("Form1", "Qb_PANEL_TOP", colour_item(8));
  paint("Form1", "vista_xp2", item_plus(9, 30));
  paint("Form3", "d_panel", colour_item(9));
  const auto thema = [](int c) {
    return (component(7, c) + 2 * component(8, c) + component(9, c) + 2 * component(10, c) + 255) / 7;
  };
  paint("Form3", "Thema_panel", TForm1::RColor(thema(1), thema(2), thema(3)));
  paint("Form1", "yusen_panel_2", platform::rgb(220, 220, 255));
}

}  // namespace

}  // namespace rv

namespace rv::TForm1 {

void show_theme(int t) {
  for (const char* form_and_list : {"Form1", "Form3"}) {
    Widget* list = control(form_and_list, form_and_list[4] == '1' ? "ComboBox4" : "color_ListBox");
    if (list == nullptr) continue;
    list->ItemIndex = t;
    if (t >= 0 && t < static_cast<int>(list->Items.size())) list->Text = list->Items[static_cast<std::size_t>(t)];
  }
}

void color_set() {
  take_back_shade();
  shell_back_from_front();
  sample_panels();
  windows_and_panels();
  TForm4::all_font_panel_set();
  kcolor_set();
}

}  // namespace rv::TForm1
