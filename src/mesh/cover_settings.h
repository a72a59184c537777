// Division settings of the cover commands and the small operations beside them: the division
// command that stores how finely a cover is divided, the reversal of a four-slot element that
// every builder honouring the reverse command calls, the turn of all nodes about the axis of
// the cylindrical input system, and the ring lip over node pairs of the edge list.
#pragma once

#include <array>
#include <cstdint>

namespace rv::TForm2 {

// Cover settings: [0] the node count when the last cover began, then the last node index of
// its rounded layers; [1] I, node layers along the rounded edge; [2] J, flat layers (0 and
// -1 to -4 are the special forms); [3] core vertex factor x 1,000,000 (0 automatic); [4] core
// angle in degrees x 10,000 (0 automatic); [5] number of the last node the last cover made;
// [6] centre division override (0 none); [7] judgement angle of the arc ordering, degrees.
extern std::array<std::int32_t, 8> bunc;

// The division command (declared with the command routines): void Set_ec_bunkatu(int i);

// Reverses element nele: with kk = 4 its node slots 1 to 4 become (2, 1, 4, 3); any other kk
// changes nothing.
void elem_Rev(std::int32_t nele, int kk);

// Turns every node by kaku degrees about the axis of the current input system.
void node_isou(double kaku);

// The ring lip over the node pairs of edge list rows 1 .. edge_count (first node slot in
// column 1, second in column 2), reading cells 1, 2 (a1, a2), 4 (first new number) and 5
// (straight layers, at least 2) of the statement of line i.
void make_wakka(int i, double sr);

}  // namespace rv::TForm2

namespace rv {

// Run start: I = 3, J = 2, automatic core, no centre override, judgement angle 75.
void reset_cover_settings();

// Appends a four-node element with the given corner numbers (zero in the slots after them)
// and the default property, material and type; reversed (elem_Rev) when `reverse`. The
// caller has checked the room.
void append_cover_quad(const std::array<std::int64_t, 4>& corners, bool reverse);

}  // namespace rv
