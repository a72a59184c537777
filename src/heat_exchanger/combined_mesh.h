// The join of two heat-exchanger halves in one body: the measures it takes of each half (seam
// labels, layer label step, cut allowance), the gap mesh between the seams and the packing
// shells under it, and the dropping of nodes no element uses.
#pragma once

#include <cstdint>
#include <optional>

#include "heat_exchanger/model_halves.h"

namespace rv::hx {

// First and last label of a seam column.
struct SeamRange {
  std::int32_t first = 0, last = 0;
};

// The seam column of a body: over the body plates (property 3), the labels of the corner
// nodes that lie on the body's smallest (at_min) or largest x of the band 12 <= y <= 20 with
// z near 0. Empty when the body has no such node.
std::optional<SeamRange> seam_range(const BodyCopy& body, bool at_min);
// The label step between the front and the back layer of a body: the next multiple of the
// column step above the largest front-plate label with y > 20.
std::int32_t layer_step(const BodyCopy& body);
// The column step of a body's labels: 100 when the nodes 101, 201, .., 1001 exist with
// y <= -5, else 300.
std::int32_t column_step(const BodyCopy& body);
// The smaller x spacing of the columns beside the last-but-three label of the seam at the
// largest x; empty when neither neighbouring column exists.
std::optional<double> column_spacing(const BodyCopy& body);

// Everything the gap mesh needs of the joined model.
struct GapInput {
  SeamRange current, kept;       // seam labels (the kept ones already shifted)
  std::int32_t k1 = 0, k2 = 0;   // layer steps of the current half and the kept body
  bool migi = true;              // the kept body placed right
  double ymin = 0;               // smallest y of the current half's nodes
  double tolerance = 0.01;       // seam tolerance
};

}  // namespace rv::hx

namespace rv::TForm4 {
// Fills the gap between the two seams with strips of quadrilaterals (hexahedra where the seam
// runs along solids). False, with the model unchanged, when the tables have no room.
bool Aida_sakusei(const hx::GapInput& in);
// Closes the bottom of the body plate over the solids under the gap.
void pakkin_to_dou(double xt1, double xt2, double pakkin_y2);
}  // namespace rv::TForm4

namespace rv::TForm3 {
// Mode 1 of the join: where the body plate's bottom misses the seam at x = xt, shells on the
// solids between the columns beside it (add_dou_fr with x1, x2, z1 .. z4, y1).
void refine_dou_fr(double xt);
void add_dou_fr(double x1, double x2, double z1, double z2, double z3, double z4, double y1);
}  // namespace rv::TForm3

namespace rv::TForm5 {
// Drops the nodes that no element uses and rebuilds the label index.
void refine_node();
}  // namespace rv::TForm5
