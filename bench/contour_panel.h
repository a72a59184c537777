// The contour panel as the benchmarks open it: item "SX" over every node, 16 bands from -100
// in steps of 12.5 (the range of the waving values the benchmark models carry).
#pragma once

#include "results/post_panel.h"
#include "selection/strip_region.h"
#include "shell/model_tables.h"

namespace rv::bench {

inline void open_contour_panel() {
  sel_region_node_count = node_count;
  TForm11::Form.Show();
  TForm11::post_koumoku_combo.Text = "SX";
  TForm11::Edit1.Text = "16";
  TForm11::Edit2.Text = "-100";
  TForm11::Edit3.Text = "12.5";
}

}  // namespace rv::bench
