/*
 * Paints quick pictures straight into the window bitmap while the view is being turned, leaving
 * the back buffer untouched. Both entries project first, then clear, then draw the axis marker and
 * finally the lines or nodes, since each step paints over the one before and the marks need fresh
 * screen coordinates.
 */
#include "view/drag_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "selection/selection_strip.h"
#include "shell/model_tables.h"
#include "view/axes.h"
#include "view/main_window.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace rv::TForm1 {

namespace {

using platform::TCanvas;
using platform::TPoint;

constexpr int kMarkHalf = 2;          // a node mark: a filled circle of radius 2

TCanvas& window() { return WindowBMP.Canvas; }

// Pen and brush share the colour, so the outline merges with the filling.
void mark(const TPoint& p, platform::TColor colour) {
  window().Pen.Color = colour;
  window().Brush.Color = colour;
  window().Ellipse(p.x - kMarkHalf, p.y - kMarkHalf, p.x + kMarkHalf, p.y + kMarkHalf);
}

void clear_window() {
  window().Pen.Color = platform::clWhite;
  window().Brush.Color = platform::clWhite;
  // The cleared area is taken from the size of the back buffer, not from the window bitmap.
  window().FillRect({0, 0, BakBMP.Width(), BakBMP.Height()});
}

TPoint node_point(std::int32_t i) {
  return {static_cast<int>(std::lround(node_xyz.at(i, 4))), static_cast<int>(std::lround(node_xyz.at(i, 5)))};
}

}  // namespace

void Byouga_Frame_c() {
  Kaiten_no_Scale_Fr(view_rot_x, view_rot_y, view_rot_z);
  clear_window();
  Byouga_Jiku_0c();
  draw_frame_lines(window());
}

void Byouga_nmaru_c() {
  Kaiten_no_Scale(view_rot_x, view_rot_y, view_rot_z);
  clear_window();
  Byouga_Jiku_0c();
  const bool numbers = TForm4::v_bangou.BevelOuter == platform::Bevel::Lowered;
  // The absolute value makes the negative modes follow the same rule: -12 counts as even, -11 as
  // odd.
  const bool region_modes = std::abs(view_mode) % 2 == 0;
  // White text on a coloured background, black on white, so the numbers stay readable in each
  // case.
  auto label = [](std::int32_t i, platform::TColor back) {
    window().Brush.Color = back;
    window().Font.Color = back == platform::clWhite ? platform::clBlack : platform::clWhite;
    const TPoint p = node_point(i);
    window().TextOut(p.x, p.y, std::to_string(node_label[static_cast<std::size_t>(i)]));
  };
  for (std::int32_t i = 1; i <= node_count; ++i) {
    const bool shown = node_flag.at(i, 1) != 0;
    if (region_modes) {
      // In region modes a hidden node inside the region is still drawn, in black; in the other
      // modes hidden nodes are left out.
      if (!sel_region.at(i, 1)) continue;
      const platform::TColor colour = shown ? platform::clRed : platform::clBlack;
      if (numbers) label(i, colour);
      else mark(node_point(i), colour);
    } else if (shown) {
      if (numbers) label(i, platform::clWhite);
      else mark(node_point(i), platform::clBlack);
    }
  }
  window().Font.Color = platform::clBlack;
  window().Brush.Color = platform::clWhite;
}

}  // namespace rv::TForm1
