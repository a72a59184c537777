/*
 * Runs the element selection command: it reads the mode and criterion words, picks one criterion
 * and combines its result with the selected flags of the elements. Set_esel_new puts the mode into
 * sel_mode and run_criterion chooses the handler; node numbers and coordinates first make a new
 * node selection and then take the elements standing on it. Ranges and repeat values go to the
 * selectors through the shared sel_ variables, so these must be set before a selector is called.
 * The node index must be ready before labels are turned into slots.
 */
#include "selection/element_selection.h"
#include "selection/repeat_counts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/element_attributes.h"
#include "mesh/mesh_text.h"
#include "mesh/nearest_queries.h"
#include "mesh/node_table.h"
#include "selection/element_kinds.h"
#include "selection/element_section.h"
#include "selection/element_slab.h"
#include "selection/nearest_point.h"
#include "selection/range_selectors.h"
#include "selection/selection_model.h"
#include "selection/selection_strip.h"
#include "shell/file_names.h"
#include "shell/model_tables.h"
#include "view/main_window.h"

namespace rv {
namespace selection {

// Looks at the filled slots alone, so a row with six filled slots still counts as 4 because slot 8
// is empty, and a wedge stored as 1,2,3,3,4,5,6,6 counts as 8.
int tested_slots(std::int32_t e) {
  if (elem_conn.at(e, 3) < 1 || elem_conn.at(e, 4) < 1) return 2;
  if (elem_conn.at(e, 5) < 1 || elem_conn.at(e, 8) < 1) return 4;
  return 8;
}

}  // namespace selection

namespace {

using mesh::num;
using mesh::real;
using mesh::say;
using words::J;

constexpr int kFaces[6][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};

// What item 1 said: the mode, whether one was given and its text.
struct ModeWords {
  bool given = false;
  bool made_by_script = false;
  std::string text;
};

bool one_of(const std::string& w, std::initializer_list<const char*> list) {
  for (const char* l : list)
    if (w == l) return true;
  return false;
}

// Only the five mode words set given. As item 1, vall and mall start a new selection without it;
// as item 2 they keep the mode of item 1. With another word sel_mode stays as it was.
ModeWords read_mode(const std::string& c1, const std::string& c2) {
  ModeWords m;
  const auto set = [&](std::int32_t mode, const char* text) {
    sel_mode = mode;
    m.given = true;
    m.text = J(text);
  };
  if (c1 == "n") set(kSelNew, "新規選択");
  if (c1 == "r") set(kSelWithin, "選択域から選択");
  if (c1 == "a") set(kSelAdd, "追加選択");
  if (c1 == "d") set(kSelRemove, "除外");
  if (c1 == "alld") set(kSelOutside, "全体から除外");
  if (c1 == "vall" || c1 == "mall") sel_mode = kSelNew, m.made_by_script = true;
  if (c2 == "vall" || c2 == "mall") m.made_by_script = true;
  return m;
}

// Node slot of the label in slot c of element e, 0 for an empty slot or a missing node.
std::int32_t node_of(std::int32_t e, int c) {
  const std::int32_t label = elem_conn.at(e, c);
  // Needs a current node index, which the criteria prepare before their first lookup.
  return label >= 1 ? mesh::node_slot(label) : 0;
}
bool node_selected_at(std::int32_t e, int c) {
  const std::int32_t s = node_of(e, c);
  return s && selection::node_selected(s);
}

// Combines a test with the selected flags of the elements from the floor and counts them.
template <class Test>
void combine_elements(Test&& test) {
  // Elements below the floor are not touched; run_criterion has deselected them when the floor is
  // above 1. The test runs for each element whatever the mode, so it must not change the selection
  // itself.
  for (std::int32_t e = selection::first_elem(); e <= elem_count; ++e)
    selection::set_elem_selected(e, combine_selection(sel_mode, selection::elem_selected(e), test(e)));
  sel_elem_count = selection::count_selected_elems();
}

bool all_tested_selected(std::int32_t e) {
  const int n = selection::tested_slots(e);
  // Empty slots are passed over, but a label whose node is missing fails the element, since
  // node_selected_at is false for slot 0.
  for (int c = 1; c <= n; ++c)
    if (elem_conn.at(e, c) >= 1 && !node_selected_at(e, c)) return false;
  return true;
}
int selected_tested(std::int32_t e) {
  int k = 0;
  for (int c = 1; c <= selection::tested_slots(e); ++c) k += node_selected_at(e, c);
  return k;
}
bool face_selected(std::int32_t e) {
  const int n = selection::tested_slots(e);
  // A bar has no face. With four slots the whole element is the face, which for a triangle stored
  // as 1,2,3,3 means its three nodes; eight slots need one of the six faces.
  if (n == 2) return false;
  if (n == 4) return node_selected_at(e, 1) && node_selected_at(e, 2) && node_selected_at(e, 3) && node_selected_at(e, 4);
  for (const auto& f : kFaces)
    if (node_selected_at(e, f[0]) && node_selected_at(e, f[1]) && node_selected_at(e, f[2]) && node_selected_at(e, f[3]))
      return true;
  return false;
}

void invert(int i) {
  std::int32_t count = 0;
  // sel_mode has no part here: each flag from the floor upwards is flipped.
  for (std::int32_t e = selection::first_elem(); e <= elem_count; ++e) {
    selection::set_elem_selected(e, !selection::elem_selected(e));
    count += selection::elem_selected(e);
  }
  sel_elem_count = count;
  say(i, J("Select whole elements　Number of elements=") + num(count), J("全ての要素を選反転択します。　選択要素数＝") + num(count));
}

void select_all(int i) {
  selection::select_elements_from_floor();
  // Counted from the bounds, not the flags: 100 elements with a floor of 41 give 60, and a floor
  // above elem_count gives 0.
  sel_elem_count = std::max(0, elem_count - selection::first_elem() + 1);
  say(i, J("Select whole elements　Number of elements=") + num(sel_elem_count),
      J("全ての要素を選択します。　選択要素数＝") + num(sel_elem_count));
}

void made_by_script(int i) {
  // Flag column 4 is 0 for the elements wanted here. made_before takes the others, and it
  // overwrites the flags without regard to the mode.
  combine_elements([](std::int32_t e) { return elem_flag.at(e, 4) == 0; });
  say(i, "Select whole elements made by script" + TForm2::Aname(path_script) + J("　Number of elements selected=") +
             num(sel_elem_count),
      J("現在のスクリプトファイル  ") + TForm2::Aname_A(path_script) +
          J("  で作成された全ての要素を選択します。　要素数＝") + num(sel_elem_count));
}

void made_before(int i) {
  for (std::int32_t e = selection::first_elem(); e <= elem_count; ++e)
    selection::set_elem_selected(e, elem_flag.at(e, 4) != 0);
  sel_elem_count = selection::count_selected_elems();
  say(i, "Select whole elements made before the current script file.  Number of elements=" + num(sel_elem_count),
      J("現在のスクリプトファイル 　読込実行以前に作成された全ての要素を選択します。") + J("  要素数＝") + num(sel_elem_count));
}

// Node-derived criteria: 0 all tested nodes, 1 one node, 2 two nodes, 4 one full face.
int node_derived_kind(const std::string& w) {
  if (one_of(w, {"snall", "salln"})) return 0;
  if (one_of(w, {"snall1", "salln1", "sall1n"})) return 1;
  if (one_of(w, {"snall2", "salln2", "sall2n"})) return 2;
  if (one_of(w, {"snall4", "salln4", "sall4n"})) return 4;
  return -1;
}

void node_derived(int i, int kind) {
  // The tests below look nodes up by label, so the index has to be ready before the first element
  // is tested.
  mesh::ensure_node_index();
  switch (kind) {
    case 0:
      combine_elements(all_tested_selected);
      say(i, "Slelect elements from sellected nodes.  If All Node sellected then sellect  Num. of Selllected elements=" +
                 num(sel_elem_count),
          J("選択節点から要素選択します。選択要素数＝") + num(sel_elem_count));
      break;
    case 1:
      combine_elements([](std::int32_t e) { return selected_tested(e) > 0; });
      say(i, "Slelect elements from sellected nodes.  If 1 Node sellected then sellect 1 element",
          J("選択節点から要素選択します。　面を構成する1点が選択されていれば、要素選択とします。選択要素数＝") + num(sel_elem_count));
      break;
    case 2:
      // Bars have two tested slots and are left out here, even with both ends selected.
      combine_elements([](std::int32_t e) { return selection::tested_slots(e) > 2 && selected_tested(e) > 1; });
      say(i, "Slelect elements from sellected nodes.  If 2 Nodes sellected then sellect 1 element",
          J("選択節点から要素選択します。　2点以上が選択されていれば、要素選択とします。選択要素数＝") + num(sel_elem_count));
      break;
    default:
      combine_elements(face_selected);
      say(i, "Slelect elements from sellected nodes.  If All Node sellected then sellect 1 element",
          J("選択節点から要素選択します。　ある１面を構成する点すべて選択されていれば、要素選択とします。選択要素数＝") +
              num(sel_elem_count));
  }
}

// Uses of each node slot by the elements (each element counted once per node).
std::vector<std::int32_t> node_uses() {
  std::vector<std::int32_t> uses(static_cast<std::size_t>(std::max(node_count, 0)) + 1, 0);
  std::vector<std::int32_t> seen;
  // Counts over the whole row width and also over elements below the floor. The seen list keeps a
  // repeated label, such as slot 4 of a triangle 1,2,3,3, from counting twice for one element.
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    seen.clear();
    for (std::size_t c = 1; c < elem_conn.width(); ++c)
      if (const std::int32_t s = node_of(e, static_cast<int>(c)); s && std::find(seen.begin(), seen.end(), s) == seen.end()) {
        seen.push_back(s);
        ++uses[s];
      }
  }
  return uses;
}

void shared_nodes(int i) {
  mesh::refresh_node_index();
  // Items 3 and 4 are use counts, not labels, although they are stored in the node label bounds.
  // On a flat grid of quadrilaterals a corner node has 1 use, an edge node 2 and an inner node 4,
  // so 1 to 2 picks the rim.
  const std::int32_t lo = TForm2::Buf_to_Int(i, scr_field[3]);
  const std::int32_t hi = scr_field[4].empty() ? lo : TForm2::Buf_to_Int(i, scr_field[4]);
  sel_node_label_min = lo;
  sel_node_label_max = hi;
  const std::vector<std::int32_t> uses = node_uses();
  const auto within = [&](std::int32_t s) { return s && uses[s] >= lo && uses[s] <= hi; };
  std::int32_t elems = 0, nodes = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    bool pass = false;
    // One tested node within the range is enough for the element; the nodes themselves are then
    // combined by the same mode.
    for (int c = 1; c <= selection::tested_slots(e) && !pass; ++c) pass = within(node_of(e, c));
    selection::set_elem_selected(e, combine_selection(sel_mode, selection::elem_selected(e), pass));
    elems += selection::elem_selected(e);
  }
  for (std::int32_t s = 1; s <= node_count; ++s) {
    selection::set_node_selected(s, combine_selection(sel_mode, selection::node_selected(s), within(s)));
    nodes += selection::node_selected(s);
  }
  sel_elem_count = elems;
  TForm2::Write_Message(i, J("選択要素数=") + num(elems) + J("  選択節点数=") + num(nodes));
}

