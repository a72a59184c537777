/*
 * Draws constraint triangles and the picture of node tag names into the back buffer, and runs the
 * two toggle buttons that choose between them. Each constraint code is decoded into the shared
 * view_constraint_dof, which the marker loop reads straight afterwards, so decoding and drawing
 * stay paired entry by entry. Triangle tips and tag texts use the screen coordinates stored in
 * columns 4 and 5 of node_xyz, so the nodes must be projected before either picture is drawn. The
 * tag picture clears the buffer and shows it itself; the triangles are laid over what is there and
 * left for the caller to show.
 */
#include "view/constraint_markers.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "decks/output_list.h"
#include "mesh/node_table.h"
#include "platform/encoding.h"
#include "selection/node_definition.h"
#include "shell/model_tables.h"
#include "shell/settings_controls.h"
#include "script_window/script_window_frame.h"
#include "shell/ui_flags.h"
#include "view/axes.h"
#include "view/main_window.h"
#include "view/node_pictures.h"
#include "view/projection.h"
#include "view/screen_pixels.h"
#include "view/view_navigation.h"
#include "view/view_state.h"

namespace rv {

std::array<bool, 7> view_constraint_dof{};

}  // namespace rv

namespace rv::TForm4 {

namespace {

using platform::Bevel;
using platform::TPoint;
using view::pixel_half_away;

// The projection leaves its result in the shared view_point_xy, so both values are copied out
// before another point is projected.
TPoint projected(double x, double y, double z) {
  TForm1::Kaiten_xyz(x, y, z);
  return {pixel_half_away(view_point_xy[0]), pixel_half_away(view_point_xy[1])};
}

// The look is derived from BevelOuter, so callers set the bevel first and recolour afterwards.
void button_look(platform::WidgetState& b) {
  const bool lowered = b.BevelOuter == Bevel::Lowered;
  b.Color = settings::ctl("Form1", lowered ? "j_panel4" : "j_panel2").Color;
  b.Font.Color = lowered ? platform::clWhite : platform::rgb(50, 50, 50);
}

// Model position of node slot n with its displacement as the deformed shape shows it.
std::array<double, 3> deformed_position(std::int32_t n) {
  std::array<double, 3> p{node_xyz.at(n, 1), node_xyz.at(n, 2), node_xyz.at(n, 3)};
  // A slot beyond the rows of the result table has no displacement and keeps its undeformed
  // position.
  if (static_cast<std::size_t>(n) < res_node_vec.rows())
    for (int k = 0; k < 3; ++k) p[static_cast<std::size_t>(k)] += res_node_vec.at(n, 1 + k) * view_deform_factor[static_cast<std::size_t>(k)];
  return p;
}

}  // namespace

void define_ux(std::int64_t nux) {
  view_constraint_dof.fill(false);
  // Digits are taken from the right and the sign is dropped: -1203 gives 3, 0, 2, 1 and sets
  // entries 3, 2 and 1. The digits 0 and 7 to 9 are ignored, and a repeated digit has no further
  // effect.
  for (std::int64_t rest = std::llabs(nux); rest > 0; rest /= 10) {
    const std::int64_t digit = rest % 10;
    if (digit >= 1 && digit <= 6) view_constraint_dof[static_cast<std::size_t>(digit)] = true;
  }
}

void draw_kousoku(bool /*f11*/) {
  if (ui_busy) return;
  if (node_constraint_count <= 0) {
    TForm1::Panel40.Hide();
    return;
  }
  TForm1::Panel40.Show();
  // A raised button means the markers are off, yet the button itself stays visible as long as
  // constraints exist.
  if (TForm1::Panel40.BevelOuter == Bevel::Raised) return;
  // Size and tip angle come from the settings; zero or negative entries fall back to 16 and 70
  // degrees.
  const double size = TForm2::ivb[3] > 0 ? TForm2::ivb[3] : 16;
  const double angle = TForm2::ivb[4] > 0 ? TForm2::ivb[4] : 70;
  // Half the base length in model units; dividing by the scale keeps the markers the same size on
  // screen when zooming. Size 16 at scale 2 gives c = 4. The lower limit prevents a division by
  // zero.
  const double c = size / std::max(view_scale, 1e-10) / 2;
  // Height of an isosceles triangle from its tip angle: 70 degrees leaves base angles of 55, so c
  // = 4 gives f = 4 * tan 55, about 5.7.
  const double f = c * std::tan((180 - angle) / 2 * std::numbers::pi / 180);
  platform::TCanvas& canvas = TForm1::BakBMP.Canvas;
  canvas.Pen.Width = 1;
  // Entries count from 1, so the last usable index is one less than the size of the table,
  // whatever the count says.
  const std::int32_t last = std::min<std::int32_t>(node_constraint_count, static_cast<std::int32_t>(node_constraint.size()) - 1);
  struct Side {
    platform::TColor colour;
    std::array<double, 3> b1, b2;
  };
  // Indexed by degree of freedom, hence the empty entry 0. The corners b1 and b2 are offsets from
  // the node in model axes, so the triangles turn with the model.
  const Side sides[4] = {{},
                         {platform::rgb(0, 0, 255), {-c, -f, 0}, {c, -f, 0}},
                         {platform::rgb(0, 128, 0), {-f, c, 0}, {-f, -c, 0}},
                         {platform::rgb(255, 0, 0), {0, -f, -c}, {0, -f, c}}};
  for (std::int32_t k = 1; k <= last; ++k) {
    const NodeConstraint& entry = node_constraint[static_cast<std::size_t>(k)];
    const std::int32_t n = mesh::node_slot(entry.node);
    // Entries whose node is unknown or hidden get no marker.
    if (n < 1 || node_flag.at(n, 1) == 0) continue;
    define_ux(entry.code);
    const TPoint apex{pixel_half_away(node_xyz.at(n, 4)), pixel_half_away(node_xyz.at(n, 5))};
    const auto P = deformed_position(n);
    // Digits 4 to 6 are decoded but have no triangle here: code 146 draws just the blue one.
    for (std::size_t d = 1; d <= 3; ++d) {
      if (!view_constraint_dof[d]) continue;
      const Side& s = sides[d];
      const TPoint tri[] = {apex, projected(P[0] + s.b1[0], P[1] + s.b1[1], P[2] + s.b1[2]),
                            projected(P[0] + s.b2[0], P[1] + s.b2[1], P[2] + s.b2[2])};
      canvas.Pen.Color = s.colour;
      canvas.Brush.Color = s.colour;
      canvas.Polygon(tri);
    }
  }
  // The marker colours must not leak into whatever is drawn on this canvas next.
  canvas.Pen.Color = platform::clBlack;
  canvas.Brush.Color = platform::clWhite;
}

void kousoku_on(bool onk) {
  TForm1::Panel40.BevelOuter = onk ? Bevel::Lowered : Bevel::Raised;
  TForm1::nyuryoku_but.BevelOuter = Bevel::Raised;
  kousoku_color();
  nyuuryoku_color();
}

void kousoku_color() { button_look(TForm1::Panel40); }
void nyuuryoku_color() { button_look(TForm1::nyuryoku_but); }

}  // namespace rv::TForm4

