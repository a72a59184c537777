/*
 * Moves selected nodes along one axis onto values read from a script array. Both forms start with
 * read_placement, which collects the values and sorts the nodes, and run their closeness checks
 * before any node moves. The sorted list is never rebuilt: move changes the coordinate in the
 * model tables but neither the key nor the position, so a position names the same node through all
 * passes. The searches work in an open window that closes in from both ends.
 */
#include "selection/node_array_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "interpreter/expression.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "selection/node_array_common.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using selection::KeyedNode;
using selection::NodeArray;
using words::J;

constexpr double kFar = 1e20;

// The values of the array, the axis and the selected nodes sorted along it.
struct Placement {
  int i = 0;
  NodeArray array;
  int axis = 1;         // 1 .. 3
  double sign = 1.0;    // -1 for a descending axis word
  std::int64_t count_item = 0;
  std::vector<double> values;   // array order
  std::vector<KeyedNode> nodes; // sorted by the axis key
  std::string letter;           // last character of item 2

  double at(std::size_t P) const { return selection::node_coordinate(nodes[P].slot, axis); }
  void move(std::size_t P, double v) const { selection::set_node_coordinate(nodes[P].slot, axis, v); }
  std::int32_t label(std::size_t P) const { return node_label[nodes[P].slot]; }
};

void say_ja(int i, const std::string& text) { mesh::say(i, text, text); }

// Item 2 must already be known as an axis word, since any other gives axis 0; Hairetu_to_nsel
// checks this before it calls either form.
bool read_placement(int i, const std::string& hai, Placement& p) {
  p.i = i;
  p.array = selection::one_dimensional_array(i, hai);
  if (!p.array.number) return false;
  const int a = selection::signed_axis(mesh::cell_lower(2));
  p.axis = std::abs(a);
  p.sign = a < 0 ? -1.0 : 1.0;
  p.letter = scr_field[2].empty() ? std::string() : scr_field[2].substr(scr_field[2].size() - 1);
  std::int64_t m = 0, h = 0;
  if (selection::counted_form(mesh::cell_lower(3))) {
    // Counted form: element 1 holds the count and h shifts the values by one, so a count of 3
    // reads elements 2 to 4. A negative count becomes 0 and reads none.
    m = std::max<std::int64_t>(0, std::llround(p.array.at(1)));
    h = 1;
    p.count_item = m;
  } else {
    p.count_item = TForm2::Buf_to_Int(i, scr_field[3]);
    if (mesh::run_stopped()) return false;
    m = std::max<std::int64_t>(0, p.count_item);
  }
  if (m > 0 && !p.array.holds(i, 1 + h, m + h)) return false;
  for (std::int64_t t = 1; t <= m; ++t) p.values.push_back(p.array.at(t + h));
  for (std::int32_t s : selection::selected_node_slots())
    p.nodes.push_back({p.sign * selection::node_coordinate(s, p.axis), s});
  selection::sort_by_key(p.nodes);
  return true;
}

// Neighbouring sorted nodes closer than `limit` along the axis: an error naming them.
bool nodes_apart(const Placement& p, double limit, bool name_nodes) {
  for (std::size_t q = 1; q < p.nodes.size(); ++q) {
    if (p.nodes[q].key - p.nodes[q - 1].key >= limit) continue;
    std::string text = J("エラー 同一 ") + p.letter + J(" 座標に、選択節点があります");
    if (name_nodes) text += J(" 節点") + mesh::num(p.label(q - 1)) + "-" + mesh::num(p.label(q));
    say_ja(p.i, text);
    return false;
  }
  return true;
}

// Neighbouring values in array order closer than `limit`: an error.
bool values_apart(const Placement& p, double limit) {
  for (std::size_t t = 1; t < p.values.size(); ++t) {
    if (std::abs(p.values[t] - p.values[t - 1]) >= limit) continue;
    say_ja(p.i, J("エラー 配列が同一 ") + p.letter + J(" 座標値設定に、なっています"));
    return false;
  }
  return true;
}

// The sorted node strictly inside (low, high) whose coordinate `from(P)` is nearest to v, the
// first of equals; -1 when none.
template <class From>
std::int64_t nearest_inside(const Placement& p, double low, double high, double v, From from, double& best) {
  best = kFar;
  std::int64_t found = -1;
  for (std::size_t P = 0; P < p.nodes.size(); ++P) {
    const double c = p.at(P);
    if (!(low < c && c < high)) continue;
    const double d = std::abs(from(P) - v);
    if (d < best) {
      best = d;
      found = static_cast<std::int64_t>(P);
    }
  }
  return found;
}

std::string values_text(const std::vector<double>& values) {
  std::string t;
  for (std::size_t q = 0; q < values.size() && q < 8; ++q) t += " " + selection::report_value(values[q]);
  return t + J("…");
}

// ---- nearest form ----

// One pass of the nearest form; `found` tells whether its last search found a node it did not
// take.
struct Pass {
  std::vector<std::size_t> low, high;  // picked positions
  bool found = false;
};