void boundary_loop(int i) {
  // The start label travels to sellect_elem_line in sel_node_label_min; a value below 1 asks for
  // the whole boundary instead of a walk.
  sel_node_label_min = TForm2::Buf_to_Int(i, scr_field[3]);
  const std::int32_t n = TForm3::sellect_elem_line(2);
  sel_elem_count = selection::count_selected_elems();
  TForm2::Write_Message(i, J("選択節点数=") + num(n) + "  Nmax[1]= " + num(sel_node_label_min));
}

// ---- criteria by numbers, attributes and coordinates ----

// Attribute code of item 2: 0 element number, 1 property, 2 material, 3 type; -1 none.
int attribute_code(const std::string& c2, const std::string& raw) {
  int code = -1;
  // The length test keeps longer words with the same beginning from being read as attributes;
  // real, mat and type pass.
  if ((c2.size() == 3 || c2.size() == 4)) {
    if (words::begins(c2, "rea")) code = 1;
    if (words::begins(c2, "mat")) code = 2;
    if (words::begins(c2, "typ")) code = 3;
  }
  if (words::begins(raw, J("要素属性")) || raw == J("属性")) code = 1;
  if (words::begins(raw, J("材料"))) code = 2;
  if (words::begins(raw, J("要素タイ"))) code = 3;
  if (c2 == "e" || c2 == "elem" || raw == J("要素") || raw == J("要素番号")) code = 0;
  return code;
}

