/*
 * Turns the texts of a strip column into the numeric limits the filters work with, and applies the
 * attribute filter. The nmax functions read lower, upper and step through read_range, put the
 * bounds in ascending order and store them in shared sel_ variables along with a status text and a
 * confirmation. elem_sel_p takes its limits from those variables, not from the edits, so nmax_ep
 * has to run before it. In the other direction, define_elf_Panel lists the numbers present in the
 * model and elf_to_edit copies a pick from such a list into the edits.
 */
#include "selection/strip_ranges.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/words.h"
#include "mesh/element_attributes.h"
#include "platform/encoding.h"
#include "selection/edge_list.h"
#include "selection/selection_model.h"
#include "selection/selection_strip.h"
#include "selection/strip_filters.h"
#include "selection/strip_text.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/start_values.h"
#include "shell/strip_element_counts.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/model_counts.h"
#include "view/selection_status.h"

namespace rv {

std::int32_t sel_attr_min = 0, sel_attr_max = 0;
double sel_check_angle = 0, sel_check_length = 0;

namespace {

const StartValues kStripRangesStart(sel_attr_min, sel_attr_max, sel_check_angle, sel_check_length);

}  // namespace

void reset_strip_ranges() {
  kStripRangesStart.restore();
  TForm4::reset_element_filter();
}

}  // namespace rv

