/*
 * Sorts a range of face_depth and carries face_order along, or orders face_order alone by those
 * keys. The public routines check the range once and then hand over to sort_range, which halves it
 * recursively and joins the halves with merge_runs. All merges share the same two scratch arrays,
 * so two sorts must not run at the same time. kantan_Sort takes another path: it sorts positions
 * in node_color_key and then replaces them with rows.
 */
#include "shell/merge_sort.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "shell/model_tables.h"

namespace rv::TForm1 {

namespace {

// True when L .. U (L <= U) lies inside the key and payload arrays and fits the scratch.
bool range_fits(std::int32_t L, std::int32_t U) {
  // Signs are tested before the casts, as a negative bound would turn into a huge index. For 5 ..
  // 9, both arrays need index 9 and the scratch needs 5 entries.
  if (L < 0 || U < L) return false;
  const auto last = static_cast<std::size_t>(U);
  const auto count = static_cast<std::size_t>(U) - static_cast<std::size_t>(L) + 1;
  return last < face_depth.size() && last < face_order.size() &&
         count <= sort_key_buffer.size() && count <= node_color_key.size();
}

// Both runs must be ascending already, and the caller must have checked the range, as nothing is
// tested here.
void merge_runs(std::int32_t low, std::int32_t high, std::int32_t upper) {
  std::int32_t left = low, right = high;
  std::size_t k = 0;
  auto take = [&](std::int32_t& from) {
    sort_key_buffer[k] = face_depth[from];
    node_color_key[k] = face_order[from];
    ++k;
    ++from;
  };
  while (left < high && right <= upper) {
    // Equality takes the right entry: three equal keys with payloads a, b, c merge to b, a first
    // and then to c, b, a.
    if (face_depth[left] >= face_depth[right]) take(right);
    else take(left);
  }
  while (left < high) take(left);
  while (right <= upper) take(right);
  // Copying back before returning frees the scratch for the next merge, which starts at position 0
  // again.
  std::copy_n(sort_key_buffer.begin(), k, face_depth.begin() + low);
  std::copy_n(node_color_key.begin(), k, face_order.begin() + low);
}

void sort_range(std::int32_t low, std::int32_t upper) {
  if (low >= upper) return;
  // Adding half the distance to low avoids the overflow that low + upper could cause.
  const std::int32_t mid = low + (upper - low) / 2;
  sort_range(low, mid);
  sort_range(mid + 1, upper);
  merge_runs(low, mid + 1, upper);
}

bool is_ascending(std::int32_t low, std::int32_t upper) {
  for (std::int32_t i = low; i < upper; ++i)
    if (face_depth[i] > face_depth[i + 1]) return false;
  return true;
}

// NaN sorts after every number, so the order stays a strict weak ordering.
bool value_less(double a, double b) {
  if (std::isnan(a)) return false;
  if (std::isnan(b)) return true;
  return a < b;
}

}  // namespace

bool MergeSort_baf2(std::int32_t LowerBound, std::int32_t UpperBound) {
  if (LowerBound >= UpperBound) return true;
  if (!range_fits(LowerBound, UpperBound)) return false;
  sort_range(LowerBound, UpperBound);
  return true;
}

bool MergeSort(std::int32_t LowerBound, std::int32_t UpperBound) {
  return MergeSort_baf2(LowerBound, UpperBound);
}

bool MergeSort_Perfect(std::int32_t LowerBound, std::int32_t UpperBound) {
  if (!MergeSort_baf2(LowerBound, UpperBound)) return false;
  // A merge sort leaves comparable keys ascending after one pass; the bound only guards
  // against keys that compare inconsistently.
  for (int pass = 0; pass < 8 && LowerBound < UpperBound && !is_ascending(LowerBound, UpperBound);
       ++pass)
    sort_range(LowerBound, UpperBound);
  return true;
}

bool merge_baf2(std::int32_t Low, std::int32_t High, std::int32_t UpperBound) {
  if (Low > UpperBound) return true;
  // High may equal Low or UpperBound + 1; one run is then empty and the other is copied through
  // unchanged.
  if (!range_fits(Low, UpperBound) || High < Low || High > UpperBound + 1) return false;
  merge_runs(Low, High, UpperBound);
  return true;
}

bool kantan_Sort(std::int32_t LowerBound, std::int32_t UpperBound) {
  if (LowerBound >= UpperBound) return true;
  // Here the scratch is used at LowerBound .. UpperBound instead of from 0, so node_color_key must
  // reach UpperBound too.
  if (!range_fits(LowerBound, UpperBound) ||
      static_cast<std::size_t>(UpperBound) >= node_color_key.size())
    return false;
  const auto first = node_color_key.begin() + LowerBound;
  const auto last = node_color_key.begin() + UpperBound + 1;
  // Positions in value order, then the rows at those positions.
  std::int32_t position = LowerBound;
  // With keys 3, 1, 2 and rows 7, 8, 9 from position 0, the positions sort to 1, 2, 0 and the rows
  // become 8, 9, 7.
  for (auto it = first; it != last; ++it) *it = position++;
  std::stable_sort(first, last, [](std::int32_t a, std::int32_t b) {
    return value_less(face_depth[a], face_depth[b]);
  });
  // The rows are gathered in the scratch first; writing straight into face_order would overwrite
  // rows still to be read.
  for (auto it = first; it != last; ++it) *it = face_order[*it];
  std::copy(first, last, face_order.begin() + LowerBound);
  return true;
}

}  // namespace rv::TForm1
