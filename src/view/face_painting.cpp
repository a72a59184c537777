/*
 * Paints the faces into the back buffer in one walk over face_order: Byouga_em condenses each face
 * into a FaceLook, and Painter derives a fill from it and draws a polygon, ramp-coloured quarters
 * or an outline. The ramp in BColor_Pro works on ranks instead of raw values, so view_attr_rank
 * and the range in edge_list[0] must be set before a painting. The canvas pen and brush are shared
 * state that one entry leaves changed for the next, so an entry sets its pen before it draws.
 * Painter::found gathers over the walk whether a marked face was met, and the closing status text
 * depends on it.
 */
#include "view/face_painting.h"

#include "shell/layout_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "mesh/element_counts_per_node.h"
#include "selection/edge_list.h"
#include "shell/model_tables.h"
#include "shell/start_values.h"
#include "view/colour_settings_window.h"
#include "view/main_window.h"
#include "view/screen_pixels.h"
#include "selection/selection_model.h"
#include "view/view_state.h"

namespace rv {

AttributeRank view_attr_rank;

namespace {

// Must stay below view_attr_rank: objects of one source file are initialised in order of
// definition, so the rank table is already constructed here.
const StartValues kAttributeRankStart(view_attr_rank);

}  // namespace

void reset_attribute_rank() { kAttributeRankStart.restore(); }

void AttributeRank::assign(std::vector<std::int64_t> values) {
  // Sorting comes first because unique drops only neighbouring repeats, and the lookup's binary
  // search needs ascending order. {7, 3, 7, 20} becomes {3, 7, 20}, which gives 7 the rank 2 and 5
  // the rank 0.
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  values_ = std::move(values);
}

double AttributeRank::operator[](std::int64_t value) const {
  const auto it = std::lower_bound(values_.begin(), values_.end(), value);
  if (it == values_.end() || *it != value) return 0;
  return static_cast<double>(it - values_.begin() + 1);
}

}  // namespace rv

namespace rv::TForm4 {

double akarusa = 1.0;

namespace {

const StartValues kBrightnessStart(akarusa);

}  // namespace

void reset_brightness() { kBrightnessStart.restore(); }

namespace {
// Nearest integer, halves to even, as a colour channel (taken modulo 256).
int channel(double x) { return static_cast<int>(std::nearbyint(x)) & 0xFF; }
}  // namespace

// Splits the ranks of the range into thirds: blue to cyan, cyan to yellow, yellow to red. With
// full brightness and end ranks 1 and 4, t1 = 2, t2 = 3 and w is about 1, so ranks 1, 2, 3 and 4
// come out blue, cyan, yellow and red. Ranks, unlike raw values, spread the colours evenly however
// unequal the gaps between the values.
platform::TColor BColor_Pro(std::int64_t atai) {
  const double A = std::nearbyint(255 * akarusa);
  const std::int32_t lo = edge_list[0].b, hi = edge_list[0].c;  // colouring range
  if (lo == hi) return platform::rgb(0, 0, channel(A));
  const double e = std::nearbyint(view_attr_rank[atai]);
  const double r_lo = view_attr_rank[lo];
  const double r_hi = view_attr_rank[hi];
  const double t1 = (2 * r_lo + r_hi) / 3, t2 = (r_lo + 2 * r_hi) / 3;
  // The small addend keeps the divisions below finite when both ends have the same rank, for
  // example when neither is in use and both rank 0.
  const double w = (r_hi - r_lo) / 3 + 1e-10;
  if (e > t2) {
    const double x = std::min((e - t2) * A / w, A);
    return platform::rgb(channel(A), channel(A - x), 0);
  }
  if (e > t1) {
    const double x = std::min((e - t1) * A / w, A);
    return platform::rgb(channel(x), channel(A), channel(A - x));
  }
  double x = r_hi == r_lo ? A : (e - r_lo) * A / w;
  // Ranks below the range, including 0 for a value not in use, would give a negative share; the
  // clamp makes them plain blue.
  x = std::min(std::max(x, 0.0), A);
  return platform::rgb(0, channel(x), channel(A));
}

}  // namespace rv::TForm4

