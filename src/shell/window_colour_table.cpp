// The repaint table: every control of the windows that takes its colour from the colour set,
// in the order in which a control that copies another's colour comes after that control.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "decks/solver_code.h"
#include "launchers/launch_panel.h"
#include "launchers/prepost_strip.h"
#include "params/param_window_view.h"
#include "selection/draw_button_looks.h"
#include "selection/strip_palettes.h"
#include "selection/strip_region.h"
#include "shell/axis_marker_dialog.h"
#include "shell/colour_set.h"
#include "shell/instance_control.h"
#include "shell/window_colour_parts.h"
#include "shell/window_colours.h"
#include "view/constraint_markers.h"
#include "view/view_window.h"

namespace rv::window_colours {

namespace {

using platform::TColor;
using platform::clBlack;
using platform::clWhite;
using platform::rgb;

// Paints in the order of the list, all in one colour that was worked out before the call.
void paint_all(const char* form, std::initializer_list<const char*> names, TColor colour) {
  for (const char* name : names) paint(form, name, colour);
}

// A button that shows its state by colour: `down` while it is lowered, `up` while raised.
void by_state(const char* form, const char* name, TColor down, TColor down_font, TColor up, TColor up_font) {
  if (pressed(form, name)) paint_look(form, name, down, down_font);
  else paint_look(form, name, up, up_font);
}

// The first group also paints the controls that later groups copy from: Form7, ToolBar1, j_panel2
// and j_panel4. Within it, a colour is read back with colour_of only after its source has been
// painted.
void script_window_and_dialogs() {
  const TColor item5 = colour_item(5), item6 = colour_item(6), item12 = colour_item(12);
  paint("Form1", "ToolBar1", item12);
  paint("Form2", "ToolBar1", item12);
  // These two are the light and the dark shade that main_window_tool_panels reads back for its
  // buttons. With a component of 200, item_times(12, 0.4) gives 80.
  paint("Form1", "j_panel2", item_plus(5, 20));
  paint("Form1", "j_panel4", item_times(12, 0.4));
  for (const char* form : {"Form3", "Form7", "Form8"}) paint(form, form, item5);
  paint("Form2", "Form2", item6);
  // The strip keeps its grey while it shows face numbers.
  const bool face_numbers = control("Form1", "face_p").Visible && std::abs(junbanx[6] - 28) <= 1.05;
  // Form7 was painted with item 5 just above, so the strip gets this repaint's colour. The strip
  // is left alone only if face_p is visible and junbanx[6] lies within 1.05 of 28.
  if (!face_numbers) paint("Form4", "Form4", colour_of("Form7", "Form7"));
  paint_all("Form2", {"shori_kekka_P", "top_Migi_panel"}, item5);
  paint("Form2", "Style_MPanel", item6);
  paint("Form1", "B_teisi", item_plus(7, 40));
  paint("Form1", "b_teisi_2", item_plus(7, 40));
  // Read after top_Migi_panel got item 5, so the button that is not in force blends into the panel
  // beside it.
  const TColor beside = colour_of("Form2", "top_Migi_panel");
  const TColor grey = rgb(100, 100, 100);
  // Only ghyouji's bevel decides which of the pair stands out; hihyouji is taken as its opposite
  // and its own bevel is not looked at. The button that does not stand out also gets a grey font.
  if (pressed("Form2", "ghyouji")) {
    paint_look("Form2", "hihyouji", beside, grey);
    paint("Form2", "ghyouji", colour_item(8));
  } else {
    paint_look("Form2", "ghyouji", beside, grey);
    paint("Form2", "hihyouji", TForm1::RColor(component(8, 1), component(8, 2), component(8, 3) + 4));
  }
  const TColor view_window = colour_of("Form7", "Form7");
  paint_all("Form3", {"Panel2", "Panel5", "shut"}, view_window);
  TForm5::form_set(-1);
  paint("Form5", "Panel4", colour_item(9));
  paint("Form11", "Form11", item6);
  paint("Form18", "Form18", item6);
  paint_all("Form2", {"Button1", "ken_b1", "ken_b2"}, colour_item(7));
  paint_all("Form1", {"ken_b1", "ken_b2"}, colour_item(7));
  paint("Form2", "Replace_b", colour_item(10));
  // Rounds and limits a component from above only. With 200 in item 12 and 190 in item 5, 0.2 *
  // 200 + 190 = 230 becomes 215; with 100 and 150 the result is 170.
  const auto cap215 = [](double v) { return std::min(static_cast<int>(std::lround(v)), 215); };
  paint("Form1", "Panel50",
        TForm1::RColor(cap215(0.2 * component(12, 1) + component(5, 1)),
                       cap215(0.2 * component(12, 2) + component(5, 2)),
                       cap215(0.2 * component(12, 3) + component(5, 3))));
  paint("Form1", "zah_set_Pa2", view_window);
  // ToolBar1 was painted at the top of this function, so the panel matches it.
  paint("Form1", "t_Panel", colour_of("Form1", "ToolBar1"));
}

// The KI panels that give the two colours here are not painted in this table: color_set paints
// them in view_step_panels before it calls paint_control_table.
void main_window_tool_panels(int t) {
  const TColor ki1 = colour_of("Form1", "KI_panel_1"), ki2 = colour_of("Form1", "KI_panel_2");
  paint_all("Form1",
            {"face_p", "mesh_h", "NodeElem_setp", "men_setp", "out_panel", "Iro_panel", "torikomi", "torikomi_2",
             "kpanel", "taiseki_1", "Qb_panel_B"},
            ki1);
  paint_all("Form1", {"kpanel2", "kr_1", "kr_2", "kr_3", "kr_4", "kr_5", "taiseki_2", "torikomi_panel"}, ki2);
  paint("Form1", "Panel70", TForm4::RColor_P4(t, 0.6));
  const int item12[3] = {component(12, 1), component(12, 2), component(12, 3)};
  // Doubles item 12 but keeps each component at 190 or more, for a light background: 80 doubles to
  // 160 and is raised to 190, while 120 gives 240. last_panels copies this colour to yusen_panel.
  paint("Form1", "ComboBox4",
        TForm1::RColor(std::max(2 * item12[0], 190), std::max(2 * item12[1], 190), std::max(2 * item12[2], 190)));
  TForm4::kousoku_color();
  TForm4::nyuuryoku_color();
  TForm4::all_font_panel_set();
  by_state("Form5", "Panel5", TForm4::RColor_P3(t), clWhite, colour_item(11), clBlack);
  // Both were painted in script_window_and_dialogs, which therefore has to run first.
  const TColor dark = colour_of("Form1", "j_panel4"), light = colour_of("Form1", "j_panel2");
  for (const char* name : {"i_Panel_3", "mesh_but"}) by_state("Form1", name, dark, clWhite, light, clBlack);
  paint("Form1", "Panel44", TForm4::RColor_P3(ui_color_theme));
  // The tick of CheckBox1 shows in pink only while neither migi nor hida is lowered; otherwise the
  // box takes the colour of torikomi_panel, painted above from KI_panel_2.
  const bool placed = pressed("Form1", "migi") || pressed("Form1", "hida");
  paint("Form1", "CheckBox1",
        control("Form1", "CheckBox1").Checked && !placed ? rgb(255, 205, 205) : colour_of("Form1", "torikomi_panel"));
  // Read after the box has been painted, so a raised button has the same colour as the box, pink
  // included.
  const TColor box = colour_of("Form1", "CheckBox1");
  for (const char* name : {"migi", "hida"}) paint("Form1", name, pressed("Form1", name) ? TForm4::RColor_P2(t) : box);
}

void batch_panels() {
  paint("Form1", "Batch_Panel", colour_item(9));
  paint("Form1", "batch_Panel_n", colour_item(13));
  // Item 14 darkened to 85 percent, so 200 becomes 170. button7 below and the raised batch_inf in
  // last_panels copy it.
  paint("Form1", "B_shokyo", item_times(14, 0.85));
  const TColor batch = colour_of("Form1", "batch_Panel_n");
  // While raised, the button takes the panel's colour and only its reddish font sets it apart.
  if (pressed("Form1", "shudou")) paint_look("Form1", "shudou", rgb(100, 0, 0), rgb(255, 255, 220));
  else paint_look("Form1", "shudou", batch, rgb(155, 105, 105));
  paint_all("Form1", {"Panel5", "Panel4", "batch_Panel_n2", "StatusBar2"}, batch);
  paint("Form1", "button7", colour_of("Form1", "B_shokyo"));
  paint("Form1", "Batch_Panel2", colour_of("Form1", "Batch_Panel"));
}

void lists_and_other_windows() {
  const TColor item3 = colour_item(3), item5 = colour_item(5), item12 = colour_item(12);
  paint("Form3", "color_ListBox", item3);
  paint_all("Form2", {"List_file", "List_Shori_File"}, item3);
  // While Edit11 is yellow, the process list keeps the colour it has.
  if (colour_of("Form1", "Edit11") != platform::clYellow) paint("Form2", "ListBox_Process", item3);
  TForm17::form17color();
  // A lowered button is skipped and keeps the look it was given elsewhere.
  if (!pressed("Form11", "b_button")) paint_look("Form11", "b_button", colour_item(15), clBlack);
  paint_all("Form11", {"Bpanel1", "Bpanel2", "Bpanel3", "BPanel4"}, item5);
  paint_all("Form18", {"Panel_B", "spanel"}, item5);
  TForm18::form18color();
  paint_all("Form4", {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6"}, item12);
  // While list_renzoku is shown, e_panel is not repainted.
  if (!control("Form1", "list_renzoku").Visible) paint("Form1", "e_panel", colour_of("Form7", "Form7"));
  TForm7::Panel_reset();
  paint("Form1", "Qb_PANEL_TOP", colour_item(8));
}

// The build buttons of the main window and the parameter window, while none of them runs.
void build_buttons() {
  if (pressed("Form1", "Button1") || pressed("Form1", "Button4")) return;
  // Button8 is painted even though it is not tested above, and the other build buttons copy it.
  // Item 9 is taken from task state 1 upwards, item 8 for zero and negative states.
  paint("Form1", "Button8", colour_item(ui_task_state >= 1 ? 9 : 8));
  const TColor colour = colour_of("Form1", "Button8");
  paint_all("Form1", {"Button4", "Button1"}, colour);
  paint_all("Form17", {"Button8", "Button4", "Button1"}, colour);
}

void dialog_samples_and_results(int t) {
  paint("Form1", "vista_xp2", item_plus(9, 30));
  // A weighted mean of items 7 to 10 with one part of white: the weights 1, 2, 1, 2 and 1 add up
  // to the divisor 7. If all four components are 100, (600 + 255) / 7 gives 122, the fraction
  // being dropped.
  const auto thema = [](int c) {
    return (component(7, c) + 2 * component(8, c) + component(9, c) + 2 * component(10, c) + 255) / 7;
  };
  paint("Form3", "Thema_panel", TForm1::RColor(thema(1), thema(2), thema(3)));
  paint("Form3", "d_panel", colour_item(9));
  for (const char* name : {"Edit14", "Edit15", "edit16"}) paint("Form17", name, TForm4::RColor_P4(t, 0.6));
  // The grey font reaches Panel1 only while it is raised; by_state gives a lowered one a white
  // font.
  const TColor shape_font = std::lround(res_kind) == 25 ? rgb(128, 128, 128) : clBlack;
  by_state("Form11", "Panel1", TForm4::RColor_P(t), clWhite, colour_item(9), shape_font);
  by_state("Form11", "Panel2", TForm4::RColor_P(t), clWhite, colour_item(9), clBlack);
  TForm1::kcolor_set();
  // Form7 was painted by the first group, so the reference panels take this repaint's colour.
  const TColor view_window = colour_of("Form7", "Form7");
  paint_all("Form1", {"sansho_para_panel", "a_panel3", "VISTA_XP"}, view_window);
}

// The smoothing button and the three parameter-range panels of the main window, the priority
// panels and the batch information button.
void last_panels() {
  // A red smooz button is left alone, so a repaint does not wipe that red out. Otherwise the
  // colour is 40 percent of item 8 and 60 percent of item 12: 200 and 100 give 140.
  if (colour_of("Form1", "smooz") != platform::clRed)
    paint("Form1", "smooz",
          TForm1::RColord(0.4 * component(8, 1) + 0.6 * component(12, 1), 0.4 * component(8, 2) + 0.6 * component(12, 2),
                          0.4 * component(8, 3) + 0.6 * component(12, 3)));
  const double red = component(6, 1), green = component(6, 2);
  // Background and font come from the same item 6, at 1.4 and 0.2 times its components, which
  // keeps the text dark on the panel: a red of 100 gives 140 and 20.
  for (const char* name : {"panel39", "panel38", "panel37"}) paint("Form1", name, TForm1::RColord(1.4 * red, 1.4 * green, 1.4 * green));
  for (const char* name : {"panel37", "panel38", "panel39"})
    control("Form1", name).Font.Color = TForm1::RColord(0.2 * red, 0.2 * green, 0.2 * green);
  paint("Form1", "yusen_panel_2", rgb(220, 220, 255));
  // ComboBox4 and B_shokyo are painted by main_window_tool_panels and batch_panels, so this group
  // has to stay behind both.
  paint("Form1", "yusen_panel", colour_of("Form1", "ComboBox4"));
  by_state("Form1", "batch_inf", item_times(14, 0.2), clWhite, colour_of("Form1", "B_shokyo"), clBlack);
}

}  // namespace

// The theme index is read once and passed on, so the groups that need it use the same one. The
// order of the calls is part of the result, because groups read back colours that earlier groups
// painted; a group moved forward would copy colours left from the repaint before.
void paint_control_table() {
  const int t = combo_theme();
  script_window_and_dialogs();
  main_window_tool_panels(t);
  batch_panels();
  lists_and_other_windows();
  build_buttons();
  dialog_samples_and_results(t);
  last_panels();
}

}  // namespace rv::window_colours
