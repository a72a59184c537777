/*
 * Turns the drawing setting of the parameter window's current cell into a selection and draws it.
 * Both button handlers set view_mode and call para_hani_byouga, which splits the setting's code
 * into items, loads the range of each step into the sel_ globals and hands the item to
 * select_step. The steps must run in order, because a later one filters or extends what the
 * earlier ones selected. A cylindrical setting replaces the global scr_csys until the drawing is
 * finished.
 */
#include "params/param_range_drawing.h"

#include <cmath>
#include <string>
#include <vector>

#include "interpreter/parameter_commands.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "platform/encoding.h"
#include "selection/node_selection.h"
#include "selection/selection_model.h"
#include "selection/strip_filters.h"
#include "selection/strip_ranges.h"
#include "selection/strip_region.h"
#include "shell/number_text.h"
#include "view/drawing.h"
#include "view/element_colouring.h"
#include "view/element_filters.h"
#include "view/face_list.h"
#include "view/main_window.h"
#include "view/view_state.h"

namespace rv {

namespace {

using words::J;

// The lower bound of step 2 or step 3 must lie above its mark for the step to exist; a bound at or
// below the mark means the step is absent.
constexpr double kStep2Given = -123456788;
constexpr double kStep3Given = -123453788;

// The items of an item code, one digit each, the first item first; empty when the code holds
// anything but the digits 1 to 8 (the set form's codes): such a setting draws nothing.
std::vector<int> items_of(double code) {
  // The sign is dropped because it only tells whether the range is cylindrical. For example, -12
  // gives {1, 2}, while 0 or 1.5 contains a character outside 1 to 8 and gives an empty list.
  const std::string text = general_real_text(std::fabs(code));
  std::vector<int> items;
  for (char ch : text) {
    if (ch < '1' || ch > '8') return {};
    items.push_back(ch - '0');
  }
  return items;
}

// The index is not checked here; items_of lets only 1 to 8 through. Each word ends in a hyphen,
// which para_hani_byouga relies on when it trims the finished names.
const char* item_word(int item) {
  static const char* const words[] = {"", "X-", "Y-", "Z-", "REA-", "MAT-", "ELEM-", "NODE-", "NODX-"};
  return words[item];
}

// The range text of one step: real bounds for coordinates, whole numbers for the others.
std::string range_text(int item, double min, double max) {
  if (item <= 3) return " " + general_real_text(min) + J("～") + general_real_text(max);
  return " " + std::to_string(TForm1::Roun2(min)) + J("～") + std::to_string(TForm1::Roun2(max));
}

// Selects the part of the model that one step describes, combined by sel_mode.
void select_step(int item, bool plane) {
  if (item <= 3) {
    TForm4::setten_sel(item);
    // Cleared between the two calls, so the element step runs with mode 0 whatever mode the caller
    // chose for this step.
    sel_mode = 0;
    if (!plane) TForm1::elem_sellec_n2(0);
  } else if (item <= 6) {
    // REA (4) passes 1 and MAT (5) passes 2, but ELEM (6) passes 4, not 3.
    TForm4::elem_sel_p(item == 6 ? 4 : item - 3);
    TForm4::setten_sel_seall(0, 1, 0);
  } else {
    TForm4::setten_sel(0);
    if (item == 8) TForm1::elem_sellec_n2(1);
    else if (!plane) TForm1::elem_sellec_n2(0);
  }
  // The strip keeps the kind of its last selection.
  const int kind = plane ? item + 26 : item <= 3 ? item + 6 : item <= 6 ? item : 1;
  // An X range stores 7, an X plane 27, MAT 5 and a node range 1.
  junbanx[6] = junbanx[7] = kind;
}

void prepare_view() {
  TForm1::i_Panel_3.BevelOuter = platform::Bevel::Raised;
  TForm1::i_Panel_3.Color = TForm1::j_Panel_2.Color;
  TForm1::i_Panel_3.Font.Color = platform::clBlack;
  view_shade_mode = -1;
  TForm1::color_button_bevel(-1);
  view_shade_filter = -1;
  TForm1::mesh_but.BevelOuter = platform::Bevel::Raised;
  TForm1::nyuryoku_but.BevelOuter = platform::Bevel::Raised;
  view_resort = true;
}

void set_status(std::size_t panel, const std::string& cp932) {
  auto& panels = TForm1::StatusBar3.Panels;
  if (panels.size() > panel) panels[panel].Text = platform::cp932_to_utf8(cp932);
}

void draw_button_pressed(platform::Panel& button, platform::TColor colour) {
  button.BevelOuter = platform::Bevel::Lowered;
  button.Font.Color = platform::clWhite;
  button.Color = colour;
}

}  // namespace

void TForm1::para_hani_byouga() {
  // The grid counts from 0, the parameter tables from 1.
  const int k = TForm17::StringGrid2.Row + 1;
  const int c = TForm17::StringGrid2.Col + 1;
  const bool inside = k >= 1 && k <= param_table_rows && c >= 1 && c <= kParamTablePositions;
  // The [0][0] record only gives the reference something to bind to; outside the table the item
  // list stays empty and nothing is read from it.
  const auto& rec = inside ? param_draw_setting[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)]
                           : param_draw_setting[0][0];
  std::vector<int> items = inside ? items_of(rec[0]) : std::vector<int>{};
  if (!items.empty()) {
    bool plane = false, restore = false;
    prepare_view();
    const InputSystem kept = scr_csys;
    // Step 3 counts only if step 2 is given. A code with too few digits repeats its last item, so
    // code 1 with two ranges means X, X; surplus digits are ignored.
    int steps = 1;
    if (rec[3] > kStep2Given) {
      steps = 2;
      if (rec[5] > kStep3Given) steps = 3;
    }
    while (static_cast<int>(items.size()) < steps) items.push_back(items.back());
    std::string ranges;
    if (rec[0] <= -0.99) {
      restore = true;
      const auto& sys = param_draw_csys[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
      scr_csys.origin = {sys[0], sys[1], sys[2]};
      scr_csys.angle = {sys[3], sys[4], sys[5]};
      scr_csys.kind = 11;
      j_panel.Color = std::nearbyint(kept.kind) == 11 ? platform::clBlue : platform::clRed;
      ranges = J("　円筒系");
    } else {
      scr_csys.kind = 0;
      j_panel.Color = KI_panel_1.Color;
      restore = std::nearbyint(kept.kind) != 0;
    }
    std::string names;
    for (int j = 1; j <= steps; ++j) {
      const int item = items[static_cast<std::size_t>(j - 1)];
      const double min = rec[static_cast<std::size_t>(2 * j - 1)], max = rec[static_cast<std::size_t>(2 * j)];
      if (item <= 3) {
        sel_coord_min = min;
        sel_coord_max = max;
        // Equal bounds describe a plane, not a volume. The flag stays set for the later steps too,
        // and after the loop it picks Men_make_px3 instead of men_make_mac.
        if (min == max) plane = true;
      } else if (item <= 6) {
        sel_attr_min = Roun2(min);
        sel_attr_max = Roun2(max);
        sel_label_step = 1;
      } else {
        sel_node_label_min = Roun2(min);
        sel_node_label_max = Roun2(max);
        sel_label_step = 1;
      }
      ranges += range_text(item, min, max);
      para_edit_k.Caption = platform::cp932_to_utf8(names);
      para_edit_h.Caption = platform::cp932_to_utf8(ranges);
      if (j == 1) {
        sel_mode = 0;
      } else {
        // The same item as in the step before adds to the selection (2), a different one filters
        // it (1): code 11 joins two X ranges, code 15 keeps a material range within an X range.
        sel_mode = item == items[static_cast<std::size_t>(j - 2)] ? 2 : 1;
        names += sel_mode == 1 ? J("(抽出)") : J("(追加)");
      }
      names += item_word(item);
      select_step(item, plane);
    }
    if (plane) {
      Men_make_px3();
      ranges += J(" 面");
    } else {
      men_make_mac(1);
    }
    // Removes the hyphen of the last item word; names cannot be empty, since at least one step has
    // run.
    names.pop_back();
    if (!StatusBar3.Panels.empty() && StatusBar3.Panels[0].Width > 99) set_status(0, " " + names + " " + ranges);
    Byouga_e(true);
    // Only after the drawing, which still needs the temporary system.
    if (restore) scr_csys = kept;
  }
  // Runs even when nothing was drawn, so the panel colour and the status text follow the current
  // cell.
  kyoyou_panel.Color = j_panel.Color;
  set_status(1, "** " + platform::utf8_to_cp932(para_jyouhou.Text) + " **");
}

void TForm1::Para_redClick() {
  if (para_edit.Color == platform::clWhite) return;
  view_mode = 12;
  para_hani_byouga();
  draw_button_pressed(Para_red, platform::rgb(195, 0, 0));
}

void TForm1::para_blueClick() {
  if (para_edit.Color == platform::clWhite) return;
  view_mode = 11;
  para_hani_byouga();
  draw_button_pressed(para_blue, platform::rgb(0, 0, 195));
}

}  // namespace rv