// Step of items 5: "*" upper - lower, empty 1, below 1 counts as 1.
std::int32_t range_step(int i, std::int32_t lower, std::int32_t upper) {
  std::int32_t step = 1;
  if (scr_field[5] == "*") step = selection::span_step(lower, upper);
  else if (!scr_field[5].empty()) step = TForm2::Buf_to_Int(i, scr_field[5]);
  return std::max(step, 1);
}
std::int32_t repeat_count(int i) { return selection::repeat_count_item(i, 6); }

struct LimitTexts {
  const char* zero_ja;
  const char* range_ja;
  const char* many_ja;  // nullptr: no limit on the count
  // First value of the shifted upper bound that is refused, tested from 20 repeats on.
  std::int64_t integer_limit;
};

// Reports a refused combination and returns true; the caller must then leave before it stores the
// values.
bool limits_refused(int i, std::int64_t lower, std::int64_t upper, std::int64_t c, std::int64_t d, const LimitTexts& t) {
  // Fewer than two runs use no increment, so a zero one is accepted.
  if (c < 2) return false;
  const std::string cs = num(c), ds = num(d);
  if (d == 0) {
    say(i, J("ERROR ERROR　Number of Operation =") + cs + " Step=" + ds, J(t.zero_ja) + cs + J(" 増分値=") + ds);
    return true;
  }
  const std::string en = J("ERROR ERROR　Number of Operation =") + cs + " Step=" + ds + " number from" + num(lower) + " to " + num(upper);
  const std::string range = J(" 増分値=") + ds + J(" 番号=") + num(lower) + J("～") + num(upper);
  // The last run ends at (c - 1) * d + upper: 101 runs with an increment of 10000000 and an upper
  // bound of 1 reach 1000000001, over the element limit of 1000000000. The 64-bit parameters keep
  // the product of two 32-bit values from overflowing.
  if ((c - 1) * d + upper >= t.integer_limit && c >= 20) {
    say(i, en, J(t.range_ja) + cs + range);
    return true;
  }
  if (t.many_ja && c >= 10001) {
    say(i, en, J(t.many_ja) + cs + range);
    return true;
  }
  return false;
}


