/*
 * Builds and drives the strip of fifteen buttons that run the PrePost_1 to PrePost_15 scripts
 * belonging to the script in slot 1. Which scripts exist is looked up on disk and kept in the
 * buttons themselves, a bevel width of 0 marking an absent one, and the painting functions start
 * from that lookup before they mark a single button. A click goes to PrePost_jikkou, which puts
 * the script in slot 6, runs it and then refreshes flags, colours, labels and caption. The four
 * show buttons share view_mode, which they set before drawing and which label_check reads
 * afterwards.
 */
#include "launchers/prepost_strip.h"

#include <algorithm>
#include <string>

#include "interpreter/run_entry.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_reset.h"
#include "interpreter/run_state.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "results/post_panel.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "script_window/script_window_frame.h"
#include "selection/selection_list_window.h"
#include "selection/selection_model.h"
#include "selection/strip_filters.h"
#include "selection/strip_region.h"
#include "shell/file_names.h"
#include "shell/model_tables.h"
#include "shell/solver_detection.h"
#include "shell/colour_set.h"
#include "launchers/launch_panel.h"
#include "selection/strip_palettes.h"
#include "shell/start_values.h"
#include "view/drawing.h"
#include "view/face_list.h"
#include "view/node_pictures.h"
#include "view/view_window.h"
#include "shell/control_lock.h"
#include "shell/ui_flags.h"
#include "interpreter/strip_item_values.h"
#include "view/colour_settings_window.h"
#include "view/main_window.h"
#include "view/view_state.h"

