/*
 * Turns node and element numbers into coordinates, averages, differences, distances and element
 * kinds by reading the model tables. Queries by number go through node_slot_of, which may rebuild
 * the number index, while queries on a selection walk the table slots and test a flag column. A
 * negative component number asks for the global axis; a positive one follows the current input
 * system, whose conversion leaves its result in the shared scr_csys_out until the next conversion
 * overwrites it. Many failures come back as kNotFound, which is an ordinary number, so callers
 * must test for it before calculating.
 */
#include "interpreter/coordinate_queries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "interpreter/expression.h"
#include "interpreter/model_queries.h"
#include "interpreter/run_messages.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/node_table.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "selection/selection_model.h"

namespace rv::query {

using words::J;
using words::num;

std::int32_t node_slot_of(std::int64_t label) {
  // Callers use the sign of a node number as a marker, so it is dropped before the lookup: -12 and
  // 12 name the same node.
  label = std::llabs(label);
  // Tested before the lookup, so a number outside the index costs no rebuild.
  if (!mesh::label_in_range(label)) return 0;
  if (const std::int32_t s = mesh::node_slot(label); s != 0) return s;
  mesh::refresh_node_index();
  return mesh::node_slot(label);
}

double node_coordinate(std::int32_t s, int k) {
  const auto p = mesh::node_position(s);
  // Component -1 maps to p[0] and -3 to p[2]. Nothing is checked here, so callers must keep k
  // within 1 to 3 or -1 to -3.
  if (k < 0) return p[static_cast<std::size_t>(-k - 1)];
  TForm2::Define_r_the(p[0], p[1], p[2]);
  return scr_csys_out[static_cast<std::size_t>(k)];
}

int corner_nodes(std::int32_t e, std::array<std::int32_t, 8>& labels) {
  // Here slot(c) is the node number in connectivity place c, counted from 1, and 0 means the place
  // is empty.
  auto slot = [e](int c) { return elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(c)); };
  static constexpr int kWedge[6] = {1, 2, 3, 5, 6, 7};
  // A repeated third node marks a triangular face. Connectivity 1,2,3,3,5,6,7,7 gives n = 6, and
  // kWedge passes over the repeated places 4 and 8.
  const bool slot34_equal = slot(3) == slot(4);
  int n;
  if (slot(3) == 0 || slot(4) == 0) n = 2;
  else n = slot34_equal ? 3 : 4;
  if (n >= 3 && slot(5) != 0 && slot(8) != 0) n = slot34_equal ? 6 : 8;
  // A negative type keeps only the first face: 8 corners become 4, and 6 become 3. This must come
  // before the copy loop, since n also selects which places are read.
  if (elem_rec[static_cast<std::size_t>(e)].type < 0) n = n == 8 ? 4 : (n == 6 ? 3 : n);
  for (int c = 0; c < n; ++c) labels[static_cast<std::size_t>(c)] = slot(n == 6 ? kWedge[c] : c + 1);
  return n;
}

std::string node_not_defined_text(long long label) {
  return ui_english ? "Error  Node " + num(label) + " is not defined"
                    : J("エラー　節点") + num(label) + J("が定義されていません。");
}

}  // namespace rv::query

namespace rv::TForm4 {

using query::node_slot_of;
using words::J;
using words::num;

namespace {

// Adds component k of every corner node of element e; false when a corner node is missing.
bool add_element_corners(std::int32_t e, int k, double& sum, int& count) {
  // The sum and count run on across calls, so a node shared by two elements is counted twice: two
  // quadrilaterals with a common edge give 8 corners, not 6 nodes. On false the sum is incomplete
  // and the callers discard it.
  std::array<std::int32_t, 8> labels{};
  const int n = query::corner_nodes(e, labels);
  for (int c = 0; c < n; ++c) {
    const std::int32_t s = node_slot_of(labels[static_cast<std::size_t>(c)]);
    if (s == 0) return false;
    double v = 0;
    if (scr_csys.kind == 0 || k < 0) v = mesh::node_position(s)[static_cast<std::size_t>(std::abs(k) - 1)];
    else if (scr_csys.kind == 11) v = query::node_coordinate(s, k);
    sum += v;  // a spherical system adds nothing but still counts
    ++count;
  }
  return true;
}

// Guards the division: when nothing was counted the result is kNotFound instead of a quotient by
// zero.
double average(double sum, int count) { return count > 0 ? sum / count : kNotFound; }

}  // namespace

double zahyou_gets(int, int k) {
  if (k == 0 || std::abs(k) > 3) return kNotFound;
  double sum = 0;
  int count = 0;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    // Column 2 of the flags marks the selected nodes. The floor is compared with the node's
    // number, not with its slot.
    if (node_flag.at(s, 2) == 0 || node_label[s] < sel_node_label_floor) continue;
    double v;
    // With a positive k and a system other than 0 or 11, nodes are passed over without being
    // counted, so the average becomes kNotFound. The element averages count such corners as zero
    // instead.
    if (scr_csys.kind == 0 || k < 0) v = mesh::node_position(s)[static_cast<std::size_t>(std::abs(k) - 1)];
    else if (scr_csys.kind == 11) v = query::node_coordinate(s, k);
    else continue;
    sum += v;
    ++count;
  }
  return average(sum, count);
}

