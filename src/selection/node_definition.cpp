/*
 * Turns one script line into numbered nodes between two ends, or over three, and records the text
 * under which each end number was given. Set_setten validates and tags the numbers, resolves the
 * ends into a Segment, and place_segment stores the nodes; a third number adds a second segment
 * that starts at the first one's end. Points stay in the input system while they are read and
 * interpolated, and become global just before storage. The tag tables are shared globals, and
 * TagIndex mirrors them so that names and numbers are found without a scan. Errors are reported at
 * once and end the line, without undoing what was already stored.
 */
#include "selection/node_definition.h"

#include <cmath>
#include <limits>
#include <cstdlib>
#include <unordered_map>

#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/script_variables.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/grading.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/start_values.h"

namespace rv {

std::vector<std::string> node_tag_name(kNodeTags + 1);
std::vector<NodeTag> node_tag(kNodeTags + 1);
std::int32_t node_tag_count = 0;

namespace {

// Must stay below the three variables it is built from: objects in one source file are initialised
// in order of definition.
const StartValues kNodeTagsStart(node_tag_name, node_tag, node_tag_count);

// Lookups over tags 1 .. node_tag_count: how many tags carry each name (compared without
// case) and the tag of each node number. Rebuilt from the tables when their count changed
// other than through set_node_string.
struct TagIndex {
  std::unordered_map<std::string, int> names;
  std::unordered_map<std::int32_t, int> slots;
  // No real count is -1, so the first ensure() builds the maps.
  std::int32_t count = -1;