bool items_4_to_7_empty() {
  for (int k = 4; k <= 7; ++k)
    if (!scr_field[k].empty()) return false;
  return true;
}

void attribute_range(int i, int code, const ModeWords& mode) {
  const std::string criterion = scr_field[2];
  std::int32_t lower = TForm2::Buf_to_Int(i, scr_field[3]);
  if (code == 0 && elem_label_range[1] >= elem_count + 1)
    say(i, "ERROR ERROR Element Number oreder must be from One to Elemmax.   This process cannot be proceed",
        J("エラー　要素番号値が、作成順でない場合は、要素番号を利用した選択は、スクリプトでは実施できません。"));
  std::int32_t upper = lower, step = 1, c = 1, d = 0;
  if (code == 0 && lower < 0) {
    // A negative item 3 means the last elements made: -5 with 100 elements gives 96 to 100. It is
    // negated in 64 bits because the smallest 32-bit value has no positive counterpart.
    const std::int64_t last = -static_cast<std::int64_t>(lower);
    // This form fixes the upper bound, step, count and increment itself, so items that would set
    // them are refused.
    if (!items_4_to_7_empty()) {
      say(i, "Error Please do not set any figue from 4th to 7th input ",
          J("エラー　最後に作成された") + num(last) + J("個の要素を選択する時、入力④以降は、何も設定しないで下さい"));
      return;
    }
    lower = static_cast<std::int32_t>(elem_count - last + 1);  // last is at most 2^31: no overflow
    upper = elem_count;
  } else {
    upper = scr_field[4].empty() ? lower : TForm2::Buf_to_Int(i, scr_field[4]);
    step = range_step(i, lower, upper);
    c = repeat_count(i);
    // An empty item 7 stays 0 so that limits_refused can reject it when there are repeats; a given
    // value below 1 becomes 1.
    d = scr_field[7].empty() ? 0 : std::max(1, TForm2::Buf_to_Int(i, scr_field[7]));
  }
  // Tested after the items have been read and before the range in the sel_ variables is replaced.
  if (scr_error_stop) return;
  // Applies only when gokan_c is past its first entry: 1 to 10 by 4 leaves a remainder of 1 and is
  // refused, 1 to 9 is accepted. With reversed bounds the remainder is not positive, so the range
  // is let through.
  if (step > 1 && TForm1::gokan_c.ItemIndex > 0 && (static_cast<std::int64_t>(upper) - lower) % step > 0) {
    say(i, "ERROR ERROR Cannot be divided by " + num(step),
        J("エラー　") + num(lower) + J("～") + num(upper) + J(" 刻み幅") + num(step) + J(" で割切れません  "));
    return;
  }
  if (limits_refused(i, lower, upper, c, d,
                     {"エラー　(整数の限界突破) 繰返数 又は 増分値が誤りです　繰返数=",
                      "エラー　(整数の限界突破) 繰返数 又は 増分値が誤りです　繰返数=",
                      "エラー　(要素選択の許容限界突破) 繰返数が多過ぎです　繰返数=", 1000000000}))
    return;
  // set_eselm is given just the line and the attribute code, so the range has to be in the shared
  // variables before the call.
  sel_node_label_min = lower;
  sel_node_label_max = upper;
  sel_elem_step = step;
  sel_repeat_count = c;
  sel_repeat_step = d;
  TForm4::set_eselm(i, code);
  say(i, "Sellct elements by element property " + mode.text + "  " + num(lower) + " to " + num(upper) + "  " + criterion +
             "  number of Selectel elements=" + num(sel_elem_count),
      mode.text + "  " + criterion + J("で選択 　選択要素数=") + num(sel_elem_count) + "  " + J("全体要素数=") +
          num(elem_count) + "  " + TForm4::buf_atai + J(" を選択"));
}

