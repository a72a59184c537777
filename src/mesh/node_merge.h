// The coincident-node merge: selected nodes closer than a tolerance to the first node of
// their group (in the order of a depth key along a direction close to z) are deleted, the one
// with the smallest number surviving; elements, the second-order table, the selection and
// named node sets follow. The key sort makes the search n log n plus the near pairs: keys of
// two nodes never differ by more than their distance, so each node is compared only with the
// run of nodes whose keys lie within the tolerance of its own.
#pragma once

#include <cstdint>
#include <string>

namespace rv::mesh {

// The line index internal callers pass: no command checks, no messages.
constexpr int kMergeInternal = -123;

// Replaces, in every filled connectivity slot of elements 1 .. elem_count (and in the
// second-order node numbers while they are shown), each number n for which
// node_index_of_label[n] is negative by -node_index_of_label[n].
void remap_merged_labels();

}  // namespace rv::mesh

namespace rv::TForm2 {

// Declared with the command routines: int Set_Node_Merge(int i), which returns the number
// of nodes deleted.

// The group search and compaction over the node table in key order (keys in face_depth
// 1 .. node_count); returns the report text (empty when nothing was searched).
std::string Node_Merge_V(int i, double tolerance);

}  // namespace rv::TForm2
