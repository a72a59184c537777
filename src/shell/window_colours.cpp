/*
 * Repaints the windows from the colour set in a fixed sequence run by color_set. Helpers look a
 * control up by window and name and read or set the colours in its widget state. The steps depend
 * on each other through the controls and the item array: later ones read back what earlier ones
 * painted or computed, so a step moved forward works with values from the repaint before.
 * show_theme only moves the selection of the two theme lists; color_set then takes its theme from
 * the main window's combo.
 */
#include "shell/window_colours.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "help/help_window_ops.h"
#include "launchers/prepost_strip.h"
#include "params/param_panel.h"
#include "platform/widgets.h"
#include "script_window/script_window_frame.h"
#include "selection/strip_palettes.h"
#include "shell/colour_set.h"
#include "shell/number_text.h"
#include "shell/settings_controls.h"
#include "shell/text_checks.h"
#include "shell/window_colour_parts.h"
#include "view/axes.h"
#include "view/constraint_markers.h"

namespace rv::window_colours {

using platform::TColor;
using platform::Widget;

platform::WidgetState& control(const char* form, const char* name) { return settings::ctl(form, name); }

void paint(const char* form, const char* name, TColor colour) { control(form, name).Color = colour; }

TColor colour_of(const char* form, const char* name) { return control(form, name).Color; }

void paint_look(const char* form, const char* name, TColor colour, TColor font) {
  platform::WidgetState& w = control(form, name);
  w.Color = colour;
  w.Font.Color = font;
}

// The bevel doubles as the button's state; no separate flag is kept here.
bool pressed(const char* form, const char* name) { return control(form, name).BevelOuter == platform::Bevel::Lowered; }

// Items and components count from 1 and so does the array: item 1 has indexes 1 to 3, item 2 has 4
// to 6. Index 0 is not reached.
int component(int k, int c) { return ui_color_rgb[static_cast<std::size_t>(3 * (k - 1) + c)]; }

TColor item_plus(int k, int d) {
  return TForm1::RColor(component(k, 1) + d, component(k, 2) + d, component(k, 3) + d);
}

TColor item_times(int k, double f) {
  const auto r = [&](int c) { return static_cast<int>(std::lround(component(k, c) * f)); };
  return TForm1::RColor(r(1), r(2), r(3));
}

int combo_theme() { return control("Form1", "ComboBox4").ItemIndex; }

namespace {

// Step 1: the shell-back brightness typed in the colour dialog.
void take_back_shade() {
  platform::WidgetState* edit = &control("Form3", "Edit5");
  // 0.4 stays in force when the text fails the filter or the conversion. Floatcheck is loose: "."
  // passes it, but std::stod throws, and the empty handler then keeps 0.4.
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
  // Writes the value in use back, so the field does not go on showing a text that was refused.
  edit->Text = general_real_text(view_back_shade);
}

// Step 2: the view-step panels of the help window and the main window, the axis and the
// tolerance panels.
void view_step_panels(int t) {
  paint("HELP", "KI_panel_1", TForm4::RColor_P4(t, 1.0));
  paint("HELP", "KI_panel_2", TForm4::RColor_P4(t, 8.0));
  // The main window copies the help window's panels, so those are painted first.
  paint("Form1", "KI_panel_1", colour_of("HELP", "KI_panel_1"));
  paint("Form1", "KI_panel_2", colour_of("HELP", "KI_panel_2"));
  // The two j panels follow the step colours only while entou_small is white; kyoyou_panel copies
  // j_panel in either case.
  if (colour_of("Form1", "entou_small") == platform::clWhite) {
    paint("Form1", "j_Panel_2", colour_of("Form1", "KI_panel_2"));
    paint("Form1", "j_panel", colour_of("Form1", "KI_panel_1"));
  }
  paint("Form1", "kyoyou_panel", colour_of("Form1", "j_panel"));
}

// Step 3: the help window's buttons and panels.
void help_panels(int t) {
  THELP::HELP_color_set(-1);
  paint("HELP", "click_setumei", TForm4::RColor_P4(t, 0.6));
  paint("HELP", "Panel3", TForm4::RColor_P4(t, 1.0));
  paint("HELP", "Panel5", colour_of("HELP", "click_setumei"));
  paint("HELP", "Panel6", colour_of("HELP", "Panel3"));
}

// Step 4: the back of shells follows their front.
void shell_back_from_front() {
  // Writes indexes 4 to 6, which is item 2, from item 1: a component of 200 with a shade of 0.4
  // gives 80. It needs the shade from step 1 and must come before the samples, which show item 2.
  for (int c = 1; c <= 3; ++c)
    ui_color_rgb[static_cast<std::size_t>(3 + c)] =
        static_cast<std::int32_t>(std::lround(component(1, c) * view_back_shade));
}

// Step 5: the sample panels of the colour dialog.
void sample_panels() {
  static const char* const kSamples[15] = {"p_omo", "p_ura", "p_box", "p_sol", "p_pa1",
                                           "p_pa2", "p_ve1", "p_ve2", "p_ve3", "p_ve4",
                                           "p_ve5", "p_ve0", "p_bat", "p_ve6", "P_tei"};
  // The position of a name in the list is its item number, so p_omo shows item 1 and p_ura item 2.
  for (int k = 1; k <= kColourItems; ++k) paint("Form3", kSamples[k - 1], colour_item(k));
}

}  // namespace

}  // namespace rv::window_colours

namespace rv::TForm1 {

void show_theme(int t) {
  for (const char* form_and_list : {"Form1", "Form3"}) {
    // The fifth character of the form name tells the two apart: "Form1" has the combo, "Form3" the
    // list box.
    platform::WidgetState* list =
        &window_colours::control(form_and_list, form_and_list[4] == '1' ? "ComboBox4" : "color_ListBox");
    list->ItemIndex = t;
    // An index outside the list, such as -1 for no selection, is still stored, but the text stays
    // as it was.
    if (t >= 0 && t < static_cast<int>(list->Items.size())) list->Text = list->Items[static_cast<std::size_t>(t)];
  }
}

void color_set() {
  namespace wc = window_colours;
  const int t = wc::combo_theme();
  wc::take_back_shade();
  wc::view_step_panels(t);
  wc::help_panels(t);
  wc::shell_back_from_front();
  wc::sample_panels();
  TForm18::post_set(0);
  panel26_set();
  wc::paint_control_table();
  TForm4::kousoku_color();
  TForm2::form2color();
  zahyou_marc();
}

}  // namespace rv::TForm1