void closing_message(int i, const ModeWords& mode, const std::string& criterion) {
  say(i, mode.text + "  " + criterion + J("　で選択　number of element sellcted=") + num(sel_elem_count) + "  " +
             "number of whole elements=" + num(elem_count),
      mode.text + "  " + criterion + J("　で選択　選択要素数=") + num(sel_elem_count) + J("  全体要素数=") + num(elem_count));
}

// Runs a node selector as a new node selection and puts the element mode back.
template <class Selector>
void as_new_node_selection(Selector&& selector) {
  // The node selector must start afresh, or nodes selected earlier would bring in elements outside
  // the criterion. combine_elements and the messages need the element mode again afterwards.
  const std::int32_t mode = sel_mode;
  sel_mode = kSelNew;
  selector();
  sel_mode = mode;
}

void node_number_range(int i, const ModeWords& mode) {
  const std::int32_t lower = TForm2::Buf_to_Int(i, scr_field[3]);
  const std::int32_t upper = scr_field[4].empty() ? lower : TForm2::Buf_to_Int(i, scr_field[4]);
  const std::int32_t step = range_step(i, lower, upper), c = repeat_count(i);
  // Unlike in attribute_range, the increment is taken as given and may be negative; a 0 is refused
  // once there are two runs.
  const std::int32_t d = scr_field[7].empty() ? 0 : TForm2::Buf_to_Int(i, scr_field[7]);
  // The nullptr switches off the limit on the count, and the bound on the shifted numbers is
  // 500000000 here.
  if (limits_refused(i, lower, upper, c, d,
                     {"エラー　繰返数　又は　増分値が誤りです　繰返数=", "エラー　繰返数　又は　増分値が誤りです　繰返数=", nullptr,
                      500000000}))
    return;
  sel_node_label_min = lower;
  sel_node_label_max = upper;
  sel_label_step = step;
  sel_repeat_count = c;
  sel_repeat_step = d;
  // Gets the element mode, so it has to come before as_new_node_selection changes sel_mode.
  selection::prepare_nodes(sel_mode);
  as_new_node_selection([&] { TForm4::set_nselm_n(i); });
  const std::string criterion =
      mesh::en() ? "select elements by node number " + num(lower) + " to " + num(upper) + " Step=" + num(step)
                 : J("節点番号で選択 番号=") + num(lower) + J("～") + num(upper) + J(" ステップ=") + num(step) +
                       "  a_mode=" + num(sel_mode) + J("  繰返数=") + num(c) + J(" 増分=") + num(d);
  mesh::ensure_node_index();
  // The elements follow the fresh node selection, now by the mode of item 1.
  combine_elements(all_tested_selected);
  closing_message(i, mode, criterion);
}