double zahyou_getes(int, int k) {
  if (k == 0 || std::abs(k) > 3) return kNotFound;
  double sum = 0;
  int count = 0;
  // Slots are counted from 1, so a floor of 0 or below must not let the loop start at slot 0.
  for (std::int32_t e = std::max(sel_elem_index_floor, 1); e <= elem_count; ++e) {
    if (elem_flag.at(e, 2) == 0) continue;
    // A single missing corner node voids the whole average, not just the element it belongs to.
    if (!add_element_corners(e, k, sum, count)) return kNotFound;
  }
  return average(sum, count);
}

double zahyou_getn(int i, int A, int C, int s, int k) {
  // k = 4 only asks whether a node is counted. It borrows component 1 so that the loop below runs
  // with a valid index; the sum is then ignored.
  const int comp = k == 4 ? 1 : std::abs(k);
  if (comp < 1 || comp > 3) return kNotFound;
  const bool global = scr_csys.kind == 0 || k < 0;
  double sum = 0;
  int count = 0;
  if (A == C) {
    const std::int32_t slot = node_slot_of(A);
    if (slot == 0) {
      node_exist(i, A);
      return kNotFound;
    }
    if (std::abs(A) >= sel_node_label_floor) {
      sum = query::node_coordinate(slot, global ? -comp : comp);
      count = 1;
    }
  } else {
    // Widened before subtracting, because the difference of two int values can overflow.
    const long long span = std::llabs(static_cast<long long>(C) - A);
    // A step of 0 becomes the whole span, so only the two ends are taken: 10 to 20 gives s = 10
    // and n = 2. With s = 4, n is 3 and the nodes are 10, 14 and 18.
    if (s == 0) s = static_cast<int>(std::max<long long>(span, 1));
    const long long n = span / s + 1;
    const long long first = std::min(A, C);
    for (long long m = 0; m < n; ++m) {
      const long long label = first + m * std::abs(s);
      const std::int32_t slot = node_slot_of(label);
      if (slot == 0 || label < 1) {
        node_exist(i, static_cast<int>(label));
        return kNotFound;
      }
      // Numbers rise from the smaller end, so this can only strike at the first node. The range
      // then yields no average at all, even if later nodes lie above the floor.
      if (label < sel_node_label_floor) {
        count = 0;
        break;
      }
      if (global) sum += mesh::node_position(slot)[static_cast<std::size_t>(comp - 1)];
      else if (scr_csys.kind == 11) sum += query::node_coordinate(slot, comp);
      else continue;
      ++count;
    }
  }
  if (k == 4) return count > 0 ? 1.0 : 0.0;
  return average(sum, count);
}

double zahyou_gete(int, int A, int C, int s, int k) {
  if (k == 0 || std::abs(k) > 3) return kNotFound;
  const long long a = std::llabs(static_cast<long long>(A)), c = std::llabs(static_cast<long long>(C));
  long long n = 1;
  if (a != c) {
    const long long span = std::llabs(static_cast<long long>(C) - A);
    // A step of 0 takes the whole range as one step, as the node form does.
    if (s == 0) s = static_cast<int>(std::max<long long>(span, 1));
    // The difference keeps its sign, so the step has to point from A to C. From 1 to 10 with step
    // 3, and from 10 to 1 with step -3, n is 4 and the elements are 1, 4, 7 and 10.
    n = (static_cast<long long>(C) - A) / s + 1;
    if (n <= 0) n = 0;
    n = std::min(n, span + 1);
  }
  const long long first = std::min(a, c);
  double sum = 0;
  int count = 0;
  for (long long m = 0; m < n; ++m) {
    const long long e = first + m * std::abs(s == 0 ? 1 : s);
    // One place outside the table or below the selection floor ends the whole query; it is not
    // skipped.
    if (e < sel_elem_index_floor || e < 1 || e > elem_count) return kNotFound;
    if (!add_element_corners(static_cast<std::int32_t>(e), k, sum, count)) return kNotFound;
  }
  return average(sum, count);
}

