/*
 * Places graded nodes along the polyline through a run of existing nodes. The row's coordinates
 * are copied first, then the sizes and numbers are checked, and only then does the walk write
 * nodes. Both entry points share these steps; a ratio above 1 is handed to the other one as a walk
 * from the far end with the inverse ratio.
 */
#include "mesh/row_fill.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "interpreter/run_messages.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using mesh::num;
using mesh::real;
using words::J;
using Point = std::array<double, 3>;

// The gap sequence g_1 .. g_(n+1) of the grading, its factor s and the gap after the last
// update.
struct Gaps {
  std::vector<double> g;  // g[1] .. g[n + 1]
  double s = 1.0;
  double after_last = 1.0;
};

// A positive rm is the ratio of the first gap to the last: n = 3 and rm = 0.5 give 1, 1.26, 1.59,
// 2. A negative rm lets the gaps grow to the middle and shrink again: n = 4 and rm = -0.25 give 1,
// 2, 4, 2, 1.
Gaps gap_sequence(int n, double rm) {
  int up = n + 1, down = n + 1;
  double a = std::fabs(rm), power = n;
  if (rm < 0) {
    up = n % 2 == 1 ? (n + 1) / 2 : n / 2;
    down = n % 2 == 1 ? up + 2 : up + 1;
    power = up;
  }
  Gaps gaps;
  // Without inner nodes or with ratio 0 the gaps are equal, which also avoids dividing by 0.
  gaps.s = (power == 0 || a == 0) ? 1.0 : std::pow(a, 1.0 / power);
  gaps.s = 1.0 / gaps.s;
  gaps.g.assign(static_cast<std::size_t>(n) + 2, 0.0);
  double gap = 1.0;
  for (int k = 1; k <= n + 1; ++k) {
    gaps.g[static_cast<std::size_t>(k)] = gap;
    if (k <= up) gap *= gaps.s;
    if (k >= down) gap /= gaps.s;
  }
  gaps.after_last = gap;
  return gaps;
}

double distance(const Point& a, const Point& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The numbers the walk hands out, nstart + j * zoub for j = 0 .. n + 1, must be node numbers
// and the new ones must fit into the node table.
bool numbers_fit(int i, int n, int nstart, int zoub) {
  // A set, so that a number handed out repeatedly, as with zoub = 0, asks for only one slot.
  // Numbers already in use need no room because take_node_slot reuses their slots. The lookups
  // rely on the index that collect_row has brought up to date.
  std::unordered_set<std::int64_t> fresh;
  for (std::int64_t j = 0; j <= n + 1; ++j) {
    const std::int64_t label = nstart + j * static_cast<std::int64_t>(zoub);
    if (!mesh::label_in_range(label)) {
      mesh::say_node_number_range(i);
      return false;
    }
    if (mesh::node_slot(label) == 0) fresh.insert(label);
  }
  if (!mesh::node_room(static_cast<std::int64_t>(fresh.size()))) {
    mesh::say_node_table_full(i);
    return false;
  }
  return true;
}

// Gives each placed point the next number. It checks nothing itself, so numbers_fit must have
// passed before.
class RowWalk {
 public:
  RowWalk(int nstart, int zoub) : next_(nstart), zoub_(zoub) {}
  void place(const Point& p) {
    last_ = next_;
    mesh::set_node_position(mesh::take_node_slot(next_), p);
    next_ += zoub_;
  }
  std::int32_t last() const { return last_; }

 private:
  std::int32_t next_, zoub_, last_ = 0;
};

// The walk over the row nodes `row` (in walking order) shared by both directions.
void walk_row(int i, const char* tag, int nm1, int nm2, int nfil, int nstart, int zoub, double rm,
              const std::vector<Point>& row) {
  const int n = nfil;
  const Gaps gaps = gap_sequence(n, rm);
  double S = 0.0;
  for (int k = 1; k <= n + 1; ++k) S += gaps.g[static_cast<std::size_t>(k)];
  double L = 0.0;
  for (std::size_t k = 1; k < row.size(); ++k) L += distance(row[k - 1], row[k]);
  // Scales the gaps to the row length: length 10 and gaps 1, 2, 4, 2, 1 give distances 1, 3, 7, 9
  // and 10 from the start.
  const double first_gap = L / S;
  std::vector<double> target(static_cast<std::size_t>(n) + 2, 0.0);
  for (int k = 1; k <= n + 1; ++k)
    target[static_cast<std::size_t>(k)] = target[static_cast<std::size_t>(k) - 1] + first_gap * gaps.g[static_cast<std::size_t>(k)];
  RowWalk walk(nstart, zoub);
  int count = 0;
  double covered = 0.0;
  // Needs at least one row node, or the unsigned subtraction would wrap.
  const std::size_t segments = row.size() - 1;
  for (std::size_t q = 0; q < segments; ++q) {
    const Point& a = row[q];
    const Point& b = row[q + 1];
    const double len = distance(a, b);
    const double end = covered + len;
    if (q == 0) {
      walk.place(a);
      count = 1;
    } else if (q == segments - 1) {
      walk.place(b);
    }
    // One segment may take several nodes or none. The last target, the row's end, is excluded by
    // count <= n.
    while (count <= n && target[static_cast<std::size_t>(count)] <= end) {
      // For a segment from distance 4 to 8, target 7 gives t = 0.75. Coinciding row nodes have
      // length 0 and use t = 0.
      const double t = len > 0.0 ? (target[static_cast<std::size_t>(count)] - covered) / len : 0.0;
      ++count;
      walk.place({a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])});
    }
    covered = end;
  }
  TForm2::Write_Message(i, J(tag) + num(nm1) + J("～") + num(nm2) + J("の座標に沿って補間。　補間数") + num(n) +
                               J("　最初の節点番号=") + num(nstart) + J(" 増分=") + num(zoub) + J("　最終節点番号=") +
                               num(walk.last()) + J(" 実際の補間数=") + num(count - 1) + J(" リトライ数=") + "0" +
                               " r=" + real(gaps.s) + " Delt=" + real(first_gap * gaps.after_last) +
                               " Deltm=" + real(first_gap));
}

