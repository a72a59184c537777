// Read-only queries on the node and element tables shared by the built-in values, the
// expression functions and the mesh commands: node coordinates in the current input system
// or globally, averages over ranges and selections, coordinate differences and distances,
// the existence of a node, extreme attributes of the selected elements and the kind mix of
// flagged elements. A missing node or an empty selection gives kNotFound (-123456789).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rv::query {

// Slot of node number |label|; on a miss the number index is rebuilt once and looked up
// again. 0 when the node does not exist (also for numbers outside the index).
std::int32_t node_slot_of(std::int64_t label);

// Coordinate `k` of node slot s: k = 1..3 in the current input system (r, θ in degrees, z
// for a cylindrical one), k = -1..-3 the global x, y, z.
double node_coordinate(std::int32_t s, int k);

// Corner node numbers of element e (count 2, 3, 4, 6 or 8), as the element averages use them.
int corner_nodes(std::int32_t e, std::array<std::int32_t, 8>& labels);

// The two error texts of a node that is not defined, in the interface language.
std::string node_not_defined_text(long long label);

}  // namespace rv::query

namespace rv::TForm4 {

// Average component k over the selected nodes numbered at or above sel_node_label_floor.
double zahyou_gets(int i, int k);
// Average component k over the corner nodes of the selected elements from
// sel_elem_index_floor to elem_count.
double zahyou_getes(int i, int k);
// Component k of node A, or the average over node numbers from the smaller of A and C in
// steps of s; k = 4: 1 when a node was counted, 0 otherwise.
double zahyou_getn(int i, int A, int C, int s, int k);
// Average component k over the corner nodes of element A (table place), or of the elements
// from the smaller of |A| and |C| in steps of s.
double zahyou_gete(int i, int A, int C, int s, int k);
// Component k of node |A| minus that of node B; global for A < 1, else in the current system.
double skyori_get_2(int i, int A, int B, int k);
// True when node |n| exists; for n below -1 a missing node is reported.
bool node_exist(int i, int n);
// Smallest (j < 0) or largest (j > 0) property (1), material (2) or type (3) number over the
// selected elements.
double zokuseimax_s(int j);

}  // namespace rv::TForm4

namespace rv::TForm2 {

// Distance of nodes A and B over the components weighted by k (0 all, 1..3 one), direct or
// summed along the chain of node numbers from the smaller to the larger in steps of |s|.
double skyori_get(int i, int A, int B, int s, int k);
// Straight distance of two points.
double bkyori_get(double x1, double y1, double z1, double x2, double y2, double z2);
// The global x, y, z of the last slot numbered n into scr_csys_out 1..3; false and an error
// when there is no such node.
bool Node_To_Zahyou(int i, int n);
inline bool Node_To_Zahyou_2(int i, int n) { return Node_To_Zahyou(i, n); }
// Conversions of one global component into the input system: the global value as it is.
inline double Zahyou_Henkan_x(double x) { return x; }
inline double Zahyou_Henkan_y(double y) { return y; }
inline double Zahyou_Henkan_z(double z) { return z; }

}  // namespace rv::TForm2

namespace rv::TForm5 {

// Kind mix of the elements whose flag m is set: 0 none or bars only, 1 shells (perhaps with
// bars), 2 solids only, 3 solids mixed with shells or bars.
int shell_only_check(int m);

}  // namespace rv::TForm5
