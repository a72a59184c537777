/*
 * Computes geometric results for built-in value names from the items of the current statement. A
 * public function reads its items through l.i, leaves the number in l.value and a readable
 * description in l.note, and picks the axis or variant from the spelling of l.name. Node numbers
 * are turned into table slots before coordinates are read, with slot 0 meaning that no such node
 * exists. Failures are told by a message or by the note, and kNotFound marks a result that could
 * not be formed. The distance and circle functions share small point readers that accept either a
 * node or typed coordinates.
 */
#include "interpreter/geometric_values.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "interpreter/coordinate_queries.h"
#include "interpreter/numeric_routines.h"
#include "selection/node_definition.h"
#include "selection/nearest_node.h"
#include "interpreter/run_messages.h"
#include "interpreter/words.h"
#include "mesh/node_table.h"
#include "selection/selection_model.h"
#include "shell/capacities.h"
#include "shell/number_text.h"

namespace rv::values {

using words::J;
using words::num;

namespace {

// Result of slope_value when the divisor of the ratio is exactly zero, so that no division by zero
// takes place.
constexpr double kInfiniteSlope = 1e20;

// Axes are numbered from 1; the fallback decides what any other letter means, 0 where "no axis"
// must be told apart.
int axis_of(char c, int fallback) { return c == 'x' ? 1 : c == 'y' ? 2 : c == 'z' ? 3 : fallback; }
// "nearx" gives 1, while "near" gives 0 because its last letter names no axis.
int last_component(const std::string& name) { return name.empty() ? 0 : axis_of(name.back(), 0); }
std::string letter(int c) { return c == 1 ? "x" : c == 2 ? "y" : "z"; }
std::string fmt(double v, int keta, int e2) { return TForm1::henkan_xxx_keta_e2(v, keta, e2); }

// Point of the distance family from item k: "node" and a number, or d reals.
bool distance_point(Lookup& l, int k, int d, std::array<double, 3>& p) {
  // Cleared first so that the two-coordinate form leaves the third component at 0.
  p = {0, 0, 0};
  if (lower_item(k) != "node") {
    for (int c = 0; c < d; ++c) p[static_cast<std::size_t>(c)] = real_item(l.i, k + c);
    return true;
  }
  const std::int32_t n = int_item(l.i, k + 1);
  // The range is tested before the lookup, so a number outside 1 to cap_node_label never reaches
  // node_slot_of.
  if (n < 1 || n > cap_node_label) {
    TForm2::Write_Message(l.i, english() ? "Error Node " + num(n) + " Exceed Limitation otherwise not collect"
                                         : J("エラー　節点番号 ") + num(n) + J(" が許容限界を超えてます　又は不適切です"));
    return false;
  }
  const std::int32_t s = query::node_slot_of(n);
  if (s == 0) {
    TForm2::Write_Message(l.i, english() ? "ERROR Node" + num(n) + " Does not Eexist" : J("エラー　節点") + num(n) + J(" が存在しません"));
    return false;
  }
  // A node fills all three components whatever d is; the caller then uses only the first d of
  // them.
  p = mesh::node_position(s);
  return true;
}

// "," followed by each of A and B (below 1 taken as 1) without a node, each followed by ",".
std::string missing_list(std::int32_t A, std::int32_t B) {
  std::string m = ",";
  for (std::int32_t n : {A, B}) {
    // With A = 7 and B = -3, and neither node 7 nor node 1 present, the list reads ",7,1,". Equal
    // missing numbers are listed twice.
    const std::int32_t k = std::max<std::int32_t>(n, 1);
    if (query::node_slot_of(k) == 0) m += num(k) + ",";
  }
  return m;
}

// Item 3 holds the form word, so the first point starts at item 4 and the second d items later:
// items 4 to 6 and 7 to 9 for "xyz", 4 to 5 and 6 to 7 for "xy". A point given as "node" and a
// number still occupies d items.
void point_distance(Lookup& l, int d) {
  std::array<double, 3> p{}, q{};
  // The second point is not read when the first one fails, so only one message appears, and
  // l.value and l.note stay as they were.
  if (!distance_point(l, 4, d, p) || !distance_point(l, 4 + d, d, q)) return;
  double sum = 0;
  std::string a = "(", b = ") (";
  for (int c = 0; c < d; ++c) {
    const double diff = p[static_cast<std::size_t>(c)] - q[static_cast<std::size_t>(c)];
    sum += diff * diff;
    a += fmt(p[static_cast<std::size_t>(c)], 9, 2) + ",";
    b += fmt(q[static_cast<std::size_t>(c)], 9, 2) + ",";
  }
  l.value = std::sqrt(sum);
  l.note = a + b + (english() ? std::string(") Distance Between 2 nodes") : J(") 　の２点の座標間距離"));
}

void node_distance(Lookup& l) {
  // The word "node" is optional; when present it shifts the two node numbers and the step one item
  // to the right.
  const int off = lower_item(3) == "node" ? 1 : 0;
  const std::int32_t A = int_item(l.i, 3 + off), B = int_item(l.i, 4 + off), s = int_item(l.i, 5 + off);
  const int c = last_component(l.name);
  // The component is 0 when the name does not end in x, y or z.
  l.value = TForm2::skyori_get(l.i, A, B, s, c);
  if (l.value == kNotFound) {
    const std::string M = missing_list(A, B);
    TForm2::Write_Message(l.i, english() ? "ERROR Node " + M + " is not exist.   figure set to -123456789"
                                         : J("エラー（節点番号 ") + M + J(" が存在しません。値は-123456789　となります。）"));
    return;
  }
  // A non-zero step, or two negative node numbers, makes the note speak of a stepped sum instead
  // of two points. A = -3, B = -9 and step 0 is therefore described as a chain.
  const bool chain = s != 0 || (A < 0 && B < 0);
  // The signs only affect the choice of wording here, so the note shows the numbers without them.
  const std::string a = num(std::abs(A)), b = num(std::abs(B));
  if (english())
    l.note = "Distance between node(" + a + ")  Node(" + b + (chain ? ")   Step=" + num(s) : J(")　(2Points)"));
  else
    l.note = chain ? J(" ステップ=") + num(std::abs(s)) + J("　で刻んだ　節点 ") + a + J(" と　") + b + J("　距離総和")
                   : J("（節点番号 ") + a + J(" と　") + b + J("　の２点間距離");
  if (c != 0) l.note += letter(c) + (english() ? std::string(" coordinate ") : J(" 成分 "));
}

}  // namespace

// Any form word other than "xyz" and "xy" goes to the node form, which also covers a statement
// whose node numbers start directly at item 3.
void distance_value(Lookup& l) {
  const std::string form = lower_item(3);
  if (form == "xyz" || form == "xy") point_distance(l, form == "xyz" ? 3 : 2);
  else node_distance(l);
}

// Reads its two nodes like node_distance but has no step, and on failure puts the error text in
// l.note instead of writing a message.
void coordinate_difference_value(Lookup& l) {
  const int off = lower_item(3) == "node" ? 1 : 0;
  const std::int32_t A = int_item(l.i, 3 + off), B = int_item(l.i, 4 + off);
  const int c = last_component(l.name);
  l.value = TForm4::skyori_get_2(l.i, A, B, c);
  // The last letter is taken as typed for the note; the empty test keeps size() - 1 from wrapping
  // around.
  const std::string last = l.name.empty() ? std::string() : l.name.substr(l.name.size() - 1);
  if (l.value == kNotFound) {
    const std::string M = missing_list(A, B);
    l.note = english() ? "Node " + M + " is not exist.   figure set to -123456789"
                       : J("（節点番号 ") + M + J(" が存在しません。値は-123456789　となります。）");
    return;
  }
  const std::string a = num(std::abs(A)), b = num(std::abs(B));
  l.note = english() ? "Gap between node(" + a + ")  Node(" + b + J(")　(2Points)") + last + " coordinate "
                     : J("（節点番号 ") + a + J(" と　") + b + J("　の２点の座標の差") + last + J(" 成分 ");
}

void slope_value(Lookup& l) {
  if (lower_item(3) != "node") {
    TForm2::Write_Message(l.i, J("エラー　node と　2節点を　設定願います　") + l.name);
    return;
  }
  const std::int32_t A = int_item(l.i, 4), B = int_item(l.i, 5);
  // Both numbers must be positive before the query, because A is negated there.
  if (A < 1 || B < 1) {
    TForm2::Write_Message(l.i, english() ? J("Error　Node") + item(4) + " or " + item(5) + " does not Exist."
                                         : J("エラー　節点") + item(4) + J("　又は　") + item(5) +
                                               J("が存在しません　又は不適切です。"));
    return;
  }
  const std::string axes = lower_item(6);
  // The first letter of item 6 is the axis of the run, the last letter that of the rise. "yz"
  // gives 2 and 3, a blank gives 1 and 2, and a single "z" gives 3 with the rise left on 2.
  const int p = axes.empty() ? 1 : axis_of(axes.front(), 1);
  const int q = axes.size() >= 2 ? axis_of(axes.back(), 2) : 2;
  const double dp = TForm4::skyori_get_2(l.i, -A, B, p), dq = TForm4::skyori_get_2(l.i, -A, B, q);
  if (dp == kNotFound || dq == kNotFound) return;  // the query reported the missing node
  const std::string& n = l.name;
  if (n == "kaku" || n == "-kaku") {
    // The angle is in degrees and comes from the ratio alone, so reversing the line does not
    // change it: dp = dq = 1 and dp = dq = -1 both give 45. A zero run gives 90 without dividing.
    const double angle = dp == 0 ? 90.0 : std::atan(dq / dp) * 180.0 / M_PI;
    l.value = n == "kaku" ? angle : -angle;
  } else if (n == "btan" || n == "-btan") {
    // This is the inverse ratio, so its zero test is on dq. It has to come before the dp == 0
    // branch, since dp = 0 is an ordinary numerator here.
    l.value = dq == 0 ? kInfiniteSlope : (n == "btan" ? dp / dq : -dp / dq);
  } else if (dp == 0) {
    l.value = kInfiniteSlope;
  } else {
    const double t = dq / dp;
    // With dp = 2 and dq = -1, t is -0.5: "abstan" gives 0.5, "-abstan" -0.5 and "-tan" 0.5. Any
    // name not listed gets t itself.
    if (n == "abstan") l.value = std::fabs(t);
    else if (n == "-abstan") l.value = -std::fabs(t);
    else if (n == "-tan" || n == "-tang") l.value = -t;
    else l.value = t;
  }
  l.note = (english() ? std::string("LINE ") : J("直線")) + num(A) + "-" + num(B);
}

namespace {

// Plane point of the circle-centre family from items k and k+1; false when its node is missing.
bool circle_point(Lookup& l, int k, int a, int b, bool first, double& u, double& v, std::string& missing) {
  if (lower_item(k) != "node") {
    // Typed numbers are already coordinates in the chosen plane, so the axes a and b are not
    // applied to them.
    u = real_item(l.i, k);
    v = real_item(l.i, k + 1);
    l.note += "(" + short_text(u) + "," + short_text(v) + ")";
    return true;
  }
  const std::int32_t n = int_item(l.i, k + 1);
  l.note += (first ? "Node " : " Node ") + num(n);
  // A number out of range is treated as slot 0 and so shares the message for a node that does not
  // exist.
  const std::int32_t s = n >= 1 && n <= cap_node_label ? query::node_slot_of(n) : 0;
  if (s == 0) {
    // Text is appended, not assigned, so that the caller can report both nodes in one message.
    missing += english() ? "Error  Node " + num(n) + " does not exist " : J("エラー  節点 ") + num(n) + J(" が、存在しません ");
    return false;
  }
  const auto p = mesh::node_position(s);
  // Axes count from 1 and the position array from 0.
  u = p[static_cast<std::size_t>(a - 1)];
  v = p[static_cast<std::size_t>(b - 1)];
  return true;
}

// The wanted coordinate must lie in the plane: "rx" needs xy or xz, "ry" xy or yz, "rz" xz or yz.
// The axes must also be in rising order, so "yx" does not count as xy. Other names pass.
bool plane_allowed(const std::string& name, int a, int b, std::string& error) {
  const bool xy = a == 1 && b == 2, xz = a == 1 && b == 3, yz = a == 2 && b == 3;
  if (name == "rx" && !(xy || xz))
    error = english() ? std::string("Error Please set xy or xz or blunc to 8th input") : J("エラー　入力⑧を　xy か xz　か　ブランク　として下さい");
  else if (name == "ry" && !(xy || yz))
    error = english() ? std::string("Error Please set xy or yz or blunc to 8th input") : J("エラー　入力⑧を　xy か yz　か　ブランク　として下さい");
  else if (name == "rz" && !(xz || yz))
    error = english() ? std::string("Error Please set xz or yz to 8th input") : J("エラー　入力⑧を　yz か xz　として下さい");
  return error.empty();
}

}  // namespace

void circle_centre_value(Lookup& l) {
  std::string plane = lower_item(8), side_word = lower_item(9);
  // Items 8 and 9 may come in the other order: "ym" followed by "xy" is swapped into plane "xy"
  // and side "ym".
  if (plane == "xm" || plane == "ym" || plane == "zm") std::swap(plane, side_word);
  l.side = side_word;
  int a = 1, b = 2;
  // Only the first and last letters count, so a three-character word with a separator works too.
  // Any other length keeps the xy plane.
  if (plane.size() == 2 || plane.size() == 3) {
    a = axis_of(plane.front(), 1);
    b = axis_of(plane.back(), 2);
  }
  int side = 1;
  // The side is 1 or -1 along the first axis of the plane and 2 or -2 along the second. In plane
  // xy, "xp" gives 1 and "ym" gives -2; an axis outside the plane leaves the default 1.
  if (side_word.size() == 2 && (side_word[1] == 'm' || side_word[1] == 'p')) {
    const int axis = axis_of(side_word[0], 0), sign = side_word[1] == 'm' ? -1 : 1;
    if (axis != 0 && axis == b) side = 2 * sign;
    else if (axis != 0 && axis == a) side = sign;
  }
  std::string plane_error;
  if (!plane_allowed(l.name, a, b, plane_error)) TForm2::Write_Message(l.i, plane_error);
  // k starts as 1 or 2, by whether the wanted coordinate is the first or second of the plane, then
  // takes in the side: 100 is added for the second axis and the sign turns for minus. "rx" in xy
  // with "ym" goes from 1 to 101 to -101.
  int k = l.name == "rx" ? 1 : l.name == "rz" ? 2 : (a == 2 && b == 3 ? 1 : 2);
  if (std::abs(side) == 2) k += 100;
  if (side < 0) k = -k;
  // Without a radius item there is no circle to solve, and item 2 is converted as a plain number.
  if (item(3).empty()) {
    l.value = TForm2::Buf_To_Float(l.i, item(2));
    l.note = " Atai=" + short_text(l.value);
    return;
  }
  const double r = real_item(l.i, 3);
  double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
  std::string missing;
  // Both calls run before the results are tested; joining them with a short-circuit would hide the
  // second missing node.
  const bool ok1 = circle_point(l, 4, a, b, true, u1, v1, missing);
  const bool ok2 = circle_point(l, 6, a, b, false, u2, v2, missing);
  if (!ok1 || !ok2) {
    TForm2::Write_Message(l.i, missing);
    l.value = kNotFound;
    return;
  }
  l.note += " kx=" + num(k) + " ii=" + num(side);
  l.value = TForm3::chusin_rxy(l.i, k, r, u1, v1, u2, v2);
}

namespace {

// The units digit is the axis, or 4 for the whole point, and the tens digit is 1 for the names
// starting with "s". An unknown name gives 0.
int nearest_code(const std::string& n) {
  static constexpr struct {
    const char* name;
    int code;
  } kCodes[] = {{"nearx", 101},  {"neary", 102},  {"nearz", 103},  {"near", 104},
                {"snearx", 111}, {"sneary", 112}, {"snearz", 113}, {"snear", 114}};
  for (const auto& c : kCodes)
    if (n == c.name) return c.code;
  return 0;
}

// The missing-coordinate error of a name ending in x, y or z; false when it was written.
bool required_coordinate(Lookup& l) {
  const int c = last_component(l.name);
  // Coordinates x, y, z stand in items 3, 4, 5, hence 2 + c: "neary" needs item 4. Names without
  // an axis letter are not checked.
  if (c == 0 || !item(2 + c).empty()) return true;
  static const char* const kEn[] = {"ERROR Please set 3rd Item (coordinate x)", "ERROR Please set 4th Item (coordinate y)",
                                    "ERROR Please set 5th Item (coordinate z)"};
  static const char* const kJa[] = {"エラー　X座標　（入力3番目）設定して下さい", "エラー　Y座標　（入力4番目）設定して下さい",
                                    "エラー　Z座標　（入力5番目）設定して下さい"};
  TForm2::Write_Message(l.i, english() ? std::string(kEn[c - 1]) : J(kJa[c - 1]));
  l.value = 1;
  l.hit_without_note = true;
  return false;
}

}  // namespace

void nearest_node_value(Lookup& l) {
  if (!required_coordinate(l)) return;
  const std::string mode_item = lower_item(6);
  // Mode "e" takes its value from a separate routine and returns before the other items are read
  // or a note is built.
  if (mode_item == "e") {
    l.value = TForm2::define_atai_e(l.i);
    return;
  }
  const bool letter_form = mode_item == "x" || mode_item == "y" || mode_item == "z";
  const std::int32_t m = letter_form ? 0 : int_item(l.i, 6);
  std::int32_t o = int_item(l.i, 7);
  // The order number counts from 1, and 0 is read as the first.
  if (o == 0) o = 1;
  const double x = real_item(l.i, 3), y = real_item(l.i, 4), z = real_item(l.i, 5);
  int code = nearest_code(l.name);
  // Mode 7 needs a single axis and a name starting with "s"; both refusals return before the
  // search is called.
  if (m == 7) {
    if (code % 10 == 4) {
      TForm2::Write_Message(l.i, J("エラー　移動は　x,y,z  いずれかのみ可能です"));
      return;
    }
    if (l.name[0] != 's') {
      TForm2::Write_Message(l.i, J("エラー　移動は　選択点 のみ可能です"));
      return;
    }
  }
  std::string range_note;
  // Range words apply only to names with an axis letter. The thousands digit carries the range, so
  // "snearx" with "mm" becomes 111 + 4000 = 4111, and code % 1000 recovers 111 for the note.
  if (last_component(l.name) != 0) {
    static constexpr struct {
      const char* word;
      int add;
      const char* note;
    } kRanges[] = {{"p", 1000, "(座標値(を含む)よりも大きい範囲から選択)"},
                   {"m", 2000, "(座標値(を含む)よりも小さい範囲から選択)"},
                   {"pp", 3000, "(座標値(を除く)よりも大きい範囲から選択)"},
                   {"mm", 4000, "(座標値(を除く)よりも小さい範囲から選択)"}};
    for (const auto& r : kRanges)
      if (lower_item(8) == r.word) {
        code += r.add;
        range_note = J(r.note);
      }
  }
  const int base = code % 1000;
  std::string core;
  if (letter_form) {
    l.value = TForm5::setten_sel_near(l.i, code, 1000, o, x, y, z);
    core = mode_item == "x" ? J("Ｘ座標値とする　") : mode_item == "y" ? J("Ｙ座標値とする　") : J("Ｚ座標値とする　");
  } else {
    l.value = TForm5::setten_sel_near(l.i, code, m, o, x, y, z);
    const std::int32_t found = static_cast<std::int32_t>(l.value);
    // Modes 1, 7, 10 and -1 are described as moving coordinates and pass 2 to set_node_string; the
    // others pass 3.
    if (m == 1 || m == 7 || m == 10 || m == -1) {
      const int axis = base % 10;
      core = axis == 1 ? J("X座標を移動") : axis == 2 ? J("Y座標を移動") : axis == 3 ? J("Z座標を移動") : J("X～Z座標を移動");
      // The moved count is read only after setten_sel_near has run for this statement.
      core += (m == 10 || m == -1) ? J(" 合計") + num(sel_near_moved_count) + J("点を移動　（許容値で判定）") : J("（ 近い点一点）");
      TForm4::set_node_string(l.i, found, 2, item(1));
    } else {
      TForm4::set_node_string(l.i, found, 3, item(1));
      core += J("　座標移動なし");
    }
  }
  std::string prefix;
  // Codes of the selection names start at 111, those of the whole model end at 104.
  const bool in_selection = base > 110;
  switch (base % 10) {
    case 1: prefix = (in_selection ? J("選択域でX座標(") : J("全体で X座標(")) + fmt(x, 8, 1); break;
    case 2: prefix = (in_selection ? J("選択域でy座標(") : J("全体で y座標(")) + fmt(y, 8, 1); break;
    case 3: prefix = (in_selection ? J("選択域でz座標(") : J("全体で z座標(")) + fmt(z, 8, 1); break;
    case 4:
      prefix = (in_selection ? J("選択域で 座標(") : J("全体で  座標(")) + fmt(x, 8, 1) + "," + fmt(y, 8, 1) + "," + fmt(z, 8, 1);
      break;
    default: break;
  }
  if (!prefix.empty())
    prefix += base == 114 ? J(")　に一番近い節点を ") : J(")　に一番近い節点の ");
  l.note = prefix + core + range_note + J("　順番=") + num(o);
}

}  // namespace rv::values
