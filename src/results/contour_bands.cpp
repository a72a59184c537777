#include "results/contour_bands.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "params/param_window.h"
#include "platform/application.h"
#include "results/contour_labels.h"
#include "results/contour_settings.h"
#include "results/display_values.h"
#include "results/post_panel.h"
#include "selection/selection_list_window.h"
#include "shell/control_lock.h"
#include "shell/merge_sort.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "view/axes.h"
#include "view/face_list.h"
#include "view/face_painting.h"
#include "view/main_window.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace rv::TForm1 {

namespace {

using platform::TPoint;

// Screen point of a node slot: half away from zero for the fills, halves to even for the
// outlines and lines. Far points are held where the canvas can still clip them.
double held(double v) { return std::clamp(std::isfinite(v) ? v : 0.0, -1e9, 1e9); }
TPoint fill_point(std::int32_t n) { return {Roun2(held(node_xyz.at(n, 4))), Roun2(held(node_xyz.at(n, 5)))}; }
int even(double v) { return static_cast<int>(std::nearbyint(held(v))); }
TPoint line_point(std::int32_t n) { return {even(node_xyz.at(n, 4)), even(node_xyz.at(n, 5))}; }

double value_of(std::int32_t n) { return res_value[static_cast<std::size_t>(n)]; }

platform::TCanvas& canvas() { return BakBMP.Canvas; }

// Working state of one drawing.
struct Crossings {
  TPoint points[8];
  int count = 0;
  bool open = false;                 // a first crossing of cont_level waits for its partner
  std::int32_t a = 0, b = 0;         // its edge
  TPoint pa, pb, c1;                 // the edge's screen points and the crossing
  void clear() { count = 0, open = false; }
  void add(TPoint p) {
    if (count < 8) points[count] = p;
    ++count;
  }
};
Crossings crossing;
bool line_open = false;

bool strictly_across(double level, std::int32_t a, std::int32_t b) {
  return (value_of(a) - level) * (value_of(b) - level) < 0;
}

TPoint crossing_point(double level, std::int32_t a, std::int32_t b, bool limited) {
  const double wa = value_of(a), wb = value_of(b);
  double t = (level - wa) / (wb - wa);
  if (limited) t = std::clamp(t, 0.0, 1.0);
  const double xa = node_xyz.at(a, 4), ya = node_xyz.at(a, 5);
  const double x = xa + (node_xyz.at(b, 4) - xa) * t, y = ya + (node_xyz.at(b, 5) - ya) * t;
  return limited ? TPoint{Roun2(held(x)), Roun2(held(y))} : TPoint{even(x), even(y)};
}

bool in_band(std::int32_t n) {
  const double w = value_of(n);
  return (cont_band_hi - w) * (cont_band_lo - w) <= 0;
}

void triangle(TPoint p, TPoint q, TPoint r) {
  const TPoint t[] = {p, q, r};
  canvas().Polygon(t);
}

void quad(TPoint p, TPoint q, TPoint r, TPoint s) {
  const TPoint t[] = {p, q, r, s};
  canvas().Polygon(t);
}

// Both corner orders of a quadrilateral on the crossing segment: one of them is simple.
void quads_both(TPoint c1, TPoint c2, TPoint p, TPoint q) {
  quad(c1, c2, p, q);
  quad(c1, c2, q, p);
}

// The four corners of face f (absolute node slots).
struct Corners {
  std::int32_t n[4];
  explicit Corners(const FaceEntry& f) {
    for (int c = 0; c < 4; ++c) n[c] = std::abs(f.corner[c]);
  }
};

constexpr int kEdges[4][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};

// A face takes part when it is marked for the result display and each corner has a value.
bool marked(std::int32_t f, const Corners& c) {
  if (face_flag.at(f, 1) != 1) return false;
  for (std::int32_t n : c.n)
    if (!results::has_value(n)) return false;
  return true;
}

void outline(const Corners& c, platform::TColor pen) {
  const TPoint p[5] = {line_point(c.n[0]), line_point(c.n[1]), line_point(c.n[2]), line_point(c.n[3]),
                       line_point(c.n[0])};
  canvas().Pen.Color = pen;
  canvas().Polyline(p);
}

void white_face(const Corners& c, platform::TColor pen) {
  const TPoint p[4] = {fill_point(c.n[0]), fill_point(c.n[1]), fill_point(c.n[2]), fill_point(c.n[3])};
  canvas().Brush.Color = platform::clWhite;
  canvas().Pen.Color = pen;
  canvas().Polygon(p);
}

// Stage A: the centre triangles of the corners inside the band.
void centre_triangles(const Corners& c) {
  const double lo = cont_band_lo, hi = cont_band_hi;
  double w[4], d[4];
  for (int k = 0; k < 4; ++k) w[k] = value_of(c.n[k]), d[k] = (hi - w[k]) * (lo - w[k]);
  const double c0 = (w[0] + w[1] + w[2] + w[3]) / 4;
  if ((hi - c0) * (lo - c0) > 0) return;
  TPoint P[4];
  for (int k = 0; k < 4; ++k) P[k] = fill_point(c.n[k]);
  if (d[0] <= 0 && d[1] <= 0 && d[2] <= 0 && d[3] <= 0) {
    // The four triangles cover the whole face: one fill does the same.
    canvas().Polygon(P);
    return;
  }
  double cx = 0, cy = 0;
  for (int k = 0; k < 4; ++k) cx += node_xyz.at(c.n[k], 4) / 4, cy += node_xyz.at(c.n[k], 5) / 4;
  const TPoint C{Roun2(held(cx)), Roun2(held(cy))};
  if (d[0] <= 0 && d[1] <= 0) triangle(P[0], P[1], C);
  if (d[1] <= 0 && d[2] <= 0) triangle(P[1], P[2], C);
  if (d[2] <= 0 && d[3] <= 0) triangle(P[2], P[3], C);
  if (d[0] <= 0 && d[3] <= 0) triangle(P[0], P[3], C);
}

// Stage B's fill: every triangle of the crossing points, which covers their hull.
void hull_of_crossings() {
  const int m = std::min(crossing.count, 8);
  if (m < 3) return;
  for (int q = 0; q < m - 2; ++q)
    for (int r = q + 1; r < m - 1; ++r)
      for (int s = r + 1; s < m; ++s) triangle(crossing.points[q], crossing.points[r], crossing.points[s]);
}

// The band's whole region on the face: the corners whose values lie in [lo, hi] and the
// crossings of lo and hi on the edges, in order around the face, filled as one polygon (on a
// convex face, its corner points in order make a convex polygon).
void band_region(const Corners& c, double lo, double hi) {
  TPoint points[12];
  int m = 0;
  for (const auto& e : kEdges) {
    const std::int32_t a = c.n[e[0]], b = c.n[e[1]];
    const double wa = value_of(a), wb = value_of(b);
    if ((hi - wa) * (lo - wa) <= 0) points[m++] = fill_point(a);
    // The ends of the band as the edge meets them from a to b.
    const double first = wb > wa ? lo : hi, second = wb > wa ? hi : lo;
    if (strictly_across(first, a, b)) points[m++] = crossing_point(first, a, b, true);
    if (strictly_across(second, a, b)) points[m++] = crossing_point(second, a, b, true);
  }
  if (m >= 3) canvas().Polygon(std::span<const TPoint>(points, static_cast<std::size_t>(m)));
}

// The values band j of n stands for, up to its level: one step below the level up to it, the
// first band down to the smallest value and the last up to the largest.
std::pair<double, double> widened_band(int j, int n, double level) {
  const double lo = level - cont_set[5];
  return {j == 1 ? std::min(lo, cont_set[7]) : lo, j == n ? std::max(level, cont_set[9]) : level};
}

void band_of_face(const Corners& c, int j, int n) {
  const double step = cont_set[5];
  // Stage A.
  cont_level += step;
  BColor_p(cont_level);
  std::tie(cont_band_lo, cont_band_hi) = widened_band(j, n, cont_level);
  line_open = false;
  centre_triangles(c);
  // Stage B.
  cont_band_lo = cont_level - step;
  cont_band_hi = cont_level;
  crossing.clear();
  for (const auto& e : kEdges)
    if (strictly_across(cont_band_hi, c.n[e[0]], c.n[e[1]])) ppo_1(c.n[e[0]], c.n[e[1]]);
  for (const auto& e : kEdges)
    if (strictly_across(cont_band_lo, c.n[e[0]], c.n[e[1]])) ppo_2(c.n[e[0]], c.n[e[1]]);
  hull_of_crossings();
  // Stage C. The band above the level starts at the level: widening it down to the smallest
  // value as well would paint the values below the contour minimum in the second band's
  // colour over the first band's.
  cont_band_lo = cont_level;
  cont_band_hi = cont_level + step;
  if (j == n) cont_band_hi = std::max(cont_band_hi, cont_set[9]);
  BColor_p(cont_level + step);
  crossing.clear();
  for (const auto& e : kEdges)
    if (strictly_across(cont_level, c.n[e[0]], c.n[e[1]])) ppo_1(c.n[e[0]], c.n[e[1]]);
}

// Whether band j of the face can hold anything: some corner value or the widened band end
// reaches it. Bands wholly above or below every corner value paint nothing in any stage.
bool band_reaches(double wmin, double wmax, int j, int n) {
  const double margin = std::fabs(cont_set[5]) * 1e-6;  // the levels are summed step by step
  const double lo = cont_set[4] + (j - 2) * cont_set[5] - margin, hi = lo + 2 * cont_set[5] + 2 * margin;
  return (j == 1 || wmax >= lo) && (j == n || wmin <= hi);
}

// Calls visit(j, level) for each band j of n that the face reaches, with the band's level
// summed step by step as the stages sum it (the same levels and colours); stops once visit
// returns false.
template <class Visit>
void for_reached_bands(int n, double wmin, double wmax, Visit&& visit) {
  double level = cont_set[4] - cont_set[5];
  for (int j = 1; j <= n; ++j) {
    level += cont_set[5];
    if (band_reaches(wmin, wmax, j, n) && !visit(j, level)) return;
  }
}

// The face's base coat: each band it reaches painted over its whole region, in the band's
// colour, before the stages paint their pieces over it. The pieces of stages A to C miss a
// part of a band where a corner in it lies on neither edge that a level crosses and the face's
// centre value is outside it (three corners just above a level and the fourth far below left
// the far corner's triangle unpainted); under them the face is covered, and what the stages
// paint shows as before. A face wholly inside one band (most faces of a fine mesh) is filled
// whole by stage A and needs none.
void band_regions(const Corners& c, int n, double wmin, double wmax) {
  bool one_band = false;
  for_reached_bands(n, wmin, wmax, [&](int j, double level) {
    const auto [lo, hi] = widened_band(j, n, level);
    one_band = wmin >= lo && wmax <= hi;
    return !one_band;
  });
  if (one_band) return;
  for_reached_bands(n, wmin, wmax, [&](int j, double level) {
    const auto [lo, hi] = widened_band(j, n, level);
    BColor_p(level);
    band_region(c, lo, hi);
    return true;
  });
}

// Stage D of every band the face reaches, once all its bands are painted: the black line of
// each band's level. Drawn band by band, between the fills, a line was painted over by the
// next band's pieces, which start at that level.
void black_level_lines(const Corners& c, int n, double wmin, double wmax) {
  canvas().Pen.Color = platform::clBlack;
  for_reached_bands(n, wmin, wmax, [&](int, double level) {
    cont_level = level;  // the level Scan_L draws
    line_open = false;
    for (const auto& e : kEdges)
      if (strictly_across(cont_level, c.n[e[0]], c.n[e[1]])) Scan_L(c.n[e[0]], c.n[e[1]]);
    return true;
  });
}

// Progress bar, Stop button and control lock while a painter runs.
class PaintingProgress {
 public:
  PaintingProgress() : shown_(TForm11::Form.Visible) {
    ui_stop = 0;
    if (!shown_) return;
    ProgressBar1.Max = std::max<std::int32_t>(face_count, 1);
    ProgressBar1.Position = 1;
    ProgressBar1.Show();
    Teisi.Show();
    TForm17::Teisi.Visible = Teisi.Visible;
    bpal_visi(2);
  }
  ~PaintingProgress() {
    const bool stopped = ui_stop != 0;
    ui_stop = 0;
    ProgressBar1.Hide();
    Teisi.Hide();
    TForm17::Teisi.Visible = false;
    if (shown_) bpal_visi(1);
    // A stopped picture is not the picture the panel asks for: the draw button goes up.
    if (stopped) TForm11::bunpu_on(false);
  }
  PaintingProgress(const PaintingProgress&) = delete;
  PaintingProgress& operator=(const PaintingProgress&) = delete;

