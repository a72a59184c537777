// The node filter of the selection strip and the node test it shares with other windows.
#include <cmath>
#include <string>

#include "help/help_window.h"
#include "import/face_set_display.h"
#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/element_measures.h"
#include "platform/encoding.h"
#include "results/post_panel.h"
#include "selection/named_set_display.h"
#include "selection/node_selection.h"
#include "selection/selection_list_window.h"
#include "selection/selection_model.h"
#include "selection/selection_strip.h"
#include "selection/strip_criteria.h"
#include "selection/strip_filters.h"
#include "selection/strip_palettes.h"
#include "selection/strip_press.h"
#include "selection/strip_ranges.h"
#include "selection/strip_region.h"
#include "selection/strip_text.h"
#include "selection/strip_value_pickup.h"
#include "shell/colour_set.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "decks/output_list.h"
#include "view/area_volume_panel.h"
#include "view/element_colouring.h"
#include "view/element_filters.h"
#include "view/face_twins.h"
#include "view/main_window.h"
#include "view/node_pictures.h"
#include "view/selection_status.h"
#include "results/result_state.h"
#include "view/view_state.h"

namespace rv::TForm4 {

namespace {

using strip::StepRecord;
using words::J;

// Does nothing when the bar has fewer than two panes. The bar holds UTF-8 while the filter builds
// its messages in CP932, so this and the reader below convert in opposite directions.
void strip_status_panel_1(const std::string& cp932) {
  if (TForm1::StatusBar3.Panels.size() >= 2) TForm1::StatusBar3.Panels[1].Text = platform::cp932_to_utf8(cp932);
}
std::string strip_status_panel_1() {
  return TForm1::StatusBar3.Panels.size() >= 2 ? platform::utf8_to_cp932(TForm1::StatusBar3.Panels[1].Text)
                                               : std::string();
}

// Kind of the input system for the coordinate tests: Cartesian while either cylinder range
// box holds "*".
int coordinate_kind() {
  const bool starred = TForm1::entou_small.Text.find('*') != std::string::npos ||
                       TForm1::Entou_Large.Text.find('*') != std::string::npos;
  // The kind is rounded to a whole number so that it can be compared exactly; setten_sel treats 11
  // as cylindrical.
  return starred ? 0 : static_cast<int>(std::lround(scr_csys.kind));
}

// Both ends of the range are widened by the node tolerance, so a node lying on a limit is not lost
// to rounding.
bool coordinate_match(std::int32_t s, int kx, bool cylinder) {
  const double lo = sel_coord_min - node_tolerance, hi = sel_coord_max + node_tolerance;
  const auto in = [&](double v) { return v >= lo && v <= hi; };
  double v = node_xyz.at(static_cast<std::size_t>(s), static_cast<std::size_t>(kx));
  if (!cylinder) return in(v);
  // Define_r_the leaves its result in the shared scr_csys_out, which must be read before the next
  // node is converted.
  TForm2::Define_r_the(node_xyz.at(s, 1), node_xyz.at(s, 2), node_xyz.at(s, 3));
  v = scr_csys_out[static_cast<std::size_t>(kx)];
  if (in(v)) return true;
  if (kx != 2) return false;
  // Angles repeat every 360 degrees: for a range of 350 to 370, a node at 5 matches as 365. A node
  // on the axis has no definite angle, so it matches every angle range.
  return in(v - 360) || in(v + 360) || scr_csys_out[1] <= node_tolerance;
}

// Steps are counted from the lower limit, not from zero: limits 12 and 30 with step 5 take 12, 17,
// 22 and 27. A step of 0 counts as 1, which also avoids a division by zero, and a negative step
// counts by its size.
bool label_match(std::int32_t s) {
  const std::int64_t label = node_label[static_cast<std::size_t>(s)];
  const std::int64_t step = std::max<std::int64_t>(std::llabs(static_cast<std::int64_t>(sel_label_step)), 1);
  return label >= sel_node_label_min && label <= sel_node_label_max && (label - sel_node_label_min) % step == 0;
}

// Node criteria matched by the start of T (after the named set and select all).
enum class Axis { none = 0, x = 1, y = 2, z = 3 };

// Only lower-case letters match, so callers pass characters of L, not of T.
Axis axis_letter(char c) {
  if (c == 'x') return Axis::x;
  if (c == 'y') return Axis::y;
  if (c == 'z') return Axis::z;
  return Axis::none;
}

// The code and axis of a coordinate criterion of the node buttons; code 0 when T is none.
std::pair<int, Axis> coordinate_criterion(const std::string& T, const std::string& L) {
  const char last = L.empty() ? '\0' : L.back();
  if (words::begins(T, J("座標で選択"))) {
    if (const Axis a = axis_letter(last); a != Axis::none) return {6 + static_cast<int>(a), a};
    // The last three bytes are axis, hyphen and digit: "y-2" gives code 11 and "y-3" code 18.
    const std::string tail = L.size() >= 3 ? L.substr(L.size() - 3) : std::string();
    if (tail.size() == 3 && tail[1] == '-' && axis_letter(tail[0]) != Axis::none) {
      const Axis a = axis_letter(tail[0]);
      if (tail[2] == '2') return {9 + static_cast<int>(a), a};
      if (tail[2] == '3') return {16 + static_cast<int>(a), a};
    }
  }
  if ((words::begins(T, J("座標で表面")) || words::begins(T, J("表面")) || strip::contains(L, "surface")) &&
      axis_letter(last) != Axis::none)
    return {16 + static_cast<int>(axis_letter(last)), axis_letter(last)};
  if (const Axis a = L.empty() ? Axis::none : axis_letter(L[0]); a != Axis::none) {
    if (words::ends(L, "ordinate")) return {6 + static_cast<int>(a), a};
    if (words::ends(L, "ordinate-2")) return {9 + static_cast<int>(a), a};
    if (strip::contains(L, "surface") || words::ends(T, "ordinate-3")) return {16 + static_cast<int>(a), a};
  }
  return {0, Axis::none};
}

// The attribute criteria: kpr and code, or 0.
int attribute_criterion(const std::string& T, const std::string& L) {
  if (words::begins(T, J("属性")) || strip::bytes_at(T, 5, J("属性"))) return 1;
  if (words::begins(T, J("材料"))) return 2;
  if (words::begins(T, J("要素タイ"))) return 3;
  if (words::begins(T, J("要素番号"))) return 4;
  if (words::begins(L, "rea")) return 1;
  if (words::begins(L, "mat")) return 2;
  if (words::begins(L, "typ")) return 3;
  // The two excluded prefixes also begin with "elem" but are not element-number criteria; without
  // the exclusion they would be filtered by number.
  if (words::begins(L, "elem") && !words::begins(L, "elem. an") && !words::begins(L, "elem. le")) return 4;
  return 0;
}

// The element kind of a kind criterion on the node buttons and its code; {0, 0} for none.
std::pair<int, int> strip_kind_criterion(const std::string& T, const std::string& L) {
  const bool shell = words::begins(T, J("シェル")), solid = words::begins(T, J("ソリッ"));
  if (shell || solid) {
    // Suffixes are compared in bytes: five two-byte CP932 characters make 10, four make 8. A
    // shorter text is compared whole, so substr cannot start out of range.
    const std::string end10 = T.size() >= 10 ? T.substr(T.size() - 10) : T;
    const std::string end8 = T.size() >= 8 ? T.substr(T.size() - 8) : T;
    if (end10 == J("三角柱のみ")) return {12, 18};
    if (end10 == J("四面体のみ")) return {10, 19};
    if (end10 == J("六面体のみ")) return {13, 19};
    if (end8 == J("三角のみ")) return {3, 20};
    if (end10 == J("四辺形のみ") || end10 == J("四辺形２次")) return {4, 21};
    return shell ? std::pair{1, 14} : std::pair{11, 15};
  }
  if (words::begins(L, "bar")) return {2, 13};
  if (words::begins(L, "she")) return {1, 14};
  if (words::begins(L, "sol")) return {11, 15};
  return {0, 0};
}

// Step 8 of a press: the displays that the filter replaces are put back.
void reset_displays(int m) {
  TForm6::Form6_reset();
  view_shade_mode = view_shade_filter = -1;
  // The pane must be emptied here because setten_sel appends its count to whatever text it finds.
  strip_status_panel_1("");
  TForm1::color_button_bevel(-1);
  Pcolor_set(m);
  TForm3::push_surface(0);
  strip::system_from_toggle();
  TForm3::set_ent_f(m);
  res_contour_shown = false;
}

void strip_prepare(int m) {
  TForm11::b_button.BevelWidth = 2;
  Edit_box_del(m);
  NE_SET_Click(0);
  TForm1::Panel40.Visible = node_constraint_count != 0;
  TForm1::nyuryoku_but.BevelOuter = platform::Bevel::Raised;
  scr_error_stop = 0;
  elf_to_edit(m);
}

// Writes only the shown byte; the selected byte [2] stays as it was.
void show_all_nodes(bool nodes, bool elems) {
  if (nodes)
    for (std::int32_t s = 1; s <= node_count; ++s) node_flag.at(s, 1) = 1;
  if (elems)
    for (std::int32_t e = 1; e <= elem_count; ++e) elem_flag.at(e, 1) = 1;
}

// Steps 24 to 27 of the node filter: the records, the step number, the drawing, the lists and
// the region after a blue press.
void finish_node_press(int m, const StepRecord& r, strip::Press& press) {
  // Code 0, which includes select all, and code 20 are exempt; for the other codes a count of 0
  // means that the filter left no node.
  if (r.code != 0 && r.code != 20 && sel_node_count == 0) press.shift_right();
  strip::count_step(m, r);
  if (r.code == 20) {
    // Code 20 is drawn in two passes, the first with view_mode raised, for instance from 1 to 6.
    // It has to be lowered again before the second pass and before the blue test below, which 6
    // would fail.
    view_mode += 5;
    TForm1::define_max_min_e(10);
    TForm1::Byouga_nmaru_t(false);
    view_mode -= 5;
    TForm1::Byouga_nmaru_t(true);
  } else {
    TForm1::Byouga_nmaru();
  }
  jyouhou_list();
  // Only a blue press resets the region. It is opened to everything first, then its elements are
  // counted, and then the column's box rule is applied.
  if (view_mode % 10 == 1) {
    region_everything();
    sel_region_elem_count = TForm2::count_en_2();
    if (view_mode == 1) region_box_rule(m);
  }
  show_step_number(m);
  TForm1::taiseki_on(false);
  TForm11::bunpu_on(false);
  if (TForm11::BPanel4.Visible && TForm11::Panel5.BevelOuter == platform::Bevel::Raised) TForm11::Iterb_reset();
}

}  // namespace

// Only the range tests, kx 0 to 3, combine their match with the old flag under sel_mode; 4, -4 and
// 5 overwrite the flag whatever the mode is. The limits must already be in the shared sel_
// variables, as byouga_setten arranges through Max_Min_Set or nmax12.
void setten_sel(int kx) {
  const int kind = coordinate_kind();
  const bool cylinder = kind == 11;
  TForm1::j_panel.Color = cylinder ? platform::clBlue : THELP::KI_panel_1.Color;
  std::string suffix;
  if (kx >= 1 && kx <= 3) {
    for (std::int32_t s = 1; s <= node_count; ++s) {
      const bool on = strip::combine_shown(sel_mode, node_flag.at(s, 1) != 0, coordinate_match(s, kx, cylinder));
      node_flag.at(s, 1) = on ? 1 : 0;
    }
    if (cylinder) suffix = ui_english ? "cylinder coordinate " : J("　　　【円筒座標系】");
    TForm1::entou_small.Color = cylinder ? TForm1::RColor(155, 255, 255) : TForm1::RColor(255, 255, 155);
  } else if (kx == 0) {
    for (std::int32_t s = 1; s <= node_count; ++s)
      node_flag.at(s, 1) = strip::combine_shown(sel_mode, node_flag.at(s, 1) != 0, label_match(s)) ? 1 : 0;
  } else if (kx == 4 || kx == -4 || kx == 5) {
    for (std::int32_t s = 1; s <= node_count; ++s)
      node_flag.at(s, 1) = kx == 4 ? node_flag.at(s, 2) : kx == -4 ? (node_flag.at(s, 4) ? 0 : 1) : 1;
  }
  // Counted from the flags after the loops, so the total is right even for a kx that changed
  // nothing.
  sel_node_count = strip::shown_nodes();
  strip_status_panel_1(strip_status_panel_1() + (ui_english ? std::string("  Number of Nodes Selected= ") : J(" 　選択節点数=　")) +
                 std::to_string(sel_node_count) + suffix);
  TForm1::Entou_Large.Color = TForm1::entou_small.Color;
}

// Recognises the criterion by a chain of tests in which the first match wins, applies it to the
// shown flags and fills a step record for finish_node_press. A refused press, an invalid column, a
// separator or a failed set choice returns early without counting a step.
void byouga_setten(int m) {
  if (m < 1 || m > kStripColumns || strip::press_refused()) return;
  strip::Press press;
  strip_prepare(m);
  strip::ColumnTexts t = strip::read_column(m);
  if (strip::is_separator(t.T)) return;
  strip::mode_of_text(t.mode, sel_mode);
  // Every mode except kSelWithin drops the old region before filtering.
  if (sel_mode != kSelWithin) region_everything();
  StepRecord r;
  // Select all leaves before reset_displays, so that routine does not touch the current displays.
  // The record keeps code 0 and the element flags are unchanged.
  if (words::begins(t.T, J("全")) || words::begins(t.L, "sel")) {
    sel_mode = kSelNew;
    sel_node_count = node_count;
    TForm1::sel_info(t.T);
    show_all_nodes(true, false);
    finish_node_press(m, r, press);
    return;
  }
  reset_displays(m);
  if (t.T == J("節点・要素セット") || t.L == "node_elem_set") {
    if ((view_mode != 1 && view_mode != 2) || TForm5::ne_set_click_n(strip_column(m).sets, view_mode) != 1) return;
    r.code = 1;
    // For a set, the upper_set and step fields carry the node and element counts instead of a
    // range.
    r.upper_set = sel_node_count;
    r.step = sel_elem_count;
    TForm1::sel_info(t.T);
    finish_node_press(m, r, press);
    return;
  }
  strip::hide_region_boxes();
  // From here on the English interface tests L in place of T, so the tests on T below must use
  // lower-case English words.
  if (ui_english) t.T = t.L;
  if (view_mode == 2 && (sel_mode == kSelAdd || sel_mode == kSelOutside || sel_mode == kSelNew)) E_Check(0);
  if (words::begins(t.T, J("要素節点"))) {
    // nmax12 has to run before the record is built from the label limits. This branch returns
    // before the flags are reset, so it makes no change to them here.
    nmax12(m);
    r = {.code = 20, .lower = double(sel_node_label_min), .upper = double(sel_node_label_max), .step = sel_label_step};
    finish_node_press(m, r, press);
    return;
  }
  // These two modes start from a fully shown model; the others work on the flags left by earlier
  // steps.
  if (sel_mode == kSelNew || sel_mode == kSelOutside) show_all_nodes(true, true);
  if (words::begins(t.T, J("要素左")) || words::begins(t.T, J("要素右")) || words::begins(t.T, J("要素回")) ||
      words::begins(t.T, J("ソリッド左")) || words::begins(t.L, "rever")) {
    const bool left = words::begins(t.T, J("要素左")) || words::begins(t.T, J("ソリッド左")) || words::begins(t.L, "rever");
    r = {.code = 25, .lower = 1.0, .upper = 1.0, .step = 0};
    TForm3::solid_uraomo_Select(0, left ? -1 : 1);
    TForm1::sel_info(left ? J(" 左回転を抽出") : J(" 右回転を抽出"));
    // Rotation and attribute criteria act on elements first, so the node count is taken from
    // setten_sel_seall afterwards.
    sel_node_count = setten_sel_seall(0, 1, 0);
  } else if (const int kpr = attribute_criterion(t.T, t.L); kpr != 0) {
    nmax_ep(m, kpr);
    // The order matters: nmax_ep comes before the element test, and the nodes follow once the
    // elements are chosen.
    elem_sel_p(kpr);
    sel_node_count = setten_sel_seall(0, 1, 0);
    r = {.code = kpr + 2, .lower = double(sel_attr_min), .upper = double(sel_attr_max), .step = sel_label_step};
  } else if (const auto [code, axis] = coordinate_criterion(t.T, t.L); code != 0) {
    // Sets the limits for this axis, which setten_sel and the record below then read.
    Max_Min_Set(m, static_cast<int>(axis));
    setten_sel(static_cast<int>(axis));
    r = {.code = code, .lower = sel_coord_min, .upper = sel_coord_max, .step = 0};
  } else if (t.T == J("スクリプト実行後-2") || t.L == "script-2" || words::begins(t.T, J("マクロ")) ||
             words::begins(t.T, J("スクリ")) || words::begins(t.T, "scrip") || words::begins(t.T, "macro")) {
    // Only the exact "-2" texts choose the nodes made by the script; the other script and macro
    // texts take the nodes it selected.
    setten_sel(t.T == J("スクリプト実行後-2") || t.L == "script-2" ? -4 : 4);
    r.code = 16;
    TForm1::sel_info(t.T);
  } else if (const auto [kind, code] = strip_kind_criterion(t.T, t.L); kind != 0) {
    TForm1::elem_sellec_solid(kind);
    // With no matching element the count is set to 0 without looking at the node flags.
    sel_node_count = sel_elem_count == 0 ? 0 : strip::shown_nodes();
    r.code = code;
    TForm1::sel_info(t.T);
  } else if (words::begins(t.T, J("節点番号で")) || words::begins(t.L, "node num")) {
    nmax12(m);
    setten_sel(0);
    r = {.code = 1, .lower = double(sel_node_label_min), .upper = double(sel_node_label_max), .step = sel_label_step};
  }
  // A text that no branch recognised arrives here with code 0, so the step is still counted and
  // the view redrawn.
  finish_node_press(m, r, press);
}

}  // namespace rv::TForm4