// Coordinate word of item 2: axis 1-3, global system; element-direct slab.
int coordinate_axis(const std::string& c2, const std::string& raw, bool& global, bool& direct) {
  // The flags are raised as the groups of words are passed: x leaves both false, xj has global
  // set, xe has both set. On a result of 0 the flags carry no meaning.
  global = direct = false;
  if (c2 == "x" || raw == J("ｘ")) return 1;
  if (c2 == "y" || raw == J("ｙ")) return 2;
  if (c2 == "z" || raw == J("ｚ")) return 3;
  global = true;
  if (c2 == "xj") return 1;
  if (c2 == "yj") return 2;
  if (c2 == "zj") return 3;
  direct = true;
  if (c2 == "xe" || c2 == "ex") return 1;
  if (c2 == "ze" || c2 == "ez") return 3;
  return 0;
}

// The bounds of a coordinate criterion in its message.
std::string bounds_text() {
  return mesh::en() ? real(sel_coord_min) + "to " + real(sel_coord_max)
                    : real(sel_coord_min) + J("～") + real(sel_coord_max) + "  a_mode=" + num(sel_mode);
}

void coordinate_range(int i, const ModeWords& mode, int axis, bool global, bool direct) {
  const std::string form = words::lower(scr_field[5]).substr(0, 4);
  const bool faces = form == "face" || form == "danm";
  // The form word is no bound-order value for the node selector.
  if (faces) scr_field[5].clear();
  // Words with j or e use system 0; plain x, y and z use the kind held in scr_csys.
  const int kind = global ? 0 : static_cast<int>(std::lround(scr_csys.kind));
  sel_coord_min = TForm2::Buf_To_Float(i, scr_field[3]);
  sel_repeat_count = repeat_count(i);
  const double shift = scr_field[7].empty() ? 0.0 : TForm2::Buf_To_Float(i, scr_field[7]);
  std::string name;
  std::int32_t index = 0;
  bool array_form = false;
  // The array form needs a shift and both bounds written as array references; an empty upper bound
  // first takes over the text of the lower one. Adding 30 to the axis passes this on, so axis 2
  // becomes 32.
  if (shift != 0 && selection::array_reference(scr_field[3], name, index)) {
    if (scr_field[4].empty()) scr_field[4] = scr_field[3];
    array_form = selection::array_reference(scr_field[4], name, index);
  }
  sel_coord_max = scr_field[4].empty() ? sel_coord_min : TForm2::Buf_To_Float(i, scr_field[4]);
  // The slab form returns before a node selection is made here. With a face or danm word the
  // direct words go on through the nodes in the global system. The middle text is empty because no
  // direct word gives axis 2.
  if (direct && !faces) {
    TForm5::youso_zahyou_sel(i, axis + (array_form ? 30 : 0), 0, shift);
    const char* slab[3] = {"Ｘ座標値で要素直接選択 座標値＝", "", "Ｚ座標値で要素直接選択 座標値＝"};
    closing_message(i, mode, J(slab[axis - 1]) + bounds_text());
    return;
  }
  as_new_node_selection([&] { TForm4::setten_zahyou_sel(i, axis + (array_form ? 30 : 0), kind, shift); });
  const char* base[3] = {"Ｘ座標値で選択 座標値＝", "Ｙ座標値で選択 座標値＝", "Ｚ座標値で選択 座標値＝"};
  const std::string criterion = J(base[axis - 1]) + bounds_text();
  mesh::ensure_node_index();
  if (faces) {
    // Must follow the node selection, as it reads the node flags and the bounds set above. Its
    // marks are indexed by element slot, which is how the test below asks for them.
    const std::vector<std::uint8_t> pass = selection::face_section_passes(axis, kind, form == "danm");
    combine_elements([&](std::int32_t e) { return pass[e] != 0; });
  } else {
    combine_elements(all_tested_selected);
  }
  closing_message(i, mode, criterion);
}

void nearest_elements(int i, const ModeWords& mode, const std::string& c2) {
  const std::int32_t count = scr_field[6].empty() ? 1 : TForm2::Buf_to_Int(i, scr_field[6]);
  const std::array<double, 3> p = selection::nearest_point(i, c2);
  if (scr_error_stop) return;
  // The selector receives the mode itself, so combine_elements is not used and just the count is
  // renewed here.
  const std::int32_t nearest = TForm4::elem_sel_near(i, sel_mode, count, p[0], p[1], p[2]);
  sel_elem_count = selection::count_selected_elems();
  const std::string point = real(p[0]) + "," + real(p[1]) + "," + real(p[2]);
  say(i, mode.text + "  Select elements nearest to " + point + " Element=" + num(nearest) + " Number of elements selected=" +
             num(sel_elem_count),
      mode.text + J("  一番近い要素を、選択します。　座標値＝") + point + J("　選択要素＝") + num(nearest) +
          J("　選択要素数＝") + num(sel_elem_count));
}