  // Window messages now and then (every face would cost more than the painting); true when
  // the user stopped the drawing.
  bool stop_requested(std::int32_t i) {
    if ((i & 255) == 1) platform::ProcessMessages();
    return ui_stop != 0;
  }

 private:
  bool shown_;
};

std::int32_t entries() { return face_count + face_axis_count; }

bool painted_any = false;

void report_bands() {
  const std::string& item = TForm11::post_koumoku_combo.Text;
  if (StatusBar1.Panels.empty()) StatusBar1.Panels.resize(1);
  if (painted_any) {
    StatusBar1.Panels[0].Text = " " + item + "　分布図描画";
    return;
  }
  report_no_selected_elements();
}

// Steps 6 and 7 of the picture: depth keys, back flags and the back-to-front order.
void depth_order() {
  for (std::int32_t i = 1; i <= face_count; ++i) {
    const Corners c(face_list[i]);
    double d = 0;
    const bool tri = c.n[2] == c.n[3];
    for (int k = 0; k < (tri ? 3 : 4); ++k) d += node_xyz.at(c.n[k], 6);
    face_depth[static_cast<std::size_t>(i)] = tri ? -d * 4 / 3 : -d;
    const double x1 = node_xyz.at(c.n[0], 4), y1 = node_xyz.at(c.n[0], 5);
    const double cross = (node_xyz.at(c.n[1], 4) - x1) * (node_xyz.at(c.n[2], 5) - y1) -
                         (node_xyz.at(c.n[1], 5) - y1) * (node_xyz.at(c.n[2], 4) - x1);
    face_flag.at(i, 0) = cross < 0 ? 1 : 0;
  }
  for (std::int32_t i = 1; i <= entries(); ++i) face_order[static_cast<std::size_t>(i)] = i;
  MergeSort(1, entries());
}

bool fits_work_arrays() {
  const auto n = static_cast<std::size_t>(std::max(entries(), 0));
  return n < face_depth.size() && n < face_order.size() && n < face_flag.rows() && n < face_list.size();
}

}  // namespace