// The row nodes from nm1 to nm2 (either direction), or the first missing number.
bool collect_row(int i, int nm1, int nm2, std::vector<Point>& row) {
  mesh::ensure_node_index();
  const int step = nm2 >= nm1 ? 1 : -1;
  for (std::int64_t q = nm1;; q += step) {
    const std::int32_t s = mesh::node_slot(q);
    if (s == 0) {
      mesh::say(i, "Error. Node " + num(q) + " does not exist.", J("エラー　節点 ") + num(q) + J(" が、存在しません"));
      return false;
    }
    row.push_back(mesh::node_position(s));
    // Tested after the node is stored, so nm2 is included and nm1 = nm2 gives one node.
    if (q == nm2) break;
  }
  return true;
}

// Runs before numbers_fit and walk_row, so that nfil is bounded before loops and arrays depend on
// it.
bool fill_sizes_fit(int i, int nfil) {
  if (nfil >= 0 && nfil < mesh::last_node_slot()) return true;
  mesh::say_node_table_full(i);
  return false;
}

}  // namespace

void TForm2::Set_Node_Fill_Nsou(int i, int nm1, int nm2, int nfil, int nstart, int zoub, double rm) {
  std::vector<Point> row;
  if (!collect_row(i, nm1, nm2, row)) return;
  if (rm > 1) {
    // The far end gets the number it would have had in a forward walk: nstart 101, nfil 3 and zoub
    // 10 give 141, counted down by 10 to 101. The 64-bit value is checked before it is narrowed to
    // int.
    const std::int64_t far_start = nstart + (static_cast<std::int64_t>(nfil) + 1) * zoub;
    if (!fill_sizes_fit(i, nfil)) return;
    if (!mesh::label_in_range(far_start)) {
      mesh::say_node_number_range(i);
      return;
    }
    TForm4::Set_Node_Fill_Nsour(i, nm2, nm1, nfil, static_cast<int>(far_start), -zoub, 1.0 / rm);
    return;
  }
  if (!fill_sizes_fit(i, nfil) || !numbers_fit(i, nfil, nstart, zoub)) return;
  walk_row(i, " (2) 節点群", nm1, nm2, nfil, nstart, zoub, rm, row);
}

void TForm4::Set_Node_Fill_Nsour(int i, int nm1, int nm2, int nfil, int nstart, int zoub, double rm) {
  std::vector<Point> row;
  if (!collect_row(i, nm1, nm2, row)) return;
  if (!fill_sizes_fit(i, nfil) || !numbers_fit(i, nfil, nstart, zoub)) return;
  walk_row(i, " (4)節点群", nm1, nm2, nfil, nstart, zoub, rm, row);
}

}  // namespace rv
