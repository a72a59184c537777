// What the post panel's buttons and boxes do: the contour drawing, the deformed view, the
// rank of the marked extreme value, the step button, and the panel's creation, showing and
// closing.
#include "results/openfoam_values.h"

#include <cmath>
#include <string>
#include <vector>

#include "decks/solver_code.h"
#include "interpreter/waits.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "results/contour_bands.h"
#include "results/contour_labels.h"
#include "results/contour_range.h"
#include "results/contour_settings.h"
#include "results/display_values.h"
#include "results/fixed_fields.h"
#include "results/post_panel.h"
#include "results/result_state.h"
#include "results/result_steps.h"
#include "selection/selection_list_window.h"
#include "selection/selection_model.h"
#include "selection/strip_region.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "view/drawing.h"
#include "view/face_list.h"
#include "view/main_window.h"
#include "view/projection.h"
#include "view/view_window.h"
#include "view/view_state.h"

namespace rv::TForm11 {

namespace {

// Accepts both interface languages; an English text matches in any case of letters.
bool node_mode() { return Node_Elem.Text == "節点" || platform::ascii_lower(Node_Elem.Text) == "node"; }

bool local_axis_item(const std::string& item) {
  return item.find("局所") != std::string::npos || platform::ascii_lower(item).find("local") != std::string::npos;
}

// Matches "Velocity-vector" as well as the vector entry of elf_list. The draw button and
// redraw_result_picture share this test, so a repaint produces the same kind of picture.
bool vector_item(const std::string& item) {
  return platform::ascii_lower(item).find("vect") != std::string::npos || item.find("ベクトル") != std::string::npos;
}

// A refused item: the draw button's frame flashes dark red for half a second.
void flash_refusal() {
  const platform::TColor before = Bpanel1.Color;
  Bpanel1.Color = platform::rgb(100, 0, 0);
  TForm4::WaitTime_2(-0.5);
  Bpanel1.Color = before;
}

void b_buttonClick() {
  // Read once, so that saving and restoring the flags go together even if the window opens or
  // closes during the drawing. Column 4 of node_flag holds the copy of column 1 meanwhile.
  const bool listing = TForm6::Form.Visible;
  if (listing)
    for (std::int32_t i = 1; i <= node_count; ++i) node_flag.at(i, 4) = node_flag.at(i, 1);
  // Stresses in local axes are refused for node values; the test comes before iter_ok, so the
  // flash appears without the step message.
  if (node_mode() && local_axis_item(post_koumoku_combo.Text)) {
    flash_refusal();
    return;
  }
  if (!iter_ok()) return;
  post_koumoku_combo.Color = platform::clWhite;
  // A vector item draws the velocity arrows; every other item the contour picture.
  if (vector_item(post_koumoku_combo.Text)) draw_velocity_vect();
  else Bunpu_button();
  if (listing)
    for (std::int32_t i = 1; i <= node_count; ++i) node_flag.at(i, 1) = node_flag.at(i, 4);
}

// Refuses kind 25 and a step that is still pending. The two view marks are set on both sides of
// Henkei, so they hold for its own drawing and, whatever that leaves in them, for the next one.
void Panel1Click() {
  if (std::lround(res_kind) == 25 || !iter_ok()) return;
  res_contour_shown = false;
  view_resort = true;
  view_shaded_drawn = 0;
  Henkei(true);
  view_resort = true;
  view_shaded_drawn = 0;
}

void Panel2Click() {
  // Unlike iter_ok, this refuses a pending step without a message and without touching the
  // colours.
  if (BPanel4.Visible && Panel5.BevelOuter == platform::Bevel::Raised) return;
  res_contour_shown = false;
  view_resort = true;
  view_shaded_drawn = 0;
  Henkei(false);
  view_resort = true;
  view_shaded_drawn = 0;
}

// Changes the number and its box only; the new magnification becomes visible at the next drawing.
void set_magnification(double m) {
  res_deform_scale = m;
  heni_e.Text = general_real_text(m);
}

bool rank_arrows_usable() {
  // The same greys as kGreyFont and kGreyBox in the panel's own code, which Iterb_on puts on the
  // rank box while a step is pending.
  const platform::TColor grey_font = platform::rgb(155, 155, 155), grey_box = platform::rgb(220, 220, 220);
  return Edit4.Font.Color != grey_font && Edit4.Color != grey_box;
}

// The rank arrows: erase the mark, step the rank within the ranking, mark the new rank.
void step_rank(int delta) {
  if (!rank_arrows_usable()) return;
  // Comes before the rank changes below, while res_rank_shown still has the value of the mark on
  // the screen.
  TForm1::Draw_max_min_white_m();
  double typed = 0;
  if (parse_box_number(Edit4.Text, typed) && typed == std::trunc(typed)) res_rank_shown = static_cast<int>(typed);
  const int k = res_rank_shown + delta;
  // Ranks run from -sel_node_count to sel_node_count, and each arrow checks the end it moves
  // towards: with 5 nodes, up from 5 stays at 5 and down from -5 stays at -5.
  res_rank_shown = delta > 0 ? std::min(k, sel_node_count) : std::max(k, -sel_node_count);
  Edit4.Text = std::to_string(res_rank_shown);
  TForm1::Draw_max_min_m(false);
}

void item_changed() {
  // While ui_busy is set, a change of the text is not treated as the user's choice.
  if (ui_busy) return;
  TForm6::post_koumoku_combo.Text = post_koumoku_combo.Text;
  TForm6::pk.Caption = post_koumoku_combo.Text;
  TForm6::Panel20.Caption = post_koumoku_combo.Text;
  n_atai_set(11);
  men_del();
  // The values now belong to another item than the picture, so the draw button goes up and
  // result_picture_current turns false.
  bunpu_on(false);
}

// The boxes and labels that turn grey while a step is read from the file.
std::vector<platform::Widget*> step_loading_widgets() {
  return {&Edit1, &Edit2, &Edit3, &Edit4, &heni_e, &Panel5, &Label1, &Label2, &Label3, &Label4, &Label5,
          &Label9, &Label10, &Label11, &Label12, &post_koumoku_combo};
}

void Panel5Click() {
  std::int32_t j = 0;
  // True only if data_iter starts with 0, the box holds an integer and that step differs from
  // iter_before. It is worked out before apply_chosen_step, and the colours are put back below by
  // the same answer.
  const bool reads = data_iter.front() == 0 && results::parse_int(Iter.Text, j) && j != iter_before;
  if (reads) {
    for (platform::Widget* w : step_loading_widgets()) w->Font.Color = platform::rgb(155, 155, 155);
    TForm4::WaitTime(-0.1);
    // Lets the window paint the grey texts before the read keeps the program busy.
    platform::ProcessMessages();
  }
  apply_chosen_step();
  // Must precede Henkei: as long as Panel5's font is grey, Henkei_nb takes its waiting branch and
  // leaves the view buttons without their normal look.
  Iterb_on(true);
  Henkei(false);
  // Iterb_on does not recolour the three range boxes or the item box, so their grey would
  // otherwise remain.
  if (reads)
    for (platform::Widget* w : {static_cast<platform::Widget*>(&Edit1), static_cast<platform::Widget*>(&Edit2),
                                static_cast<platform::Widget*>(&Edit3), static_cast<platform::Widget*>(&heni_e),
                                static_cast<platform::Widget*>(&post_koumoku_combo)})
      w->Font.Color = platform::clBlack;
}

// Shown: the magnification and rank boxes are taken up and the result's parameter menu
// entry is offered; without the step panel the window ends at its last panel shown.
void FormShow() {
  // On showing, the magnification goes from the variable to the box, while the rank goes from the
  // box to the variable.
  heni_e.Text = general_real_text(res_deform_scale);
  double rank = 0;
  if (parse_box_number(Edit4.Text, rank) && rank == std::trunc(rank)) res_rank_shown = static_cast<int>(rank);
  TForm1::p_param.Enabled = true;
  TForm1::p_param.Checked = true;
  // Ends 2 pixels after the last panel: 394 + 150 + 2 = 546 with the deformed-shape panel, 328 +
  // 62 + 2 = 392 without it.
  if (!BPanel4.Visible) Form.Width = Bpanel2.Visible ? Bpanel2.Left + Bpanel2.Width + 2 : Bpanel3.Left + Bpanel3.Width + 2;
}

void FormClose() {
  TForm1::jiku_h.Enabled = true;
  TForm1::smooz.Hide();
  TForm1::p_param.Enabled = false;
  TForm1::p_param.Checked = false;
}

void FormCreate() {
  // Closed only by the program.
  Form.EnableCloseItem(false);
  // The widget definitions already carry the Japanese texts, so only the English interface has
  // something to replace.
  if (!ui_english) return;
  Label4.Caption = "Num";
  Label1.Caption = "Min";
  Label3.Caption = "Step";
  b_button.Caption = "Conter";
  Label8.Caption = "Colored";
  Label7.Caption = "Lines at Black";
  Label8.Left = Label7.Left = 20 + CheckBox1.Left;
  post_koumoku_combo.Text = "Items";
  ura_omo_combo.Text = "middle";
  ura_omo_combo.Items = {"Top", "Buttom", "Middle"};
  // Differs from "node", so the English panel starts with element values, whereas the Japanese one
  // starts with node values.
  Node_Elem.Text = "Elem.";
  Label9.Caption = "M";
  Label10.Caption = "A";
  Label11.Caption = "X";
  Label12.Caption = "";
  Panel1.Caption = "Displace";
  Panel2.Caption = "Original";
  Label2.Caption = " Dis. Scale";
}

}  // namespace

void wire_post_panel() {
  Form.OnCreate = FormCreate;
  Form.OnShow = FormShow;
  Form.OnClose = FormClose;
  b_button.OnClick = [](platform::Widget&) { b_buttonClick(); };
  post_koumoku_combo.OnChange = [](platform::Widget&) { item_changed(); };
  // Another layer means other values, so they are computed at once; the picture itself waits for
  // the draw button.
  ura_omo_combo.OnChange = [](platform::Widget&) {
    n_atai_set(11);
    bunpu_on(false);
  };
  Node_Elem.OnChange = [](platform::Widget&) { bunpu_on(false); };
  Panel1.OnClick = [](platform::Widget&) { Panel1Click(); };
  Panel2.OnClick = [](platform::Widget&) { Panel2Click(); };
  h_up.OnClick = [](platform::Widget&) { set_magnification(round_half_even(res_deform_scale + 2)); };
  // Steps by 2 and stops at zero: 10 becomes 8, and 1 becomes 0 instead of -1.
  h_down.OnClick = [](platform::Widget&) { set_magnification(std::max(round_half_even(res_deform_scale - 2), 0.0)); };
  BitBtn1.OnClick = [](platform::Widget&) { step_rank(1); };
  BitBtn2.OnClick = [](platform::Widget&) { step_rank(-1); };
  Iter.OnClick = [](platform::Widget&) { Iterb_reset(); };
  Panel5.OnClick = [](platform::Widget&) { Panel5Click(); };
  BitBtn7.OnClick = [](platform::Widget&) { BitBtn7Click(); };
  BitBtn10.OnClick = [](platform::Widget&) { BitBtn10Click(); };
  BitBtn8.OnClick = [](platform::Widget&) { BitBtn8Click(); };
  BitBtn11.OnClick = [](platform::Widget&) { BitBtn11Click(); };
  BitBtn9.OnClick = [](platform::Widget&) { BitBtn9Click(); };
  BitBtn12.OnClick = [](platform::Widget&) { BitBtn12Click(); };
  BitBtn16.OnClick = [](platform::Widget&) { BitBtn16Click(); };
  Form.OnMouseMove = [](platform::Widget&, platform::ShiftState, int, int) {
    // The panel sits directly below the view window; while that window is not on the screen
    // the panel stays where the user put it, not over the place the hidden window had.
    if (!TForm7::Form.Visible) return;
    Form.Left = TForm7::Form.Left;
    Form.Top = TForm7::Form.Top + TForm7::Form.Height;
  };
}

void Bunpu_button() {
  // The boxes are checked in turn and the first bad one names the message, before the values or
  // the view mode change.
  const char* refusal = nullptr;
  if (!TForm1::Intcheck_s(Edit1.Text)) refusal = "色数に、値を入力して下さい。";
  else if (!TForm2::Floatcheck(Edit2.Text)) refusal = "最小値に、値を入力して下さい。";
  else if (!TForm2::Floatcheck(Edit3.Text)) refusal = "増分値に、値を入力して下さい。";
  if (refusal) {
    platform::message_box(refusal);
    return;
  }
  if (post_koumoku_combo.Text == "表示項目") post_koumoku_combo.Text = "主応力１";
  // Puts the mode into the tens whatever it was: 3, -3 and 13 all become 13. draw_velocity_vect
  // takes the ten off again.
  view_mode = std::abs(view_mode) % 10 + 10;
  n_atai_set(11);
  define_color_step();
  // An empty region stops before the button goes down and res_contour_shown is set, so no picture
  // counts as current; the view mode and values have changed by then.
  if (sel_region_node_count <= 0) {
    platform::message_box("領域が選択されていません。");
    return;
  }
  Check_BScale();
  if (Form.Visible) bunpu_on(true);
  res_contour_shown = true;
  // The node positions are turned first, then the faces are built, then the bands are painted;
  // redraw_result_picture repeats these three calls in the same order.
  TForm1::Kaiten_no_Scale(view_rot_x, view_rot_y, view_rot_z);
  TForm1::men_make_mac(1);
  TForm1::Byouga_bunpu();
}

bool result_picture_current() {
  // All four must hold, so bunpu_on(false) or hiding the panel is enough to stop the picture from
  // being repainted.
  return res_contour_shown && Form.Visible && b_button.BevelOuter == platform::Bevel::Lowered && b_button.BevelWidth == 1;
}

void redraw_result_picture() {
  if (vector_item(post_koumoku_combo.Text)) {
    draw_velocity_vect();
    return;
  }
  // Skips n_atai_set and define_color_step, so edits in the range boxes do not show until the draw
  // button is pressed.
  TForm1::Kaiten_no_Scale(view_rot_x, view_rot_y, view_rot_z);
  TForm1::men_make_mac(1);
  TForm1::Byouga_bunpu();
}

void Henkei(bool hen) {
  // Goes first, because it settles res_deform_scale and res_deform_button_down before the view is
  // projected and drawn.
  Henkei_nb(hen);
  TForm1::Kaiten_no_Scale(view_rot_x, view_rot_y, view_rot_z);
  TForm1::byouga_byouga();
  TForm1::byouga_x();
}

}  // namespace rv::TForm11