void ppo_2(std::int32_t k1, std::int32_t k2) { crossing.add(crossing_point(cont_band_lo, k1, k2, true)); }

void ppo_1(std::int32_t k1, std::int32_t k2) {
  const TPoint c = crossing_point(cont_level, k1, k2, true);
  crossing.add(c);
  if (!crossing.open) {
    crossing.open = true;
    crossing.a = k1, crossing.b = k2;
    crossing.pa = fill_point(k1), crossing.pb = fill_point(k2), crossing.c1 = c;
    return;
  }
  crossing.open = false;
  const TPoint c1 = crossing.c1, c2 = c;
  const std::int32_t a = crossing.a, b = crossing.b;
  const TPoint Pa = crossing.pa, Pb = crossing.pb, Pa2 = fill_point(k1), Pb2 = fill_point(k2);
  const bool ia = in_band(a), ib = in_band(b), ia2 = in_band(k1), ib2 = in_band(k2);
  auto edge = [&](bool is, bool ie, TPoint Ps, TPoint Pe) {
    if (is) {
      triangle(c1, c2, Ps);
      if (ie) quads_both(c1, c2, Ps, Pe);
    } else if (ie) {
      triangle(c1, c2, Pe);
    }
  };
  edge(ia, ib, Pa, Pb);
  edge(ia2, ib2, Pa2, Pb2);
  if (ia && ia2) quads_both(c1, c2, Pa, Pa2);
  if (ia && ib2) quads_both(c1, c2, Pa, Pb2);
  if (ib && ib2) quads_both(c1, c2, Pb, Pb2);
  if (ia2 && ib) quads_both(c1, c2, Pa2, Pb);
}