namespace rv::TForm1 {

namespace {

// A kind without its own colour, such as 4, keeps the colour passed in, so the result depends on
// the tag drawn before.
platform::TColor tag_colour(std::int32_t kind, platform::TColor previous) {
  switch (kind) {
    case 1: return platform::clBlack;
    case 2: return platform::clBlue;
    case 3: return platform::rgb(0, 0, 155);
    case 5: return platform::rgb(155, 0, 155);
    default: return previous;
  }
}

// Compares model coordinates, not screen positions, so nodes that merely overlap in the current
// view stay separate.
bool same_point(std::int32_t a, std::int32_t b) {
  double d = 0;
  for (int k = 1; k <= 3; ++k) d += std::abs(node_xyz.at(a, k) - node_xyz.at(b, k));
  return d < 1e-20;
}

}  // namespace

// The bevel is switched before the redraw because draw_kousoku reads its on or off state from it.
void Panel40Click() {
  Panel40.BevelOuter = Panel40.BevelOuter == platform::Bevel::Raised ? platform::Bevel::Lowered : platform::Bevel::Raised;
  nyuryoku_but.BevelOuter = platform::Bevel::Raised;
  TForm4::kousoku_color();
  TForm4::nyuuryoku_color();
  Byouga_nmaru();
}

void nyuryoku_butClick() {
  if (nyuryoku_but.BevelOuter == platform::Bevel::Raised) {
    nyuryoku_but.BevelOuter = platform::Bevel::Lowered;
    Byouga_nyuryoku();
  } else {
    nyuryoku_but.BevelOuter = platform::Bevel::Raised;
    kakudai_Idou();
  }
  Panel40.BevelOuter = platform::Bevel::Raised;
  TForm4::kousoku_color();
  TForm4::nyuuryoku_color();
}

void Byouga_nyuryoku() {
  platform::TCanvas& c = BakBMP.Canvas;
  c.Brush.Color = platform::clWhite;
  c.FillRect({0, 0, BakBMP.Width(), BakBMP.Height()});
  Byouga_Jiku_0();
  if (sel_axis_frame_down) Byouga_Jiku();
  mesh::ensure_node_index();
  const std::int32_t tags = std::min<std::int32_t>(node_tag_count, static_cast<std::int32_t>(node_tag.size()) - 1);
  // Gives 0 for a tag without a positive label, with an unknown node or with a hidden node; the
  // index must have been brought up to date before the lookup.
  auto tagged_slot = [](std::int32_t t) {
    const NodeTag& tag = node_tag[static_cast<std::size_t>(t)];
    if (tag.label <= 0) return 0;
    const std::int32_t n = mesh::node_slot(tag.label);
    return n >= 1 && node_flag.at(n, 1) != 0 ? n : 0;
  };
  platform::TColor colour = platform::clBlack;
  // Runs downwards so that the lowest tag is painted last. With tags 2, 5 and 7 at one point, the
  // texts start with 7, then 5, then 2 at the same position, and the one on top lists them in the
  // order 2, 5, 7.
  for (std::int32_t t = tags; t >= 1; --t) {
    const std::int32_t n = tagged_slot(t);
    if (n == 0) continue;
    std::string text = node_tag_name[static_cast<std::size_t>(t)];
    for (std::int32_t o = 1; o <= tags; ++o) {
      if (o == t) continue;
      const std::int32_t m = tagged_slot(o);
      if (m != 0 && same_point(n, m)) text += " " + node_tag_name[static_cast<std::size_t>(o)];
    }
    colour = tag_colour(node_tag[static_cast<std::size_t>(t)].kind, colour);
    const int x = static_cast<int>(std::lround(node_xyz.at(n, 4))), y = static_cast<int>(std::lround(node_xyz.at(n, 5)));
    // The mark at the end of the previous turn left the brush coloured, so the text background is
    // set back to white each time.
    c.Brush.Color = platform::clWhite;
    c.Font.Color = colour;
    // Names are joined in their stored CP932 form and converted once for the canvas.
    c.TextOut(x, y, platform::cp932_to_utf8(text));
    c.Pen.Color = colour;
    c.Brush.Color = colour;
    Maru(x, y, 2);
  }
  c.Pen.Color = platform::clBlack;
  c.Font.Color = platform::clBlack;
  c.Brush.Color = platform::clWhite;
  show_back_buffer();
}

void wire_markers() {
  Panel40.OnClick = [](platform::Widget&) { Panel40Click(); };
  nyuryoku_but.OnClick = [](platform::Widget&) { nyuryoku_butClick(); };
}

}  // namespace rv::TForm1
