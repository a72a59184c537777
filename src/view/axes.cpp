/*
 * Builds the axis markers as tables of points and draws them. A marker starts as local points in
 * view_triad_points; jiku_make turns and places them into the model columns of the same rows,
 * project_triad carries those to view_triad_screen, and the drawing functions join rows by number.
 * The global marker and the numbered triads share these tables, so the geometry has to be rebuilt
 * before a switch from one to the other. view_point is the one route from model to screen, and
 * Byouga_Frame puts the whole frame picture together.
 */
#include "view/axes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <numbers>
#include <string>

#include "mesh/coordinate_systems.h"
#include "platform/encoding.h"
#include "selection/selection_strip.h"
#include "shell/colour_set.h"
#include "shell/layout_settings.h"
#include "shell/model_tables.h"
#include "shell/settings_controls.h"
#include "shell/start_values.h"
#include "view/main_window.h"
#include "view/node_columns.h"
#include "view/screen_pixels.h"
#include "view/view_state.h"

namespace rv {

// Rows count from 1 as in the drawing code, which is why these tables have one row more than they
// use.
std::array<std::array<double, 6>, 23> view_triad_points{};
std::array<platform::TPoint, 23> view_triad_screen{};
std::array<std::array<double, 6>, 38> view_csys_arc{};

namespace {

// Every column: arrow length 12, arc radii 0.375 and 0.5 of it, head length 0.2 of it, head
// angle 60 degrees.
constexpr AxisMarkerSizes start_marker_sizes() {
  AxisMarkerSizes sizes{};
  for (std::size_t k = 0; k < 31; ++k) {
    // Gives arc radii of 4.5 and 6 and a head 2.4 long.
    sizes[0][k] = 12;
    sizes[1][k] = 0.375 * 12;
    sizes[2][k] = 0.5 * 12;
    sizes[3][k] = 0.2 * 12;
    sizes[4][k] = 60;
  }
  return sizes;
}

}  // namespace

AxisMarkerSizes view_axis_marker = start_marker_sizes();

namespace {

// Must stay below the tables they are built from: objects of one source file are initialised in
// order of definition, so the start values are taken from filled tables.
const StartValues kAxisMarkerStart(view_axis_marker);
const StartValues kAxesStart(view_triad_points, view_triad_screen, view_csys_arc);

}  // namespace

// The sizes have their own reset; reset_axes leaves them as they are.
void reset_axis_marker_sizes() { kAxisMarkerStart.restore(); }
AxisButtonState sel_axis_frame_down;

// The bevel is the only store of this state. Code that sets the bevel of v_zahyou directly, as
// zahyou_marc does, therefore switches the axes too.
AxisButtonState::operator bool() const { return TForm4::v_zahyou.BevelOuter == platform::Bevel::Lowered; }

AxisButtonState& AxisButtonState::operator=(bool lowered) {
  TForm4::v_zahyou.BevelOuter = lowered ? platform::Bevel::Lowered : platform::Bevel::Raised;
  return *this;
}

namespace {

using view::pixel_half_even;

constexpr double kDeg = std::numbers::pi / 180.0;

double marker_size() { return view_axis_marker[0][0]; }
double arc_inner() { return view_axis_marker[1][0]; }
double arc_outer() { return view_axis_marker[2][0]; }
// The full opening angle in degrees; the callers halve it before taking the tangent.
double head_angle() { return view_axis_marker[4][0]; }

// The length of the global axes: 1.4 times the model's reach from the origin (half the
// reach on the negative side), or a length that fits the window when there are no nodes.
double global_axis_length() {
  if (node_count <= 0) {
    const double ww = TForm1::Form.Width, wh = TForm1::Form.Height;
    // Dividing by the scale turns pixels into model units. A window of 1100 by 800 at scale 2
    // gives min(800, 900) / 2 = 400. The floor of 0.01 keeps a tiny scale from giving an endless
    // axis.
    return std::min(wh, 0.9 * (ww - 100)) / std::max(view_scale, 0.01);
  }
  // The largest of the coordinates and of their halves negated: per column its largest value
  // and its smallest value halved and negated (halving and negating keep the order).
  double reach = 0;
  for (int k = 1; k <= 3; ++k) {
    auto [lo, hi] = column_extent(node_column(k), node_count);
    // For a column running from -100 to 30 this compares 30 with 50, so the reach is 50 and the
    // axis 70 long.
    reach = std::max({reach, hi, -lo / 2});
  }
  return 1.4 * reach;
}

// Fills the local columns alone; the model columns 3 to 5 keep their old values until jiku_make
// runs.
void set_local(int row, double x, double y, double z) {
  auto& r = view_triad_points[static_cast<std::size_t>(row)];
  r[0] = x, r[1] = y, r[2] = z;
}

// Rows 1 to 10: origin, tips and barbs of arrows of length L with heads g long, h wide.
void arrows(double L, double g, double h) {
  // The X and Y heads lie in the XY plane and the Z head in the YZ plane. With L 12, g 2.4 and a
  // head angle of 60 degrees h is about 1.39, so the X barbs sit at (9.6, -1.39, 0) and (9.6,
  // 1.39, 0).
  set_local(1, 0, 0, 0);
  set_local(2, L, 0, 0);
  set_local(3, 0, L, 0);
  set_local(4, 0, 0, L);
  set_local(5, L - g, -h, 0);
  set_local(6, L - g, h, 0);
  set_local(7, -h, L - g, 0);
  set_local(8, h, L - g, 0);
  set_local(9, 0, -h, L - g);
  set_local(10, 0, h, L - g);
}

// Four points per letter, set beyond the arrow tips and sized by the head length g. X has two
// crossing strokes, Y has its fork at row 15, and Z has two bars along the Z axis whose diagonal
// is chosen later on the screen.
void letters(double L, double g) {
  set_local(11, L + g, -0.45 * g, 0);
  set_local(12, L + 2 * g, 0.45 * g, 0);
  set_local(13, L + g, 0.45 * g, 0);
  set_local(14, L + 2 * g, -0.45 * g, 0);
  set_local(15, 0, L + 1.5 * g, 0);
  set_local(16, 0, L + g, 0);
  set_local(17, 0.5 * g, L + 2 * g, 0);
  set_local(18, -0.5 * g, L + 2 * g, 0);
  set_local(19, 0, -0.45 * g, L + g);
  set_local(20, 0, -0.45 * g, L + 1.9 * g);
  set_local(21, 0, 0.45 * g, L + g);
  set_local(22, 0, 0.45 * g, L + 1.9 * g);
}

// The axis frame: 128 pieces per axis, the barbs and the letters, as model points per line.
void fill_axis_frame(double L) {
  view_axis_divisions = 128;
  const int D = view_axis_divisions;
  // Rows 0 to 128 hold the points of division, 129 and 130 the barbs, 131 to 134 the letter
  // points: 135 rows in all.
  view_axis_points.resize(static_cast<std::size_t>(D) + 7);
  // A row carries all three axes side by side: x in columns 0 to 2, y in 3 to 5, z in 6 to 8. Just
  // the local part of p is read, so arrows and letters must have run before.
  auto put = [](std::size_t row, int line, const std::array<double, 6>& p) {
    auto& r = view_axis_points[row];
    r[static_cast<std::size_t>(line)] = p[0];
    r[3 + static_cast<std::size_t>(line)] = p[1];
    r[6 + static_cast<std::size_t>(line)] = p[2];
  };
  for (int k = 0; k <= D; ++k) {
    const double t = k * L / D;
    put(static_cast<std::size_t>(k), 0, {t, 0, 0});
    put(static_cast<std::size_t>(k), 1, {0, t, 0});
    put(static_cast<std::size_t>(k), 2, {0, 0, t});
  }
  for (int line = 0; line < 3; ++line) {
    // Axis 0 takes triad rows 5 and 6, axis 1 rows 7 and 8, axis 2 rows 9 and 10; the letters
    // follow in steps of four from row 11.
    put(static_cast<std::size_t>(D + 1), line, view_triad_points[static_cast<std::size_t>(5 + 2 * line)]);
    put(static_cast<std::size_t>(D + 2), line, view_triad_points[static_cast<std::size_t>(6 + 2 * line)]);
    for (int q = 0; q < 4; ++q)
      put(static_cast<std::size_t>(D + 3 + q), line, view_triad_points[static_cast<std::size_t>(11 + 4 * line + q)]);
  }
  // On the screen with the current view, as the projection puts the model's nodes.
  const ViewTurn turn = ViewTurn::current();
  // Columns 9 to 17 hold screen x, screen y and depth for the view at this moment, so a change of
  // view calls for a new fill.
  for (auto& row : view_axis_points)
    for (std::size_t line = 0; line < 3; ++line) {
      const auto p = view_point(turn, row[line], row[3 + line], row[6 + line]);
      row[9 + line] = p[0], row[12 + line] = p[1], row[15 + line] = p[2];
    }
}

// The turn of a numbered system applied to a local point, plus its origin.
std::array<double, 3> place(const std::array<double, 3>& p, double x0, double y0, double z0, const ViewTurn& t) {
  // Turns about x, then y, then z, and adds the origin last so that it is not turned itself. The
  // sense follows these signs: 90 degrees about z alone takes (1, 0, 0) to (0, -1, 0).
  const double y1 = p[1] * t.cos_x + p[2] * t.sin_x;
  const double z1 = -p[1] * t.sin_x + p[2] * t.cos_x;
  const double x2 = p[0] * t.cos_y + z1 * t.sin_y;
  const double z2 = -p[0] * t.sin_y + z1 * t.cos_y;
  return {x2 * t.cos_z + y1 * t.sin_z + x0, -x2 * t.sin_z + y1 * t.cos_z + y0, z2 + z0};
}

// Reads the model columns, so jiku_make must have run for the marker in hand.
void project_triad(int last_row) {
  for (int r = 1; r <= last_row; ++r) {
    const auto& p = view_triad_points[static_cast<std::size_t>(r)];
    view_triad_screen[static_cast<std::size_t>(r)] = marker_point(p[3], p[4], p[5]);
  }
}

const platform::TPoint& S(int row) { return view_triad_screen[static_cast<std::size_t>(row)]; }

void line(platform::TCanvas& c, int from, int to) {
  c.MoveTo(S(from).x, S(from).y);
  c.LineTo(S(to).x, S(to).y);
}

// A line in `pieces` equal consecutive pieces (the drag-time marker uses five).
void pieced_line(platform::TCanvas& c, const platform::TPoint& a, const platform::TPoint& b, int pieces) {
  // Neighbouring pieces meet without a gap because the end of one and the start of the next come
  // from the same integer formula. From 0 to 12 in five pieces the joints fall at 2, 4, 7 and 9,
  // and the last piece ends exactly on b.
  for (int k = 0; k < pieces; ++k) {
    c.MoveTo(a.x + (b.x - a.x) * k / pieces, a.y + (b.y - a.y) * k / pieces);
    c.LineTo(a.x + (b.x - a.x) * (k + 1) / pieces, a.y + (b.y - a.y) * (k + 1) / pieces);
  }
}

enum class Heads { Both, FilledOnly };

// The three arrows of rows 1 to 10 in the axis pens; drag pictures draw the lines in pieces
// and the heads either filled or as barbs, never both.
void draw_arrows(platform::TCanvas& c, bool filled, bool drag) {
  for (int axis = 1; axis <= 3; ++axis) {
    const platform::TColor pen = view_axis_color[static_cast<std::size_t>(axis)];
    c.Pen.Color = pen;
    c.Brush.Color = pen;
    // Axis 2, for example, has its tip in row 3 and its barbs in rows 7 and 8.
    const int tip = 1 + axis, b1 = 3 + 2 * axis, b2 = 4 + 2 * axis;
    if (drag) pieced_line(c, S(1), S(tip), 5);
    else line(c, 1, tip);
    if (!drag || !filled) {
      line(c, tip, b1);
      line(c, tip, b2);
    }
    if (filled) {
      const platform::TPoint head[] = {S(tip), S(b1), S(b2)};
      c.Polygon(head);
    }
  }
}

void draw_letters(platform::TCanvas& c) {
  c.Pen.Color = view_axis_color[1];
  line(c, 11, 12);
  line(c, 13, 14);
  c.Pen.Color = view_axis_color[2];
  line(c, 15, 16);
  line(c, 15, 17);
  line(c, 15, 18);
  c.Pen.Color = view_axis_color[3];
  line(c, 19, 20);
  line(c, 21, 22);
  // The diagonal that makes the Z read the right way round on the screen.
  bool twenty_to_21;
  // The choice rests on whether row 20 lies left of row 21 on the screen; the heights of rows 19
  // and 22 decide just when both have the same x.
  if (S(19).y > S(22).y) twenty_to_21 = S(20).x < S(21).x;
  else twenty_to_21 = !(S(20).x > S(21).x);
  if (twenty_to_21) line(c, 20, 21);
  else line(c, 22, 19);
}

// The global marker's geometry and its 22 rows on the screen.
void global_marker_geometry() {
  TForm1::Jiku_shokika_0();
  TForm1::jiku_make(0, 0, 0, 0, 0, 0, 0);
  project_triad(22);
}

bool filled_heads() { return TForm5::zen_set(-10) != 0; }

// 0 means that no menu entry is checked.
int axis_mode() {
  if (TForm1::h_zahyou_3.Checked) return 3;
  if (TForm1::h_zahyou_2.Checked) return 2;
  if (TForm1::h_zahyou_1.Checked) return 1;
  return 0;
}

// The arc band of a numbered system, light at 0 degrees and full colour at 270.
void draw_arc(platform::TCanvas& c) {
  const bool red = settings::ctl("Form3", "xjiku_combo").ItemIndex == 1;
  const platform::TColor edge = red ? platform::clRed : platform::clBlue;
  auto A = [](int r) {
    const auto& p = view_csys_arc[static_cast<std::size_t>(r)];
    return marker_point(p[0], p[1], p[2]);
  };
  auto B = [](int r) {
    const auto& p = view_csys_arc[static_cast<std::size_t>(r)];
    return marker_point(p[3], p[4], p[5]);
  };
  for (int r = 2; r <= 37; ++r) {
    // Row 2 gives w = 255 - 7 = 248, nearly white, and row 37 gives w = 0, the full colour.
    const int w = 255 - static_cast<int>(std::nearbyint((r - 1) / 36.0 * 255));
    const platform::TColor shade = red ? platform::rgb(255, w, w) : platform::rgb(w, w, 255);
    c.Pen.Color = shade;
    c.Brush.Color = shade;
    const platform::TPoint band[] = {A(r - 1), B(r - 1), B(r), A(r)};
    c.Polygon(band);
    // The polygon is outlined in its own shade, so the inner and outer edges are drawn over it
    // afterwards. The joints between the pieces stay without an edge line.
    c.Pen.Color = edge;
    c.MoveTo(A(r - 1).x, A(r - 1).y);
    c.LineTo(A(r).x, A(r).y);
    c.MoveTo(B(r - 1).x, B(r - 1).y);
    c.LineTo(B(r).x, B(r).y);
  }
}

}  // namespace

void draw_frame_lines(platform::TCanvas& c) {
  c.Pen.Color = platform::clBlack;
  // The size of view_frame_state is the number of lines, held within the table. A value of -15
  // skips the first 12 and draws the three at index 12 to 14.
  const int lines = std::min<int>(std::abs(view_frame_state), static_cast<int>(view_frame_box.size()));
  for (int k = view_frame_state < 0 ? 12 : 0; k < lines; ++k) {
    const auto& rec = view_frame_box[static_cast<std::size_t>(k)];
    // These columns are taken as screen positions already; no projection happens here.
    pieced_line(c, {pixel_half_even(rec[3]), pixel_half_even(rec[4])},
                {pixel_half_even(rec[9]), pixel_half_even(rec[10])}, 4);
  }
}

// Works out six sines and cosines per call; loops over many points should fetch the turn once and
// use the other form.
std::array<double, 3> view_point(double x, double y, double z) { return view_point(ViewTurn::current(), x, y, z); }

ViewTurn ViewTurn::of(double rx, double ry, double rz) {
  const double a = rx * kDeg, b = ry * kDeg, c = rz * kDeg;
  return {std::cos(a), std::sin(a), std::cos(b), std::sin(b), std::cos(c), std::sin(c)};
}

ViewTurn ViewTurn::current() { return of(view_rot_x, view_rot_y, view_rot_z); }

std::array<double, 3> view_point(const ViewTurn& t, double x, double y, double z) {
  const auto& cc = view_turn_centre;
  // x and y are mirrored about the focus, scaled and shifted: at scale 2, offset 300 and focus 0
  // an unturned x of 10 lands at 280. The turn centre is taken off first so that the turns happen
  // around it.
  const double u = -(x - view_focus_x) * view_scale + view_offset_x - cc[0];
  const double v = -(y - view_focus_y) * view_scale + view_offset_y - cc[1];
  const double w = z * view_scale - cc[2];
  const double p = v * t.cos_x + w * t.sin_x;
  const double q = -v * t.sin_x + w * t.cos_x;
  // The turns about y and z have the opposite signs to those in place(), so neither function can
  // stand in for the other.
  const double r = u * t.cos_y - q * t.sin_y;
  // The centre is added back to the screen position but not to the depth, which stays relative to
  // it.
  return {r * t.cos_z - p * t.sin_z + cc[0], r * t.sin_z + p * t.cos_z + cc[1], u * t.sin_y + q * t.cos_y};
}

platform::TPoint marker_point(double x, double y, double z) {
  const auto p = view_point(x, y, z);
  return {pixel_half_even(p[0]), pixel_half_even(p[1])};
}

void reset_axes() { kAxesStart.restore(); }

}  // namespace rv