void Scan_L(std::int32_t k1, std::int32_t k2) {
  const TPoint p = crossing_point(cont_level, k1, k2, false);
  if (!line_open) {
    canvas().MoveTo(p.x, p.y);
    line_open = true;
  } else {
    canvas().LineTo(p.x, p.y);
    line_open = false;
  }
}

void Bbunpu() {
  const int n = static_cast<int>(std::lround(cont_set[0] + 1));
  const std::int32_t total = entries();
  const std::int32_t period = std::max<std::int32_t>(face_count / 10, 1);
  const bool red_mode = std::abs(view_mode) == 12;
  PaintingProgress progress;
  painted_any = false;
  for (std::int32_t i = 1; i <= total; ++i) {
    if ((total - i) % period == 0) {
      show_back_buffer();
      ProgressBar1.Position = std::min(i, ProgressBar1.Max);
    }
    if (progress.stop_requested(i)) break;
    cont_level = cont_set[4] - cont_set[5];
    const std::int32_t f = face_order[static_cast<std::size_t>(i)];
    if (f > face_count) {
      Byouga_axis_entry(f);
      continue;
    }
    painted_any = true;
    const Corners c(face_list[f]);
    if (!marked(f, c)) {
      if (red_mode) white_face(c, platform::clBlack);
      continue;
    }
    double wmin = value_of(c.n[0]), wmax = wmin;
    for (std::int32_t k : c.n) wmin = std::min(wmin, value_of(k)), wmax = std::max(wmax, value_of(k));
    band_regions(c, n, wmin, wmax);
    for (int j = 1; j <= n; ++j) {
      if (band_reaches(wmin, wmax, j, n)) {
        band_of_face(c, j, n);
      } else {
        cont_level += cont_set[5];
      }
    }
    if (TForm11::CheckBox2.Checked) black_level_lines(c, n, wmin, wmax);
    outline(c, red_mode ? platform::clRed : platform::clBlack);
  }
  report_bands();
}

