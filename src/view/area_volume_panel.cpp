/*
 * Measures the area of one face number, or the volume and weight of the elements, and switches the
 * panel between the layouts for the two. The mode is held nowhere but in the text of
 * taiseki_panel, which mode() reads afresh on each call. The calculate button measures, writes the
 * result texts and then tints the fields. A change of mode, face, scale or specific weight runs
 * arrange_and_clear, which puts the results back to "0" and the fields to white.
 */
#include "view/area_volume_panel.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "interpreter/expression.h"
#include "mesh/element_measures.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "platform/letter_case.h"

namespace rv::TForm1 {

namespace {

using platform::rgb;

enum class Mode { None, Area, Volume };

// The text is folded but the word is not, so the word must be given in lower case.
bool begins_folded(const std::string& text, const char* word) { return platform::utf8_lower(text).starts_with(word); }

Mode mode() {
  const std::string& t = taiseki_panel.Text;
  if (t == "体積" || begins_folded(t, "vol")) return Mode::Volume;
  if (t == "面積" || begins_folded(t, "sur")) return Mode::Area;
  return Mode::None;
}

bool mode_text_red() { return taiseki_panel.Font.Color == platform::clRed; }

// The field holds an expression, so its text goes through the evaluator, as cp932 bytes and not as
// UTF-8.
double value_of(const platform::Widget& field) {
  return TForm2::Buf_To_Float(0, platform::utf8_to_cp932(field.Text));
}

// The 10-character text with two exponent digits of the result fields.
std::string result_text(double v) { return henkan_xxx_keta_e2(v, 10, 2); }

platform::Widget* const kFields[] = {&Edit_sunpouhi, &edit_Hijyuu, &men_panel, &taiseki_panel, &taiseki_hyouji,
                                     &Omosa_hyouji};

void arrange_volume() {
  taiseki_label_1.Caption = ui_english ? "Scale  Density" : "寸法倍率    比重";
  if (ui_english) {
    omosa_panel.Caption = "Weight";
    keisan_voL.Caption = "cal.";
  }
  omosa_panel.Show();
  edit_Hijyuu.Show();
  men_panel.Hide();
  taiseki_2.Height = omosa_panel.Top + omosa_panel.Height;
}

void arrange_area() {
  taiseki_label_1.Caption = ui_english ? "Scale Surface Num." : "寸法倍率  面番号";
  if (ui_english) keisan_voL.Caption = "cal.";
  omosa_panel.Hide();
  edit_Hijyuu.Hide();
  men_panel.Left = edit_Hijyuu.Left;
  men_panel.Top = edit_Hijyuu.Top;
  men_panel.Show();
  taiseki_2.Height = taiseki_hyouji.Top + taiseki_hyouji.Height;
  // Depends on the move of men_panel above: if that list now ends at 150 and the result field
  // starts at 10, the width becomes 140.
  taiseki_hyouji.Width = men_panel.Left + men_panel.Width - taiseki_hyouji.Left;
}

// Just above the higher of the view-control panel and (when shown) the axis panel.
void place_above_controls() {
  // Top grows downwards, so the smaller Top belongs to the higher panel.
  int top = KI_panel_1.Top;
  if (j_panel.Visible) top = std::min(top, j_panel.Top);
  taiseki_1.Top = top - taiseki_1.Height;
}

// The panel arranged for the current mode and cleared; the specific weight goes back to 1
// unless the user has just typed it.
void arrange_and_clear(bool keep_density) {
  const int height_before = taiseki_1.Height;
  taiseki_2.Top = 2;
  if (mode() == Mode::Volume) arrange_volume();
  else if (mode() == Mode::Area) arrange_area();
  keisan_voL.Color = taiseki_2.Color;
  omosa_panel.Color = taiseki_2.Color;
  for (platform::Widget* w : kFields) w->Color = platform::clWhite;
  // Leaves the margin of 2 below the inner panel as well as above it: an inner height of 60 gives
  // 64. The arranging calls must have set the inner height by now.
  taiseki_1.Height = taiseki_2.Height + 2 * taiseki_2.Top;
  Omosa_hyouji.Visible = omosa_panel.Visible;
  keisan_voL.BevelOuter = platform::Bevel::Raised;
  keisan_voL.Font.Color = platform::clBlack;
  taiseki_hyouji.Text = "0";
  Omosa_hyouji.Text = "0";
  if (!keep_density) edit_Hijyuu.Text = "1";
  // Red text marks a change of mode. A click on men_panel also comes through here, but with black
  // text, so the face just picked is not put back to the first entry.
  if (mode_text_red()) {
    men_panel.ItemIndex = 0;
    men_panel.Text = men_panel.Items.empty() ? "1" : men_panel.Items[0];
    if (taiseki_1.Height != height_before) place_above_controls();
  }
}

}  // namespace

void taiseki_on(bool onn) {
  if (!onn) {
    arrange_and_clear(false);
    return;
  }
  keisan_voL.BevelOuter = platform::Bevel::Lowered;
  keisan_voL.Color = platform::clBlack;
  const platform::TColor c = mode() == Mode::Volume ? rgb(205, 255, 205) : rgb(255, 205, 255);
  for (platform::Widget* w : kFields) w->Color = c;
  omosa_panel.Color = c;
  keisan_voL.Font.Color = c;
}

void keisan_voLClick() {
  const double s = value_of(Edit_sunpouhi);
  if (s < 0) {
    platform::message_box("入力（寸法倍率）が不適切です");
    return;
  }
  // Matters for the weight alone; the area branch takes its face from the list index instead.
  const double d = edit_Hijyuu.Visible ? value_of(edit_Hijyuu) : value_of(men_panel);
  if (mode() == Mode::Area) {
    // Index 0 is face 1. With nothing selected (index -1) f is 0 and the click ends with the panel
    // unchanged.
    const int f = men_panel.ItemIndex + 1;
    if (f < 1 || f > 6) return;
    const double area = TForm3::solid_shell_menseki_all(0, 1, f, s);
    if (area < 0) return;
    taiseki_hyouji.Text = result_text(area);
    taiseki_on(true);
  } else if (mode() == Mode::Volume) {
    const double volume = TForm3::solid_taiseki_all(0, 1, s);
    // A negative measure ends the click and leaves the earlier texts standing.
    if (volume < 0) return;
    taiseki_hyouji.Text = result_text(volume);
    // A volume of 250 with a specific weight of 7.8 gives a weight of 1950.
    Omosa_hyouji.Text = result_text(volume * d);
    taiseki_on(true);
  }
}

// The font is red just for the length of the call, as a signal that arrange_and_clear reads
// through mode_text_red.
void taiseki_panelClick() {
  taiseki_panel.Font.Color = platform::clRed;
  taiseki_on(false);
  taiseki_panel.Font.Color = platform::clBlack;
}

void men_panelClick() {
  taiseki_on(false);
  taiseki_panel.Font.Color = platform::clBlack;
}

// The words must stay in step with mode(): the Japanese ones are compared whole, the English ones
// by their first three letters.
void taiseki_modes_set() {
  taiseki_panel.Items = {ui_english ? "Surface" : "面積"};
  if (face_p.Visible) taiseki_panel.Items.push_back(ui_english ? "Volume" : "体積");
  taiseki_panel.ItemIndex = 0;
  taiseki_panel.Text = taiseki_panel.Items[0];
}

void wire_area_volume_panel() {
  keisan_voL.OnClick = [](platform::Widget&) { keisan_voLClick(); };
  taiseki_panel.OnClick = [](platform::Widget&) { taiseki_panelClick(); };
  men_panel.OnClick = [](platform::Widget&) { men_panelClick(); };
  // A typed scale or specific weight clears the shown result; the typed text stays (the reset
  // of the specific weight to 1 is for a change of mode, else no weight but 1 could be typed).
  Edit_sunpouhi.OnChange = [](platform::Widget&) { arrange_and_clear(true); };
  edit_Hijyuu.OnChange = [](platform::Widget&) { arrange_and_clear(true); };
}

}  // namespace rv::TForm1