void numbers_and_coordinates(int i, const ModeWords& mode, const std::string& c2) {
  if (words::begins(c2, "near") || words::begins(c2, "snear")) {
    nearest_elements(i, mode, c2);
    return;
  }
  if (const int code = attribute_code(c2, scr_field[2]); code >= 0) {
    attribute_range(i, code, mode);
    return;
  }
  if (c2 == "n" || c2 == "node") {
    node_number_range(i, mode);
    return;
  }
  bool global = false, direct = false;
  if (const int axis = coordinate_axis(c2, scr_field[2], global, direct)) {
    coordinate_range(i, mode, axis, global, direct);
    return;
  }
  // An unknown word is reported, and the elements are then still combined by the nodes already
  // selected.
  TForm2::Write_Message(i, J("エラー、恐らく、３番目項目入力に問題があります。  "));
  mesh::ensure_node_index();
  combine_elements(all_tested_selected);
  closing_message(i, mode, std::string());
}

void close_command() {
  TForm1::ProgressBar1.Position = TForm1::ProgressBar1.Min;
  TForm1::ProgressBar1.Visible = false;
}

void run_criterion(int i, const std::string& c1, const std::string& c2, const ModeWords& mode) {
  // Mode alld removes from the full set, so everything from the floor is selected first, whatever
  // was selected before.
  if (sel_mode == kSelOutside) selection::select_elements_from_floor();
  if (selection::first_elem() > 1) selection::deselect_elements_below_floor();
  // attribute_range prints buf_atai, so text left by an earlier command must not remain.
  TForm4::buf_atai.clear();
  const bool shared = words::begins(c2, "kyouyu") || words::begins(scr_field[2], J("共有"));
  // The order of the tests matters: snall and its variants after a mode word must be tried before
  // the general mode branch, which does not know them. As item 1 the same words stand for a new
  // selection. A shared-node word ending in 2 means the boundary walk.
  if (c1 == "rev" || (c2 == "rev" && c1 == "n")) invert(i);
  else if (c1 == "eall" || c1 == "all") select_all(i);
  else if (mode.made_by_script) made_by_script(i);
  else if (c1 == "ball") made_before(i);
  else if (shared && !c2.empty() && c2.back() == '2') boundary_loop(i);
  else if (shared) shared_nodes(i);
  else if (const int k = node_derived_kind(c2); k >= 0) node_derived(i, k);
  else if (const int k1 = node_derived_kind(c1); k1 >= 0) sel_mode = kSelNew, node_derived(i, k1);
  else if (mode.given) numbers_and_coordinates(i, mode, c2);
  else
    say(i, "ERROR 2nd item must be  n,r,a,all,salln(snall),salln1.",
        J("エラー、項目　２番目の指定が誤りです。n,r,a,all,salln(snall),salln1,salln4　のいずれかを指定ください。"));
}

}  // namespace