double skyori_get_2(int i, int A, int B, int k) {
  const bool en = ui_english != 0;
  if (k < 1 || k > 3) {
    TForm2::Write_Message(i, en ? std::string("Error coordinate xyz is acceptable") : J("エラー　xyz成分　いずれか指定願います"));
    return kNotFound;
  }
  // The sign of A selects the system below, and 0 names no node, so it is refused before any
  // lookup.
  if (A == 0 || B == 0) {
    TForm2::Write_Message(i, en ? J("Error　Node number 0 is not acceptable") : J("エラー　節点定義が誤りです"));
    return kNotFound;
  }
  const std::int32_t sa = node_slot_of(A);
  if (sa == 0) {
    TForm2::Write_Message(i, query::node_not_defined_text(std::llabs(static_cast<long long>(A))));
    return kNotFound;
  }
  const std::int32_t sb = node_slot_of(B);
  if (sb == 0) {
    TForm2::Write_Message(i, query::node_not_defined_text(B));
    return kNotFound;
  }
  // A negative A asks for global axes; without a local system both ways agree. For A = -5 and B =
  // 7 the result is the global component of node 5 minus that of node 7.
  if (B > 0 && (A < 1 || scr_csys.kind == 0))
    return query::node_coordinate(sa, -k) - query::node_coordinate(sb, -k);
  // Each call returns its coordinate by value, so the second conversion may overwrite scr_csys_out
  // without disturbing the first.
  if (B > 0 && scr_csys.kind == 11 && A > 0)
    return query::node_coordinate(sa, k) - query::node_coordinate(sb, k);
  TForm2::Write_Message(i, en ? J("Error　node setting is wrong") : J("エラー　節点指定が誤りです"));
  return kNotFound;
}

bool node_exist(int i, int n) {
  if (node_slot_of(n) != 0) return true;
  if (n < -1)
    TForm2::Write_Message(i, ui_english ? "ERROR ERROR Node" + num(n) + " does not exist"
                                        : J("エラー 節点 ") + num(n) + J(" が存在しません"));
  return false;
}

double zokuseimax_s(int j) {
  if (elem_count <= 0 || j == 0 || std::abs(j) > 3) return kNotFound;
  // The sign of j picks the extreme and its size the attribute: -2 gives the smallest material
  // number, 3 the largest type number.
  const int field = std::abs(j);
  double best = j < 0 ? 1000000.0 : -1000000.0;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (elem_flag.at(e, 2) == 0) continue;
    const ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
    const double v = field == 1 ? r.property : (field == 2 ? r.material : r.type);
    best = j < 0 ? std::min(best, v) : std::max(best, v);
  }
  return best;
}

}  // namespace rv::TForm4

namespace rv::TForm2 {

using query::node_slot_of;
using words::J;
using words::num;

namespace {

// The text naming each of the numbers whose node is missing.
std::string missing_nodes_text(std::initializer_list<long long> labels) {
  std::string text = ui_english ? std::string("ERROR. ") : J("エラー");
  for (long long n : labels) {
    // Numbers whose node exists are passed over, so the text names one or both ends as needed.
    if (node_slot_of(n) != 0) continue;
    text += ui_english ? " Node " + num(n) + " is not defined." : J(" 節点 ") + num(n) + J(" 未設定です");
  }
  return text;
}

double weighted_distance(std::int32_t sa, std::int32_t sb, int k) {
  const auto p = mesh::node_position(sa), q = mesh::node_position(sb);
  double sum = 0;
  for (int c = 1; c <= 3; ++c) {
    if (k != 0 && k != c) continue;
    const double d = p[static_cast<std::size_t>(c - 1)] - q[static_cast<std::size_t>(c - 1)];
    sum += d * d;
  }
  // With a single component the root of its square is the absolute difference. Between (0,0,0) and
  // (3,4,0), k = 0 gives 5 and k = 2 gives 4.
  return (k >= 0 && k <= 3) ? std::sqrt(sum) : 0.0;
}

}  // namespace

double skyori_get(int i, int A, int B, int s, int k) {
  const bool en = ui_english != 0;
  if (A == 0 || B == 0) {
    Write_Message(i, en ? J("Error.　Node number 0 is not acceptable") : J("エラー　節点指定が誤りです"));
    return kNotFound;
  }
  const long long a = std::llabs(static_cast<long long>(A)), b = std::llabs(static_cast<long long>(B));
  if (std::max(a, b) > Nodemax()) {
    Write_Message(i, en ? "Error  Node " + num(A) + " or " + num(B) + " exceed limitation of Max node Number"
                        : J("エラー　節点番号が大き過ぎます"));
    return kNotFound;
  }
  const std::int32_t sa = node_slot_of(A), sb = node_slot_of(B);
  if (sa == 0 || sb == 0) {
    Write_Message(i, missing_nodes_text({A, B}));
    return kNotFound;
  }
  // Only two positive numbers with step 0 are measured directly. A negative number with step 0
  // takes the chain in steps of 1, so -1 and 4 follow nodes 1, 2, 3 and 4.
  if (s == 0 && A > 0 && B > 0) return weighted_distance(sa, sb, k);
  if (s == 0) s = 1;
  const long long lo = std::min(a, b), hi = std::max(a, b), step = std::llabs(static_cast<long long>(s));
  // The chain must land exactly on the last node. From 1 to 9 a step of 4 gives the links 1-5 and
  // 5-9, while a step of 3 leaves a remainder of 2 and is refused.
  if ((hi - lo) % step != 0) {
    Write_Message(i, en ? "Error.  Step number " + num(s) + " is not correct."
                        : J("エラー　ステップ数 ") + num(s) + J(" が不適切です"));
    return kNotFound;
  }
  double sum = 0;
  // k applies to each link separately, so with one component a chain that runs forth and back adds
  // both ways up.
  for (long long n = lo; n < hi; n += step) {
    const std::int32_t p = node_slot_of(n), q = node_slot_of(n + step);
    if (p == 0 || q == 0) {
      Write_Message(i, missing_nodes_text({n, n + step}));
      // A gap in the chain is reported and the length summed so far is returned, not kNotFound.
      return sum;
    }
    sum += weighted_distance(p, q, k);
  }
  return sum;
}

double bkyori_get(double x1, double y1, double z1, double x2, double y2, double z2) {
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2) + (z1 - z2) * (z1 - z2));
}

