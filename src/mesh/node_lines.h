// Node lines: the selected nodes put in an order that decides which node lies next to which,
// so that quadrilaterals can join a line to its copies. A line holds node slots in positions
// 1 .. n of face_order and one key per position in face_depth (the shared sort lists, which
// stay valid until the next sort or line). Orders: along one coordinate (global, or r, θ, z of
// the current cylindrical system), by node number, or as a nearest-neighbour chain.
#pragma once

#include <cstdint>

namespace rv {

// Number of positions of the last node line made by line_get_all.
extern std::int32_t edge_count;

}  // namespace rv

namespace rv::TForm3 {

// Puts the selected nodes into a line and returns their number n. kx: 1, 2, 3 ascending
// coordinate, -1, -2, -3 descending; 4 or more ascending number, -4 or less descending; 0 the
// node-table order. iw = 11 orders on the coordinates of the current cylindrical system (a
// node on θ = 180 counts as -180), any other iw on global coordinates. With `check`, every
// pair of neighbours closer than the tolerance on the ordering key is reported as an error.
int line_get_all(int i, int iw, int kx, bool check);

// The coincidence report over the first jsm positions of the line ordered on axis |kx|.
int line_get_all_check(int i, int kx, int iw, int jsm);

// Number of the selected node with the smallest coordinate |kx| (kx >= 1) or the largest
// (kx <= 0), the first in table order on ties; 0 when no node is selected.
std::int32_t define_ntarget(int i, int iw, int kx);

// Quadrilaterals between a line of |jsm| nodes (numbers of line positions 1 .. n) and its
// copies, numbered by adding zoub per level, over |ngen| levels; with jsm < 0 also the band
// from the source line (numbers in node_color_key 1 .. n) to the line. n12 (1 to 4) is the
// corner order; any other value makes nothing. An element one of whose corners does not
// exist is left out; a band that would overfill the element table is refused (error).
void elem_set_node_copy_s(int i, int ngen, int zoub, int n12, int jsm);

}  // namespace rv::TForm3

namespace rv::TForm4 {

// Nearest-neighbour chain into positions 1 .. q (returned): from the start node |kk1|, then
// kk2 (> 0) and kk3 (> 0), each step appends the nearest unplaced candidate (node_flag cell m
// set) to the node placed last; a negative kk2 names the end node, after which the chain
// stops. A start node that does not exist or is not selected is an error and ends the chain.
// Neighbours (the last with the first included) closer than the tolerance are errors.
int narabi_node_kyori(int i, int kk1, int kk2, int kk3, int m);

}  // namespace rv::TForm4

namespace rv::mesh {

// True when a line of n positions and its ring closure (position n + 1) fit the shared
// lists; otherwise writes an error against line i.
bool line_room(int i, std::int64_t n);

// Number of elements elem_set_node_copy_s makes at most (corners existing).
std::int64_t band_element_count(int ngen, int jsm);

}  // namespace rv::mesh
