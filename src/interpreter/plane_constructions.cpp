#include "interpreter/plane_constructions.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "interpreter/coordinate_queries.h"
#include "interpreter/numeric_routines.h"
#include "interpreter/run_messages.h"
#include "interpreter/words.h"
#include "mesh/node_table.h"
#include "selection/selection_model.h"
#include "shell/capacities.h"
#include "shell/number_text.h"

namespace rv::values {

using words::begins;
using words::ends;
using words::J;
using words::num;

namespace {

// A vertical line is marked by a huge slope, not by a flag. The slope assigned to such a line lies
// above the threshold, so vertical() holds for it without depending on an exact comparison.
constexpr double kVertical = 1e20;        // |slope| at or above: a vertical line
constexpr double kVerticalSlope = 1.05e20;  // the slope given to an "x=" line or an angle of 0

// Point-slope form: (u, v) may be any point of the line. It matters which one only in two_lines,
// where the side of the corner it lies on selects the fillet.
struct Line {
  double u = 0, v = 0, m = 0;
  bool vertical() const { return std::fabs(m) >= kVertical; }
};

struct Point {
  double u = 0, v = 0;
};

// What a name asks for.
enum class Construction { None, TwoLines, Fillet, Circle, Foot };

// P and Q are axis numbers, 1 to 3 for x, y and z, that supply u and v. The defaults give the x-y
// plane.
struct Plane {
  int P = 1, Q = 2;
  int item = 10;  // the plane item
};

std::string plane_fmt(double v, int keta, int e2) { return TForm1::henkan_xxx_keta_e2(v, keta, e2); }
int plane_axis(char c) { return c == 'x' ? 1 : c == 'y' ? 2 : c == 'z' ? 3 : 0; }

// Names match exactly, and similar ones can differ in kind: "sessen_rx" is a fillet, "sewsen_rx" a
// plain two-line construction and "kowten_rx" a circle. A new spelling needs its own entry, or it
// ends as None.
Construction construction_of(const std::string& n) {
  static constexpr struct {
    const char* name;
    Construction c;
  } kNames[] = {
      {"kouten_x", Construction::TwoLines},   {"koutenx", Construction::TwoLines},    {"kouten_y", Construction::TwoLines},
      {"kouteny", Construction::TwoLines},    {"kouten_px", Construction::TwoLines},  {"kouten_py", Construction::TwoLines},
      {"koutem_x", Construction::TwoLines},   {"koutemx", Construction::TwoLines},    {"koutem_y", Construction::TwoLines},
      {"koutemy", Construction::TwoLines},    {"kowten_x", Construction::TwoLines},   {"kowtenx", Construction::TwoLines},
      {"kowten_y", Construction::TwoLines},   {"kowteny", Construction::TwoLines},    {"kowten_px", Construction::TwoLines},
      {"kowten_py", Construction::TwoLines},  {"sessen_rx", Construction::Fillet},    {"sessen_ry", Construction::Fillet},
      {"sewsen_rx", Construction::TwoLines},  {"sewsen_ry", Construction::TwoLines},  {"kouten_rx", Construction::Circle},
      {"kouten_ry", Construction::Circle},    {"kouten_rxp", Construction::Circle},   {"kouten_rxm", Construction::Circle},
      {"kouten_ryp", Construction::Circle},   {"kouten_rym", Construction::Circle},   {"kouten_rypp", Construction::Circle},
      {"kouten_rymm", Construction::Circle},  {"kowten_rx", Construction::Circle},    {"kowten_ry", Construction::Circle},
      {"sessen_px", Construction::Foot},      {"sessen_py", Construction::Foot},
  };
  for (const auto& k : kNames)
    if (n == k.name) return k.c;
  return Construction::None;
}

Plane plane_of_items() {
  Plane p;
  // The first item of the form letter-dash-letter wins, tried in the order 9, 11, 10. Letter order
  // counts: "z-x" makes u the z coordinate and v the x coordinate.
  for (int k : {9, 11, 10}) {
    const std::string w = lower_item(k);
    if (w.size() != 3 || w[1] != '-' || plane_axis(w[0]) == 0 || plane_axis(w[2]) == 0) continue;
    p.P = plane_axis(w[0]);
    p.Q = plane_axis(w[2]);
    p.item = k;
    break;
  }
  return p;
}

// An angle of 45 gives slope 1 and -45 gives -1. Exactly 0 is reserved for the vertical line and
// does not pass through the tangent.
double slope_of_angle(double degrees) { return degrees == 0 ? kVerticalSlope : std::tan(degrees * M_PI / 180.0); }

// The (u, v) of node n, or false with the node's missing text added to `missing`.
bool node_point(std::int32_t n, const Plane& plane, Point& p, std::string& missing) {
  // Converts a node label to its table slot, where 0 means that no such node exists. The axis
  // numbers count from 1 and the position array from 0, hence the subtraction below.
  const std::int32_t s = query::node_slot_of(n);
  if (s == 0) {
    missing += J("　節点") + num(n) + J("が存在しません");
    return false;
  }
  const auto xyz = mesh::node_position(s);
  p = {xyz[static_cast<std::size_t>(plane.P - 1)], xyz[static_cast<std::size_t>(plane.Q - 1)]};
  return true;
}

// Tested before the slot lookup; cap_node_label itself is already out of range.
bool in_label_range(std::int32_t n) { return n >= 1 && n < cap_node_label; }

// A line from items k to k + 2 ("node" A B, "nk" A slope, or u v slope); false after an error.
bool read_line(Lookup& l, int k, bool angle, bool allow_nk_angle, const Plane& plane, Line& line, bool first) {
  const std::string form = lower_item(k);
  if (form == "node") {
    const std::int32_t A = int_item(l.i, k + 1), B = int_item(l.i, k + 2);
    if (!in_label_range(A) || !in_label_range(B)) {
      TForm2::Write_Message(l.i, J("エラー　節点") + item(k + 1) + J("　または　") + item(k + 2) + J("が存在しません"));
      return false;
    }
    Point a, b;
    std::string missing;
    // Both lookups run before the test, so that a message can name both nodes when neither exists.
    const bool ok_a = node_point(A, plane, a, missing), ok_b = node_point(B, plane, b, missing);
    if (!ok_a || !ok_b) {
      TForm2::Write_Message(l.i, J("エラー　") + missing);
      return false;
    }
    line.u = a.u;
    line.v = a.v;
    // Two nodes with equal u would make the slope a division by zero. Shifting the base by 2^-32
    // gives a very steep finite slope instead: a rise of 10 yields about -4.3e10, which is still
    // treated as an ordinary line.
    if (b.u == line.u) line.u += std::ldexp(1.0, -32);
    line.m = (b.v - a.v) / (b.u - line.u);
    l.note += (first ? J("直線") : J("　直線")) + num(A) + "-" + num(B);
    return true;
  }
  if (form == "nk") {
    const std::int32_t A = int_item(l.i, k + 1);
    if (!in_label_range(A)) {
      TForm2::Write_Message(l.i, (first ? J("エラー　　節点") : J("エラー　節点")) + item(k + 1) +
                                     (first ? J("が存在しません") : J(" が存在しません")));
      return false;
    }
    Point a;
    std::string missing;
    if (!node_point(A, plane, a, missing)) {
      TForm2::Write_Message(l.i, J("エラー　　節点") + num(A) + J("が存在しません"));
      return false;
    }
    line = {a.u, a.v, real_item(l.i, k + 2)};
    l.note += J("　直線") + num(A);
    if (angle && allow_nk_angle) {
      line.m = slope_of_angle(line.m);
      l.note += J(" 角度で指定");
    }
    return true;
  }
  line = {real_item(l.i, k), real_item(l.i, k + 1), real_item(l.i, k + 2)};
  if (angle) {
    line.m = slope_of_angle(line.m);
    l.note += J("角度で指定");
  }
  return true;
}

std::string line_summary(const Line& line, bool first) {
  return (first ? J("　 直線Ⅰ(") : J(" 　直線Ⅱ(")) + plane_fmt(line.u, 8, 2) + "," + plane_fmt(line.v, 8, 2) +
         J(") 傾=") + plane_fmt(line.m, 8, 2) + " ";
}

// Crossing of two lines of different slopes.
Point crossing(const Line& a, const Line& b) {
  // Vertical lines are handled first, because their marker slope would swamp the other terms in
  // the general formula. Callers must rule out equal slopes, or the division below has a zero
  // divisor.
  if (a.vertical()) return {a.u, (a.u - b.u) * b.m + b.v};
  if (b.vertical()) return {b.u, (b.u - a.u) * a.m + a.v};
  Point p;
  // Equates the two line equations. For (0,0) with slope 1 and (0,4) with slope -1 this gives u =
  // 4 / 2 = 2, and v = 4 - 2 = 2.
  p.u = (b.v - a.v + a.m * a.u - b.m * b.u) / (a.m - b.m);
  // A horizontal line supplies its v unchanged. Otherwise v comes from the flatter line, since a
  // rounding error in u is multiplied by the slope.
  if (a.m == 0) p.v = a.v;
  else if (b.m == 0) p.v = b.v;
  else p.v = std::fabs(a.m) >= std::fabs(b.m) ? b.v + b.m * (p.u - b.u) : a.v + a.m * (p.u - a.u);
  return p;
}

// The line moved perpendicularly by t.
Line offset(Line line, double t) {
  // The factor sqrt(m² + 1) turns a perpendicular distance into a shift along v: slope 0.75 and t
  // = 4 give 4 * 1.25 = 5. A positive t moves towards larger v, or towards larger u for a vertical
  // line.
  if (line.vertical()) line.u += t;
  else line.v += t * std::sqrt(line.m * line.m + 1);
  return line;
}

// The base point moved along its line to distance |t| from the corner, on its own side.
void move_base(Line& line, const Point& corner, double t) {
  const double du = line.u - corner.u, dv = line.v - corner.v;
  const double d = std::sqrt(du * du + dv * dv);
  // A base point on the corner has no side to keep and would divide by zero, so it stays.
  // Otherwise base (10,0) with corner (0,0) and t = 3 or -3 moves to (3,0).
  if (d == 0) return;
  line.u = corner.u + du / d * std::fabs(t);
  line.v = corner.v + dv / d * std::fabs(t);
}

// Vertical lines count as parallel whatever the size or sign of their marker slopes; other slopes
// must be exactly equal.
bool same_slope(const Line& a, const Line& b) { return (a.vertical() && b.vertical()) || a.m == b.m; }

// Foot of the perpendicular from c on the line.
Point foot(const Line& line, const Point& c) {
  // Horizontal and vertical lines are answered directly, which avoids dividing by a zero slope. In
  // general the line is crossed with the one of slope -1/m through c: for the line through (0,0)
  // with slope 1 and c = (0,4) the foot is (2,2).
  if (line.m == 0) return {c.u, line.v};
  if (line.vertical()) return {line.u, c.v};
  const double mp = -1 / line.m;
  Point p;
  p.u = (c.v - line.v + line.u * line.m - c.u * mp) / (line.m - mp);
  p.v = std::fabs(line.m) >= std::fabs(mp) ? c.v + mp * (p.u - c.u) : line.v + line.m * (p.u - line.u);
  return p;
}

// Line II given as "x=" or "y=" in item 6: the crossing with that line.
void crossing_with_axis_line(Lookup& l, const Line& one, const Plane& plane, bool y_name) {
  // Any head other than "x=" is handled as "y=", because the caller tests only for the equals
  // sign.
  const std::string head = lower_item(6).substr(0, 2);
  const double number = TForm2::Buf_To_Float(l.i, item(6).substr(2));
  const bool vertical_two = head == "x=";
  l.note += (vertical_two ? J("  2つ目の直線-x=") : J("  2つ目の直線-y=")) + plane_fmt(number, 8, 2);
  // The crossing with a line parallel to an axis; a line I parallel to it has none.
  const bool parallel = vertical_two ? one.vertical() : one.m == 0;
  if (parallel && (y_name == vertical_two)) {
    l.value = kNotFound;
    TForm2::Write_Message(l.i, J("エラー　傾きが０では計算できません"));
  } else if (y_name) {
    l.value = vertical_two ? (number - one.u) * one.m + one.v : number;
  } else {
    l.value = vertical_two ? number : (one.vertical() ? one.u : (number - one.v) / one.m + one.u);
  }
  l.note += " " + item(plane.item);
}

void two_lines(Lookup& l, Construction c, const Line& one_in, const Plane& plane, bool angle_two) {
  const bool y_name = ends(l.name, "y");
  Line one = one_in, two;
  const std::string six = item(6);
  if (six.size() >= 2 && six[1] == '=') return crossing_with_axis_line(l, one, plane, y_name);
  if (!read_line(l, 6, angle_two, false, plane, two, false)) return;
  l.note += line_summary(two, false);
  if (same_slope(one, two)) {
    // Parallel lines have no crossing, whichever coordinate is asked for.
    TForm2::Write_Message(l.i, J("エラー　２直線の傾きが同じです"));
    l.note.clear();
    l.value = kNotFound;
    return;
  }
  const std::string nine = item(9), ten = lower_item(10);
  // Item 9 may hold the plane, recognised by the dash in second place, and then t1 is 0. An empty
  // item 10 or a word starting with "cen" makes t2 equal to t1, so one number is enough for a
  // fillet of equal offsets.
  const double t1 = nine.size() >= 2 && nine[1] == '-' ? 0.0 : real_item(l.i, 9);
  const double t2 = ten.empty() || begins(ten, "cen") ? t1 : real_item(l.i, 10);
  const std::string eleven = lower_item(11);
  // The offsets keep their signs if either is written with one, if their product is negative, or
  // if item 11 ends in "f" and both are nonzero. Two zeros also come here, which leaves the lines
  // in place and returns the plain crossing.
  const bool sign_word = (!nine.empty() && (nine[0] == '+' || nine[0] == '-')) || (!ten.empty() && (ten[0] == '+' || ten[0] == '-'));
  const bool signed_form = sign_word || t1 * t2 < 0 || (t1 == 0 && t2 == 0) ||
                           (t1 != 0 && t2 != 0 && !eleven.empty() && eleven.back() == 'f');
  // The corner has to be taken before the base points move, since both moves are measured from it.
  const Point corner = crossing(one, two);
  move_base(one, corner, t1);
  move_base(two, corner, t2);
  if (t1 != 0) l.note += " t1=" + short_text(t1);
  if (t2 != 0) l.note += " t2=" + short_text(t2);
  l.note += signed_form ? J("正負認識あり") : J("正負認識なし");
  Point centre;
  if (signed_form) {
    centre = crossing(offset(one, t1), offset(two, t2));
    l.note += (y_name ? J(" 交点Y値=") : J(" 交点X値=")) + plane_fmt(y_name ? centre.v : centre.u, 9, 2);
  } else {
    // Without signs, the midpoint of the moved base points marks the wanted angle, and the nearest
    // of the four offset crossings wins. For a horizontal and a vertical line meeting at (0,0),
    // with bases on the positive sides and t = 2, the midpoint is (1,1), so (2,2) is chosen from
    // (±2, ±2).
    const Point mid{(one.u + two.u) / 2, (one.v + two.v) / 2};
    double best = 1e100;
    int bk1 = 1, bk2 = 1;
    for (int k1 = 1; k1 <= 2; ++k1)
      for (int k2 = 1; k2 <= 2; ++k2) {
        const Point p = crossing(offset(one, k1 == 1 ? t1 : -t1), offset(two, k2 == 1 ? t2 : -t2));
        const double d = TForm2::bkyori_get(p.u, p.v, 0, mid.u, mid.v, 0);
        if (d < best) {
          best = d;
          centre = p;
          bk1 = k1;
          bk2 = k2;
        }
      }
    l.note += " k1k2=(" + num(bk1) + "," + num(bk2) + ")";
  }
  Point result = centre;
  if (c == Construction::Fillet) {
    if (begins(ten, "cen")) {
      l.value = y_name ? centre.v : centre.u;
      l.note += (y_name ? J(" R中心Y値=") : J(" R中心X値=")) + plane_fmt(l.value, 9, 2);
      return;
    }
    // The tangent point lies on line I, at the foot of the perpendicular from the fillet centre:
    // centre (2,2) over the line v = 0 gives (2,0). Swapping the two lines in the statement
    // therefore yields the other tangent point.
    result = foot(one_in, centre);
  }
  l.value = y_name ? result.v : result.u;
  l.note += (y_name ? J(" 交点Y値=") : J(" 交点X値=")) + plane_fmt(l.value, 9, 2);
}

// Circle centre from items 6 and 7; false after an error.
bool circle_centre(Lookup& l, const Plane& plane, Point& c, const char* missing_head) {
  // Without the word "node", items 6 and 7 are the centre coordinates themselves; with it, item 7
  // is a label. Item 8 stays free for the caller in both forms.
  if (lower_item(6) != "node") {
    c = {real_item(l.i, 6), real_item(l.i, 7)};
    return true;
  }
  const std::int32_t n = int_item(l.i, 7);
  if (!in_label_range(n)) {
    TForm2::Write_Message(l.i, J("エラー　節点") + item(7) + J("　が存在しません"));
    return false;
  }
  std::string missing;
  if (!node_point(n, plane, c, missing)) {
    TForm2::Write_Message(l.i, J(missing_head) + num(n) + J("が存在しません"));
    return false;
  }
  return true;
}

void line_and_circle(Lookup& l, const Line& line, const Plane& plane) {
  Point c;
  if (!circle_centre(l, plane, c, "エラー　節点")) return;
  const double R = real_item(l.i, 8);
  l.note += J("  2つ目 円弧-") + short_text(c.u) + "," + short_text(c.v) + J(" 半径=") + short_text(R);
  Point lo, hi;  // the crossings with the smaller and the larger u
  if (line.vertical()) {
    // On a vertical line both crossings share the same u, so here lo and hi are told apart by v. A
    // negative d means that the line passes outside the circle.
    const double d = R * R - (line.u - c.u) * (line.u - c.u);
    if (d < 0) return (void)(TForm2::Write_Message(l.i, J("エラー　円に交差しません")), l.note.clear());
    lo = {line.u, c.v - std::sqrt(d)};
    hi = {line.u, c.v + std::sqrt(d)};
  } else {
    // Substitutes the line into the circle equation, with q the line's intercept measured from the
    // centre's v. For the line v = 0, centre (5,3) and R = 5, q = -3 and A, B, C = 1, -10, 9, so u
    // is 1 or 9. A is at least 1, so the equation stays quadratic.
    const double q = line.v - line.m * line.u - c.v;
    const double A = line.m * line.m + 1, B = 2 * line.m * q - 2 * c.u, C = c.u * c.u + q * q - R * R;
    // A line that misses the circle has no crossing; a made-up one would be wrong.
    if (!TForm10::quadratic_has_root(A, B, C)) return (void)(TForm2::Write_Message(l.i, J("エラー　円に交差しません")), l.note.clear());
    lo.u = TForm10::Eqa2am(A, B, C);
    hi.u = TForm10::Eqa2ap(A, B, C);
    lo.v = (lo.u - line.u) * line.m + line.v;
    hi.v = (hi.u - line.u) * line.m + line.v;
  }
  const Point& low_v = lo.v >= hi.v ? hi : lo;   // u− unless v(u−) >= v(u+)
  const Point& high_v = lo.v > hi.v ? lo : hi;   // u− when v(u−) > v(u+)
  std::string prefix;
  bool chosen = false;
  auto choose = [&](double value, const char* text) {
    l.value = value;
    prefix = J(text);
    chosen = true;
  };
  const char last = l.name.back();
  // Item 9 is tried before item 10 and the first matching word wins. Names ending in x also accept
  // a bare "min" or "max", whereas names ending in y need the axis letter and compare just three
  // characters.
  for (int k : {9, 10}) {
    if (chosen) break;
    const std::string w = lower_item(k);
    if (last == 'x') {
      if (w == "min" || w == "xmin" || w == "xmi") choose(lo.u, "交点X値小 ");
      else if (w == "max" || w == "xmax" || w == "xma") choose(hi.u, "交点X値大 ");
      else if (w == "ymin" || w == "ymi") choose(low_v.u, "Yが小さい方の　交点X値 ");
      else if (w == "ymax" || w == "yma") choose(high_v.u, "Yが大きい方の　交点X値 ");
    } else if (last == 'y') {
      const std::string w3 = w.substr(0, 3);
      if (w3 == "xmi") choose(lo.v, "Xが小さい方の　交点Y値 ");
      else if (w3 == "xma") choose(hi.v, "Xが大きい方の　交点Y値 ");
      else if (w3 == "ymi") choose(low_v.v, "Yが小さい方の　交点Y値 ");
      else if (w3 == "yma") choose(high_v.v, "Yが大きい方の　交点Y値 ");
    }
  }
  // Names that carry the choice in their ending are settled here. "rym" takes v at the crossing
  // with the smaller u, while "rymm" takes the smaller v itself.
  if (!chosen) {
    if (ends(l.name, "rxm")) choose(lo.u, "交点X値小 ");
    else if (ends(l.name, "rxp")) choose(hi.u, "交点X値大 ");
    else if (ends(l.name, "rym")) choose(lo.v, "Xが小さい方の　交点Y値 ");
    else if (ends(l.name, "ryp")) choose(hi.v, "Xが大きい方の　交点Y値 ");
    else if (ends(l.name, "rymm")) choose(low_v.v, "Yが小さい方の　交点Y値 ");
    else if (ends(l.name, "rypp")) choose(high_v.v, "Yが大きい方の　交点Y値 ");
  }
  // The chosen label goes in front, because the descriptions of line and circle were collected
  // before the choice was known.
  l.note = prefix + l.note;
  // Only a statement that picks no crossing at all is wrong.
  if (!chosen) TForm2::Write_Message(l.i, J("エラー  xmin ymin 　記述がない可能性があります") + item(2));
}

void perpendicular_foot(Lookup& l, const Line& line, const Plane& plane) {
  Point c;
  if (!circle_centre(l, plane, c, "エラー 　節点")) return;
  l.note += J("   円弧中心-(X,Y)=(") + short_text(c.u) + "," + short_text(c.v) + ")";
  // Measures the offset along v (along u for a vertical line), not the perpendicular distance. For
  // slope 0.75 through (0,0) and centre (4,0) it is 3, while the distance to the foot is 2.4.
  const double gap = line.vertical() ? c.u - line.u : line.m * (c.u - line.u) + line.v - c.v;
  if (std::fabs(gap) < node_tolerance) {
    TForm2::Write_Message(l.i, J("エラー　円弧中心は直線Ⅰの線上にあり　接線を作成できません(円弧径０)"));
    l.note.clear();
    return;
  }
  const Point f = foot(line, c);
  const double d = TForm2::bkyori_get(f.u, f.v, 0, c.u, c.v, 0);
  const std::string eight = lower_item(8);
  // Either word in item 8 asks for the distance from the centre to the line, and the coordinate
  // named by l.name is then not computed.
  if (eight == "kyori" || eight == "hankei") {
    l.value = d;
    l.note += J("直線との距離(半径)=") + short_text(d);
    return;
  }
  const bool y_name = ends(l.name, "y");
  l.value = y_name ? f.v : f.u;
  l.note += (y_name ? J(" 接線との接点Y値=") : J(" 接線との接点X値=")) + plane_fmt(l.value, 9, 2);
}

}  // namespace

void plane_construction_value(Lookup& l) {
  const Construction c = construction_of(l.name);
  if (c == Construction::None) {
    TForm2::Write_Message(l.i, J("エラー　記述命令 ") + item(2) + J(" が不適切です"));
    return;
  }
  const Plane plane = plane_of_items();
  const bool angle_one = begins(l.name, "koutem") || (l.name.size() > 2 && l.name[2] == 'w');
  const bool angle_two = begins(l.name, "koutem") || begins(l.name, "kowte");
  l.note.clear();
  Line one;
  const std::string head = lower_item(3).substr(0, 2);
  // The short form depends on the name's ending: "kouten_x" accepts "x=5" in item 3, but "koutenx"
  // and the "_px" names go through read_line. Line II or the circle still starts at item 6, so
  // items 4 and 5 are not read in this form.
  const bool axis_form = (head == "x=" || head == "y=") &&
                         (ends(l.name, "rx") || ends(l.name, "ry") || ends(l.name, "_x") || ends(l.name, "_y"));
  if (axis_form) {
    const double number = TForm2::Buf_To_Float(l.i, item(3).substr(2));
    one = head == "x=" ? Line{number, 0, kVerticalSlope} : Line{0, number, 0};
    l.note = (head == "x=" ? J(" 1つ目 直線- x=") : J(" 1つ目 直線- y=")) + short_text(number);
  } else {
    if (!read_line(l, 3, angle_one, true, plane, one, true)) return;
    l.note += line_summary(one, true);
  }
  switch (c) {
    case Construction::TwoLines:
    case Construction::Fillet: two_lines(l, c, one, plane, angle_two); break;
    case Construction::Circle: line_and_circle(l, one, plane); break;
    case Construction::Foot: perpendicular_foot(l, one, plane); break;
    case Construction::None: break;
  }
}

}  // namespace rv::values