namespace rv::TForm18 {

using namespace platform;

// Stands before the widgets because they take it in their constructors, and objects in one file
// are built in the order they are defined. For the same reason the two panels precede their
// children.
platform::Form Form{"Form18", {.Caption = "定型処理パネル", .Visible = false, .Width = 640, .Height = 90}};
Panel Checkbox10{Form, "Checkbox10", {.Color = clRed, .Visible = false, .Left = 4, .Top = 86, .Width = 14, .Height = 12}};
Panel label10{Form, "label10", {.Visible = false, .Left = 4, .Top = 100, .Width = 14, .Height = 12}};
Panel Panel_B{Form, "Panel_B", {.BevelOuter = Bevel::Lowered, .Left = 1, .Top = 2, .Width = 271, .Height = 62}};
Panel spanel{Form, "spanel", {.BevelOuter = Bevel::Lowered, .BevelWidth = 2, .Left = 273, .Top = 2, .Width = 140, .Height = 62}};
Label Label1{Form, "Label1", {.Caption = "Script", .Left = 30, .Top = 4, .Width = 90, .Height = 14}, &spanel};
ComboBox ComboBox1{Form, "ComboBox1", {.Text = "スクリプト実行後", .Enabled = false, .Left = 4, .Top = 18, .Width = 110, .Height = 20,
                                       .Items = {"スクリプト実行後", "*"}}, &spanel};
Button nsel_b_1{Form, "nsel_b_1", {.Enabled = false, .Left = 2, .Top = 40, .Width = 28, .Height = 20}, &spanel};
Button nsel_r_1{Form, "nsel_r_1", {.Enabled = false, .Left = 30, .Top = 40, .Width = 28, .Height = 20}, &spanel};
Button esel_r_1{Form, "esel_r_1", {.Enabled = false, .Left = 58, .Top = 40, .Width = 28, .Height = 20}, &spanel};
Button esel_b_1{Form, "esel_b_1", {.Enabled = false, .Left = 86, .Top = 40, .Width = 28, .Height = 20}, &spanel};

namespace {

std::string two_digits(int j) { return (j < 10 ? "0" : "") + std::to_string(j); }

// Makes fifteen widgets from one design. Slot 0 stays empty so that the index is the entry number.
template <typename W>
std::array<std::unique_ptr<W>, 16> make_row(const char* prefix, bool two, WidgetState design, Widget* parent) {
  std::array<std::unique_ptr<W>, 16> row;
  for (int j = 1; j <= 15; ++j) {
    // The two-digit form gives names such as PA_IT07, the other Panel7. Only the latter row, the
    // buttons, receives a caption.
    const std::string name = prefix + (two ? two_digits(j) : std::to_string(j));
    WidgetState d = design;
    if (!two) d.Caption = "PrePost_" + std::to_string(j);
    // A first grid of five columns: entry 7 lands at Left 91, Top 20. place_grid replaces these
    // places later.
    d.Left = ((j - 1) % 5) * 90 + 1;
    d.Top = ((j - 1) / 5) * 20;
    row[static_cast<std::size_t>(j)] = std::make_unique<W>(Form, name, d, parent);
  }
  return row;
}

auto buttons = make_row<Panel>("Panel", false, {.Font = {.Size = 9}, .BevelWidth = 2, .Width = 90, .Height = 20},
                               &Panel_B);
auto items_a = make_row<ComboBox>("PA_IT", true, {.Visible = false, .Width = 40, .Height = 20}, &Panel_B);
auto items_b = make_row<ComboBox>("PB_IT", true, {.Visible = false, .Width = 40, .Height = 20}, &Panel_B);
auto texts_a = make_row<Edit>("PA_TX", true, {.Text = "-1", .Visible = false, .Width = 20, .Height = 20}, &Panel_B);
auto texts_b = make_row<Edit>("PB_TX", true, {.Text = "-1", .Visible = false, .Width = 20, .Height = 20}, &Panel_B);
auto texts_c = make_row<Edit>("PC_TX", true, {.Text = "-1", .Visible = false, .Width = 20, .Height = 20}, &Panel_B);

constexpr TColor kGreyFont = rgb(128, 128, 128);

// The colour of a live button: the routine swatch of the colour dialog, or that of button 2 in
// a second instance.
TColor routine_colour() { return ui_task_state >= 1 ? TForm3::P_tei.Color : TForm3::p_ve2.Color; }
TColor palette_colour() { return TForm4::RColor_P(TForm1::ComboBox4.ItemIndex); }

// A button's look: its bevel, the colour of its caption and its own colour.
void paint(Panel& b, Bevel bevel, TColor font, TColor colour) {
  b.BevelOuter = bevel;
  b.Font.Color = font;
  b.Color = colour;
}

// The zero bevel width is more than looks: absent() and form18color read it as the sign that the
// entry has no script.
void set_absent(Panel& b) {
  b.BevelWidth = 0;
  paint(b, Bevel::Raised, kGreyFont, TForm7::Form.Color);
}

// Takes a bevel width from the main window's button, which ends the absent mark as long as that
// width isn't 0.
void set_live(Panel& b) {
  b.BevelWidth = TForm1::Button1.BevelWidth;
  paint(b, Bevel::Raised, clBlack, routine_colour());
}

std::array<Widget*, 4> show_buttons() { return {&nsel_b_1, &nsel_r_1, &esel_r_1, &esel_b_1}; }

// Hands out the addresses of the controls. They stay good because the rows own their widgets
// through unique_ptr and are not refilled.
void register_items() {
  for (int j = 1; j <= 15; ++j)
    strip_button_items[static_cast<std::size_t>(j)] = {{&first_items(j), &second_items(j)},
                                                         {&text_box(j, 1), &text_box(j, 2), &text_box(j, 3)}};
}

}  // namespace

// The handlers capture j by value, since the loop variable is gone by the time a click arrives.
void wire_prepost_strip() {
  Form.OnCreate = FormCreate;
  for (int j = 1; j <= 15; ++j) {
    button(j).OnClick = [j](Widget&) { PrePost_jikkou(j); };
    // The repaint comes first and clears a lowered button; then the caption is rebuilt with the
    // newly chosen item.
    first_items(j).OnChange = [j](Widget&) {
      panel_init_temp();
      item_show_A(j);
    };
    second_items(j).OnChange = [j](Widget&) {
      panel_init_temp();
      item_show_B(j);
    };
    for (int k = 1; k <= 3; ++k) text_box(j, k).OnClick = [](Widget&) { panel_init_temp(); };
  }
  Checkbox10.OnClick = [](Widget&) { TForm4::E_Check(10); };
  label10.OnClick = [](Widget&) {
    // The label stands in for the check box only while the box is shown, that is, after
    // label_check found part of the elements displayed.
    if (Checkbox10.Visible) TForm4::E_Check(10);
  };
  // Modes 1 and 2 draw nodes, 11 and 12 elements. The mode is set before the drawing, and
  // label_check comes last because it tests the mode's final digit.
  nsel_b_1.OnClick = [](Widget&) { view_mode = 1; node_draw(); label_check(); };
  nsel_r_1.OnClick = [](Widget&) { view_mode = 2; node_draw(); label_check(); };
  esel_b_1.OnClick = [](Widget&) { view_mode = 11; Elem_draw(); label_check(); };
  esel_r_1.OnClick = [](Widget&) { view_mode = 12; Elem_draw(); label_check(); };
  register_items();
}

bool button_name_set = false;
int post_form_typ = 0;

namespace {

// Defined after the two variables, so they already hold their starting values when it is built;
// reset_strip_state goes back to those.
const StartValues kStripStateStart(button_name_set, post_form_typ);

}  // namespace

void reset_strip_state() { kStripStateStart.restore(); }

// The clamp turns an out-of-range number into entry 1 or 15, so the empty slot 0 is never
// dereferenced. Callers that must reject such numbers test them beforehand.
Panel& button(int j) { return *buttons.at(static_cast<std::size_t>(std::clamp(j, 1, 15))); }
ComboBox& first_items(int j) { return *items_a.at(static_cast<std::size_t>(std::clamp(j, 1, 15))); }
ComboBox& second_items(int j) { return *items_b.at(static_cast<std::size_t>(std::clamp(j, 1, 15))); }
// Any k other than 1 or 2 gives the third box.
Edit& text_box(int j, int k) {
  const auto jj = static_cast<std::size_t>(std::clamp(j, 1, 15));
  return k == 1 ? *texts_a[jj] : k == 2 ? *texts_b[jj] : *texts_c[jj];
}

bool absent(int j) { return button(j).BevelWidth == 0; }

// Looks up the scripts beside the given one and repaints every button as live or absent, returning
// whether one was found. A path shorter than four characters returns false with nothing touched.
bool panel_init_temp_buf(const std::string& script) {
  if (script.size() < 4) return false;
  for (int j = 1; j <= 15; ++j) set_absent(button(j));
  bool any = false;
  for (int k = 15; k >= 1; --k) {
    if (!platform::file_exists(TForm4::Define_Post_Name_k(script, k))) continue;
    set_live(button(k));
    any = true;
  }
  auto& slots = TForm2::List_file.Items;
  // The list counts from 0, so its element 5 belongs to slot 6; it is grown first because it may
  // still be shorter. A name already standing there is kept.
  if (slots.size() < 6) slots.resize(6);
  if (slots[5].empty() && any) {
    scr_slot_path[6] = TForm4::Define_Post_Name_k(script, 1);
    slots[5] = "PrePost_1";
  }
  for (int j = 1; j <= 15; ++j) button(j).BevelOuter = Bevel::Raised;
  for (Widget* w : show_buttons()) w->Enabled = false;
  return any;
}

// With no file behind slot 1 the buttons keep their present look.
void panel_init_temp() {
  if (platform::file_exists(scr_slot_path[1])) panel_init_temp_buf(scr_slot_path[1]);
}

// Finds the entry number from the end of a path, ignoring case, and gives 0 when no name fits.
int define_k(const std::string& path) {
  const auto ends_before_ext = [&path](const std::string& name) {
    // The last four characters are skipped as the extension without being checked.
    // "PrePost_12.kva" has 14, so the ten before the extension are compared with "prepost_12".
    if (path.size() < name.size() + 4) return false;
    return platform::ascii_lower(path.substr(path.size() - 4 - name.size(), name.size())) == name;
  };
  for (int n = 15; n >= 10; --n)
    if (ends_before_ext("prepost_" + std::to_string(n))) return n;
  for (int n = 9; n >= 1; --n)
    if (ends_before_ext("prepost_" + std::to_string(n))) return n;
  return 0;
}

// Marks button j as the current one. The general repaint must run first, as it raises every button
// and would wipe the mark; a j outside 1 to 15 gets just that repaint.
void panel_set(int j) {
  panel_init_temp();
  if (j >= 1 && j <= 15) paint(button(j), Bevel::Lowered, clWhite, palette_colour());
}

// Greys the caption but leaves the bevel width alone, so a cancelled entry still counts as
// present.
void panel_cansel_k(int j) {
  panel_init_temp();
  if (j >= 1 && j <= 15) paint(button(j), Bevel::Raised, kGreyFont, routine_colour());
}

void prepost_edit1_set(const std::string& path) {
  const int n = define_k(path);
  // A path that isn't one of the strip's scripts only clears the marks; the panel's label keeps
  // its last name.
  if (n == 0) {
    panel_init_temp();
    return;
  }
  panel_set(n);
  Label1.Caption = "PrePost_" + std::to_string(n);
  spanel.Font.Color = clBlack;
}

// Rebuilds the window caption from the entry's name and the values its visible controls show. A
// hidden control yields an empty text and so drops out.
void item_show_A(int j) {
  if (j < 1 || j > 15) return;
  // What a control shows: a choice its chosen item, a text box its text.
  const auto shown = [](const Widget& w) {
    if (!w.Visible) return std::string();
    // With no item chosen, or an index past the list, the typed text is used instead.
    if (w.kind() == platform::WidgetKind::ComboBox && w.ItemIndex >= 0 && w.ItemIndex < static_cast<int>(w.Items.size()))
      return w.Items[static_cast<std::size_t>(w.ItemIndex)];
    return w.Text;
  };
  const std::string A = shown(text_box(j, 1)), B = shown(text_box(j, 2)), C = shown(text_box(j, 3));
  const std::string X = shown(first_items(j)), Y = shown(second_items(j));
  std::string caption = captionx + " PrePost_" + std::to_string(j) + " " + button(j).Caption;
  // Boxes 1, 2 and 3 give "[1-2-3]", and the first two alone "[1-2]". The third box appears only
  // when the other two are filled as well.
  if (!A.empty() && !B.empty() && !C.empty()) caption += "   [" + A + "-" + B + "-" + C + "]";
  else if (!A.empty() && !B.empty()) caption += "   [" + A + "-" + B + "]";
  else if (!A.empty()) caption += "   [" + A + "]";
  else if (!B.empty()) caption += "   [" + B + "]";
  if (!X.empty() && !Y.empty()) caption += "  [" + X + "-" + Y + "]";
  else if (!X.empty()) caption += "  [" + X + "]";
  else if (!Y.empty()) caption += "  [" + Y + "]";
  Form.Caption = caption;
}

void item_show_B(int j) { item_show_A(j); }

// Recolours without looking for files again, relying on the bevel left by the last repaint. The
// lowered test comes last so that the marked button wins over the routine colour.
void form18color() {
  TColor base = Panel_B.Color;
  const std::string& main_caption = TForm1::Form.Caption;
  // In this state the base colour is replaced as well, so absent buttons blend into the new
  // background.
  if (main_caption.starts_with("Fin")) {
    base = TForm2::Close_color();
    spanel.Color = base;
    Form.Color = base;
  }
  for (int j = 1; j <= 15; ++j) {
    Panel& b = button(j);
    b.Color = b.BevelWidth != 0 ? routine_colour() : base;
    if (b.BevelOuter == Bevel::Lowered) b.Color = palette_colour();
  }
}

// The error stop is cleared whether the choice is switched on or off.
void button_ena(bool on) {
  ComboBox1.Enabled = on;
  scr_error_stop = 0;
}

// Copies column 2 of the node and element flags into column 1, the one label_check counts. Rows
// start at 1, and the loops stop at the table's end even if the count is larger.
void list_hyouji() {
  for (std::size_t n = 1; n < node_flag.rows() && static_cast<std::int32_t>(n) <= node_count; ++n)
    node_flag.at(n, 1) = node_flag.at(n, 2);
  for (std::size_t e = 1; e < elem_flag.rows() && static_cast<std::int32_t>(e) <= elem_count; ++e)
    elem_flag.at(e, 1) = elem_flag.at(e, 2);
  TForm4::jyouhou_list();
}

// Resets the selection order to a single entry for the current view and shows it as label "1".
void label_check() {
  TForm4::Label_junban_0();
  junbanx[0] = 1;
  junbanx[1] = 10;
  junbanx[2] = sel_mode;
  junbanx[3] = 1;
  junbanx[4] = 1;
  junbanx[5] = 1;
  junbanx[6] = -21;
  Checkbox10.Hide();
  label10.Show();
  label10.Color = TForm3::p_ve1.Color;
  label10.Caption = "1";
  // True for modes 1 and 11, not for 2 and 12.
  if (view_mode % 10 == 1) {
    TForm4::region_everything();
    int shown = 0;
    for (std::size_t e = 1; e < elem_flag.rows() && static_cast<std::int32_t>(e) <= elem_count; ++e)
      if (elem_flag.at(e, 1)) ++shown;
    // The box is offered only when some but not all elements are shown: of 10 elements, 1 to 9.
    if (view_mode == 11 && shown >= 1 && shown <= elem_count - 1) Checkbox10.Show();
  }
}

void node_draw() {
  junbanx[0] = 1;
  TForm4::setten_sel(4);
  TForm4::Pcolor_set(-1);
  TForm1::Byouga_nmaru();
  TForm4::jyouhou_list();
  TForm11::b_button.BevelOuter = Bevel::Raised;
}

void Elem_draw() {
  view_shade_mode = -1;
  view_shade_filter = -1;
  view_resort = true;
  TForm4::Pcolor_set(-1);
  TForm1::Button_shoukyo();
  TForm1::men_make_mac(2);
  TForm1::Byouga_e(true);
  TForm1::Button_Draw();
  TForm11::b_button.BevelOuter = Bevel::Raised;
}

void clear_first_items() {
  for (int j = 1; j <= 15; ++j) first_items(j).Items.clear();
}

// Full reset of the strip: items hidden and captions back to their plain names, then the lookup of
// existing scripts. Header lines are read after this, otherwise their captions would be
// overwritten.
void panel_init_comp() {
  spanel.Enabled = true;
  spanel.BevelOuter = Bevel::Raised;
  spanel.BevelWidth = 2;
  Form.Caption = captionx;
  for (int j = 1; j <= 15; ++j) {
    first_items(j).Hide();
    second_items(j).Hide();
    for (int k = 1; k <= 3; ++k) text_box(j, k).Hide();
    button(j).Caption = "PrePost_" + std::to_string(j);
  }
  if (ui_english) {
    spanel.Caption.clear();
    Label1.Caption.clear();
  }
  panel_init_temp();
}

void FormCreate() {
  Form.EnableCloseItem(false);
  Panel_B.Left = 1;
  // The last window made: the main window gets its first place and size for the screen.
  const platform::ScreenSize screen = platform::screen_size();
  TForm1::Form.Left = 100;
  TForm1::Form.Width = std::min(screen.Width - 100, 1000);
  TForm1::Form.Height = std::min(screen.Height - 300, 700);
  // Screens up to 1099 wide get cells of 85, 1100 to 1299 get 90, and wider ones 95.
  const int cell = screen.Width <= 1099 ? 85 : screen.Width > 1299 ? 95 : 90;
  ui_strip_size[2] = cell;
  // place_script_panel reads this text as its width: 136, 140 and 144 make show buttons of 27, 28
  // and 29 pixels.
  TForm1::Edit42.Text = cell == 85 ? "136" : cell == 95 ? "144" : "140";
  panel_init_comp();
  if (ui_english) ComboBox1.Text = "Script";
  pc64();
}

// Runs script j of the strip through slot 6, then brings the windows up to date. Nothing starts
// while another run is busy or Teisi is shown, nor when slot 1 or script j has no file.
void PrePost_jikkou(int j) {
  if (ui_busy || TForm1::Teisi.Visible) return;
  ui_stop = 0;
  scr_error_stop = 0;
  TForm1::Edit11.Hide();
  // Remembered before the run so that the three buttons can be put back to the same visibility
  // afterwards.
  const bool values_shown = TForm1::Button8.Visible;
  if (!platform::file_exists(scr_slot_path[1])) return;
  const std::string P = TForm4::Define_Post_Name_k(scr_slot_path[1], j);
  if (!platform::file_exists(P)) return;
  TForm2::Trace_Shokica_prepost();
  TForm6::Form6_reset();
  TForm4::region_everything();
  sel_mode = 0;
  scr_msg_count = -1;
  scr_msg_calls = 0;
  // Slot and path are set before Renzoku_c and Macro_jikkou_0 so that both find the new script in
  // place.
  scr_slot_path[6] = P;
  path_script = P;
  if (P.size() >= 3) TForm2::macro6.Checked = true;
  TForm2::Renzoku_c(6);
  TForm2::macro6.Checked = true;
  for (Widget* w : show_buttons()) w->Enabled = false;
  TForm2::Macro_jikkou_0();
  button_ena(true);
  // Comes before label_check, which counts the elements by the column filled here.
  list_hyouji();
  if (!TForm1::Panel26.Visible && TForm1::para_combo.Left > 10) TForm1::Panel26.Show();
  const auto item_colour = [](int k) {
    // Each colour takes three consecutive entries and entry 0 is unused: colour 5 reads 13 to 15
    // and colour 7 reads 19 to 21.
    const auto c = [k](int n) { return ui_color_rgb[static_cast<std::size_t>(3 * (k - 1) + n)]; };
    return TForm1::RColor(c(1), c(2), c(3));
  };
  TForm2::tan_rp.Color = item_colour(5);
  TForm2::ren_RP.Color = item_colour(5);
  TForm2::tan_r6.Color = item_colour(7);
  spanel.Enabled = true;
  label_check();
  if (set_count >= 1) TForm1::NodeElem_setp.Visible = TForm1::Combo_NE.Enabled;
  TForm1::Button8.Visible = values_shown;
  TForm1::Button4.Visible = values_shown;
  TForm1::Button1.Visible = values_shown;
  // Done last, so the caption shows the button text and item values as the run left them.
  item_show_A(j);
}

}  // namespace rv::TForm18