namespace rv::TForm1 {

namespace {

using platform::TColor;
using platform::TPoint;
using view::pixel_half_even;

constexpr TColor kSelectionRed = platform::rgb(255, 0, 0);
constexpr TColor kFaceTubeGrey = platform::rgb(120, 120, 120);

// Everything a face's colour decision reads, gathered once per face.
struct FaceLook {
  std::int32_t key;
  std::int64_t abs_key;
  bool solid, marked, front, tube;
};

// The colour of a solid face number, or `fallback` for a key outside 1 to 6.
TColor face_number_colour(std::int64_t abs_key, TColor fallback) {
  return abs_key >= 1 && abs_key <= 6 ? view_face_color[abs_key] : fallback;
}

// Step 2 of the marked-only family: the colour of a solid face.
TColor solid_fill(const FaceLook& f) {
  // Later lines override earlier ones, so their order is the priority. With view_shade_filter 0
  // and view_shade_mode 3, face number 3 takes its own face colour and the other faces keep the
  // ramp colour; a mode of -1 changes nothing.
  TColor fill = TForm3::p_sol.Color;
  if (view_shade_filter == 0) fill = TForm4::BColor_Pro(f.abs_key);
  if (view_shade_filter >= 1 && f.abs_key == view_shade_filter) fill = TForm4::BColor_Pro(f.abs_key);
  if (view_shade_mode == 0) fill = face_number_colour(f.abs_key, fill);
  if (view_shade_mode >= 1 && f.abs_key == view_shade_mode) fill = face_number_colour(f.abs_key, fill);
  if (view_shade_mode <= -2) fill = me1.Color;
  if (view_shade_mode == -3) fill = me2.Color;
  return fill;
}

class Painter {
 public:
  Painter(bool doushoku) : canvas_(BakBMP.Canvas), doushoku_(doushoku) {}

  bool found = false;

  void paint_marked_only(const FaceEntry& e, const FaceLook& f) {
    if (!f.marked) return;
    // Set before tube_colours, which replaces the pen for a tube facet; the other faces keep black
    // edges.
    canvas_.Pen.Color = platform::clBlack;
    found = true;
    TColor fill;
    if (f.solid) {
      fill = solid_fill(f);
    } else {
      fill = shell_fill(f, true);
      tube_colours(f, fill);
    }
    shape_marked_only(e, f, fill);
  }

  void paint_red_mark(const FaceEntry& e, const FaceLook& f) {
    canvas_.Pen.Color = platform::clBlack;
    TColor fill;
    if (f.solid) {
      fill = f.marked ? solid_fill(f) : TForm3::p_sol.Color;
    } else {
      fill = shell_fill(f, f.marked);
      tube_colours(f, fill);
    }
    if (f.marked) {
      found = true;
      // With a negative view_mode a marked face still counts as found but keeps its shading
      // instead of turning red.
      if (view_mode >= 1) {
        fill = kSelectionRed;
        if (f.tube) canvas_.Pen.Color = kSelectionRed;
        if (f.solid) fill = marked_solid_fill(f, fill);
      }
    }
    // Decided by colour, not by the mark: a marked solid face that marked_solid_fill has given
    // another colour is filled like the rest.
    if (view_mode >= 52 && fill == kSelectionRed) {
      if (view_mode == 52) quarters(e);
      outline(e, view_mode >= 62 ? TForm4::BColor_Pro(f.abs_key) : platform::clBlack);
      return;
    }
    fill_face(e, fill);
  }

  void paint_axis_entry(std::int32_t e, bool filled_heads) {
    const FaceEntry& f = face_list[e];
    const int a = f.corner[0];
    if (a < 1 || a > 3) return;
    canvas_.Pen.Color = view_axis_color[a];
    const int D = view_axis_divisions;
    if (e == face_count + face_axis_count) {
      const bool first = X(D + 5, 3) > X(D + 6, 3) || (X(D + 5, 3) == X(D + 6, 3) && Y(D + 4, 3) > Y(D + 7, 3));
      if (first) segment(3, D + 4, D + 7);
      else segment(3, D + 5, D + 6);
      return;
    }
    segment(a, f.corner[1], f.corner[2]);
    if (f.corner[1] == D + 1 && filled_heads) {
      canvas_.Brush.Color = canvas_.Pen.Color;
      const TPoint head[] = {{X(D + 1, a), Y(D + 1, a)}, {X(D + 2, a), Y(D + 2, a)}, {X(D + 3, a), Y(D + 3, a)}};
      canvas_.Polygon(head);
    }
  }

