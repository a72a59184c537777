// The join of two heat-exchanger halves in one body: the measures it takes of each half (seam
// labels, layer label step, cut allowance), the gap mesh between the seams and the packing
// shells under it, and the dropping of nodes no element uses.
#pragma once

#include <array>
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

// The slot of the node labelled |label|, 0 when there is none.
std::int32_t slot_of(std::int64_t label);
// The node slots an element uses: 2 unless slots 3 and 4 are filled, 8 when slots 5 and 8
// are filled too, else 4.
int corner_count(std::int32_t e);
// A node appended behind the node table with the next label (`label` grows), entered in the
// label index; returns its slot.
std::int32_t append_node(std::int32_t& label, double x, double y, double z, double value);
// An element appended behind the element table with the record of `like`, its index as
// label and the two element values; returns its slot.
std::int32_t append_element(const std::array<std::int32_t, 8>& nodes, const ElemRecord& like,
                            const std::array<double, 2>& values = {0, 100});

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

// Mode 1 of the join: where the body plate at its lowest level misses the seam at x = xk
// ahead of the front plate, a row of nodes between the plate's nearest lines on both sides
// of the seam and the shells that close the plate across it, mirrored to the back. False,
// with nothing added, when the tables have no room.
bool Dfr_shuusei(double xk);
// Copies the nodes from slot nodm on and the elements from slot ne on, mirrored about the
// middle of the body's z range; the copied elements reversed. A mirrored node that lands
// on a node already there is that node. False, with nothing copied, when the tables have no
// room.
bool Set_taishou(std::int32_t nodm, std::int32_t ne);
// Over the nodes of the body plates at x = xx and y = yy (within the node tolerance), with
// z below zz when zz is negative or above zz when it is above 1: their number.
std::int32_t count_num_Z(double xx, double yy, double zz);
// The same nodes as line kx (1 to 3) of the edge list, ordered from the end nearest the
// body (largest z for a negative zz, smallest otherwise); returns their number.
std::int32_t Select_Line_z(double xx, double yy, double zz, int kx);
// Over the nodes of the elements of property |m|: the largest (m >= 1) or smallest (m < 1)
// coordinate kx (1 x, 2 y, 3 z); -100000 or 100000 without such elements.
double mat_xyzmax(int m, int kx);
}  // namespace rv::TForm5
