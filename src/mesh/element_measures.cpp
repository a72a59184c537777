/*
 * Computes face areas and volumes of elements, selects solids by handedness and reverses their
 * node order. measure_shape decides what a row is, and the totals use it to choose a face or
 * volume routine. Those routines return multiples, twice the area and two or six times the volume,
 * and the totals divide once at the end. Volumes are signed: a negative one marks a left-handed
 * solid, which the volume total refuses, solid_uraomo_Select can pick out and solid_kaiten_rev can
 * turn over where slots 5 and 8 are filled. Positions come from the node table, so its index must
 * be current.
 */
#include "mesh/element_measures.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "interpreter/run_messages.h"
#include "interpreter/words.h"
#include "mesh/node_table.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "selection/selection_model.h"
#include "view/selection_status.h"
#include "import/face_numbering.h"

namespace rv {
namespace {

using words::J;
using Vec = std::array<double, 3>;

std::int32_t slot_label(std::int32_t e, int c) { return elem_conn.at(e, c); }
// The column test comes first, so a narrow table is not read past its last slot.
bool measure_slot_filled(std::int32_t e, int c) {
  return c < static_cast<int>(elem_conn.width()) && slot_label(e, c) >= 1;
}

// Position of a node number (its sign ignored); the origin when no node has it.
Vec label_position(std::int32_t label) {
  // Zero is caught before the lookup, and the sign is dropped, so -12 finds node 12.
  const std::int32_t s = label == 0 ? 0 : mesh::node_slot(std::abs(label));
  return s ? mesh::node_position(s) : Vec{};
}
Vec measure_corner(std::int32_t e, int c) { return label_position(slot_label(e, c)); }

Vec minus(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec cross(const Vec& a, const Vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double length(const Vec& a) { return std::sqrt(dot(a, a)); }

// Twice the area of triangle (a, b, c).
double twice_triangle(const Vec& a, const Vec& b, const Vec& c) { return length(cross(minus(b, a), minus(c, a))); }

// Twice the area of the face of element e through slots f (three or four); the second
// triangle of a four-corner face is left out when its last two corners are the same slot,
// or, with same_node, the same node number.
double twice_face(std::int32_t e, std::initializer_list<int> f, bool same_node) {
  const int* s = f.begin();
  const double first = twice_triangle(measure_corner(e, s[0]), measure_corner(e, s[1]), measure_corner(e, s[2]));
  if (f.size() == 3) return first;
  // A triangle stored as a four-corner row repeats its third node, so its second triangle has no
  // area and is skipped.
  const bool same = s[2] == s[3] || (same_node && slot_label(e, s[2]) == slot_label(e, s[3]));
  return same ? first
              : first + twice_triangle(measure_corner(e, s[2]), measure_corner(e, s[3]), measure_corner(e, s[0]));
}

// Twice the signed volume of tetrahedron (a, b, c, p).
double twice_tetra(const Vec& a, const Vec& b, const Vec& c, const Vec& p) {
  // The triple product is six times the volume, so a third of it is twice the volume. It is
  // positive when p lies on the side the right-hand normal of a, b, c points to: the unit corner
  // tetrahedron gives 1/3 for a volume of 1/6.
  return dot(cross(minus(b, a), minus(c, a)), minus(p, a)) / 3.0;
}

double twice_pyramid(std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4, const Vec& p) {
  const Vec a = label_position(i1), b = label_position(i2), c = label_position(i3);
  double v = twice_tetra(a, b, c, p);
  // The base is split into two tetrahedra that share the apex p; a repeated third node means a
  // triangular base, and one is enough.
  if (i3 != i4) v += twice_tetra(c, label_position(i4), a, p);
  return v;
}

// The program face of a solid for the face number of the chosen solver numbering; 0 when
// the numbering has no such face.
template <std::size_t N>
int program_face(const std::array<int, N>& numbering, int men) {
  // Looks the number up backwards: the index is the program's face and the entry the solver's.
  // Entry 0 is not a face and is skipped.
  for (std::size_t c = 1; c < N; ++c)
    if (numbering[c] == men) return static_cast<int>(c);
  return 0;
}

bool is_solid(mesh::MeasureShape s) {
  using S = mesh::MeasureShape;
  return s == S::Tetra || s == S::Tetra10 || s == S::Pyramid || s == S::Wedge || s == S::Hexa;
}

// A message of a total: a run message on a script line, a message box outside scripts.
void measure_report(int i, const std::string& text) {
  if (i >= 1) TForm2::Write_Message(i, text);
  else platform::message_box(platform::cp932_to_utf8(text));
}

const char* kMixed = "エラー　要素不適切です　ソリッド体積計算  　シェル面積計算　混在はできません";

}  // namespace

namespace mesh {

MeasureShape measure_shape(std::int32_t e) {
  // Later tests override earlier ones, so their order matters. A row lacking slot 3 or 4 stays a
  // bar, whatever its other slots hold.
  MeasureShape s = MeasureShape::Bar;
  if (!measure_slot_filled(e, 3) || !measure_slot_filled(e, 4)) return s;
  s = elem_rec[e].property < 0 ? MeasureShape::Tetra : MeasureShape::Shell;
  if (measure_slot_filled(e, 5) && !measure_slot_filled(e, 6)) s = MeasureShape::Pyramid;
  // A wedge is stored as a hexahedron with slot 8 repeating slot 7.
  if (measure_slot_filled(e, 5) && measure_slot_filled(e, 8))
    s = slot_label(e, 8) == slot_label(e, 7) ? MeasureShape::Wedge : MeasureShape::Hexa;
  if (elem_conn_width >= 10 && measure_slot_filled(e, 9) && measure_slot_filled(e, 10)) s = MeasureShape::Tetra10;
  // A negative type number marks an eight-slot row as a shell, so this has to come after the test
  // that made it a wedge or hexahedron.
  if ((s == MeasureShape::Hexa || s == MeasureShape::Wedge) && elem_rec[e].type < 0) s = MeasureShape::Shell;
  return s;
}

}  // namespace mesh

// Returns twice the area, like the three routines below, and 0 for a face number the shape lacks.
// For ten-node elements just the four corner nodes enter, so curved edges are measured as
// straight.
double TForm3::Tetra_menseki(std::int32_t ii, int men) {
  switch (men) {
    case 1: return twice_face(ii, {1, 2, 3}, false);
    case 2: return twice_face(ii, {1, 2, 4}, false);
    case 3: return twice_face(ii, {2, 3, 4}, false);
    case 4: return twice_face(ii, {3, 1, 4}, false);
    default: return 0;
  }
}

// Face 1 is the four-corner base; the others are triangles that meet at the apex in slot 5.
double TForm3::Pira_menseki(std::int32_t ii, int men) {
  switch (men) {
    case 1: return twice_face(ii, {1, 2, 3, 4}, false);
    case 2: return twice_face(ii, {1, 2, 5}, false);
    case 3: return twice_face(ii, {2, 3, 5}, false);
    case 4: return twice_face(ii, {3, 4, 5}, false);
    case 5: return twice_face(ii, {4, 1, 5}, false);
    default: return 0;
  }
}

// Slots 4 and 8 are left out because they repeat 3 and 7 in a wedge; faces 1 and 5 are the
// triangles.
double TForm3::Tri_menseki(std::int32_t ii, int men) {
  switch (men) {
    case 1: return twice_face(ii, {1, 2, 3}, false);
    case 2: return twice_face(ii, {1, 2, 6, 5}, false);
    case 3: return twice_face(ii, {2, 3, 7, 6}, false);
    case 4: return twice_face(ii, {3, 1, 5, 7}, false);
    case 5: return twice_face(ii, {5, 6, 7}, false);
    default: return 0;
  }
}

// Face 1 also serves as the area of a shell, which is why repeated nodes are recognised here.
double TForm3::HEX_shell_menseki(std::int32_t ii, int men) {
  switch (men) {
    case 1: return twice_face(ii, {1, 2, 3, 4}, true);
    case 2: return twice_face(ii, {1, 2, 6, 5}, true);
    case 3: return twice_face(ii, {2, 3, 7, 6}, true);
    case 4: return twice_face(ii, {3, 4, 8, 7}, true);
    case 5: return twice_face(ii, {4, 1, 5, 8}, true);
    case 6: return twice_face(ii, {5, 6, 7, 8}, true);
    default: return 0;
  }
}

// Returns six times the signed volume, unlike the pyramid and hexahedron routines, which return
// twice. A missing corner gives 0 instead of being placed at the origin.
double TForm3::tetra_taiseki(std::int32_t ii) {
  for (int c = 1; c <= 4; ++c)
    if (slot_label(ii, c) == 0 || mesh::node_slot(std::abs(slot_label(ii, c))) == 0) return 0;
  const Vec a = measure_corner(ii, 1);
  return dot(cross(minus(measure_corner(ii, 2), a), minus(measure_corner(ii, 3), a)), minus(measure_corner(ii, 4), a));
}

double TForm3::Pira_taiseki(std::int32_t ii) {
  return twice_pyramid(slot_label(ii, 1), slot_label(ii, 2), slot_label(ii, 3), slot_label(ii, 4),
                       measure_corner(ii, 5));
}

double TForm3::Hexa_taiseki_2(std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4, double xp, double yp,
                              double zp) {
  return twice_pyramid(i1, i2, i3, i4, Vec{xp, yp, zp});
}

// Sums six pyramids from the faces to the mean g of the eight corners. The faces are listed so
// that each normal points inwards on a right-handed element, which makes each share positive on a
// unit cube: 6 times 1/3 is 2, twice the volume. In a wedge the face through slots 7, 8, 4 and 3
// collapses and adds nothing.
double TForm3::Hexa_taiseki(std::int32_t ii) {
  Vec g{};
  for (int c = 1; c <= 8; ++c) {
    const Vec p = measure_corner(ii, c);
    for (int k = 0; k < 3; ++k) g[k] += p[k] / 8.0;
  }
  static constexpr int kFaces[6][4] = {{1, 2, 3, 4}, {8, 7, 6, 5}, {5, 6, 2, 1}, {6, 7, 3, 2}, {7, 8, 4, 3}, {8, 5, 1, 4}};
  double v = 0;
  for (const auto& f : kFaces)
    v += twice_pyramid(slot_label(ii, f[0]), slot_label(ii, f[1]), slot_label(ii, f[2]), slot_label(ii, f[3]), g);
  return v;
}

// Adds the area of face men, in the solver's numbering, over the elements flagged in column m,
// with lengths scaled by baix. Solids without such a face and bars add nothing. Returns -1 after
// reporting an error, so a caller must test for that before using the result.
double TForm3::solid_shell_menseki_all(int i, int m, int men, double baix) {
  using S = mesh::MeasureShape;
  // Areas grow with the square of the length factor: 0.001 scales them by 0.000001.
  const double f = baix * baix;
  double sum = 0;
  bool solid = false, shell = false;
  for (std::int32_t k = 1; k <= elem_count; ++k) {
    if (elem_flag.at(k, m) == 0) continue;
    const S s = mesh::measure_shape(k);
    if (is_solid(s)) solid = true;
    switch (s) {
      case S::Hexa:
        if (const int c = program_face(face_no_hexa, men)) sum += f * HEX_shell_menseki(k, c);
        break;
      case S::Wedge:
        if (const int c = program_face(face_no_wedge, men)) sum += f * Tri_menseki(k, c);
        break;
      case S::Pyramid:
        if (const int c = program_face(face_no_pyramid, men)) sum += f * Pira_menseki(k, c);
        break;
      case S::Tetra:
      case S::Tetra10:
        if (const int c = program_face(face_no_tetra, men)) sum += f * Tetra_menseki(k, c);
        break;
      case S::Shell:
        sum += f * HEX_shell_menseki(k, 1);
        shell = true;
        // Shells have just face 1, so the first flagged shell ends the sum when another face is
        // asked for.
        if (men != 1) {
          measure_report(i, J("エラー　シェル要素は　面番号１に設定願います"));
          return -1;
        }
        break;
      case S::Bar: break;
    }
  }
  // Tested after the loop because the two kinds may appear in either order.
  if (solid && shell) {
    measure_report(i, J(kMixed));
    return -1;
  }
  return sum / 2;
}

double TForm3::solid_taiseki_all(int i, int m, double baix) {
  using S = mesh::MeasureShape;
  const double fa = baix * baix, fv = baix * baix * baix;
  // Separate sums are kept because the routines return different multiples: t2 holds twice a
  // volume, t6 six times a volume and area twice an area.
  double t2 = 0, t6 = 0, area = 0;
  bool solid = false, shell = false;
  for (std::int32_t k = 1; k <= elem_count; ++k) {
    if (elem_flag.at(k, m) == 0) continue;
    S s = mesh::measure_shape(k);
    // A negative property number makes the element a tetrahedron whatever its slots say;
    // signed_volume applies the same rule, so total and selection agree.
    if (elem_rec[k].property < 0) s = S::Tetra;
    double v = 0;
    if (s == S::Tetra || s == S::Tetra10) {
      v = tetra_taiseki(k);
      t6 += fv * v;
    } else if (s == S::Hexa || s == S::Wedge || s == S::Pyramid) {
      v = s == S::Pyramid ? Pira_taiseki(k) : Hexa_taiseki(k);
      t2 += fv * v;
    } else if (s == S::Shell) {
      area += fa * HEX_shell_menseki(k, 1);
      shell = true;
      continue;
    } else {
      continue;
    }
    solid = true;
    // The sign is tested before scaling, so a negative baix does not make a right-handed solid
    // look left-handed.
    if (v < 0) {
      measure_report(i, J("左回転のソリッド要素が存在します"));
      return -1;
    }
  }
  if (solid && shell) {
    measure_report(i, J(kMixed));
    return -1;
  }
  // A positive baix refuses shells, so a shell area is returned only for a factor of zero or
  // below; fa stays positive for a negative one, being a square.
  if (shell && fv > 0) {
    measure_report(i, J("エラー　要素不適切です　選択域にシェルが存在します"));
    return -1;
  }
  // A unit cube brings 2/2 = 1 and a unit corner tetrahedron 1/6. Since mixtures were refused
  // above, the result is either a volume or an area.
  return t2 / 2 + t6 / 6 + area / 2;
}

namespace {

// Signed volume (times 2 or 6) of a solid by its shape; 0 for bars and shells.
double signed_volume(std::int32_t k) {
  using S = mesh::MeasureShape;
  S s = mesh::measure_shape(k);
  if (elem_rec[k].property < 0) s = S::Tetra;
  switch (s) {
    case S::Pyramid: return TForm3::Pira_taiseki(k);
    case S::Wedge:
    case S::Hexa: return TForm3::Hexa_taiseki(k);
    case S::Tetra:
    case S::Tetra10: return TForm3::tetra_taiseki(k);
    default: return 0;
  }
}

// The new flag of a handedness step: modes -2 and -3 keep only the elements that do not match.
bool handedness_flag(std::int32_t mode, bool flagged, bool match) {
  switch (mode) {
    case kSelWithin: return match && flagged;
    case kSelAdd: return match || flagged;
    case kSelRemove: return flagged && !match;
    case kSelOutside:
    // Both modes ignore the earlier flag, so bars and shells, which do not match, become selected
    // as well.
    case kSelInvert: return !match;
    default: return match;
  }
}

}  // namespace

// The sign of mm picks the handedness, negative for left and positive for right, and its absolute
// value is the flag column. The selected count is rebuilt from zero in the same pass.
void TForm3::solid_uraomo_Select(int, int mm) {
  const int column = std::abs(mm);
  sel_elem_count = 0;
  for (std::int32_t k = 1; k <= elem_count; ++k) {
    const double v = signed_volume(k);
    // Zero volumes match neither side, which leaves out bars, shells and tetrahedra with a missing
    // corner.
    const bool match = elem_rec[k].type >= 0 && (mm < 0 ? v < 0 : mm > 0 && v > 0);
    const bool on = handedness_flag(sel_mode, elem_flag.at(k, column) != 0, match);
    elem_flag.at(k, column) = on ? 1 : 0;
    if (on) ++sel_elem_count;
  }
  TForm1::sel_info(J(mm < 0 ? "左回転を抽出" : "右回転を抽出"));
  TForm1::node_elem_sel_info(-1, sel_elem_count);
}

// Turns over an element of the eight-slot form; rows without slots 5 and 8, such as tetrahedra and
// pyramids, are left alone. A positive ii exchanges the two end faces, a negative one reverses the
// node order within each face, and both change the sign of the volume.
void TForm3::solid_kaiten_rev(std::int32_t ii) {
  const std::int32_t e = std::abs(ii);
  if (e < 1 || e > elem_count || !measure_slot_filled(e, 3) || !measure_slot_filled(e, 4) ||
      !measure_slot_filled(e, 5) || !measure_slot_filled(e, 8))
    return;
  const bool wedge = slot_label(e, 4) == slot_label(e, 3);
  // The old nodes are copied out first, because the loop at the end overwrites slots it still has
  // to read from.
  std::array<std::int32_t, 9> s{};
  for (int c = 1; c <= 8; ++c) s[c] = slot_label(e, c);
  std::array<int, 8> from{5, 6, 7, 8, 1, 2, 3, 4};
  // A plain reversal would move a wedge's repeated node to slots 1 and 2, so it has its own order
  // that keeps repeats in 3, 4 and 7, 8: nodes 11 12 13 13 14 15 16 16 become 13 12 11 11 16 15 14
  // 14.
  if (ii < 0) from = wedge ? std::array<int, 8>{3, 2, 1, 1, 7, 6, 5, 5} : std::array<int, 8>{4, 3, 2, 1, 8, 7, 6, 5};
  for (int c = 1; c <= 8; ++c) elem_conn.at(e, c) = s[from[c - 1]];
}

}  // namespace rv