 private:
  // Shell face (also tube facets): front colour with the ramp when asked, else the back.
  TColor shell_fill(const FaceLook& f, bool ramp_allowed) {
    if (f.front || doushoku_) {
      // A shell face takes the ramp only at filter 0; a filter of 1 or more picks out solid faces
      // alone.
      if (view_shade_filter == 0 && ramp_allowed) return TForm4::BColor_Pro(f.abs_key);
      return TForm3::p_omo.Color;
    }
    return TForm3::p_ura.Color;
  }

  void tube_colours(const FaceLook& f, TColor& fill) {
    if (!f.tube) return;
    if (view_mode > 1) fill = kFaceTubeGrey;
    // Pen and fill are made equal so that the edges between the facets of a tube do not show.
    canvas_.Pen.Color = fill;
  }

  TColor marked_solid_fill(const FaceLook& f, TColor fill) {
    // A key above 6 has no face colour and keeps the fill passed in, the selection red.
    if (view_shade_mode == 0 || view_shade_mode == f.abs_key) fill = face_number_colour(f.abs_key, fill);
    if (view_shade_mode <= -2) {
      if (f.front && view_shade_mode == -2) fill = platform::rgb(0, 110, 110);
      else if (f.front && view_shade_mode == -3) fill = platform::rgb(0, 110, 0);
      else fill = view_shade_mode == -3 ? me2.Color : me1.Color;
    }
    return fill;
  }

  void shape_marked_only(const FaceEntry& e, const FaceLook& f, TColor fill) {
    if (view_mode < 51) {
      fill_face(e, fill);
      return;
    }
    if (view_mode == 51) quarters(e);
    // Drawn after the quarters, which would otherwise cover the edges.
    outline(e, view_mode >= 61 ? TForm4::BColor_Pro(f.abs_key) : platform::clBlack);
  }

  void corners(const FaceEntry& e, TPoint (&p)[4]) const {
    for (int c = 0; c < 4; ++c)
      p[c] = {pixel_half_even(node_xyz.at(e.corner[c], 4)), pixel_half_even(node_xyz.at(e.corner[c], 5))};
  }

  void fill_face(const FaceEntry& e, TColor fill) {
    TPoint p[4];
    corners(e, p);
    canvas_.Brush.Color = fill;
    // A triangle repeats its third corner as the fourth, so the same four-point polygon serves
    // both shapes.
    canvas_.Polygon(p);
  }

  void outline(const FaceEntry& e, TColor pen) {
    TPoint c[4];
    corners(e, c);
    // The first corner is repeated because a polyline does not close itself.
    const TPoint p[5] = {c[0], c[1], c[2], c[3], c[0]};
    canvas_.Pen.Color = pen;
    canvas_.Polyline(p);
  }

  // Four quarters coloured by the element counts of the face's corner nodes.
  void quarters(const FaceEntry& e) {
    double x[4], y[4];
    for (int c = 0; c < 4; ++c) x[c] = node_xyz.at(e.corner[c], 4), y[c] = node_xyz.at(e.corner[c], 5);
    // Averages the unrounded coordinates and rounds once. The result depends only on the two end
    // nodes, so faces sharing an edge meet at the same pixel.
    auto mid = [&](int a, int b) { return TPoint{pixel_half_even((x[a] + x[b]) / 2), pixel_half_even((y[a] + y[b]) / 2)}; };
    // A triangle's third corner counts twice: (0,0), (8,0), (0,8) gives (2,4). Its third and
    // fourth quarters each lose a side, yet together still fill the face.
    const TPoint C{pixel_half_even((x[0] + x[1] + x[2] + x[3]) / 4), pixel_half_even((y[0] + y[1] + y[2] + y[3]) / 4)};
    TPoint P[4];
    corners(e, P);
    const TPoint M12 = mid(0, 1), M23 = mid(1, 2), M34 = mid(2, 3), M41 = mid(3, 0);
    const TPoint quads[4][4] = {{P[0], M12, C, M41}, {P[1], M23, C, M12}, {P[2], M34, C, M23}, {P[3], M41, C, M34}};
    for (int q = 0; q < 4; ++q) {
      const std::int32_t node = e.corner[q];
      const std::int32_t count =
          node >= 0 && static_cast<std::size_t>(node) < node_color_key.size() ? node_color_key[node] : 0;
      const TColor c = TForm4::BColor_Pro(count);
      canvas_.Brush.Color = c;
      canvas_.Pen.Color = c;
      canvas_.Polygon(quads[q]);
    }
  }