namespace rv::TForm1 {

void Jiku_shokika_0() {
  // Changes the shared scale itself, and must come first because the next step divides by it.
  if (view_scale <= 1e-10) view_scale = 1e-10;
  // Ties the head to the window and not to the model: a width of 1000 at scale 2 gives 12.5 model
  // units, which is 25 pixels seen square on.
  const double g = static_cast<double>(Form.Width) / view_scale / 40;
  const double h = std::tan(head_angle() / 2 * kDeg) * g;
  const double L = global_axis_length();
  arrows(L, g, h);
  letters(L, g);
  fill_axis_frame(L);
  jiku_make(1, 0, 0, 0, 0, 0, 0);
}

// Here the arrow length is in model units, so these triads grow and shrink with the zoom. Rows 11
// to 22 are not touched and may still hold the global letters.
void Jiku_shokika() {
  const double s = marker_size(), g = 0.2 * s;
  arrows(s, g, std::tan(head_angle() / 2 * kDeg) * g);
  jiku_make(1, 0, 0, 0, 0, 0, 0);
}

void jiku_make(int /*n*/, double x0, double y0, double z0, double rotx, double roty, double rotz) {
  const double r1 = arc_inner(), r2 = arc_outer();
  // 34 steps of this size make 3/2 pi, so rows 1 to 35 run from 0 to 270 degrees.
  const double step = 3 * std::numbers::pi / 68;
  auto arc_row = [&](int row, double ra, double rb, double theta) {
    auto& a = view_csys_arc[static_cast<std::size_t>(row)];
    a = {ra * std::cos(theta), ra * std::sin(theta), 0, rb * std::cos(theta), rb * std::sin(theta), 0};
  };
  for (int row = 1; row <= 35; ++row) arc_row(row, r1, r2, (row - 1) * step);
  // The base of the arc's arrowhead, at the same angle as row 35 but wider: radii 4.5 and 6 become
  // 3.6 and 6.9.
  arc_row(36, 0.8 * r1, r2 + 0.2 * r1, 34 * step);
  {
    const auto& b = view_csys_arc[36];
    // At 270 degrees the arc is heading towards +x, so the tip is the middle of the base moved
    // that way: from (0, -5.25) by 2.4 to (2.4, -5.25). Both points of row 37 are the same, which
    // closes the band to a point.
    const double mx = (b[0] + b[3]) / 2 + (r2 - 0.8 * r1), my = (b[1] + b[4]) / 2, mz = (b[2] + b[5]) / 2;
    view_csys_arc[37] = {mx, my, mz, mx, my, mz};
  }
  const ViewTurn turn = ViewTurn::of(rotx, roty, rotz);
  // The arc is overwritten in place, which is why it is worked out anew at the top of each call.
  // The triad keeps its local columns and can be placed again and again.
  for (int row = 1; row <= 37; ++row) {
    auto& a = view_csys_arc[static_cast<std::size_t>(row)];
    const auto A = place({a[0], a[1], a[2]}, x0, y0, z0, turn);
    const auto B = place({a[3], a[4], a[5]}, x0, y0, z0, turn);
    a = {A[0], A[1], A[2], B[0], B[1], B[2]};
  }
  for (int row = 1; row <= 22; ++row) {
    auto& t = view_triad_points[static_cast<std::size_t>(row)];
    const auto M = place({t[0], t[1], t[2]}, x0, y0, z0, turn);
    t[3] = M[0], t[4] = M[1], t[5] = M[2];
  }
}

void Byouga_Jiku_0() {
  if (!sel_axis_frame_down) return;
  global_marker_geometry();
  platform::TCanvas& c = BakBMP.Canvas;
  draw_arrows(c, filled_heads(), false);
  draw_letters(c);
  c.Pen.Color = platform::clBlack;
  c.Brush.Color = platform::clWhite;
}

// Does not look at the axis button, unlike Byouga_Jiku_0, so the decision to draw lies with the
// caller.
void Byouga_Jiku_0c() {
  global_marker_geometry();
  platform::TCanvas& c = WindowBMP.Canvas;
  draw_arrows(c, filled_heads(), true);
  draw_letters(c);
  c.Pen.Color = platform::clBlack;
  c.Brush.Color = platform::clWhite;
}

void Byouga_Jiku() {
  // The panel appears as soon as a numbered system exists, even when the display mode draws none.
  if (scr_csys_count >= 1) j_panel.Show();
  byouga_jiku_entou();
}

void byouga_jiku_entou() {
  if (axis_mode() != 3) return;
  Jiku_shokika();
  platform::TCanvas& c = BakBMP.Canvas;
  const bool filled = filled_heads();
  const std::int32_t last = std::min<std::int32_t>(scr_csys_count, kCsysRows);
  // The range is cut to the rows in use: first 0 and last 9 with four systems draws 1 to 4. A
  // range in reverse order would draw nothing; j_onof keeps it ordered.
  for (std::int32_t i = std::max(1, view_csys_first); i <= std::min(last, view_csys_last); ++i) {
    const InputSystem& s = scr_csys_table[static_cast<std::size_t>(i)];
    // Each pass overwrites the arc and the model columns, so a system must be drawn before the
    // next is placed. The arc goes first and the arrows lie on top of it.
    jiku_make(i, s.origin[0], s.origin[1], s.origin[2], s.angle[0], s.angle[1], s.angle[2]);
    draw_arc(c);
    project_triad(10);
    draw_arrows(c, filled, false);
  }
  c.Brush.Color = platform::clWhite;
  c.Pen.Color = platform::clBlack;
}

// The order is the stacking order: white ground, global axes, frame lines, numbered systems. The
// buffer is shown last, once the picture is complete.
void Byouga_Frame() {
  platform::TCanvas& c = BakBMP.Canvas;
  c.Brush.Color = platform::clWhite;
  c.FillRect({0, 0, BakBMP.Width(), BakBMP.Height()});
  Byouga_Jiku_0();
  draw_frame_lines(c);
  if (sel_axis_frame_down) Byouga_Jiku();
  show_back_buffer();
}

}  // namespace rv::TForm1
