// The shared merge sort over face_depth (keys) and face_order (payload).
//
// Keys come out ascending; entries with equal keys end in the reverse of their order before
// the sort (a merge takes the right run first on a tie). The merge scratch is
// sort_key_buffer and node_color_key from position 0: a sort of n entries overwrites their
// positions 0 .. n - 1. Nothing is allocated.
//
// Every routine checks its range first: a range that does not lie inside face_depth and
// face_order, or that is longer than the scratch arrays, is refused (false, nothing
// written). A range with LowerBound >= UpperBound is already sorted (true).
#pragma once

#include <cstdint>

namespace rv::TForm1 {

// Sorts LowerBound .. UpperBound.
bool MergeSort(std::int32_t LowerBound, std::int32_t UpperBound);

// Sorts LowerBound .. UpperBound and sorts again while a key is greater than its successor.
bool MergeSort_Perfect(std::int32_t LowerBound, std::int32_t UpperBound);

// The recursive sort behind both.
bool MergeSort_baf2(std::int32_t LowerBound, std::int32_t UpperBound);

// Merges the sorted runs Low .. High - 1 and High .. UpperBound.
bool merge_baf2(std::int32_t Low, std::int32_t High, std::int32_t UpperBound);

// Orders face_order LowerBound .. UpperBound by the values in face_depth, ascending; rows with
// equal values keep their order. face_depth is left as it is; node_color_key LowerBound ..
// UpperBound serves as scratch.
bool kantan_Sort(std::int32_t LowerBound, std::int32_t UpperBound);

}  // namespace rv::TForm1