  int X(int q, int line) const { return pixel_half_even(view_axis_points[q - 1][9 + line - 1]); }
  int Y(int q, int line) const { return pixel_half_even(view_axis_points[q - 1][12 + line - 1]); }

  void segment(int line, int from, int to) {
    const int rows = static_cast<int>(view_axis_points.size());
    if (from < 1 || to < 1 || from > rows || to > rows) return;
    canvas_.MoveTo(X(from, line), Y(from, line));
    canvas_.LineTo(X(to, line), Y(to, line));
  }

  platform::TCanvas& canvas_;
  bool doushoku_;
};

// Effective mode: the node-count and boundary modes paint like 11 and 12.
int effective_mode() {
  const int m = view_mode;
  // Maps 51, 61 and 71 to 11, and 52, 62 and 72 to 12. view_mode itself stays as it is, because
  // Painter reads it to tell these variants apart.
  if (m == 51 || m == 52 || m == 61 || m == 62 || m == 71 || m == 72) {
    TForm4::check_mesh_1b();
    return m - (m <= 52 ? 40 : m <= 62 ? 50 : 60);
  }
  return m;
}

}  // namespace

namespace {

void write_selection_status(bool found) {
  if (StatusBar1.Panels.empty()) return;
  if (found) {
    StatusBar1.Panels[0].Text = " ";
    return;
  }
  report_no_selected_elements();
}

}  // namespace

void report_no_selected_elements() {
  const std::string none = "選択された要素は、ありません。";
  if (sel_elem_list_lines.empty()) sel_elem_list_lines.push_back(none);
  else sel_elem_list_lines[0] = none;
  // Needs at least one status panel; write_selection_status checks this before calling, and a
  // direct caller must ensure it.
  StatusBar1.Panels[0].Text = " " + none;
}

void report_face_selection(bool found) {
  write_selection_status(found);
  show_back_buffer();
}

void Byouga_axis_entry(std::int32_t e) { Byouga_axis_entry(e, TForm5::zen_set(-10)); }

void Byouga_axis_entry(std::int32_t e, bool filled_heads) {
  if (face_axis_count < 1) return;
  Painter painter(false);
  painter.paint_axis_entry(e, filled_heads);
}

void Byouga_em(bool doushoku) {
  // Without elements nothing is drawn, and the status text and the window stay as they were.
  if (elem_count <= 0) return;
  const int m = effective_mode();
  TForm4::akarusa = 1.0;
  const bool filled_heads = TForm5::zen_set(-10);
  platform::TCanvas& canvas = BakBMP.Canvas;
  canvas.Brush.Color = platform::clBlue;
  canvas.Pen.Color = platform::clBlack;
  canvas.Pen.Width = 1;
  Painter painter(doushoku);
  const int family = std::abs(m);
  // Any other mode paints no face, so found stays false and the no-selection message appears.
  if (family == 11 || family == 12) {
    const std::int32_t n = face_count + face_axis_count;
    for (std::int32_t p = 1; p <= n; ++p) {
      const std::int32_t e = face_order[p];
      // Axis entries lie behind the faces in face_list, so the index alone tells them apart, and
      // their corner fields hold an axis number and point rows instead of nodes.
      if (e > face_count) {
        if (face_axis_count >= 1) painter.paint_axis_entry(e, filled_heads);
        continue;
      }
      const FaceEntry& entry = face_list[e];
      // The absolute value is taken in 64 bits because that of the lowest 32-bit key, 2147483648,
      // does not fit in 32.
      const FaceLook look{entry.color_key, std::llabs(entry.color_key), entry.color_key < 0,
                          face_flag.at(e, 1) == 1, face_flag.at(e, 0) != 0, entry.corner[0] > node_count};
      if (family == 11) painter.paint_marked_only(entry, look);
      else painter.paint_red_mark(entry, look);
    }
  }
  canvas.Pen.Color = platform::clBlack;
  canvas.Pen.Width = 1;
  report_face_selection(painter.found);
}

}  // namespace rv::TForm1
