// Queries over the model and the current selection that expressions, the built-in values of
// assignments and the mesh commands share: node-number extremes, selection counts, extreme
// coordinates of the selected nodes with a rank, and element centres. None changes the model.
#pragma once

#include <cstdint>

namespace rv {

// Node number of the node the last extreme-coordinate query found (kNotFound before any).
extern double scr_extreme_node;

// Sentinel of the span of selected node numbers when nothing is selected.
constexpr double kNoSpan = -123456788.0;

}  // namespace rv

namespace rv::TForm2 {

std::int32_t Nodemax();    // largest node number, 0 without nodes
std::int32_t Nodemin();    // smallest (numbers below a floor of 1000 or more left out)
std::int32_t Nodemax_v();  // largest among nodes not made before the current script file
std::int32_t Nodemin_v();
std::int32_t Nsel_s();     // selected nodes
std::int32_t Elem_sel();   // selected elements
// Largest / smallest selected node number at or above sel_node_label_floor; kNotFound and
// an error when none is selected.
std::int32_t Nodemax_s(int i);
std::int32_t Nodemin_s(int i);
// Largest minus smallest of them; kNoSpan and an error when none is selected.
std::int32_t Nodemaxmin_s(int i);
// The selected element with the highest (lowest) index: its label or its index.
std::int32_t Elemmax_s();
std::int32_t Elemmin_s();
// Span (kx >= 1) or middle (kx <= 0) of coordinate |kx| over the selected nodes.
double xyzmax_min_s(int i, int kx);
// Largest (smallest) coordinate kx over the selected nodes, of the rank given in the
// statement, or with "node" in cell 4 the node number.
double xyzmax_s(int i, int kx);
double xyzmin_s(int i, int kx);
// Coordinate kx of the centre of element ii.
double Elem_xyz(int i, int ii, int kx);

}  // namespace rv::TForm2
