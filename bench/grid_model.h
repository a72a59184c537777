// The generated model the benchmarks share: a square grid of (side + 1)² nodes numbered from
// 1 row by row at x = i, y = j (z from an optional height function) and side² quadrilateral
// shells, property numbers in 100 x 100 patches; made once per process.
#pragma once

#include <cstdint>

#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/program_main.h"
#include "shell/table_allocation.h"

namespace rv::bench {

struct GridModel {
  int side = 1000;
  double (*height)(int i, int j) = nullptr;  // z of node (i, j); 0 when none
  bool shown = false;                         // every item shown and inside the evaluation region
};

// Label (and slot) of node (i, j) of a grid of the given side.
inline std::int32_t grid_node(int side, int i, int j) { return j * (side + 1) + i + 1; }

inline void make_grid_model(const GridModel& g) {
  static bool made = false;
  if (made) return;
  made = true;
  reset_program();
  const int side = g.side;
  cap_count = (side + 1) * (side + 1) + 10;
  cap_result = 10;
  cap_node_label = cap_count + 1;
  cap_face = -(side * side + 1000);
  TForm1::Set_array();
  node_count = 0;
  for (int j = 0; j <= side; ++j)
    for (int i = 0; i <= side; ++i) {
      const std::int32_t n = ++node_count;
      node_label[n] = n;
      node_xyz.at(n, 1) = i;
      node_xyz.at(n, 2) = j;
      node_xyz.at(n, 3) = g.height ? g.height(i, j) : 0.0;
      if (g.shown) node_flag.at(n, 1) = sel_region.at(n, 1) = 1;
    }
  elem_count = 0;
  for (int j = 0; j < side; ++j)
    for (int i = 0; i < side; ++i) {
      const std::int32_t e = ++elem_count;
      const std::int32_t a = grid_node(side, i, j);
      elem_conn.at(e, 0) = 4;
      elem_conn.at(e, 1) = a;
      elem_conn.at(e, 2) = a + side + 1;
      elem_conn.at(e, 3) = a + side + 2;
      elem_conn.at(e, 4) = a + 1;
      elem_rec[e] = ElemRecord{4, 1 + (i / 100 + j / 100) % 7, 1, 1, e};
      if (g.shown) elem_flag.at(e, 1) = sel_region.at(e, 2) = 1;
    }
}

}  // namespace rv::bench