// Works inwards from both ends of the sorted values. There must be at least one node, because n -
// 1 would wrap round at 0.
Pass nearest_pass(const Placement& p, const std::vector<double>& sorted) {
  Pass r;
  const std::size_t n = p.nodes.size(), m = sorted.size();
  std::vector<double> c0(n);
  // Distances are measured from where the nodes stood when the pass began, while the window is
  // tested on their present coordinates.
  for (std::size_t P = 0; P < n; ++P) c0[P] = p.at(P);
  // One unit beyond the end nodes, because the strict test would otherwise shut those two out.
  double low = std::min(p.at(0), p.at(n - 1)) - 1, high = std::max(p.at(0), p.at(n - 1)) + 1;
  std::int64_t X = -1, Y = -1;
  double dX = kFar, dY = kFar;
  const auto from = [&](std::size_t P) { return c0[P]; };
  // With 5 values h is 3: the low side takes values 1, 2 and 3, the high side 5 and 4, and the
  // middle one is not tried twice.
  const std::size_t h = (m + 1) / 2;
  for (std::size_t j = 1; j <= h; ++j) {
    double best = 0;
    double v = sorted[j - 1];
    std::int64_t q = nearest_inside(p, low, high, v, from, best);
    r.found = q >= 0;
    if (q >= 0 && q != X && q != Y && best < 9e19) {
      p.move(static_cast<std::size_t>(q), v), dX = best, X = q, r.low.push_back(static_cast<std::size_t>(q)), r.found = false;
    } else if (q >= 0 && q == X && best < dX) {
      // The node taken last is nearest again and changes over only when the new value is closer.
      // Moved from 23 to 20 (distance 3), it goes on to 24 (distance 1), and 20 loses its node.
      p.move(static_cast<std::size_t>(q), v), dX = best, r.low.back() = static_cast<std::size_t>(q), r.found = false;
    } else if (q >= 0 && q == Y && best < dY) {
      p.move(static_cast<std::size_t>(q), v), dX = best, X = q, r.high.back() = static_cast<std::size_t>(q), r.found = false;
    }
    if (!(m % 2 == 1 && j == h)) {
      v = sorted[m - j];
      q = nearest_inside(p, low, high, v, from, best);
      // Overwritten by each search, so only the last one decides whether the caller runs another
      // pass.
      r.found = q >= 0;
      if (q >= 0 && q != X && q != Y && best < 9e19) {
        p.move(static_cast<std::size_t>(q), v), dY = best, Y = q, r.high.push_back(static_cast<std::size_t>(q)), r.found = false;
      } else if (q >= 0 && q == Y && best < dY) {
        p.move(static_cast<std::size_t>(q), v), dY = best, r.high.back() = static_cast<std::size_t>(q), r.found = false;
      } else if (q >= 0 && q == X && best < dX) {
        p.move(static_cast<std::size_t>(q), v), dY = best, Y = q, r.low.back() = static_cast<std::size_t>(q), r.found = false;
      }
    }
    if (j == 1) {
      // After the outermost pair the window closes to those two values, and nodes standing exactly
      // on them no longer qualify. Which end is lower depends on the axis direction, hence min and
      // max.
      low = std::min(sorted.front(), sorted.back());
      high = std::max(sorted.front(), sorted.back());
    }
  }
  return r;
}

// The last sorted position whose node lies within the tolerance of coordinate c.
std::int64_t last_near(const Placement& p, double c) {
  for (std::int64_t P = static_cast<std::int64_t>(p.nodes.size()) - 1; P >= 0; --P)
    if (std::abs(p.at(static_cast<std::size_t>(P)) - c) <= node_tolerance) return P;
  return -1;
}

// Spaces the nodes between neighbouring picks evenly; returns the number of nodes moved.
std::int64_t smooth(const Placement& p, const std::vector<std::size_t>& chain) {
  std::int64_t moved = 0;
  for (std::size_t q = 1; q < chain.size(); ++q) {
    const double ca = p.at(chain[q - 1]), cb = p.at(chain[q]);
    const std::int64_t pa = last_near(p, ca), pb = last_near(p, cb);
    if (pa < 0 || pb < 0) continue;
    if (pb - pa > 1) {
      for (std::int64_t P = pa; P <= pb; ++P, ++moved) {
        // With pa = 2 at 0 and pb = 6 at 10, t runs 1, 0.75, 0.5, 0.25, 0: the nodes land on 0,
        // 2.5, 5, 7.5 and 10, and all five count as moved.
        const double t = static_cast<double>(pb - P) / static_cast<double>(pb - pa);
        p.move(static_cast<std::size_t>(P), t * ca + (1 - t) * cb);
      }
    } else if (pa - pb > 1) {
      for (std::int64_t P = pa; P >= pb; --P, ++moved) {
        const double t = static_cast<double>(P - pb) / static_cast<double>(pa - pb);
        p.move(static_cast<std::size_t>(P), t * ca + (1 - t) * cb);
      }
    }
  }
  return moved;
}

}  // namespace

