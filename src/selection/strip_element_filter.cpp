// The element filter of the selection strip.
#include <cmath>
#include <optional>
#include <string>

#include "import/face_set_display.h"
#include "interpreter/expression.h"
#include "interpreter/run_state.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/words.h"
#include "mesh/element_measures.h"
#include "mesh/element_shape_check.h"
#include "platform/dialogs.h"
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
#include "shell/control_lock.h"
#include "shell/model_tables.h"
#include "shell/start_values.h"
#include "shell/strip_element_counts.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "view/area_volume_panel.h"
#include "view/element_colouring.h"
#include "view/element_filters.h"
#include "view/drawing.h"
#include "view/face_list.h"
#include "view/face_twins.h"
#include "view/main_window.h"
#include "view/node_pictures.h"
#include "view/selection_status.h"
#include "view/view_navigation.h"
#include "results/result_state.h"
#include "view/view_state.h"
#include "view/view_window.h"

namespace rv::TForm4 {

// Set by kind_criterion() for second-order quadrilateral shells and cleared at the start of each
// element press, so it holds for one press only.
bool check_2 = false;

namespace {

const StartValues kElementFilterStart(check_2);

}  // namespace

void reset_element_filter() { kElementFilterStart.restore(); }

namespace {

using strip::StepRecord;
using words::J;

// The filters work with CP932 texts, so the conversion for display is done here. A status bar with
// fewer than two panels is left untouched.
void status_panel_1(const std::string& cp932) {
  if (TForm1::StatusBar3.Panels.size() >= 2) TForm1::StatusBar3.Panels[1].Text = platform::cp932_to_utf8(cp932);
}

// Knows lower-case letters only, so callers pass the lowered text; 0 means no axis.
int axis_of(char c) { return c == 'x' ? 1 : c == 'y' ? 2 : c == 'z' ? 3 : 0; }

// The axis that the letters x, y, z at the given places of L name; a later letter overrides.
int axis_at(const std::string& L, std::initializer_list<std::size_t> from_end, bool first) {
  int axis = 0;
  for (char letter : {'x', 'y', 'z'}) {
    bool hit = first && !L.empty() && L.front() == letter;
    for (std::size_t k : from_end) hit = hit || (L.size() >= k && L[L.size() - k] == letter);
    if (hit) axis = axis_of(letter);
  }
  return axis;
}

// The element kind of a kind criterion on the element buttons and its code; {0, 0} for none.
std::pair<int, int> kind_criterion(const std::string& T, const std::string& L) {
  // The narrower texts are tested before the plain ones: "ソリッド選択_四面体のみ" also begins like the
  // general solid criterion and would otherwise end as {11, 15} instead of {10, 17}.
  const bool solid = words::begins(T, J("ソリッ")), shell = words::begins(T, J("シェル"));
  if (solid && strip::ends_with(T, J("四面体のみ"))) return {10, 17};
  if (solid && strip::ends_with(T, J("三角柱のみ"))) return {12, 18};
  if (solid && strip::ends_with(T, J("六面体のみ"))) return {13, 19};
  if (shell && strip::ends_with(T, J("三角のみ"))) return {3, 20};
  if (shell && strip::ends_with(T, J("四辺形のみ"))) return {4, 16};
  if (shell && (strip::ends_with(T, J("四辺形２次")) || strip::ends_with(T, J("次要素")))) {
    // Side effect beside the result: the caller and byouga_elem() read the flag afterwards to call
    // shell_shell_change().
    check_2 = true;
    return {4, 21};
  }
  if (solid) return {11, 15};
  if (shell) return {1, 14};
  if (words::begins(L, "tri")) return {3, 20};
  if (words::begins(L, "bar")) return {2, 13};
  if (words::begins(L, "sol")) return {11, 15};
  if (words::begins(L, "qua")) return {4, 16};
  if (words::begins(L, "tet")) return {10, 17};
  if (words::begins(L, "pen")) return {12, 18};
  if (words::begins(L, "hex")) return {13, 19};
  if (words::begins(L, "she")) {
    // "Shell-8node" contains "node" and is the second-order shell; plain "Shell" falls through to
    // {1, 14}.
    if (words::lower(T).find("node") != std::string::npos) {
      check_2 = true;
      return {4, 21};
    }
    return {1, 14};
  }
  return {0, 0};
}

// The result is both the code of the step record and, less 2, the attribute number for the filter
// calls: material number gives 4 and so attribute 2. The English texts are compared whole in lower
// case, which works because byouga_elem() puts the lowered text into T for the English interface.
int attribute_code(const std::string& T) {
  int a = 0;
  if (words::begins(T, J("要素属性")) || T == "real constant") a = 3;
  if (words::begins(T, J("材料番号")) || T == "material number") a = 4;
  if (words::begins(T, J("要素タイ")) || T == "type number") a = 5;
  if (words::begins(T, J("要素番号")) || T == "element number") a = 6;
  return a;
}

bool coordinate_words(const std::string& T, const std::string& L) {
  // Positions count from 1, so the Japanese word may follow up to two leading bytes, and "coor" at
  // 3 fits "x coordinate". The Japanese surface criteria begin with the same word but select
  // faces, so they are excluded and handled further down.
  const bool japanese = (strip::bytes_at(T, 1, J("座標")) || strip::bytes_at(T, 2, J("座標")) ||
                         strip::bytes_at(T, 3, J("座標"))) &&
                        !words::begins(T, J("座標で表面"));
  return japanese || strip::bytes_at(L, 3, "coor") || strip::bytes_at(L, 3, "cord");
}

// The count of nodes a "-2" coordinate criterion asks for: the step text as a whole number,
// at least 1, 1 for an empty text; nullopt (with a message) for any other text.
std::optional<std::int32_t> node_count_of(const std::string& step) {
  if (step.empty()) return 1;
  if (!TForm2::Intcheck(step)) {
    const std::string shown = platform::cp932_to_utf8(step);
    platform::message_box(ui_english ? "The step of a \"-2\" coordinate criterion is the number of nodes in the range "
                                       "and must be a whole number: \"" + shown + "\""
                                     : "「-2」の座標条件のステップは範囲内の節点数です。整数を入力してください: 「" +
                                           shown + "」",
                          "", platform::MsgKind::Warning);
    // Ends the press in apply_criterion(), so no step is recorded for an unreadable count.
    return std::nullopt;
  }
  // The result lies between 1 and 1000: "0" gives 1 and "5000" gives 1000. A number too long for
  // long long makes stoll throw; it then becomes 1000, or 1 if it has a minus sign.
  long long n = 1;
  try {
    n = std::stoll(step);
  } catch (...) {
    n = 1;  // beyond the range of a count: as many as an element can have
    if (step.find('-') == std::string::npos) n = 1000;
  }
  return static_cast<std::int32_t>(std::clamp<long long>(n, 1, 1000));
}

// Runs before byouga_elem() reads the column, so the criterion is taken from the controls as these
// calls leave them.
void prepare(int m) {
  TForm11::b_button.BevelWidth = 2;
  Edit_box_del(m);
  NE_SET_Click(0);
  strip::system_from_toggle();
  TForm6::Form6_reset();
  TForm1::Edit11.Visible = false;
  elf_to_edit(m);
  TForm1::nyuryoku_but.BevelOuter = platform::Bevel::Raised;
  view_resort = true;
  res_contour_shown = false;
  status_panel_1("");
  view_shade_mode = view_shade_filter = -1;
  TForm1::color_button_bevel(-1);
  Pcolor_set(m);
  TForm3::push_surface(0);
  strip::system_from_toggle();
  TForm3::set_ent_f(m);
}

void show_all() {
  // The tables count from 1. Column 1 holds the shown flag of a node or element, so this gives a
  // new selection the whole model to start from.
  for (std::int32_t s = 1; s <= node_count; ++s) node_flag.at(s, 1) = 1;
  for (std::int32_t e = 1; e <= elem_count; ++e) elem_flag.at(e, 1) = 1;
}

// What a criterion did: its step record, whether the view is to be redrawn, whether it was a
// script criterion.
struct Outcome {
  StepRecord record;
  bool draw = true;
  bool script = false;
};

// Steps 21 to 29: drawing, step number, lists, region, counts and the base set of the check.
void finish(int m, const std::string& T, const Outcome& o) {
  // The drawing comes first and the counts after it. `draw` is false only for a named set that was
  // not applied; the step is counted and the panels are refreshed even then.
  if (o.draw) TForm1::Byouga_e(true);
  strip::count_step(m, o.record);
  TForm1::taiseki_on(false);
  jyouhou_list();
  const int code = o.record.code;
  // Codes 27 to 29 are the surface criteria (26 + axis); they get a grey strip while the face
  // panel is shown, other steps the colour of TForm7's window.
  Form.Color = TForm1::face_p.Visible && code >= 27 && code <= 29 ? TForm1::RColor(200, 200, 200) : TForm7::Form.Color;
  TForm1::Button_Draw();
  // Modes 1 and 11, the blue buttons, make the whole selection the region again and count it. The
  // red element button, mode 12, keeps the region it has.
  if (view_mode % 10 == 1) {
    region_everything();
    sel_region_elem_count = TForm2::count_en_2();
    if (view_mode == 11) region_box_rule(m);
  }
  show_step_number(m);
  sel_node_count = strip::shown_nodes();
  sel_region_node_count = 0;
  for (std::int32_t s = 1; s <= node_count; ++s) sel_region_node_count += sel_region.at(s, 1) ? 1 : 0;
  TForm11::bunpu_on(false);
  if (TForm11::BPanel4.Visible && TForm11::Panel5.BevelOuter == platform::Bevel::Raised) TForm11::Iterb_reset();
  // Column 3 is the base set of the angle check. Code 14 leaves it alone, so a further check can
  // start from the same elements; after other steps the present result becomes the new base.
  if (code != 14) {
    for (std::int32_t e = 1; e <= elem_count; ++e) elem_flag.at(e, 3) = elem_flag.at(e, 1);
    TForm1::Edit11.Visible = false;
  }
  if (!words::begins(T, J("要素節点"))) panel_set_youso_setten();
  if (TForm6::Form.Visible) TForm1::kakudai_Idou_e();
}

void shift_when_empty(strip::Press& press) {
  if (sel_elem_count == 0) press.shift_right();
}

// The criteria from the angle check on (steps 10 to 20). nullopt: the press ends at once.
std::optional<Outcome> apply_criterion(int m, strip::ColumnTexts& t, strip::Press& press) {
  // The first matching test wins and many of them look at beginnings only, so their order is part
  // of the logic. A text that matches none still returns an outcome, with a default record.
  // nullopt comes only from a connectivity criterion without elements and from an unreadable node
  // count.
  Outcome o;
  StepRecord& r = o.record;
  const std::string& T = t.T;
  const std::string& L = t.L;
  if (words::begins(T, J("要素角度")) || words::begins(L, "elem. le") || words::begins(L, "elem. an")) {
    // The angle check works as a new selection or within the present one. Another mode is switched
    // to within, also visibly in the mode list, and recorded as 89 instead of 14.
    if (sel_mode == kSelNew || sel_mode == kSelWithin) {
      r.code = 14;
    } else {
      strip_column(m).mode.Text = ui_english ? "Sel." : "抜出し";
      sel_mode = kSelWithin;
      r.code = 89;
    }
    // A new selection checks the whole model, so each element is put into the base set of column 3
    // first.
    if (sel_mode == kSelNew)
      for (std::int32_t e = 1; e <= elem_count; ++e) elem_flag.at(e, 3) = 1;
    Kmax_set(m);
    TForm1::elem_check_from_eok(0, 3, sel_check_angle, sel_check_length);
    TForm1::Edit11.ReadOnly = true;
    TForm1::men_make_mac(1);
    r.lower = 0;
    r.upper = sel_check_angle;
    r.step = 1;
    return o;
  }
  if (words::begins(T, J("要素節点")) || words::begins(L, "con")) {
    if (elem_count <= 0) return std::nullopt;
    // Only a new selection starts from the whole model; other modes go on from what is shown.
    if (sel_mode == kSelNew) show_all();
    nmax12(m);
    check_mesh_1();
    TForm1::Byouga_nmaru_t(false);
    TForm1::men_make_mac(1);
    r = {.code = 90, .lower = double(sel_node_label_min), .upper = double(sel_node_label_max), .step = sel_label_step};
    return o;
  }
  if (words::begins(T, J("節点番号で")) || words::begins(L, "node num")) {
    // Takes the label range from the column first; the record below reads the same globals.
    nmax12(m);
    setten_sel(0);
    // "節点番号で選択-2" ends in 2, so it passes 1 to the element selection and is recorded as 2; the
    // plain criterion passes 0 and is recorded as 1.
    const bool any = !T.empty() && T.back() == '2';
    TForm1::elem_sellec_n2(any ? 1 : 0);
    shift_when_empty(press);
    TForm1::men_make_mac(1);
    r = {.code = any ? 2 : 1, .lower = double(sel_node_label_min), .upper = double(sel_node_label_max),
         .step = sel_label_step};
    return o;
  }
  if (const int a = attribute_code(T); a != 0) {
    // For a type number a is 5, so attribute 3 is filtered while the record keeps 5.
    view_elem_attr = a - 2;
    nmax_ep(m, a - 2);
    elem_sel_p(a - 2);
    shift_when_empty(press);
    setten_sel_seall(0, 1, 0);
    TForm1::men_make_mac(1);
    r = {.code = a, .lower = double(sel_attr_min), .upper = double(sel_attr_max), .step = sel_label_step};
    return o;
  }
  // Has to stay ahead of the element kinds: "ソリッド左回転" also begins like the solid criterion and
  // would be taken for it there.
  if (words::begins(T, J("ソリッド左")) || words::begins(T, J("要素左")) || words::begins(T, J("要素右")) ||
      words::begins(T, J("要素回")) || words::begins(L, "rever")) {
    const bool left = words::begins(T, J("ソリッド左")) || words::begins(T, J("要素左")) || words::begins(L, "rever");
    view_elem_attr = 1;
    TForm3::solid_uraomo_Select(0, left ? -1 : 1);
    shift_when_empty(press);
    TForm1::men_make_mac(1);
    TForm1::sel_info(left ? J(" 左回転を抽出") : J(" 右回転を抽出"));
    setten_sel_seall(0, 1, 0);
    r = {.code = 25, .lower = 1.0, .upper = 1.0, .step = 0};
    return o;
  }
  if (T == J("燃焼領域")) {
    // After "値設定" the burner sits where the initial values put it.
    sel_coord_min = TForm2::Buf_To_Float(-1, param_values_set ? "dd_z1_shoki" : "dd_z1");
    // The bounds come from model parameters and not from the edits. The upper one is measured back
    // from the total length: with dnaga1 = 100 and dd_z2 = 20 it is 80. The range applies to axis
    // 3, which is z.
    sel_coord_max = TForm2::Buf_To_Float(-1, param_values_set ? "dnaga1-dd_z2_shoki" : "dnaga1-dd_z2");
    setten_sel(3);
    TForm1::elem_sellec_n2(0);
    TForm1::men_make_mac(1);
    r = {.code = 8, .lower = sel_coord_min, .upper = sel_coord_max, .step = 0};
    return o;
  }
  if (coordinate_words(T, L)) {
    // A "-2" criterion reads its step text as the number of nodes that must be in the range; the
    // plain one passes 0.
    const bool by_count = words::ends(T, "-2");
    std::int32_t n = 0;
    if (by_count) {
      const auto count = node_count_of(t.step);
      if (!count) return std::nullopt;
      n = *count;
    }
    // With the "-2" ending the axis letter is three or four places from the end, otherwise it is
    // the last character; the English texts have it in front. If no axis is found, the tests below
    // still get their turn.
    const int axis = by_count ? axis_at(L, {3, 4}, true) : axis_at(L, {1}, true);
    if (axis != 0) {
      Max_Min_Set(m, axis);
      setten_sel(axis);
      TForm1::elem_sellec_zah(axis, n);
      shift_when_empty(press);
      TForm1::men_make_mac(1);
      // The plain criteria give 7, 8 and 9 for x, y and z, the "-2" ones 10, 11 and 12: "Y
      // coordinate-2" is 9 + 2 = 11.
      r = {.code = (by_count ? 9 : 6) + axis, .lower = sel_coord_min, .upper = sel_coord_max, .step = 0};
      return o;
    }
  }
  // The English surface criteria, such as "x surface", which gives axis 1 and code 27.
  if (!L.empty() && axis_of(L.front()) != 0 && strip::contains(L, "surface")) {
    const int axis = axis_of(L.front());
    Max_Min_Set(m, axis);
    setten_sel(axis);
    TForm1::Men_make_px3();
    r = {.code = 26 + axis, .lower = sel_coord_min, .upper = sel_coord_max, .step = 0};
    return o;
  }
  if (words::begins(T, J("座標で表面")) || words::begins(T, J("表面")) || words::ends(T, "-3")) {
    press.shift_up();
    int axis = L.empty() ? 0 : axis_of(L.back());
    if (L.size() >= 3 && words::ends(L, "-3")) axis = axis_of(L[L.size() - 3]);
    if (axis != 0) {
      Max_Min_Set(m, axis);
      setten_sel(axis);
      TForm1::Men_make_px3();
      r = {.code = 26 + axis, .lower = sel_coord_min, .upper = sel_coord_max, .step = 0};
    }
    return o;
  }
  if (const auto [kind, code] = kind_criterion(T, L); kind != 0) {
    TForm1::elem_sellec_solid(kind);
    shift_when_empty(press);
    // Done before the faces are built by men_make_mac().
    if (check_2) TForm3::shell_shell_change(1);
    TForm1::men_make_mac(1);
    TForm1::sel_info(T);
    setten_sel_seall(0, 1, 0);
    r.code = code;
    return o;
  }
  // The "-2" text is tested first, as it also begins like the plain script criterion. Both replace
  // the mode by a new selection and share code 16; they differ in the number given to
  // men_make_mac().
  if (T == J("スクリプト実行後-2") || T == "script-2" || T == "macro-2") {
    sel_mode = kSelNew;
    TForm1::men_make_mac(4);
    TForm1::sel_info(T);
    r.code = 16;
    o.script = true;
  } else if (words::begins(T, J("マクロ")) || words::begins(T, J("スクリ")) || words::begins(T, "scrip") ||
             words::begins(T, "macro")) {
    sel_mode = kSelNew;
    TForm1::men_make_mac(2);
    TForm1::sel_info(T);
    r.code = 16;
    o.script = true;
  }
  return o;
}

}  // namespace

// Runs one element press: prepare, read the column, settle mode and region, apply the criterion,
// finish. The caller must have set view_mode to 11 or 12, which decides how region and named sets
// are treated. A refused press changes nothing but the two flags cleared at the top.
void byouga_elem(int m) {
  scr_error_stop = 0;
  check_2 = false;
  if (m < 1 || m > kStripColumns || strip::press_refused()) return;
  strip::Press press;
  prepare(m);
  strip::ColumnTexts t = strip::read_column(m);
  // A separator is no criterion, so the press ends here, after the preparation but before mode,
  // region and buttons are touched.
  if (strip::is_separator(t.T)) return;
  strip::hide_region_boxes();
  strip::mode_of_text(t.mode, sel_mode);
  // Selecting within keeps the evaluation region; the other modes first put it back to everything.
  if (sel_mode != kSelWithin) region_everything();
  // Lets the later tests compare T with lower-case English texts such as "real constant".
  if (ui_english) t.T = t.L;
  // Select-all is done completely here. apply_criterion() then finds no match for its text and
  // returns the default outcome, which is enough for finish() to draw and count.
  if (words::begins(t.T, J("全")) || t.T == "select all") {
    sel_mode = kSelNew;
    setten_sel(5);
    TForm1::elem_sellec_n2(0);
    TForm1::men_make_mac(1);
    TForm1::sel_info(t.T);
  }
  if (view_mode == 12 && (sel_mode == kSelAdd || sel_mode == kSelOutside || sel_mode == kSelNew)) E_Check(0);
  // From here on each path reaches Button_Draw(), through finish() or through the last branch. A
  // return added in between would skip it.
  TForm1::Button_shoukyo();
  std::optional<Outcome> outcome;
  if (t.T == J("節点・要素セット") || t.L == "node_elem_set") {
    // A result of 2 means the set was applied; otherwise the view is not redrawn. The record is
    // built after this call, so its counts are those the set left behind.
    const bool applied = TForm5::ne_set_click_e(strip_column(m).sets, view_mode == 11 ? 1 : 2) == 2;
    TForm1::sel_info(t.T);
    outcome = Outcome{.record = {.code = 6, .lower_set = 0, .upper_set = sel_node_count, .step = sel_elem_count},
                      .draw = applied};
  } else {
    outcome = apply_criterion(m, t, press);
  }
  // No outcome means the press was given up: no step is counted, and only the buttons are drawn
  // again.
  if (outcome) {
    finish(m, t.T, *outcome);
    if (outcome->script)
      status_panel_1(J("　スクリプト実行後の選択要素を描画　 選択要素数= ") + std::to_string(sel_elem_count));
  } else {
    TForm1::Button_Draw();
  }
  if (check_2) TForm3::shell_shell_change(1);
}

}  // namespace rv::TForm4