namespace rv::TForm4 {

namespace {

using words::J;

std::string num(std::int64_t v) { return std::to_string(v); }

bool is_all(const std::string& text) { return words::lower(text) == "all"; }

// The confirmations are left out while the status line reports an expression error.
bool status_shows_error() {
  if (TForm1::StatusBar3.Panels.size() < 2) return false;
  // The comparison works on bytes at a fixed position, so the panel text is brought to CP932
  // first.
  const std::string t = platform::utf8_to_cp932(TForm1::StatusBar3.Panels[1].Text);
  return strip::bytes_at(t, 3, ui_english ? "ERR" : J("エラ"));
}

void confirm(const std::string& english, const std::string& japanese) {
  if (!status_shows_error()) TForm2::Write_Message(-1, english, japanese);
}

void clear_status_panel_1() {
  if (TForm1::StatusBar3.Panels.size() >= 2) TForm1::StatusBar3.Panels[1].Text.clear();
}

// The step of a step text: "*" leaves the default; any other text its value, at least 1.
std::int64_t step_value(const std::string& text) {
  if (text == "*") return 1;
  // A step of 0 or below is raised to 1 here, so a typed step cannot turn a range around.
  return std::max<std::int64_t>(TForm2::Buf_to_Int(-1, text), 1);
}

// Labels count by their size without the sign; a model without nodes gives 0.
std::int32_t largest_node_label() {
  std::int32_t n = 0;
  for (std::int32_t s = 1; s <= node_count; ++s) n = std::max(n, std::abs(node_label[s]));
  return n;
}

// Values beyond 32 bits stop at the nearest limit instead of wrapping round to the other sign.
std::int32_t clamp32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// A range of whole numbers as the readers settle it.
struct WholeRange {
  std::int64_t lower = 1, upper = 1, step = 1;
  bool reversed = false;
};

// Reads lower, upper and step texts: unset (all, empty, a 0 bound) takes the defaults; a
// step "*" is the span, so only the ends match; a 0 step is 1.
WholeRange read_range(const std::string& lo, const std::string& hi, const std::string& st, bool empty_unsets,
                      std::int64_t def_lo, std::int64_t def_hi) {
  WholeRange r;
  r.step = step_value(st);
  const bool empty = empty_unsets && (lo.empty() || hi.empty());
  const std::int64_t a = is_all(lo) || empty ? 0 : TForm2::Buf_to_Int(-1, lo);
  const std::int64_t b = is_all(hi) || empty ? 0 : TForm2::Buf_to_Int(-1, hi);
  if (is_all(lo) || is_all(hi) || empty || a == 0 || b == 0) {
    r.lower = def_lo;
    r.upper = def_hi;
    r.step = 1;
  } else {
    r.lower = a;
    r.upper = b;
    // The ends 5 and 20 give step 15, so only 5 and 20 match. Typed as 20 and 5 the step is -15,
    // and it stays negative after the bounds are swapped.
    if (st == "*") r.step = b - a;
  }
  // Equal ends with a "*" step have a span of 0; the step must not stay 0 because nmax_ep divides
  // by it.
  if (r.step == 0) r.step = 1;
  return r;
}

std::string range_text(const WholeRange& r) {
  return ui_english ? num(r.lower) + " to " + num(r.upper) + " Step=" + num(r.step)
                    : num(r.lower) + J(" ～ ") + num(r.upper) + J(" ステップ=") + num(r.step);
}

// The text is built before this call, so it keeps the bounds as typed, and the added " *" tells
// the user that they were swapped.
void order(WholeRange& r, std::string& text) {
  if (r.upper >= r.lower) return;
  text += " *";
  std::swap(r.lower, r.upper);
  r.reversed = true;
}

// The sign is dropped from attributes and labels, so an element whose material is stored as -3 is
// matched and listed as 3. Any kpr other than 0 to 3 reads the label.
std::int32_t elem_value(std::int32_t e, int kpr) {
  if (kpr == 0) return e;
  const ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
  const std::int32_t v = kpr == 1 ? r.property : kpr == 2 ? r.material : kpr == 3 ? r.type : r.label;
  return v < 0 ? -v : v;
}

}  // namespace

void nmax12(int m) {
  // Clearing comes first because confirm stays silent while this panel holds an error; a message
  // left from an earlier press would otherwise suppress this confirmation.
  clear_status_panel_1();
  const StripColumn c = strip_column(m);
  WholeRange r = read_range(strip::text_of(c.lower), strip::text_of(c.upper), strip::text_of(c.step), true, 1,
                            largest_node_label());
  std::string text = range_text(r);
  order(r, text);
  sel_node_label_min = clamp32(r.lower);
  sel_node_label_max = clamp32(r.upper);
  sel_label_step = clamp32(r.step);
  TForm1::sel_info(text);
  confirm("Node Number " + num(r.lower) + " to " + num(r.upper) + " has Selected. ",
          J("節点番号 ") + num(r.lower) + J(" ～ ") + num(r.upper) + J(" を選択"));
}

// The defaults depend on kpr: the model's smallest and largest attribute number for 1 to 3, its
// label range for 4, and 1 to the element count otherwise.
void nmax_ep(int m, int kpr) {
  const StripColumn c = strip_column(m);
  const std::string lo = strip::text_of(c.lower), hi = strip::text_of(c.upper), st = strip::text_of(c.step);
  std::int64_t def_lo = 1, def_hi = elem_count;
  if (kpr >= 1 && kpr <= 3) {
    def_lo = elem_attr_min[static_cast<std::size_t>(kpr - 1)];
    def_hi = elem_attr_max[static_cast<std::size_t>(kpr - 1)];
  } else if (kpr == 4) {
    def_lo = elem_label_range[0];
    def_hi = elem_label_range[1];
  }
  WholeRange r = read_range(lo, hi, st, false, def_lo, def_hi);
  // With 10, 20 and step 5 the span 10 divides evenly, so it is a range. With 10, 20 and 3 the
  // remainder is 1, so the three numbers are a list. A default range has step 1 and is never a
  // list.
  const bool list = (r.upper - r.lower) % r.step != 0;
  std::string text = list ? num(r.lower) + "  " + num(r.upper) + "  " + num(r.step) : range_text(r);
  order(r, text);
  sel_attr_min = clamp32(r.lower);
  sel_attr_max = clamp32(r.upper);
  sel_label_step = clamp32(r.step);
  TForm1::sel_info(text);
  // The edits are rewritten after the ordering, so plain numbers typed as 20 and 10 come back as
  // 10 and 20. An expression stays as typed and can be evaluated again at the next press.
  if (TForm2::Intcheck(lo)) c.lower.Text = num(r.lower);
  if (TForm2::Intcheck(hi)) c.upper.Text = num(r.upper);
  if (TForm2::Intcheck(st)) c.step.Text = num(r.step);
  const std::string a = num(r.lower), b = num(r.upper);
  switch (kpr) {
    case 1: confirm("Real  " + a + " to " + b + " has selected", J("要素属性番号 　") + a + J(" ～ ") + b + J("　を選択")); break;
    case 2: confirm("Material  " + a + " to " + b + " has selected", J("要素材料番号　 ") + a + J(" ～ ") + b + J("　を選択")); break;
    case 3: confirm("Type  " + a + " to " + b + " has selected", J("要素タイプ番号 ") + a + J(" ～ ") + b + J("　を選択")); break;
    case 4: confirm("Element Number  " + a + " to " + b + " has selected", J("要素番号     　") + a + J(" ～ ") + b + J("　を選択")); break;
    default: break;
  }
}

void Max_Min_Set(int m, int kx) {
  const StripColumn c = strip_column(m);
  sel_coord_min = sel_coord_max = 0;
  sel_coord_min = TForm2::Buf_To_Float(-1, strip::text_of(c.lower));
  sel_coord_max = TForm2::Buf_To_Float(-1, strip::text_of(c.upper));
  // Both texts are made before the swap, so the messages show the limits in the order typed, while
  // the stored pair is ascending.
  const std::string a = general_real_text(sel_coord_min), b = general_real_text(sel_coord_max);
  static const char* const axis_en[] = {"X", "Y", "Z"};
  static const char* const axis_ja[] = {"Ｘ座標値　", "Ｙ座標値　", "Ｚ座標値　"};
  if (kx >= 1 && kx <= 3)
    confirm(std::string(axis_en[kx - 1]) + " coordinate " + a + " to " + b + " has selected.",
            J(axis_ja[kx - 1]) + a + J(" ～ ") + b + J("　を選択"));
  std::string text = a + J(" ～ ") + b;
  if (sel_coord_max < sel_coord_min) {
    std::swap(sel_coord_min, sel_coord_max);
    text += " *";
  }
  TForm1::sel_info(text);
}

void Kmax_set(int m) {
  const StripColumn c = strip_column(m);
  // The two values are independent limits, not the ends of a range, so they are not put in order.
  sel_check_angle = TForm2::Buf_To_Float(-1, strip::text_of(c.lower));
  sel_check_length = TForm2::Buf_To_Float(-1, strip::text_of(c.upper));
  TForm1::sel_info(J("許容角度=") + general_real_text(sel_check_angle) + J(" 許容長さ=") +
                   general_real_text(sel_check_length));
}

void elem_sel_p(int kpr) {
  const std::int64_t lo = sel_attr_min, hi = sel_attr_max;
  // The absolute value is needed because a "*" step over bounds typed in reverse is stored
  // negative; the floor of 1 keeps the remainders below from dividing by 0.
  const std::int64_t s = std::max<std::int64_t>(std::llabs(sel_label_step), 1);
  // The list or range decision is made again from the three stored numbers, by the same test as in
  // nmax_ep, so no separate flag has to be kept in step with them.
  const bool list = std::llabs(hi - lo) % s != 0;
  std::int32_t shown = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    const std::int64_t v = elem_value(e, kpr);
    // As a list, 10, 20 and 3 match exactly those three numbers. As a range, 10 to 20 with step 5
    // matches 10, 15 and 20, counted from the lower bound.
    const bool match = list ? (v == sel_label_step || v == lo || v == hi) : (v >= lo && v <= hi && (v - lo) % s == 0);
    // The new flag depends on the element's present flag as well as on the match, so repeated
    // calls build on each other according to sel_mode.
    const bool on = strip::combine_shown(sel_mode, elem_flag.at(e, 1) != 0, match);
    elem_flag.at(e, 1) = on ? 1 : 0;
    shown += on ? 1 : 0;
  }
  sel_elem_count = shown;
}

