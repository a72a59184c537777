/*
 * Decides which eight-slot elements pass the face and section forms of a coordinate selection. A
 * first sweep over all elements gives each node the largest and smallest coordinate reached by the
 * candidate solids around it; a second sweep from the floor compares these extents with the
 * widened range. The nodes must already be selected and sel_coord_min and sel_coord_max set,
 * because the sweeps read them.
 */
#include "selection/element_section.h"

#include <algorithm>

#include "mesh/coordinate_systems.h"
#include "mesh/node_table.h"
#include "selection/element_selection.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"
#include "view/main_window.h"

namespace rv::selection {
namespace {

constexpr int kFaces[6][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};

std::int32_t node_at(std::int32_t e, int c) {
  const std::int32_t label = elem_conn.at(e, c);
  return label >= 1 ? mesh::node_slot(label) : 0;
}

// Coordinate `axis` of node slot s in the system of the selection.
double coordinate(std::int32_t s, int axis, int kind) {
  const auto p = mesh::node_position(s);
  if (kind != 11) return p[axis - 1];
  // Define_r_the leaves its result in the shared scr_csys_out, so the old content is put back for
  // the rest of the command.
  const auto keep = scr_csys_out;
  TForm2::Define_r_the(p[0], p[1], p[2]);
  const double v = scr_csys_out[axis];
  scr_csys_out = keep;
  return v;
}

// A candidate: an eight-slot element with one face whose four nodes are all selected.
bool candidate(std::int32_t e) {
  if (tested_slots(e) != 8) return false;
  for (const auto& f : kFaces) {
    bool all = true;
    for (int c : f) {
      const std::int32_t s = node_at(e, c);
      all = all && s && node_selected(s);
    }
    if (all) return true;
  }
  return false;
}

}  // namespace

std::vector<std::uint8_t> face_section_passes(int axis, int kind, bool section) {
  mesh::ensure_node_index();
  const std::size_t nodes = static_cast<std::size_t>(std::max(node_count, 0)) + 1;
  // Per node: the largest (a) and smallest (b) coordinate over the candidates that hold it.
  std::vector<double> a(nodes, -1e300), b(nodes, 1e300);
  std::vector<std::uint8_t> held(nodes, 0);
  std::vector<std::uint8_t> is_candidate(static_cast<std::size_t>(std::max(elem_count, 0)) + 1, 0);
  TForm1::ProgressBar1.Min = 0;
  TForm1::ProgressBar1.Max = std::max(elem_count, 1);
  TForm1::ProgressBar1.Visible = true;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (!candidate(e)) continue;
    is_candidate[e] = 1;
    double hi = -1e300, lo = 1e300;
    for (int c = 1; c <= 8; ++c)
      if (const std::int32_t s = node_at(e, c)) {
        const double v = coordinate(s, axis, kind);
        hi = std::max(hi, v);
        lo = std::min(lo, v);
      }
    for (int c = 1; c <= 8; ++c)
      if (const std::int32_t s = node_at(e, c)) {
        a[s] = std::max(a[s], hi);
        b[s] = std::min(b[s], lo);
        held[s] = 1;
      }
  }
  // With a range of 0 to 10 and a tolerance of 0.01, a node is through when a is at least 10.01
  // and b at most -0.01. Different solids may supply the two: one from -5 to 0 and one from 0 to
  // 15 are enough.
  const double upper = sel_coord_max + node_tolerance, lower = sel_coord_min - node_tolerance;
  std::vector<std::uint8_t> pass(is_candidate.size(), 0);
  for (std::int32_t e = first_elem(); e <= elem_count; ++e) {
    if (e % 1000 == 1) TForm1::ProgressBar1.Position = e;
    if (tested_slots(e) != 8) continue;
    bool all_through = is_candidate[e] != 0, one_inside = false;
    for (int c = 1; c <= 8; ++c) {
      const std::int32_t s = node_at(e, c);
      if (!s || !node_selected(s)) continue;
      const bool through = held[s] && a[s] >= upper && b[s] <= lower;
      all_through = all_through && through;
      one_inside = one_inside || (held[s] && (a[s] < upper || b[s] > lower));
    }
    // Section needs a candidate with all its selected nodes through; face needs one held node that
    // is not, and the element itself need not be a candidate.
    pass[e] = section ? all_through : one_inside;
  }
  return pass;
}

}  // namespace rv::selection