void TForm4::Hairetu_to_nsel_Near(int i, const std::string& hai) {
  Placement p;
  if (!read_placement(i, hai, p)) return;
  const std::int32_t mode = scr_field[5].empty() ? 0 : TForm2::Buf_to_Int(i, scr_field[5]);
  if (mesh::run_stopped()) return;
  // Gaps between sorted neighbours are never negative, so -1 switches off the test below as well
  // as nodes_apart and values_apart.
  const double limit = mode == -1 ? -1.0 : node_tolerance;
  std::vector<KeyedNode> keyed;
  // Multiplied by the sign, the values sort in the same direction as the nodes; multiplying once
  // more below gives the values back.
  for (double v : p.values) keyed.push_back({p.sign * v, 0});
  selection::sort_by_key(keyed);
  for (std::size_t q = 1; q < keyed.size(); ++q) {
    if (keyed[q].key - keyed[q - 1].key > limit) continue;
    say_ja(i, J("エラー 配列が同一 ") + p.letter + J(" 座標値設定に、なっています") + mesh::real(keyed[q - 1].key) + " " +
                  mesh::real(keyed[q].key));
    return;
  }
  if (!nodes_apart(p, limit, true) || !values_apart(p, limit)) return;
  std::vector<double> sorted;
  for (const KeyedNode& k : keyed) sorted.push_back(p.sign * k.key);
  Pass last;
  // 4 stays when even the third pass ended on a node it did not take; otherwise the number of the
  // pass that settled the placement is reported.
  int pass_number = 4;
  if (!sorted.empty() && !p.nodes.empty()) {
    for (int pass = 1; pass <= 3; ++pass) {
      last = nearest_pass(p, sorted);
      if (!last.found) {
        pass_number = pass;
        break;
      }
    }
  } else {
    pass_number = 1;
  }
  std::vector<std::size_t> picks = last.low;
  // High picks were gathered from the end inwards; reversed, they continue the low ones: 1, 2, 3
  // and 9, 8 give 1, 2, 3, 8, 9.
  picks.insert(picks.end(), last.high.rbegin(), last.high.rend());
  std::int64_t smoothed = 0;
  if (mode == 1 && !p.nodes.empty()) {
    // The first and last node close the chain, so nodes outside the outermost picks are spaced as
    // well.
    std::vector<std::size_t> chain{0};
    chain.insert(chain.end(), picks.begin(), picks.end());
    chain.push_back(p.nodes.size() - 1);
    smoothed = smooth(p, chain);
  }
  std::string text = J("設定された節点数=") + mesh::num(static_cast<long long>(picks.size())) + J(" 節点リスト");
  for (std::size_t q = 0; q < picks.size() && q < 8; ++q) text += " " + mesh::num(p.label(picks[q]));
  if (picks.size() > 8) text += J("…");
  text += J("  処理回数=") + mesh::num(pass_number);
  if (smoothed > 0) text += J(" スムージング") + mesh::num(smoothed);
  say_ja(i, text);
}

void TForm4::Hairetu_to_nsel_Soto(int i, const std::string& hai) {
  Placement p;
  if (!read_placement(i, hai, p)) return;
  const std::string head = J(p.sign > 0 ? "座標値順に格納　" : "座標値逆順に格納　");
  if (!nodes_apart(p, node_tolerance, false) || !values_apart(p, node_tolerance)) return;
  const std::size_t m = p.values.size();
  if (!p.nodes.empty() && m > 0) {
    const std::size_t n = p.nodes.size();
    double low = std::min(p.at(0), p.at(n - 1)) - 1, high = std::max(p.at(0), p.at(n - 1)) + 1;
    double placed_a = 0, placed_b = 0;
    const auto current = [&](std::size_t P) { return p.at(P); };
    for (std::size_t t = 1; t <= (m + 1) / 2; ++t) {
      // Values are taken in array order, not sorted: with 4 values the pairs are 1 and 4, then 2
      // and 3. An odd middle value comes up as both a and b.
      const double a = p.values[t - 1], b = p.values[m - t];
      double best = 0;
      if (const std::int64_t q = nearest_inside(p, low, high, a, current, best); q >= 0 && best < 1e10) {
        p.move(static_cast<std::size_t>(q), a);
        placed_a = a;
      }
      if (const std::int64_t q = nearest_inside(p, low, high, b, current, best); q >= 0 && best < 1e10) {
        p.move(static_cast<std::size_t>(q), b);
        placed_b = b;
      }
      // The next pair may only use nodes strictly between the two values placed last. A side that
      // found no node keeps its earlier value.
      low = std::min(placed_a, placed_b);
      high = std::max(placed_a, placed_b);
    }
  }
  say_ja(i, J("設定された節点数=") + mesh::num(p.count_item) + J("　") + head + values_text(p.values));
}

}  // namespace rv
