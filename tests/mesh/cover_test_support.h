// Checks of the covers: coincident nodes, nodes inside a circle, element orientation seen
// along the axis, and closed surfaces whose edges are each shared by exactly two shells in
// opposite directions.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "mesh/node_table.h"
#include "shell/model_tables.h"

namespace rv::cover_test {

// "node,LABEL,R,THETA,Z" lines of a ring of n nodes (in a cylindrical input system), the
// angles from `from` in steps of `step` degrees.
inline std::vector<std::string> ring(int first_label, int n, double r, double from, double step, double z) {
  std::vector<std::string> s;
  for (int k = 0; k < n; ++k) {
    double the = from + step * k;
    while (the > 180) the -= 360;
    char text[128];
    std::snprintf(text, sizeof text, "node,%d,%.17g,%.17g,%.17g", first_label + k, r, the, z);
    s.push_back(text);
  }
  return s;
}

// Pairs of node slots closer than `tol`, among all nodes.
inline int coincident_pairs(double tol) {
  std::vector<std::array<double, 4>> p;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    const auto q = mesh::node_position(s);
    p.push_back({q[0], q[1], q[2], static_cast<double>(s)});
  }
  std::sort(p.begin(), p.end());
  int pairs = 0;
  for (std::size_t a = 0; a < p.size(); ++a)
    for (std::size_t b = a + 1; b < p.size() && p[b][0] - p[a][0] < tol; ++b)
      if (std::hypot(p[b][0] - p[a][0], p[b][1] - p[a][1], p[b][2] - p[a][2]) < tol) ++pairs;
  return pairs;
}

// z of the normal (a cross product of the diagonals) of element e.
inline double normal_z(std::int32_t e) {
  std::array<std::array<double, 3>, 4> c;
  for (int k = 0; k < 4; ++k) c[k] = mesh::node_position(mesh::node_slot_refreshed(elem_conn.at(e, k + 1)));
  const double ax = c[2][0] - c[0][0], ay = c[2][1] - c[0][1], bx = c[3][0] - c[1][0], by = c[3][1] - c[1][1];
  return ax * by - ay * bx;
}

// Every element of first .. last has a normal whose z has the sign `sign` (area above tol).
inline void expect_one_sign(std::int32_t first, std::int32_t last, int sign) {
  for (std::int32_t e = first; e <= last; ++e) {
    const double z = normal_z(e);
    EXPECT_GT(z * sign, 1e-9) << "element " << e << " is inverted or flat: " << z;
  }
}

// Every edge of the four-node shells first .. last is used by exactly two of them, once in
// each direction: a closed surface with one orientation.
inline void expect_closed(std::int32_t first, std::int32_t last) {
  std::map<std::pair<int, int>, int> uses;  // directed edge -> count
  for (std::int32_t e = first; e <= last; ++e)
    for (int k = 0; k < 4; ++k) {
      const int a = elem_conn.at(e, k + 1), b = elem_conn.at(e, (k + 1) % 4 + 1);
      ASSERT_NE(a, b) << "element " << e << " repeats a corner";
      ++uses[{a, b}];
    }
  int open = 0;
  for (const auto& [edge, count] : uses) {
    const auto back = uses.find({edge.second, edge.first});
    if (count != 1 || back == uses.end() || back->second != 1) {
      if (++open <= 5) ADD_FAILURE() << "edge " << edge.first << "-" << edge.second << " used " << count << " times, backwards "
                                     << (back == uses.end() ? 0 : back->second);
    }
  }
  EXPECT_EQ(open, 0);
}

}  // namespace rv::cover_test