// The sign of kpr chooses the list to fill and its size the attribute: 2 lists materials in
// elf_real_4, -2 lists them in the main window's elf_real. With 0 the element indices go to
// elf_real.
void define_elf_Panel(int kpr) {
  platform::ComboBox& target = kpr >= 1 ? elf_real_4 : TForm1::elf_real;
  target.Clear();
  if (elem_count <= 0) {
    elf_real_4.Add("1");
    return;
  }
  const int k = kpr < 0 ? -kpr : kpr;
  if (k == 10) {
    check_mesh_1();
    TForm1::elf_real.Items = elf_real_4.Items;
    TForm1::elf_real.Text = elf_real_4.Items.empty() ? std::string() : elf_real_4.Items.front();
    return;
  }
  std::int32_t smallest = 1000000, largest = -1000000;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    // Column 2 of the region holds the element marks; elements outside the region do not affect
    // the limits found here.
    if (!sel_region.at(e, 2)) continue;
    const std::int32_t v = elem_value(e, k);
    smallest = std::min(smallest, v);
    largest = std::max(largest, v);
  }
  // This holds when no element lies in the region, and the list then stays empty as cleared above.
  if (largest < smallest) return;
  // The values present from 1 up to the region's largest, by a sort rather than a marker row
  // indexed by value, so that any attribute number fits.
  // A value the element before had is not taken again: a model of one attribute lists one.
  std::vector<std::int32_t> present;
  // The values 3, 3, 1, 3 are collected as 3, 1, 3. This pass covers elements outside the region
  // too; the region only sets the upper limit.
  for (std::int32_t e = 1; e <= elem_count; ++e)
    if (const std::int32_t v = elem_value(e, k); v >= 1 && v <= largest && (present.empty() || present.back() != v))
      present.push_back(v);
  // Sorting must come before unique, which removes only equal neighbours: 3, 1, 3 becomes 1, 3, 3
  // and then 1, 3.
  std::sort(present.begin(), present.end());
  present.erase(std::unique(present.begin(), present.end()), present.end());
  for (std::int32_t v : present) target.Add(std::to_string(v));
  if (kpr < 1) target.Text = target.Items.empty() ? std::string() : target.Items.front();
  edge_list[0] = {k, smallest, largest};
}

void elf_to_edit(int m) {
  const StripColumn c = strip_column(m);
  if (c.value_min.Visible) c.lower.Text = c.value_min.Text;
  if (c.value_max.Visible) c.upper.Text = c.value_max.Text;
  // A lone lower list means a single value: picking 7 gives 7, 7 and step 1, a range with span 0
  // that matches only 7. With neither list visible the edits are left alone.
  if (c.value_min.Visible && !c.value_max.Visible) {
    c.upper.Text = c.value_min.Text;
    c.step.Text = "1";
  }
}

}  // namespace rv::TForm4