  // Compares counts alone. Code that changes names or numbers while leaving the count as it was
  // must set count to -1 or update the maps itself.
  void ensure() {
    if (count == node_tag_count) return;
    names.clear();
    slots.clear();
    for (int t = 1; t <= node_tag_count; ++t) {
      ++names[words::lower(node_tag_name[t])];
      slots.emplace(node_tag[t].label, t);  // the first tag of a number is the one used
    }
    count = node_tag_count;
  }
  void forget(int t) {
    // Reads the old name and number from the tables, so it has to run before slot t is
    // overwritten. A name whose count falls to 0 is erased, and a number is dropped only if t is
    // the tag that answers for it.
    if (auto it = names.find(words::lower(node_tag_name[t])); it != names.end() && --it->second == 0) names.erase(it);
    if (auto it = slots.find(node_tag[t].label); it != slots.end() && it->second == t) slots.erase(it);
  }
  // Tag t, its name kept, goes from its number to number n; the map node is reused.
  void move(int t, std::int32_t n) {
    // Also reads the old number from the table, so the caller stores the new one afterwards.
    const std::int32_t old = node_tag[t].label;
    if (old == n) return;
    auto it = slots.find(old);
    if (it == slots.end() || it->second != t) {
      slots.emplace(n, t);
      return;
    }
    auto entry = slots.extract(it);
    // If n already has a tag, that one stays in use and the extracted entry is simply discarded.
    if (slots.count(n)) return;
    entry.key() = n;
    slots.insert(std::move(entry));
  }
  void add(int t) {
    ++names[words::lower(node_tag_name[t])];
    slots.emplace(node_tag[t].label, t);
  }
};

TagIndex& tag_index() {
  static TagIndex index;
  return index;
}

}  // namespace

void reset_node_tags() {
  kNodeTagsStart.restore();
  // Forces a rebuild even when the restored count happens to equal the one the maps were built
  // for.
  tag_index().count = -1;
}

// A number that already has a tag reuses its slot. Names are compared without case: with "P1"
// tagged for node 5, tagging node 9 as "p1" stores "p1(2)".
void TForm4::set_node_string(int, int n, int kx, const std::string& bufn) {
  TagIndex& index = tag_index();
  index.ensure();
  const auto same_name = index.names.find(words::lower(bufn));
  const int k = 1 + (same_name == index.names.end() ? 0 : same_name->second);
  const std::string name = k > 1 ? bufn + "(" + std::to_string(k) + ")" : bufn;
  const auto tagged = index.slots.find(n);
  int slot = tagged == index.slots.end() ? 0 : tagged->second;
  if (!slot && node_tag_count < kNodeTags) {
    slot = ++node_tag_count;  // a new tag
  } else {
    if (!slot) slot = kNodeTags;  // every tag taken: the last one is replaced
    if (rv::same_name(node_tag_name[slot], name)) {
      // The tag keeps its name (a loop of node lines replaces the last tag again and
      // again): only its number moves in the index.
      index.move(slot, n);
      node_tag_name[slot] = name;
      node_tag[slot] = {n, kx};
      return;
    }
    index.forget(slot);
  }
  // The order matters here: forget() needed the old entry, add() reads the new one, and the count
  // is copied last so that the next ensure() does not rebuild.
  node_tag_name[slot] = name;
  node_tag[slot] = {n, kx};
  index.add(slot);
  index.count = node_tag_count;
}

namespace {

using mesh::num;
using mesh::say;
using words::J;
using Point = std::array<double, 3>;
// Coordinates at or below this value are refused, so it cannot be used as a real position.
constexpr double kNoValue = -123456789;

// Words that may replace a coordinate. At the end point, m copies the start point's value, mm
// keeps the end node's present value, and k copies the start value while turning the plain numbers
// on the other axes into offsets. At the first point m and mm both keep the node's present value.
enum class Word { Number, M, MM, K };

Word word_of(const std::string& item) {
  const std::string w = words::lower(item);
  if (w == "m") return Word::M;
  if (w == "mm") return Word::MM;
  if (w == "k") return Word::K;
  return Word::Number;
}

bool cylindrical() { return std::lround(scr_csys.kind) == 11; }

// Coordinates of node slot s in the input system (r, θ, z when cylindrical).
Point input_coordinates(std::int32_t s) {
  const Point p = mesh::node_position(s);
  if (!cylindrical()) return p;
  // The conversion leaves its result in the shared scr_csys_out, entries 1 to 3, which the next
  // conversion overwrites; hence the copy returned here.
  TForm2::Define_r_the(p[0], p[1], p[2]);
  return {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
}

// Gives 0 both for a number outside 1 .. cap_node_label - 1 and for one without a node, so callers
// need a single test.
std::int32_t existing(std::int32_t label) { return label >= 1 && label < cap_node_label ? mesh::node_slot(label) : 0; }

// A point given as "node" and a node number in item k; false after an error.
bool node_point(int i, int k, Point& p) {
  const std::int32_t label = TForm2::Buf_to_Int(i, scr_field[k]);
  if (scr_error_stop) return false;
  const std::int32_t s = existing(label);
  if (!s) {
    say(i, "Error " + scr_field[k] + " not acceptable.", J("エラー ") + scr_field[k] + J(" 未設定の可能性が高いです."));
    return false;
  }
  p = input_coordinates(s);
  return true;
}

bool figure_ok(int i, const Point& p) {
  for (double v : p)
    if (v <= kNoValue) {
      say(i, "Error Error  figure is not correct  at x y or z.", J("エラー   座標に、ミスがあります"));
      return false;
    }
  return true;
}

bool first_point(int i, std::int32_t n1, Point& p) {
  if (words::lower(scr_field[2]) == "node") return node_point(i, 3, p);
  for (int a = 0; a < 3; ++a) {
    const std::string& item = scr_field[2 + a];
    const Word w = word_of(item);
    if (w == Word::M || w == Word::MM) {
      const std::int32_t s = existing(n1);
      if (!s) {
        say(i, "ERROR ERROR Using m is not acceptable", J("エラー　m　は利用できません　　利用する場合は、事前に節点の設定が必要です"));
        return false;
      }
      // With node 5 at (1, 2, 3) in a Cartesian system, the items "m", "7" and an empty one give
      // (1, 7, 0): an empty item means 0, not "unchanged".
      p[a] = input_coordinates(s)[a];
    } else {
      p[a] = item.empty() ? 0.0 : TForm2::Buf_To_Float(i, item);
    }
  }
  return figure_ok(i, p);
}

// The end point of a segment from P to node number E, items x_item .. x_item + 2.
bool end_point(int i, int x_item, const Point& P, std::int32_t E, Point& Q) {
  if (words::lower(scr_field[x_item]) == "node") return node_point(i, x_item + 1, Q);
  // All three words are classified before any axis is computed, because a k on one axis changes
  // the meaning of numbers on the others.
  Word w[3];
  bool k = false, m = false, mm = false;
  for (int a = 0; a < 3; ++a) {
    w[a] = word_of(scr_field[x_item + a]);
    k |= w[a] == Word::K, m |= w[a] == Word::M, mm |= w[a] == Word::MM;
  }
  if (k && (m || mm)) {
    say(i, "ERROR ERROR X-Y-Z Additions are wrong. Use of both k and m is not acceptable.",
        J(m ? "エラー　XYZ　設定にミスがあります　k と m 混在利用" : "エラー　XYZ　設定にミスがあります　k と mm 混在利用"));
    return false;
  }
  const std::int32_t end_slot = existing(E);
  if (mm && !end_slot) {
    say(i, "ERROR ERROR Using mm is not acceptable", J("エラー　mm　は利用できません　　利用する場合は、事前に節点の設定が必要です"));
    return false;
  }
  for (int a = 0; a < 3; ++a) {
    const std::string& item = scr_field[x_item + a];
    // From a start at (1, 2, 3), "k", "5", empty gives (1, 7, 3), while "m", "5", empty gives (1,
    // 5, 0).
    switch (w[a]) {
      case Word::M:
      case Word::K: Q[a] = P[a]; break;
      case Word::MM: Q[a] = input_coordinates(end_slot)[a]; break;
      default: {
        const double v = item.empty() ? 0.0 : TForm2::Buf_To_Float(i, item);
        // Tests the number as typed, before the start value is added; figure_ok then reports it
        // and returns false.
        if (v <= kNoValue) return figure_ok(i, {v, 0, 0});
        Q[a] = k ? P[a] + v : v;
      }
    }
  }
  return true;
}

std::string e2(double v) { return TForm1::henkan_xxx_keta_e2(v, 9, 2); }

std::string node_report(std::int32_t K, const Point& in, bool again) {
  const std::string a = e2(in[0]), b = e2(in[1]), c = e2(in[2]);
  if (cylindrical())
    return mesh::en() ? "Node " + num(K) + " Cylindrical co.(r,th,z)=(" + a + ", " + b + ", " + c + ") "
                      : J("節点") + num(K) + J(" 円筒系（") + a + "," + b + "," + c + ") ";
  return mesh::en() ? "Node " + num(K) + " has been " + (again ? "Re" : "") + "set at (" + a + ", " + b + ", " + c +
                          J(")　Number of nodes=") + num(node_count) + "  "
                    : J("節点") + num(K) + " (" + a + ", " + b + ", " + c + J(") を") + (again ? J("再") : "") + J("設定 ");
}

// P and Q are in the input system. The step carries the direction, count includes both ends, and
// ratio 1 means even spacing.
struct Segment {
  Point P, Q;
  std::int32_t start_label, step, count;
  double ratio;
};

// Places the nodes of one segment; appends the reports to text. False after an error.
bool place_segment(int i, const Segment& g, bool report_first, std::string& text) {
  // Grading concerns only the nodes between the ends, so it needs at least three nodes.
  const bool graded = g.count >= 3 && g.ratio != 1;
  if (graded) {
    if (g.count - 2 > mesh::max_graded_rows()) {
      mesh::say_node_table_full(i);
      return false;
    }
    // One call per axis fills the interior positions, which mesh::graded(row, axis) hands back in
    // the loop below; they must all be ready before it starts.
    for (int a = 1; a <= 3; ++a) TForm2::Fill_Node_Fill_KX(a, g.count - 2, g.P[a - 1], g.Q[a - 1], g.ratio);
  }
  // Room is asked for the whole count before the first node is written, including numbers that
  // already have a node.
  if (!mesh::node_room(g.count)) {
    mesh::say_node_table_full(i);
    return false;
  }
  for (std::int32_t o = 1; o <= g.count; ++o) {
    // Computed in 64 bits so that a large step cannot overflow before the range check.
    const std::int64_t K = static_cast<std::int64_t>(g.start_label) + static_cast<std::int64_t>(o - 1) * g.step;
    if (K <= 0 || K >= cap_node_label) {
      say(i, "Error Error Node number less than 0 is not acceptable",
          J("エラー   節点番号が負です、１番目の節点=") + num(g.start_label) + J("　２番目の節点=") +
              num(g.start_label + static_cast<std::int64_t>(g.count - 1) * g.step));
      return false;
    }
    // A single node would give 0/0, so it is put at P.
    const double f = g.count == 1 ? 0.0 : static_cast<double>(o - 1) / (g.count - 1);
    Point in;
    // Row o - 1 of the graded table belongs to node o; the two ends bypass the table and land on P
    // and Q themselves.
    for (int a = 0; a < 3; ++a)
      in[a] = graded && o >= 2 && o <= g.count - 1 ? mesh::graded(o - 1, a + 1) : g.P[a] * (1 - f) + g.Q[a] * f;
    // Has to be read before the slot is taken, after which the number would look as if it had
    // existed.
    const bool again = mesh::node_slot(K) != 0;
    const std::int32_t s = mesh::take_node_slot(static_cast<std::int32_t>(K));
    Point global = in;
    // Interpolation happened in r, θ, z, so nodes between cylindrical ends follow the arc: three
    // even nodes from (10, 0, 0) to (10, 90, 0) put the middle one at (10, 45, 0), not on the
    // chord.
    if (cylindrical()) {
      TForm2::Define_xyz(in[0], in[1], in[2]);
      global = {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
    }
    mesh::set_node_position(s, global);
    // Only the ends are reported. A second segment passes report_first as false because its first
    // node was the last one reported.
    if ((o == 1 && report_first) || o == g.count) text += node_report(static_cast<std::int32_t>(K), cylindrical() ? in : global, again);
  }
  return true;
}

// Reads and checks a node number of item k; tags it.
bool node_number(int i, int k, std::int32_t& n) {
  n = TForm2::Buf_to_Int(i, scr_field[k]);
  if (n < 1 || n >= cap_node_label) {
    say(i, J("Error Error Node Number must be greater than 0.　　amd must be less than ") + num(cap_node_label),
        J("エラー   節点番号は、正の整数でないといけません。 上限値を超えても行けません") + num(cap_node_label));
    return false;
  }
  // The tag takes the item's text as written and is set as soon as the number is valid, so it
  // remains even if the rest of the line fails.
  TForm4::set_node_string(i, n, 1, scr_field[k]);
  return true;
}

}  // namespace

void TForm4::Set_setten(int i) {
  // Items 9 and 10 hold step and ratio in the two-node form, but the third number and its first
  // coordinate in the three-node form; text in item 11 or 12 decides between them.
  const bool three = !scr_field[11].empty() || !scr_field[12].empty();
  if (std::lround(scr_csys.kind) == 12) {
    say(i, "Error Error please set to global or cylindrical coordinate ", J("エラー　球座標系は　サポートされておりません。"));
    return;
  }
  mesh::refresh_node_index();
  std::int32_t n1 = 0, n2 = 0, n3 = 0;
  if (!node_number(i, 1, n1) || !node_number(i, 5, n2) || (three && !node_number(i, 9, n3))) return;
  std::int32_t t = 1;
  double ratio = 1;
  if (!three) {
    t = scr_field[9].empty() ? 1 : TForm2::Buf_to_Int(i, scr_field[9]);
    // A step of 0 would be a divisor below, so it counts as 1, like an empty item.
    if (t == 0) t = 1;
    ratio = scr_field[10].empty() ? 1 : TForm2::Buf_To_Float(i, scr_field[10]);
    if (ratio == 0) ratio = 1;
  }
  if (t == std::numeric_limits<std::int32_t>::min()) t = std::numeric_limits<std::int32_t>::max();  // |t| must fit
  // The sign typed is ignored and the direction comes from the numbers: 10 to 4 with step 2 gives
  // 10, 8, 6, 4.
  t = n2 < n1 ? -std::abs(t) : std::abs(t);
  const std::int64_t span = std::llabs(static_cast<std::int64_t>(n2) - n1);
  // Looks at the last digit of the quotient in tenths: 1 to 11 with step 4 gives 25 and is
  // refused, with step 5 it gives 20 and passes, for 3 nodes.
  if (std::llround(10.0 * static_cast<double>(span) / std::abs(t)) % 10 != 0) {
    say(i, "Error Error Node Number " + num(n1) + J("　To ") + num(n2) + " Cannot be devided by" + num(t),
        J("エラー   節点番号") + num(n1) + "-" + num(n2) + J(" 区切り値(刻み幅)") + num(t) + J("で割切れません　　JW=") +
            num(three ? 2 : 1));
    return;
  }
  const std::int32_t c1 = static_cast<std::int32_t>(span / std::abs(t) + 1);
  if (c1 == 1) t = 1;
  Segment g{};
  // The first point must be resolved before the second, whose m and k refer to it.
  if (!first_point(i, n1, g.P) || !end_point(i, 6, g.P, n2, g.Q)) return;
  g.start_label = n1;
  g.step = t;
  g.count = c1;
  g.ratio = ratio;
  std::string text;
  if (!place_segment(i, g, true, text)) return;
  text += mesh::en() ? " copy number=" + num(c1) + (three ? "" : " nadd=" + num(t) + " Ratio=" + mesh::real(ratio))
                     : J(" コピー数=") + num(c1) + (three ? "" : J(" 増分=") + num(t) + J(" 間隔比=") + mesh::real(ratio));
  text += " ";
  if (three) {
    Segment h{};
    // The second point is now the reference for m and k in items 10 to 12. The first segment is
    // already stored, so an error from here on leaves its nodes in place.
    h.P = g.Q;
    if (!end_point(i, 10, h.P, n3, h.Q)) return;
    h.start_label = n2;
    h.step = n3 < n2 ? -1 : 1;
    // Every number from n2 to n3 gets a node, n2 itself being written again at the same position:
    // 10 to 7 gives step -1 and count 4.
    h.count = std::abs(n3 - n2) + 1;
    h.ratio = 1;
    if (!place_segment(i, h, false, text)) return;
    text += (mesh::en() ? " copy number=" : J(" コピー数=")) + num(h.count) + " ";
  }
  const std::string sets = num(three ? 3 : 2);
  say(i, text + " Number of Nodes=" + num(node_count) + "  Set_Num=" + sets,
      text + J(" 節点数=") + num(node_count) + J("  補間点を除く設定数=") + sets);
}

}  // namespace rv