bool Node_To_Zahyou(int i, int n) {
  // Cleared first, so that after a failure the shared result holds zeros and not the values of an
  // earlier conversion.
  scr_csys_out[1] = scr_csys_out[2] = scr_csys_out[3] = 0;
  if (node_count < 1) {
    Write_Message(i, ui_english ? std::string("Error No node definition yet.") : J("エラー　節点が、１つも定義されていません。"));
    return false;
  }
  // Searches the table from the end instead of using the index, which makes the highest slot win
  // when a number occurs twice. The number is compared with its sign, so -5 does not find node 5.
  for (std::int32_t s = node_count; s >= 1; --s) {
    if (node_label[s] != n) continue;
    const auto p = mesh::node_position(s);
    for (std::size_t c = 0; c < 3; ++c) scr_csys_out[c + 1] = p[c];
    return true;
  }
  Write_Message(i, ui_english ? "ERROR ERROR Node" + num(n) + "is node defined yet."
                              : J("エラー　節点番号 ") + num(n) + J("が定義されていません。"));
  return false;
}

}  // namespace rv::TForm2

namespace rv::TForm5 {

namespace {

int element_class(std::int32_t e) {
  auto slot = [e](std::size_t c) { return elem_conn.at(static_cast<std::size_t>(e), c); };
  if (slot(3) == 0 || slot(4) == 0) return 2;
  const ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
  // Without a second face the property sign decides: negative counts as a solid (6), otherwise as
  // a shell (4). A filled second face overrides this on the next line.
  int cls = r.property < 0 ? 6 : 4;
  if (slot(5) != 0 && slot(8) != 0) cls = slot(3) == slot(4) ? 6 : 8;
  const std::size_t width = elem_conn.width();
  // The width is tested first and the places are capped at the last column, so tables of different
  // widths can be read. With width 10 both reads fall on place 9; from width 11 on they are places
  // 10 and 9.
  if (width > 9 && slot(std::min<std::size_t>(width - 1, 10)) != 0 && slot(std::min<std::size_t>(width - 1, 9)) != 0)
    cls = 10;
  if (cls == 8 && r.type < 0) cls = 4;
  return cls;
}

}  // namespace

int shell_only_check(int m) {
  // Only the lowest and highest class are kept, which is enough for the answer. The start value of
  // hi stays negative when no element is flagged.
  int lo = 1000, hi = -1;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (elem_flag.at(static_cast<std::size_t>(e), static_cast<std::size_t>(m)) == 0) continue;
    const int c = element_class(e);
    lo = std::min(lo, c);
    hi = std::max(hi, c);
  }
  if (hi < 0) return 0;
  // Below 6 there are only bars (2) and shells (4), so a highest class of 4 means that shells are
  // present. Classes 2 and 8 together give lo = 2 and hi = 8, and the result is 3.
  if (hi < 6) return hi == 4 ? 1 : 0;
  if (lo >= 6) return 2;
  return 3;
}

}  // namespace rv::TForm5