// Selects the nodes on the free edges of shells in flag column m and returns their number. It
// gathers the sides of the shells taking part, keeps those used once, marks all their nodes or
// those reached from the start label, and then rewrites the node and element flags. The old flags
// are read until then, so the writing has to come last.
std::int32_t TForm3::sellect_elem_line(std::int32_t m) {
  const auto shell_sides = [](std::int32_t e, std::vector<std::pair<std::int32_t, std::int32_t>>& sides) {
    sides.clear();
    const std::int32_t s3 = elem_conn.at(e, 3), s4 = elem_conn.at(e, 4);
    // Bars lack slot 3 or 4, and rows with slots 5 and 8 both filled are no shells here; they
    // leave the list of sides empty.
    if (s3 < 1 || s4 < 1 || (elem_conn.at(e, 5) >= 1 && elem_conn.at(e, 8) >= 1)) return;
    const int corners = s3 == s4 ? 3 : 4;
    // The modulo closes the ring: a triangle, which repeats slot 3 in slot 4, has its third side
    // from slot 3 back to slot 1.
    for (int c = 1; c <= corners; ++c) {
      const std::int32_t a = elem_conn.at(e, c), b = elem_conn.at(e, c % corners + 1);
      // The smaller label goes first, so two shells that run along a side in opposite directions
      // give the same key.
      sides.emplace_back(std::min(a, b), std::max(a, b));
    }
  };
  // The unsigned cast of b stops a negative label from spreading its sign into the half that holds
  // a.
  const auto key = [](std::int32_t a, std::int32_t b) { return (static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint32_t>(b); };
  // Boundary sides are the sides that one taking-part shell alone has.
  std::vector<std::pair<std::int32_t, std::int32_t>> edges, sides;
  std::unordered_map<std::uint64_t, int> uses;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    // A new selection looks at all shells, the other modes at those flagged in column m; a side
    // towards an unflagged shell then counts as boundary.
    if (sel_mode != kSelNew && elem_flag.at(e, m) == 0) continue;
    shell_sides(e, sides);
    for (const auto& s : sides) {
      edges.push_back(s);
      ++uses[key(s.first, s.second)];
    }
  }
  std::vector<std::pair<std::int32_t, std::int32_t>> boundary;
  // Quadrilaterals 1,2,5,4 and 2,3,6,5 share side 2-5, which is counted twice and dropped; the
  // other six sides stay.
  for (const auto& s : edges)
    if (uses[key(s.first, s.second)] == 1) boundary.push_back(s);
  mesh::ensure_node_index();
  const auto slot = [](std::int32_t label) { return label >= 1 ? mesh::node_slot(label) : 0; };
  std::vector<std::uint8_t> keep(static_cast<std::size_t>(std::max(node_count, 0)) + 1, 0);
  const std::int32_t start = sel_node_label_min;
  if (start < 1) {
    // A label without a node gives slot 0, and its mark in keep[0] is wiped below before the flags
    // are written.
    for (const auto& [a, b] : boundary) keep[slot(a)] = keep[slot(b)] = 1;
  } else {
    // Walk the boundary from the start label; a pass that moves nowhere ends the walk.
    std::int32_t current = start;
    bool moved = true;
    // The sides lie in element order, not along the edge, so one pass may miss the next side and
    // passes are repeated. Each move marks at least one new node, which makes the loop finite.
    while (moved) {
      moved = false;
      for (const auto& [a, b] : boundary) {
        const std::int32_t sa = slot(a), sb = slot(b);
        // The walk crosses only nodes already flagged in column m, in a new selection too.
        if (!sa || !sb || node_flag.at(sa, m) == 0 || node_flag.at(sb, m) == 0) continue;
        // A side with both ends kept has been used or would close the ring: after 1-2, 2-3 and 3-4
        // the side 1-4 is skipped and the walk ends.
        if ((a != current && b != current) || (keep[sa] && keep[sb])) continue;
        keep[sa] = keep[sb] = 1;
        current = a == current ? b : a;
        moved = true;
      }
      if (current == start) break;
    }
  }
  keep[0] = 0;
  std::int32_t count = 0;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    // Replaces the old node flag whatever the mode, so nodes off the boundary or not reached by
    // the walk are deselected.
    node_flag.at(s, m) = keep[s];
    count += keep[s];
  }
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    // The old flag is cleared in all modes; only a new selection then flags the shells that have a
    // corner on a kept node.
    elem_flag.at(e, m) = 0;
    if (sel_mode != kSelNew) continue;
    shell_sides(e, sides);
    for (const auto& s : sides)
      if (keep[slot(s.first)] || keep[slot(s.second)]) elem_flag.at(e, m) = 1;
  }
  return count;
}

void TForm2::Set_esel_new(int i) {
  sel_elem_count = 0;
  // The lower-case copies serve the Latin words; Japanese words are compared with the raw text in
  // scr_field.
  const std::string c1 = words::lower(scr_field[1]), c2 = words::lower(scr_field[2]);
  const ModeWords mode = read_mode(c1, c2);
  // Kind words are taken out before run_criterion, which does not know them, and they need a mode
  // word in item 1.
  if (words::begins(c2, "solid") || words::begins(c2, "shell") || words::begins(c2, "bar")) {
    if (mode.given) TForm2::Set_esel_solid(i);
    else TForm2::Write_Message(i, J("エラー　1番目の項目が誤ってます"));
  } else {
    run_criterion(i, c1, c2, mode);
  }
  // Runs after both branches, since face_section_passes leaves the progress bar visible.
  close_command();
}

}  // namespace rv
