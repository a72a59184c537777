/*
 * Shows named sets by writing their members into the shown flags, column 1 of node_flag and
 * elem_flag. The main panel replaces the flags of one kind with the set in Combo_NE, redraws the
 * view and updates the counters. A strip column works in two steps: picking a set colours the
 * column's list, and the column's filter later reads the font colour to learn whether a set of its
 * kind is there, then combines the members with the flags by sel_mode.
 */
#include "selection/named_set_display.h"

#include <cmath>
#include <string>

#include "decks/solver_code.h"
#include "view/node_pictures.h"
#include "import/face_set_display.h"
#include "platform/encoding.h"
#include "results/post_panel.h"
#include "selection/draw_button_looks.h"
#include "selection/named_set_store.h"
#include "selection/node_selection.h"
#include "selection/selection_list_window.h"
#include "selection/selection_model.h"
#include "selection/strip_region.h"
#include "shell/model_tables.h"
#include "view/drawing.h"
#include "view/element_colouring.h"
#include "view/face_list.h"
#include "view/main_window.h"
#include "view/set_draw_buttons.h"
#include "view/view_navigation.h"
#include "view/view_state.h"

namespace rv {

platform::TColor TForm1::Btn_ble = platform::rgb(210, 210, 255);
platform::TColor TForm1::btn_red = platform::rgb(255, 210, 210);

namespace {

using platform::rgb;

constexpr platform::TColor kNodeSetFill = rgb(200, 200, 255);
constexpr platform::TColor kElemSetFill = rgb(255, 200, 200);

// The combo holds UTF-8 while the lookup is given CP932, so the text must be converted first. The
// callers treat -1 as a name without a set.
std::int32_t set_of(const platform::ComboBox& combo) {
  return TForm4::NEset_to_n(platform::utf8_to_cp932(combo.Text));
}
int kind_of(std::int32_t s) { return set_kind[static_cast<std::size_t>(s)]; }

void raise(platform::Panel& p, platform::TColor fill, platform::TColor font) {
  p.Color = fill;
  p.Font.Color = font;
  p.BevelOuter = platform::Bevel::Raised;
}

void status(const std::string& utf8) {
  if (TForm1::StatusBar1.Panels.size() >= 2) TForm1::StatusBar1.Panels[1].Text = utf8;
}

// The shown flags of every node (or element) become the members of set s; returns the count.
std::int32_t show_members(std::int32_t s, bool nodes) {
  std::int32_t n = 0;
  const std::int32_t last = nodes ? node_count : elem_count;
  auto& flags = nodes ? node_flag : elem_flag;
  for (std::int32_t j = 1; j <= last; ++j) {
    const bool member = selection::set_has(j, s);
    flags.at(j, 1) = member ? 1 : 0;
    n += member ? 1 : 0;
  }
  return n;
}

// After a set is shown, the attribute, mesh, face-number, output-set and face-set draw
// buttons are raised: the view no longer shows what they drew.
void display_buttons_to_normal() {
  TForm1::Pro_button_low(false);
  TForm1::Mesh_button_low(false);
  TForm1::color_button_bevel(-1);
  TForm1::rireki_up();
  TForm3::push_surface(0);
}

// The new shown flag of the strip's set step.
bool combined(bool member, bool shown) {
  // For an item that is a member but not shown, new and add give true, while within, remove and
  // outside give false. Outside ignores the old flag and takes the complement of the set.
  switch (sel_mode) {
    case kSelWithin: return member && shown;
    case kSelAdd: return member || shown;
    case kSelRemove: return shown && !member;
    case kSelOutside: return !member;
    default: return member;
  }
}

int apply_column_set(platform::ComboBox& combo, bool nodes) {
  // NE_SET_Click_2m leaves the font blue for a node set, red for an element set and black for
  // none. Changing those colours there without changing this test would switch the set step off.
  if (combo.Font.Color != (nodes ? platform::clBlue : platform::clRed)) return 0;
  const std::int32_t s = set_of(combo);
  if (s == -1) {
    if (TForm1::Combo_NE.Enabled) combo.Color = platform::clWhite;
    return 0;
  }
  // The font tells the kind as it was when the set was picked, so the kind is read again before
  // the flags are touched.
  if (s < 1 || kind_of(s) != (nodes ? 1 : 2)) return 0;
  const std::int32_t last = nodes ? node_count : elem_count;
  auto& flags = nodes ? node_flag : elem_flag;
  std::int32_t shown = 0;
  for (std::int32_t j = 1; j <= last; ++j) {
    const bool on = combined(selection::set_has(j, s), flags.at(j, 1) != 0);
    flags.at(j, 1) = on ? 1 : 0;
    shown += on ? 1 : 0;
  }
  junbanx[6] = 6;
  if (nodes) {
    sel_node_count = shown;
    status("選択節点数 = " + std::to_string(shown));
    return 1;
  }
  sel_elem_count = shown;
  junbanx[5] = shown;
  TForm1::men_make_mac(1);
  status("選択要素数 = " + std::to_string(shown));
  return 2;
}

}  // namespace

// Both buttons go back to normal first, so at most one is lowered afterwards. A name without a set
// returns before the flags, the view mode or the counters change.
void TForm4::NE_SET_Click(int bbtype) {
  raise(TForm1::NE_set_byouga_but_blue, TForm1::Btn_ble, platform::clBlue);
  raise(TForm1::NE_set_byouga_but_Red, TForm1::btn_red, platform::clRed);
  if (bbtype == 0) return;
  const std::int32_t s = set_of(TForm1::Combo_NE);
  if (s == -1) {
    if (TForm1::Combo_NE.Enabled) TForm1::Combo_NE.Color = platform::clWhite;
    return;
  }
  view_shade_mode = view_shade_filter = -1;
  platform::Panel& pressed = bbtype == 1 ? TForm1::NE_set_byouga_but_blue : TForm1::NE_set_byouga_but_Red;
  pressed.BevelOuter = platform::Bevel::Lowered;
  pressed.Color = bbtype == 1 ? platform::clBlue : platform::clRed;
  pressed.Font.Color = platform::clWhite;
  // Every kind other than 2 is shown as a node set. The view mode becomes 1 or 2 for nodes and 11
  // or 12 for elements, the last digit telling which button was pressed.
  const bool nodes = kind_of(s) != 2;
  if (nodes) {
    junbanx[6] = 1;
    const std::int32_t n = show_members(s, true);
    view_mode = bbtype;
    TForm1::Byouga_nmaru();
    TForm1::Combo_NE.Color = kNodeSetFill;
    status("選択節点数 = " + std::to_string(n) + " J=" + std::to_string(s));
    sel_node_count = n;
  } else {
    junbanx[6] = 6;
    sel_elem_count = show_members(s, false);
    std::string extra;
    if (std::lround(res_kind) == 25 && TForm11::Form.Visible)
      extra = " 選択点数 = " + std::to_string(setten_sel_seall(0, 1, 0));
    view_mode = bbtype + 10;
    TForm1::men_make_mac(1);
    TForm1::Byouga_e(true);
    TForm1::Combo_NE.Color = kElemSetFill;
    status("選択要素数 = " + std::to_string(sel_elem_count) + " J=" + std::to_string(s) + extra);
  }
  jyouhou_list();
  display_buttons_to_normal();
  if (!nodes && TForm6::Form.Visible) TForm1::kakudai_Idou_e();
  // Both counts are copied although show_members recounted only one kind, and they must be in
  // place before the label routine is called.
  junbanx[4] = sel_node_count;
  junbanx[5] = sel_elem_count;
  junbanx[0] = 1;
  Label_junban_0();
}

// Picking a set writes no shown flag here, so the buttons come up: neither stands for the new set
// until it is pressed.
void TForm4::NE_SET_Click_2() {
  const std::int32_t s = set_of(TForm1::Combo_NE);
  if (s == -1) {
    if (TForm1::Combo_NE.Enabled) TForm1::Combo_NE.Color = platform::clWhite;
    return;
  }
  TForm1::Combo_NE.Color = kind_of(s) == 2 ? kElemSetFill : kNodeSetFill;
  TForm1::NE_set_byouga_but_blue.BevelOuter = platform::Bevel::Raised;
  TForm1::NE_set_byouga_but_Red.BevelOuter = platform::Bevel::Raised;
  all_font_panel_set();
}

void TForm4::NE_SET_Click_2m(platform::ComboBox& column_sets) {
  // Black comes first so that a name without a set leaves no colour from an earlier pick, which
  // the column's filters would take for a set of their kind.
  column_sets.Font.Color = platform::clBlack;
  const std::int32_t s = set_of(column_sets);
  if (s == -1) {
    if (TForm1::Combo_NE.Enabled) column_sets.Color = platform::clWhite;
    return;
  }
  const bool elements = kind_of(s) == 2;
  column_sets.Color = elements ? kElemSetFill : kNodeSetFill;
  column_sets.Font.Color = elements ? platform::clRed : platform::clBlue;
  TForm1::NE_set_byouga_but_blue.BevelOuter = platform::Bevel::Raised;
  TForm1::NE_set_byouga_but_Red.BevelOuter = platform::Bevel::Raised;
  all_font_panel_set();
  status("");
}

// A column holding a node set makes the element step return 0 with the flags untouched, and the
// other way round, so both steps can be called on the same list.
int TForm5::ne_set_click_n(platform::ComboBox& column_sets, int) { return apply_column_set(column_sets, true); }
int TForm5::ne_set_click_e(platform::ComboBox& column_sets, int) { return apply_column_set(column_sets, false); }

// The buttons pass 1 and 2 as bbtype; 0, which only resets them, is not sent from here. A new pick
// also clears the status text, since its count belongs to the set shown before.
void selection::wire_set_panel() {
  TForm1::NE_set_byouga_but_blue.OnClick = [](platform::Widget&) { TForm4::NE_SET_Click(1); };
  TForm1::NE_set_byouga_but_Red.OnClick = [](platform::Widget&) { TForm4::NE_SET_Click(2); };
  TForm1::Combo_NE.OnChange = [](platform::Widget&) {
    TForm4::NE_SET_Click_2();
    if (TForm1::StatusBar1.Panels.size() >= 2) TForm1::StatusBar1.Panels[1].Text.clear();
  };
}

}  // namespace rv
