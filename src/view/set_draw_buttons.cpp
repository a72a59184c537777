/*
 * Draws the output set chosen in Combo_OUT in blue or red and keeps the looks of the set buttons
 * in step with it. A click goes through draw_output_set: show_output_set turns the set's members
 * into node and element flags and a view mode, the shading choices are cleared, the buttons are
 * raised, the clicked one is lowered, and byouga_x redraws. The rest fills the face-set list and
 * reacts to choices in the lists.
 */
#include "view/set_draw_buttons.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "decks/output_list.h"
#include "import/face_numbering.h"
#include "import/face_set_display.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "selection/named_set_display.h"
#include "selection/named_sets.h"
#include "selection/selection_model.h"
#include "selection/strip_region.h"
#include "shell/model_tables.h"
#include "view/area_volume_panel.h"
#include "view/drawing.h"
#include "view/element_colouring.h"
#include "view/face_list.h"
#include "view/main_window.h"
#include "view/view_state.h"

namespace rv::TForm1 {

namespace {

using platform::Bevel;

void raise_draw_button(platform::Panel& p, platform::TColor fill, platform::TColor text) {
  p.BevelOuter = Bevel::Raised;
  p.Color = fill;
  p.Font.Color = text;
}

void press_draw_button(platform::Panel& p, platform::TColor fill) {
  p.BevelOuter = Bevel::Lowered;
  p.Color = fill;
  p.Font.Color = platform::clWhite;
}

// The member byte of output set s for table slot `slot` (0 beyond the table).
bool out_member_of(std::size_t slot, std::size_t s) {
  return slot < out_member.rows() && s < out_member.width() && out_member.at(slot, s) != 0;
}

// The shown flags follow output set s by the kind of its record: element outputs show their
// elements over all nodes, node outputs their nodes without elements; other kinds change
// nothing.
void show_output_set(std::size_t s, std::int32_t kind) {
  // Row 0 is not used, so the last row number caps the count.
  const auto nodes = static_cast<std::size_t>(
      std::clamp<std::int64_t>(node_count, 0, static_cast<std::int64_t>(node_flag.rows()) - 1));
  const auto elems = static_cast<std::size_t>(
      std::clamp<std::int64_t>(elem_count, 0, static_cast<std::int64_t>(elem_flag.rows()) - 1));
  // Kinds 10 and 11 match neither branch and leave the flags and view_mode as they were; 121
  // counts as a node output although it is above 12.
  if (kind >= 12 && kind != 121) {
    for (std::size_t n = 1; n <= nodes; ++n) node_flag.at(n, 1) = 1;
    for (std::size_t e = 1; e <= elems; ++e) elem_flag.at(e, 1) = out_member_of(e, s) ? 1 : 0;
    view_mode = 11;
  } else if (kind < 10 || kind == 121) {
    for (std::size_t n = 1; n <= nodes; ++n) node_flag.at(n, 1) = out_member_of(n, s) ? 1 : 0;
    for (std::size_t e = 1; e <= elems; ++e) elem_flag.at(e, 1) = 0;
    view_mode = 1;
  }
}

// colour 1 blue, 2 red.
void draw_output_set(int colour) {
  const int i = Combo_OUT.ItemIndex;
  const auto s = static_cast<std::size_t>(i) + 1;
  // Item 0 stands for set 1. A missing choice or set returns before any state changes.
  if (i < 0 || i >= static_cast<int>(Combo_OUT.Items.size()) || s >= out_set_info.size()) return;
  color_button_bevel(-1);
  sel_mode = 0;
  show_output_set(s, out_set_info[s].kind);
  const int elements_mode = colour == 1 ? 11 : 12;
  // show_output_set leaves 11 or 1 here, which becomes 12 or 2 for red. After a kind that changed
  // nothing, an older mode from 3 to 9 is kept.
  if (view_mode > 9) view_mode = elements_mode;
  else if (view_mode <= 2) view_mode = colour;
  if (view_mode == elements_mode) men_make_px2f();
  // With -1 in both, no face key matches in the shaded painters, so solid faces get their plain
  // colour and marked ones can turn red.
  view_shade_mode = -1;
  view_shade_filter = -1;
  mesh_but.BevelOuter = Bevel::Raised;
  TForm5::face_no_set();
  // Has to come before the press below, since it raises both output buttons.
  reset_set_draw_buttons();
  Pro_button_low(false);
  if (colour == 1) press_draw_button(out_BT_Blue, platform::clBlue);
  else press_draw_button(Out_BT_Red, platform::clRed);
  TForm4::Label_junban_0();
  byouga_x();
}

}  // namespace

void out_BT_BlueClick() { draw_output_set(1); }
void Out_BT_RedClick() { draw_output_set(2); }

void rireki_up() {
  raise_draw_button(out_BT_Blue, Btn_ble, platform::clBlue);
  raise_draw_button(Out_BT_Red, btn_red, platform::clRed);
}

void mesh_set_up() {
  raise_draw_button(NE_set_byouga_but_blue, Btn_ble, platform::clBlue);
  raise_draw_button(NE_set_byouga_but_Red, btn_red, platform::clRed);
  if (Combo_NE.Enabled) Combo_NE.Color = platform::clWhite;
  raise_draw_button(keisan_voL, omosa_panel.Color, platform::clBlack);
}

// Set f is item f - 1. With first = 3 and five sets, items 0 and 1 stay and sets 3 to 5 are
// appended; a first of 1 or less rebuilds the whole list.
void refill_face_set_list(int first) {
  std::vector<std::string>& items = Combo_men.Items;
  const auto kept = static_cast<std::size_t>(std::max(first - 1, 0));
  if (items.size() > kept) items.resize(kept);
  const auto count = std::min(static_cast<std::size_t>(std::max(face_set_count, 0)),
                              face_set_name.empty() ? 0 : face_set_name.size() - 1);
  for (std::size_t f = items.size() + 1; f <= count; ++f)
    items.push_back(platform::cp932_to_utf8(face_set_name[f]));
}

void Combo_menClick() {
  const std::string name = platform::utf8_to_cp932(Combo_men.Text);
  if (name.size() <= 4 || !words::ends(words::lower(name), "_grav")) return;
  if (combo_me.Items.size() < 2) return;
  combo_me.ItemIndex = 1;
  combo_me.Text = combo_me.Items[1];
}

void reset_set_draw_buttons() {
  rireki_up();
  mesh_set_up();
  TForm3::push_surface(0);
}

void wire_set_draw_buttons() {
  out_BT_Blue.OnClick = [](platform::Widget&) { out_BT_BlueClick(); };
  Out_BT_Red.OnClick = [](platform::Widget&) { Out_BT_RedClick(); };
  // A pressed button would otherwise point to a set that is no longer the chosen one.
  Combo_OUT.OnChange = [](platform::Widget&) { rireki_up(); };
  Combo_men.OnChange = [](platform::Widget&) { Combo_menClick(); };
  Combo_men.OnClick = [](platform::Widget&) { Combo_menClick(); };
  combo_me.OnChange = [](platform::Widget&) {
    TForm4::NE_SET_Click_2();
    if (StatusBar3.Panels.size() >= 2) StatusBar3.Panels[1].Text.clear();
  };
}

}  // namespace rv::TForm1
