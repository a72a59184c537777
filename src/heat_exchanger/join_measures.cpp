// Measures of one heat-exchanger half that the join takes: its seam column, its label steps
// and the spacing of its columns. Every extent starts from the first value met.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "heat_exchanger/combined_mesh.h"
#include "selection/selection_model.h"

namespace rv::hx {

namespace {

using LabelIndex = std::unordered_map<std::int32_t, std::size_t>;

// Signs are dropped on both storing and lookup, so -205 and 205 are the same node. If a label
// occurs twice, emplace keeps the first position.
LabelIndex index_of(const BodyCopy& body) {
  LabelIndex index;
  index.reserve(body.label.size());
  for (std::size_t k = 0; k < body.label.size(); ++k) index.emplace(std::abs(body.label[k]), k);
  return index;
}

// The pointer leads into the body's own coordinate list and is null for an unknown label; it holds
// only while that list is unchanged.
const std::array<double, 3>* position(const BodyCopy& body, const LabelIndex& index, std::int32_t label) {
  const auto it = index.find(std::abs(label));
  return it == index.end() ? nullptr : &body.xyz[it->second];
}

// Corner nodes of an element: 2 unless slots 3 and 4 are filled, 8 when 5 and 8 are too.
int corners(const std::array<std::int32_t, 8>& c) {
  if (c[2] == 0 || c[3] == 0) return 2;
  return c[4] != 0 && c[7] != 0 ? 8 : 4;
}

}  // namespace

// Works in two passes. The first finds the outermost x, lowest or highest by at_min, of nodes with
// y from 12 to 20 and z near 0. The second takes the lowest and highest label at that x among the
// corners of property 3 elements, with no limit on y.
std::optional<SeamRange> seam_range(const BodyCopy& body, bool at_min) {
  const double tol = node_tolerance;
  std::optional<double> side;
  for (const auto& p : body.xyz)
    if (p[1] >= 12 && p[1] <= 20 && std::abs(p[2]) < tol) side = !side ? p[0] : at_min ? std::min(*side, p[0]) : std::max(*side, p[0]);
  if (!side) return std::nullopt;
  const LabelIndex index = index_of(body);
  std::optional<SeamRange> range;
  for (std::size_t e = 0; e < body.conn.size(); ++e) {
    if (body.rec[e].property != 3) continue;
    for (int c = 0; c < 4; ++c) {
      const std::int32_t label = std::abs(body.conn[e][static_cast<std::size_t>(c)]);
      const auto* p = label ? position(body, index, label) : nullptr;
      if (!p || std::abs((*p)[0] - *side) > tol || std::abs((*p)[2]) >= tol) continue;
      if (!range) range = SeamRange{label, label};
      range->first = std::min(range->first, label);
      range->last = std::max(range->last, label);
    }
  }
  return range;
}

// The step is 100 only if all ten labels 101, 201 to 1001 exist with y of -5 or less; one missing
// or higher node makes it 300.
std::int32_t column_step(const BodyCopy& body) {
  const LabelIndex index = index_of(body);
  for (std::int32_t label = 101; label <= 1001; label += 100) {
    const auto* p = position(body, index, label);
    if (!p || (*p)[1] > -5) return 300;
  }
  return 100;
}

std::int32_t layer_step(const BodyCopy& body) {
  const std::int32_t b = column_step(body);
  const LabelIndex index = index_of(body);
  std::int32_t g = 0;
  for (std::size_t e = 0; e < body.conn.size(); ++e) {
    if (body.rec[e].property != 3) continue;
    const int n = corners(body.conn[e]);
    for (int c = 0; c < n; ++c) {
      const std::int32_t label = std::abs(body.conn[e][static_cast<std::size_t>(c)]);
      const auto* p = label ? position(body, index, label) : nullptr;
      if (p && (*p)[1] > 20 && (*p)[2] < 20) g = std::max(g, label);
    }
  }
  // Rounds up to the next multiple of b, strictly above g: with b = 100, both 1234 and 1200 need
  // care, giving 1300 each. Without a matching node g is 0 and the result is b.
  return g + b - g % b;
}

std::optional<double> column_spacing(const BodyCopy& body) {
  const std::optional<SeamRange> seam = seam_range(body, false);
  if (!seam) return std::nullopt;
  // The row used lies three labels below the top of the seam. With a last label of 1210 and a step
  // of 100, the pairs are 1107 to 1207 and 1207 to 1307.
  const std::int32_t b = column_step(body), s = seam->last - 3;
  const LabelIndex index = index_of(body);
  std::optional<double> spacing;
  for (std::int32_t from : {s - b, s}) {
    const auto* p = position(body, index, from);
    const auto* q = position(body, index, from + b);
    // A seam at the edge of the mesh has a neighbour on one side only, so a missing pair is passed
    // over; with two pairs the smaller distance counts.
    if (!p || !q) continue;
    const double dx = std::abs((*q)[0] - (*p)[0]);
    spacing = spacing ? std::min(*spacing, dx) : dx;
  }
  return spacing;
}

}  // namespace rv::hx
