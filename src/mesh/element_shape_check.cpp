/*
 * Checks the faces of the selected elements for sharp or flat corners, short edges and a bad
 * outline, and rebuilds the face list with the failing elements marked. The geometry half turns
 * four node positions into measures and compares them with the limits. The element half picks the
 * faces by element kind, appends them to the list, merges the face verdicts and counts them. The
 * flag column it works in enters as the selection and leaves with passing elements cleared. The
 * result goes to the script messages or to the message field.
 */
#include "mesh/element_shape_check.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "interpreter/run_messages.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/progress.h"
#include "platform/encoding.h"
#include "selection/selection_model.h"
#include "shell/colour_set.h"
#include "shell/model_tables.h"
#include "shell/start_values.h"
#include "view/bar_tubes.h"
#include "view/face_list.h"
#include "view/main_window.h"
#include "view/model_counts.h"
#include "view/view_state.h"

namespace rv {

// A failing script check raises this to 1 and a later passing check does not lower it;
// reset_element_shape_check restores the starting value.
int elem_check_failed = 0;

namespace {

const StartValues kShapeCheckStart(elem_check_failed);

}  // namespace

void reset_element_shape_check() { kShapeCheckStart.restore(); }

namespace mesh {

namespace {

using Point = std::array<double, 3>;

Point shape_position(std::int32_t s) { return {node_xyz.at(s, 1), node_xyz.at(s, 2), node_xyz.at(s, 3)}; }

double corner_distance(const Point& a, const Point& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// A corner between the sides p and q, closed by r: twice the triangle's area (Heron) and the
// corner's sine. A zero side gives the sine 0.
struct Corner {
  double twice_area, sine;
};
Corner corner(double p, double q, double r) {
  const double h = (p + q + r) / 2;
  // Rounding can push the product slightly below zero for corners on one line, and the square root
  // needs it at 0 or above. For sides 3, 4, 5: h = 6, H = 36, twice the area is 12 and the sine 12
  // / (3 * 4) = 1.
  const double H = std::max(h * (h - p) * (h - q) * (h - r), 0.0);
  const double a2 = 2 * std::sqrt(H);
  return {a2, a2 / (p * q + 1e-20)};
}

// Turns the corners so that a repeated corner, wherever it stands, is the third and fourth.
void repeated_corner_last(std::array<std::int32_t, 4>& c) {
  // Position 2 is left out because that pair already stands last. The turn keeps the cyclic order:
  // 5, 5, 7, 8 becomes 7, 8, 5, 5, and 5, 6, 7, 5 becomes 6, 7, 5, 5.
  for (int j : {0, 1, 3}) {
    if (c[j] != c[(j + 1) % 4]) continue;
    const std::array<std::int32_t, 4> old = c;
    for (int k = 0; k < 4; ++k) c[k] = old[(k + j + 2) % 4];
    return;
  }
}

// Exact equality on one axis is required, so a flat but tilted face does not count as planar here.
bool share_a_coordinate(const std::array<Point, 4>& p) {
  for (int a = 0; a < 3; ++a)
    if (p[0][a] == p[1][a] && p[0][a] == p[2][a] && p[0][a] == p[3][a]) return true;
  return false;
}

}  // namespace

FaceShape judge_face(std::array<std::int32_t, 4> corners) {
  repeated_corner_last(corners);
  std::array<Point, 4> p;
  for (int k = 0; k < 4; ++k) p[k] = shape_position(corners[k]);
  const double L1 = corner_distance(p[0], p[1]), L2 = corner_distance(p[1], p[2]), L3 = corner_distance(p[2], p[3]),
               L4 = corner_distance(p[3], p[0]);
  FaceShape f;
  // Corners three and four coincide, so the face is a triangle with sides L1, L2 and L4, and the
  // diagonals are not needed.
  if (L3 == 0) {
    for (const Corner& c : {corner(L1, L2, L4), corner(L2, L4, L1), corner(L4, L1, L2)})
      f.smallest_sine = std::min(f.smallest_sine, c.sine);
    f.shortest_edge = std::min({L1, L2, L4});
    return f;
  }
  const double D13 = corner_distance(p[0], p[2]), D24 = corner_distance(p[1], p[3]);
  const Corner c2 = corner(L1, L2, D13), c3 = corner(L2, L3, D24), c4 = corner(L3, L4, D13), c1 = corner(L4, L1, D24);
  f.smallest_sine = std::min({c1.sine, c2.sine, c3.sine, c4.sine});
  f.shortest_edge = std::min({L1, L2, L3, L4});
  // Compares the area sums of the two diagonal splits, which agree for a flat convex face. For
  // (0,0), (4,0), (1,1), (0,4) the third corner points inward: the splits give 4 + 4 and 8 + 16,
  // so twist is -16.
  f.twist = c2.twice_area + c4.twice_area - c3.twice_area - c1.twice_area;
  f.planar = share_a_coordinate(p);
  return f;
}

FaceVerdict face_verdict(const FaceShape& f, double smallest_sine, double shortest_edge) {
  FaceVerdict v;
  // The comparisons are strict, so a face exactly on a limit passes.
  v.angle = f.smallest_sine < smallest_sine;
  v.length = f.shortest_edge < shortest_edge;
  v.shape = f.planar && std::abs(f.twist) > 0.001 * f.shortest_edge;
  return v;
}

}  // namespace mesh

namespace TForm1 {

namespace {

using Slots = std::array<int, 4>;
using words::J;

constexpr Slots kShellFace[] = {{1, 2, 3, 4}};
// A triangle repeats its last slot, which makes the third side zero and leads judge_face into its
// triangle branch. The wedge list below is the hexahedron list without face (7, 8, 4, 3).
constexpr Slots kTetraFaces[] = {{1, 2, 4, 4}, {2, 3, 4, 4}, {3, 1, 4, 4}, {2, 1, 3, 3}};
constexpr Slots kWedgeFaces[] = {{1, 2, 3, 4}, {5, 6, 2, 1}, {6, 7, 3, 2}, {8, 5, 1, 4}, {8, 7, 6, 5}};
constexpr Slots kHexaFaces[] = {{1, 2, 3, 4}, {5, 6, 2, 1}, {6, 7, 3, 2}, {7, 8, 4, 3}, {8, 5, 1, 4}, {8, 7, 6, 5}};

enum class Checked { Bar, Shell, Tetra, Wedge, Hexa };

// What the check takes the element for, from its drawn kind (slot 0).
Checked checked_as(std::int32_t e) {
  switch (elem_conn.at(e, 0)) {
    case 2: return Checked::Bar;
    // Kind 4 is shared by shells and tetrahedra; a property number of at least 1 makes it a shell.
    case 4: return elem_rec[e].property >= 1 ? Checked::Shell : Checked::Tetra;
    case 6: return Checked::Wedge;
    case 8: return Checked::Hexa;
    default: return Checked::Shell;
  }
}

std::span<const Slots> faces_of(Checked c) {
  switch (c) {
    case Checked::Tetra: return kTetraFaces;
    case Checked::Wedge: return kWedgeFaces;
    case Checked::Hexa: return kHexaFaces;
    default: return kShellFace;
  }
}

// The sign separates solids from shells and bars. Tetrahedra use their index, the other solids
// their element number: a tetrahedron at index 7 gives -7, a hexahedron numbered 40 gives -40, a
// shell numbered 40 gives 40.
std::int32_t face_key(std::int32_t e, Checked c) {
  switch (c) {
    case Checked::Tetra: return -e;
    case Checked::Wedge:
    case Checked::Hexa: return -std::abs(elem_rec[e].label);
    default: return elem_rec[e].label;
  }
}

std::array<std::int32_t, 4> corners_of(std::int32_t e, const Slots& s) {
  std::array<std::int32_t, 4> c{};
  for (int k = 0; k < 4; ++k) c[k] = node_slot(elem_conn.at(e, s[k]));
  return c;
}

// Face entries the list can take before the axis frame's room.
std::int32_t face_room() {
  // Entries count from 1, so the list holds one fewer than its size; the test for empty keeps that
  // subtraction from wrapping.
  const std::size_t rows = std::min<std::size_t>(face_flag.rows(), face_list.empty() ? 0 : face_list.size() - 1);
  return static_cast<std::int32_t>(rows) - 1 - axis_entry_count();
}

// The faces of element e appended to the face list with mark 0; the first entry, or 0 when
// the list has no room for them.
std::int32_t append_faces(std::int32_t e, Checked c) {
  const bool bar = c == Checked::Bar;
  const auto faces = faces_of(c);
  const std::int32_t needed = bar ? 8 : static_cast<std::int32_t>(faces.size());
  // Room is tested for the whole element before the first entry, so a solid is not listed with
  // only some of its faces.
  if (face_count + needed > face_room()) return 0;
  const std::int32_t first = face_count + 1;
  for (const Slots& s : faces) {
    const std::int32_t k = ++face_count;
    face_list[k] = FaceEntry{0, face_key(e, c), {0, 0, 0, 0}};
    const auto corners = corners_of(e, s);
    std::copy(corners.begin(), corners.end(), face_list[k].corner);
    face_flag.at(k, 1) = 0;
    if (bar && !build_bar_tube(k, elem_conn.at(e, 1), elem_conn.at(e, 2))) {
      // Takes back the entry counted above, so a bar whose tube cannot be built leaves no entry of
      // its own.
      --face_count;
      return 0;
    }
    if (bar) break;
  }
  return first;
}

// Angle and length can both count the same element, while total counts it once, so total need not
// be their sum.
struct Counts {
  std::int32_t selected = 0, angle = 0, length = 0, total = 0;
};

// Judges element e face by face.
mesh::FaceVerdict judge_element(std::int32_t e, Checked c, double smallest_sine, double shortest_edge) {
  mesh::FaceVerdict all;
  // All faces are visited even after a failure, so a bad angle on one face and a short edge on
  // another are both reported.
  for (const Slots& s : faces_of(c)) {
    const mesh::FaceVerdict v = mesh::face_verdict(mesh::judge_face(corners_of(e, s)), smallest_sine, shortest_edge);
    all.angle = all.angle || v.angle;
    all.length = all.length || v.length;
    all.shape = all.shape || v.shape;
  }
  return all;
}

std::string shape_report(bool error, const Counts& n, double k_max, double nagasa) {
  using mesh::num;
  const std::string limits =
      J("   【 許容角度=") + mesh::real(k_max) + J("　許容辺長さ=") + mesh::real(nagasa) + J(" 】");
  if (mesh::en())
    return (error ? "ERROR  " : "") + std::string(" Sellected Elements=") + num(n.selected) +
           " Illegal Angle=" + num(n.angle) + " Illegal Length=" + num(n.length) + "  Illegal=" + num(n.total) + limits;
  return (error ? J("エラー  ") : "") + J(" 選択要素【調査対象】=") + num(n.selected) + J(" 角度不適格=") +
         num(n.angle) + J("　長さ不適格=") + num(n.length) + J("　不適格合計=") + num(n.total) + limits;
}

void show_in_message_field(const std::string& text, platform::TColor colour) {
  Edit11.Text = platform::cp932_to_utf8(text);
  Edit11.Visible = true;
  Edit11.Color = colour;
}

}  // namespace

// The size of mm names the flag column that holds the selection; the work is done in column 2 when
// that is 2, otherwise in column 1. A script line i of 0 sends the text to the message field.
void elem_check_from_eok(int i, int mm, double k_max, double nagasa) {
  const std::size_t from = static_cast<std::size_t>(std::abs(mm));
  const std::size_t c = std::abs(mm) == 2 ? 2 : 1;
  if (from < 1 || from >= elem_flag.width()) return;
  Counts n;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    elem_flag.at(e, c) = elem_flag.at(e, from);
    if (elem_flag.at(e, c)) ++n.selected;
  }
  if (n.selected == 0) {
    const std::string text = mesh::en() ? "No element Sellected" : J("選択要素　（要素調査対象）   がありません");
    if (i != 0) TForm2::Write_Message(i, text);
    else show_in_message_field(text, RColor(170, 255, 170));
    return;
  }
  const mesh::ProgressShown progress(elem_count);
  // Large tables report about five times, 250000 elements every 50000, and smaller ones once at
  // the last element.
  const std::int32_t every = elem_count >= 100000 ? elem_count / 5 : elem_count;
  // Sines are compared instead of angles, so one limit catches both extremes: with 30 degrees the
  // sine is 0.5 and corners below 30 or above 150 fail.
  const double smallest_sine = std::sin(k_max * std::numbers::pi / 180);
  face_count = 0;
  sel_elem_count = 0;
  node_bar_count = 0;
  Define_Barr_Moto();
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (every > 0 && e % every == 0) mesh::progress_at(e);
    if (!sel_region.at(e, 2)) continue;
    const Checked kind = checked_as(e);
    // Faces are appended before judging, so unselected and passing elements also stay in the
    // rebuilt list.
    const std::int32_t first = append_faces(e, kind);
    if (kind == Checked::Bar) continue;
    mesh::FaceVerdict v;
    if (elem_flag.at(e, c)) v = judge_element(e, kind, smallest_sine, nagasa);
    if (!v.failed()) {
      elem_flag.at(e, c) = 0;
      continue;
    }
    ++n.total;
    if (v.angle) ++n.angle;
    if (v.length) ++n.length;
    // The entries from first to face_count belong to this element alone. An element that found no
    // room is still counted, but has nothing to mark.
    if (first != 0)
      for (std::int32_t k = first; k <= face_count; ++k) face_flag.at(k, 1) = 1;
  }
  sel_elem_count = n.total;
  // Failures become an error only for a script line with positive mm; a negative mm gives the same
  // counts without raising elem_check_failed.
  const bool error = i >= 1 && mm >= 1 && n.total >= 1;
  if (error) elem_check_failed = 1;
  const std::string text = shape_report(error, n, k_max, nagasa);
  if (i != 0) {
    TForm2::Write_Message(i, text);
    if (error) Edit11.Color = RColor(150, 255, 150);
  } else {
    show_in_message_field(text, RColor(170, 255, 170));
  }
  face_count_all = face_count;
  ++face_twins_revision;
}

}  // namespace TForm1

}  // namespace rv