void LBunpu() {
  const int n = static_cast<int>(std::lround(cont_set[0] + 1));
  const std::int32_t total = entries();
  const std::int32_t period = std::max<std::int32_t>(face_count / 10, 1);
  const int mode = std::abs(view_mode);
  PaintingProgress progress;
  for (std::int32_t i = 1; i <= total; ++i) {
    if (progress.stop_requested(i)) break;
    if (i % period == 0) ProgressBar1.Position = std::min(i, ProgressBar1.Max);
    cont_level = cont_set[4] - cont_set[5];
    const std::int32_t f = face_order[static_cast<std::size_t>(i)];
    if (f > face_count) {
      Byouga_axis_entry(f);
      continue;
    }
    const Corners c(face_list[f]);
    const bool is_marked = marked(f, c);
    if (mode == 12) white_face(c, is_marked ? platform::clRed : platform::clBlack);
    if (!is_marked) continue;
    if (mode == 11) white_face(c, platform::clBlack);
    for (int j = 1; j <= n - 1; ++j) {
      cont_level += cont_set[5];
      BColor_pb(cont_level);
      line_open = false;
      for (const auto& e : kEdges)
        if (strictly_across(cont_level, c.n[e[0]], c.n[e[1]])) Scan_L(c.n[e[0]], c.n[e[1]]);
    }
  }
}

void Byouga_bunpu() {
  const bool panel26 = Panel26.Visible;
  Panel40.Hide();
  if (elem_count <= 0) return;
  canvas().Brush.Color = platform::clWhite;
  canvas().FillRect({0, 0, BakBMP.Width(), BakBMP.Height()});
  Panel26.Hide();
  Jiku_shokika_0();
  Kaiten_no_Scale(view_rot_x, view_rot_y, view_rot_z);
  face_axis_count = sel_axis_frame_down && men_make_jiku() ? axis_entry_count() : 0;
  TForm11::b_button.BevelWidth = 1;
  if (fits_work_arrays()) {
    depth_order();
    canvas().Brush.Color = platform::clBlue;
    canvas().Pen.Width = 1;
    if (TForm11::CheckBox1.Checked) Bbunpu();
    else LBunpu();
  }
  Draw_conter_Scale(false);
  const std::string& item = TForm11::post_koumoku_combo.Text;
  TForm6::pk.Caption = item;
  TForm6::Panel20.Caption = item;
  TForm6::post_koumoku_combo.Text = item;
  show_back_buffer();
  canvas().Brush.Color = platform::clWhite;
  canvas().Pen.Color = platform::clBlack;
  Panel26.Visible = panel26;
}

}  // namespace rv::TForm1
