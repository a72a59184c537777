/*
 * Turns the choices of the colouring controls into view_mode, view_shade_mode and
 * view_shade_filter, rebuilds the matching face list and redraws. The attribute box is parsed into
 * a code, and the tens of view_mode then record the kind of picture while its last digit carries
 * the earlier choice along. A face list must be rebuilt after the mode is set and before drawing,
 * because the painter works from the list it finds. The bevels of the draw buttons act as state as
 * well as decoration, since other functions here read them.
 */
#include "view/element_colouring.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "import/face_numbering.h"
#include "import/face_set_display.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "results/post_panel.h"
#include "selection/edge_list.h"
#include "selection/selection_model.h"
#include "shell/colour_set.h"
#include "shell/settings_controls.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "shell/window_colours.h"
#include "view/axes.h"
#include "view/drawing.h"
#include "view/face_list.h"
#include "view/face_painting.h"
#include "view/main_window.h"
#include "view/node_pictures.h"
#include "view/projection.h"
#include "view/set_draw_buttons.h"
#include "view/view_state.h"

namespace rv::TForm1 {

namespace {

using platform::Bevel;

// Texts are compared as CP932 bytes, so lengths and substrings in this code count bytes, not
// characters.
std::string box_text() { return platform::utf8_to_cp932(e_zokusei_mat.Text); }

bool starts(const std::string& s, const std::string& utf8_word) {
  const std::string w = platform::utf8_to_cp932(utf8_word);
  return s.compare(0, w.size(), w) == 0;
}

bool ends(const std::string& s, const std::string& utf8_word) {
  const std::string w = platform::utf8_to_cp932(utf8_word);
  return s.size() >= w.size() && s.compare(s.size() - w.size(), w.size(), w) == 0;
}

// The strip shows the extracted surface faces (its column 27 to 29).
bool surface_mode() { return std::abs(sel_strip_column - 28) <= 1.01; }

// Indexed by face number; entry 0 is null, so loops start at 1.
platform::Panel* const kFaceButtons[7] = {nullptr, &me1, &me2, &me3, &me4, &me5, &me6};

void raised(platform::WidgetState& w, platform::TColor text, platform::TColor colour) {
  w.BevelOuter = Bevel::Raised;
  w.Font.Color = text;
  w.Color = colour;
}

// The other button rows go back to their raised looks.
void reset_set_buttons() { reset_set_draw_buttons(); }

}  // namespace

// Besides returning the code, this stores codes 1 to 3 in view_elem_attr and may recompute the
// value range, so calling it is not a pure query.
int define_kpr() {
  const std::string t = box_text();
  int code = 0;
  if (!ui_english) {
    if (starts(t, "材料番号")) code = 2;
    if (starts(t, "要素属性")) code = 1;
    if (starts(t, "要素タイ")) code = 3;
    // Later tests overwrite earlier ones: a text that ends like this but starts with one of the
    // three words below gets that word's code.
    if (ends(t, "共有")) code = 10;
    if (starts(t, "材料")) code = 2;
    if (starts(t, "属性")) code = 1;
    if (starts(t, "タイ")) code = 3;
  }
  // The English words are tested in both languages: "Material" is cut to "mat" and gives 2.
  const std::string first3 = platform::ascii_lower(t.substr(0, 3));
  if (first3 == "mat") code = 2;
  if (first3 == "rea") code = 1;
  if (first3 == "typ") code = 3;
  if (first3 == "con") code = 10;
  // Tested just when nothing matched, because the attribute names can start with the same
  // character. A final 2 selects the extracted faces: "Surface 2" gives 12, "Surface" gives 11.
  if (code == 0 && (starts(t, "要") || starts(t, "輪") || starts(t, "メ") || starts(t, "境") ||
                    platform::ascii_lower(t.substr(0, 2)) == "su"))
    code = !t.empty() && t.back() == '2' ? 12 : 11;
  if (code >= 1 && code <= 3) {
    view_elem_attr = code;
    // The range is recomputed when the code differs from the one held in edge_list[0].
    if (code != edge_list[0].a) define_max_min_e(code);
  }
  if (code == 10) define_max_min_e(10);
  // The fallback to 1 comes after the storing above, so unrecognised text leaves view_elem_attr as
  // it was.
  return code == 0 ? 1 : code;
}

void i_Panel_3Click() { ipanel_push(); }

void ipanel_push() {
  if (ui_busy) return;
  apply_attribute_box();
}

void apply_attribute_box() {
  // Extracted surface faces can be coloured by property, material or type, but not by node sharing
  // or mesh boundaries.
  if (face_p.Visible && surface_mode() && define_kpr() > 3) {
    platform::message_box(ui_english ? "Cannot be use at Surface seletct mode" : "要素の表面抽出状態では利用できません");
    return;
  }
  // Two bytes or fewer, such as a single kanji, are too short to name an attribute, so nothing is
  // redrawn.
  if (platform::utf8_to_cp932(e_zokusei_mat.Text).size() <= 2) return;
  Jiku_shokika_0();
  Kaiten_no_Scale(view_rot_x, view_rot_y, view_rot_z);
  view_shade_mode = -1;
  color_button_bevel(-1);
  view_shade_filter = 0;
  nyuryoku_but.BevelOuter = Bevel::Raised;
  const int code = define_kpr();
  edge_list[0].a = code;
  TForm11::b_button.BevelWidth = 2;
  const int m = std::abs(view_mode);
  if (code >= 1 && code <= 3) {
    // The last digit is kept and the mode becomes negative: 12 and 2 both give -12. Surface faces
    // use the positive form, 12.
    view_mode = -(m % 10) - 10;
    define_max_min_e(code);
    if (surface_mode()) {
      view_mode = std::abs(view_mode) % 10 + 10;
      Men_make_px3();
    } else {
      men_make_mac(1);
    }
    Byouga_e(true);
  } else if (code == 10) {
    define_max_min_e(10);
    if (m < 10) {
      // Modes 1 and 2 become 6 and 7, the node pictures by sharing count; 6 and 7 map to
      // themselves, so repeated use is stable.
      view_mode = m % 5 + 5;
      sel_node_label_min = 1;
      sel_node_label_max = edge_list[0].c;
      Byouga_nmaru_t(true);
    } else {
      view_mode = m % 5 + 50;
      men_make_mac(1);
      Byouga_e(true);
    }
  } else {
    // Mode 12 becomes 72 for extracted faces and 62 otherwise.
    view_mode = m % 5 + (code == 12 ? 70 : 60);
    define_max_min_e(view_elem_attr);
    // The boundary picture still colours by the last plain attribute, so its code replaces the
    // boundary code stored above.
    edge_list[0].a = view_elem_attr;
    if (code == 12) Men_make_px3();
    else men_make_mac(1);
    Byouga_e(true);
  }
  // The button is lowered before the panel is coloured, because elf_panel_color_set does nothing
  // while it is raised.
  Pro_button_low(true);
  elf_panel_color_set();
  reset_set_buttons();
}

void e_zokusei_matClick() {
  const int code = define_kpr();
  // Code 1 raises the button even when it is already applied, since it also stands for
  // unrecognised text.
  if (code != edge_list[0].a || code == 1) Pro_button_low(false);
}

void elf_panel_color_set() {
  if (elf_real.Text.empty() && !elf_real.Items.empty()) elf_real.Text = elf_real.Items[0];
  if (elf_real.Text.empty()) elf_real.Text = "1";
  if (i_Panel_3.BevelOuter != Bevel::Lowered) return;
  const std::string t = platform::utf8_to_cp932(elf_real.Text);
  // Text that fails the integer check gives colour 0, black, and is not passed to atoll.
  const platform::TColor c = TForm1::Intcheck_s(t) ? TForm4::BColor_Pro(std::atoll(t.c_str())) : 0;
  elf_panel.Color = c;
  i_Panel.Color = c;
}

void men_color_hyouji_j(int j) {
  view_mode = std::abs(view_mode) % 10 + 10;
  view_shade_filter = -1;
  view_shade_mode = j;
  color_button_bevel(j);
  mesh_but.BevelOuter = Bevel::Raised;
  TForm5::face_no_set();
  color_set();
  reset_set_buttons();
  if (surface_mode()) Men_make_px3();
  else men_make_px2f();
  byouga_x();
  Pro_button_low(false);
}

// Replaces the current face colours as well as the button colours; entry 0 is not shown on a
// button.
void men_color_set() {
  view_face_rgb = {{{0, 0, 0}, {0, 80, 215}, {80, 155, 0}, {255, 80, 0}, {255, 0, 255}, {80, 80, 80}, {0, 0, 105}}};
  for (std::size_t k = 1; k <= 6; ++k) {
    view_face_color[k] = platform::rgb(view_face_rgb[k][0], view_face_rgb[k][1], view_face_rgb[k][2]);
    kFaceButtons[k]->Color = view_face_color[k];
  }
}

// Lowering this button releases the mesh button, but raising it leaves the mesh button alone and
// greys the colour panels.
void Pro_button_low(bool lower) {
  if (lower) {
    i_Panel_3.BevelOuter = Bevel::Lowered;
    mesh_but.BevelOuter = Bevel::Raised;
  } else {
    i_Panel_3.BevelOuter = Bevel::Raised;
    elf_panel.Color = platform::rgb(70, 70, 70);
    i_Panel.Color = platform::rgb(70, 70, 70);
  }
  color_set();
}

void Mesh_button_low(bool lower) {
  if (lower) {
    i_Panel_3.BevelOuter = Bevel::Raised;
    mesh_but.BevelOuter = Bevel::Lowered;
  } else {
    mesh_but.BevelOuter = Bevel::Raised;
  }
  color_set();
}

// All buttons are raised first and then at most one is lowered: 0 lowers me_all, 1 to 6 one face
// button, and other values such as -1 none.
void color_button_bevel(int j) {
  for (int k = 1; k <= 6; ++k) kFaceButtons[k]->BevelOuter = Bevel::Raised;
  me_all.BevelOuter = Bevel::Raised;
  const platform::TColor neutral = KI_panel_2.Color;
  raised(me_all, platform::clBlack, neutral);
  mesh_but.Color = neutral;
  mesh_but.Font.Color = platform::clBlack;
  raised(para_blue, platform::clBlue, platform::rgb(210, 210, 255));
  raised(Para_red, platform::clRed, platform::rgb(255, 210, 210));
  if (j == 0) {
    me_all.BevelOuter = Bevel::Lowered;
    me_all.Color = settings::ctl("Form1", "j_panel4").Color;
    me_all.Font.Color = platform::clWhite;
  } else if (j >= 1 && j <= 6) {
    kFaceButtons[j]->BevelOuter = Bevel::Lowered;
  }
}

void mesh_butClick() {
  Pro_button_low(false);
  color_button_bevel(-1);
  rireki_up();
  mesh_set_up();
  if (std::abs(view_mode) == 1) view_mode = 11;
  if (std::abs(view_mode) == 2) view_mode = 12;
  view_shade_filter = -1;
  TForm5::face_no_set();
  if (solid_check.ItemIndex <= 0) {
    // Mode -4 makes byouga_x repaint the direction marks after a view change, unless a result
    // picture is current.
    view_shade_mode = -4;
    Mesh_button_low(true);
    view_mode = std::abs(view_mode) % 10;
    color_set();
    byouga_men_vec();
    if (!StatusBar3.Panels.empty())
      StatusBar3.Panels[0].Text = ui_english ? "Bottom-->Top 　S-->N" : " 底面-上面  磁場解析 S→N に対応";
    return;
  }
  // Both values are at or below -2, which makes Byouga_e compute the orientation of solid faces.
  view_shade_mode = solid_check.ItemIndex == 2 ? -3 : -2;
  mesh_but.BevelOuter = Bevel::Lowered;
  view_mode = std::abs(view_mode);
  color_set();
  Men_make_px2t();
  Byouga_e(true);
}

void elem_hClick() {
  view_mode = std::abs(view_mode) % 10 + 10;
  Byouga_e(true);
}

void wire_element_colouring() {
  i_Panel_3.OnClick = [](platform::Widget&) { i_Panel_3Click(); };
  e_zokusei_mat.OnClick = [](platform::Widget&) { e_zokusei_matClick(); };
  elf_real.OnClick = [](platform::Widget&) { elf_panel_color_set(); };
  me_all.OnClick = [](platform::Widget&) { men_color_hyouji_j(0); };
  // The number k is captured by value because the handlers run long after the loop has ended.
  for (int k = 1; k <= 6; ++k) kFaceButtons[k]->OnClick = [k](platform::Widget&) { men_color_hyouji_j(k); };
  mesh_but.OnClick = [](platform::Widget&) { mesh_butClick(); };
  // A new choice takes effect at the next press of the mesh button; until then the raised button
  // shows that it is not applied.
  solid_check.OnClick = [](platform::Widget&) {
    mesh_but.BevelOuter = Bevel::Raised;
    color_set();
  };
}

}  // namespace rv::TForm1
