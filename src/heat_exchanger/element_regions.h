// Small queries over the element table that the heat-transfer and thermal-stress writers of
// the heat-exchanger model share: element centres, the height range of one property, whether
// a property range is present, and the membership of an element in the output set replayed.
//
// Element indexes are bounded: an index outside 1 .. elem_count names no element (its centre
// is 0, it is in no set).
#pragma once

#include <cstdint>

namespace rv::hx {

bool element_exists(std::int64_t e);
// Slot of node c (1 .. 10) of element e, or 0 when the element or its node does not exist.
std::int32_t corner_slot(std::int64_t e, int c);
// Coordinate axis (1 x, 2 y, 3 z) of node c of element e; 0 for a missing node.
double corner_coordinate(std::int64_t e, int c, int axis);
// Mean of coordinate axis over nodes 1 .. 4 of element e (missing nodes count 0).
double corner_mean(std::int64_t e, int axis);
// Whether node c of element e belongs to output set `set`.
bool corner_in_set(std::int64_t e, int c, std::int32_t set);

}  // namespace rv::hx

namespace rv::TForm5 {

// Mean of coordinate axis over the first ElemKind nodes of element k (nodes looked up
// through node_index_of_label as it stands).
double elem_xyz(std::int64_t k, int axis);
// Smallest (ymin) or largest (ymax) coordinate |axis| over nodes 1 .. 4 of the elements of
// one property number (3 and 4 count as one); 100000 (ymin) or -100000 (ymax) when no element
// has it. The node index is rebuilt first.
double case_kenti_ymin(int axis, std::int32_t property);
double case_kenti_ymax(int axis, std::int32_t property);
// True when some element has low <= property <= high.
bool real_kenti(std::int32_t low, std::int32_t high);

}  // namespace rv::TForm5
