/*
 * Measures the bounding box of the node table, turns its extents into the node tolerance and
 * passes the largest one on to set the view's move step.
 */
#include "results/read_settings.h"

#include <algorithm>
#include <cstdlib>

#include "script_window/script_slots.h"
#include "selection/selection_model.h"
#include "selection/selection_strip.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "view/main_window.h"
#include "view/view_navigation.h"

namespace rv::TForm3 {

void define_Tolerance_idou_post() {
  double lo[3] = {1e20, 1e20, 1e20}, hi[3] = {-1e20, -1e20, -1e20};
  for (std::int32_t i = 1; i <= node_count; ++i)
    for (int c = 0; c < 3; ++c) {
      const double v = node_xyz.at(i, c + 1);
      lo[c] = std::min(lo[c], v);
      hi[c] = std::max(hi[c], v);
    }
  double largest = -1e21, smallest = 1e21;
  for (int c = 0; c < 3; ++c) {
    const double extent = hi[c] - lo[c];
    // Flat directions do not count. With no nodes all three are skipped and largest stays -1e21,
    // so t ends at 0.01 and idou_auto_set changes nothing.
    if (!(extent > 0)) continue;
    largest = std::max(largest, extent);
    smallest = std::min(smallest, extent);
  }
  double t = 0.1;
  for (int k = 0; k < 10; ++k) {
    t /= 10;
    // Extents 2 and 0.5 give limits 0.005 and 0.002: 0.01 fails both, 0.001 passes and is kept.
    if (t <= smallest / 100 || t <= largest / 1000) break;
  }
  node_tolerance = t;
  const std::string text = general_real_text(t);
  TForm4::Edit1.Text = text;
  TForm1::Editk.Text = TForm1::Editk.Left <= 10 ? "許容値=" + text : text;
  scr_launch_current = -std::abs(scr_launch_current);
  idou_auto_set(largest);
}

void idou_auto_set(double dami) {
  double s = 100000;
  for (int k = 0; k < 16; ++k) {
    s /= 10;
    if (dami / 10 >= s) {
      TForm1::idou_combo.Text = general_real_text(s);
      view_pan_step = s;
      return;
    }
  }
}

}  // namespace rv::TForm3
