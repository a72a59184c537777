/*
 * Exercises sorting of a key array with a payload array moved in step, both global tables filled
 * from position 1. The fixture allocates the tables before a test and empties them afterwards;
 * load fills them, and keys and payloads copy them back for comparison. Small hand-worked cases
 * fix the order of ties, the use of scratch and the refusal of bad ranges, and a random run
 * compares larger sorts with a reference built on std::stable_sort.
 */
#include "shell/merge_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "shell/model_tables.h"

namespace rv {
namespace {

using namespace rv::TForm1;

class MergeSortTest : public ::testing::Test {
 protected:
  void SetUp() override { allocate_sort_arrays(64); }
  void TearDown() override { reset_model_tables(); }

  // Puts keys and payloads at positions 1 .. n.
  static void load(const std::vector<double>& keys, const std::vector<std::int32_t>& payloads) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      face_depth[i + 1] = keys[i];
      face_order[i + 1] = payloads[i];
    }
  }
  static std::vector<double> keys(std::size_t n) {
    return {face_depth.begin() + 1, face_depth.begin() + 1 + static_cast<std::ptrdiff_t>(n)};
  }
  static std::vector<std::int32_t> payloads(std::size_t n) {
    return {face_order.begin() + 1, face_order.begin() + 1 + static_cast<std::ptrdiff_t>(n)};
  }
};

TEST_F(MergeSortTest, SortsKeysCarryingPayloads) {
  for (auto sort : {MergeSort, MergeSort_Perfect, MergeSort_baf2}) {
    // Loaded anew for each function, since the sort reorders both arrays in place and the next one
    // would otherwise start from sorted input.
    load({3, 1, 2}, {'a', 'b', 'c'});
    EXPECT_TRUE(sort(1, 3));
    EXPECT_EQ(keys(3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(payloads(3), (std::vector<std::int32_t>{'b', 'c', 'a'}));
  }
}

TEST_F(MergeSortTest, EqualKeysEndInReverseOrder) {
  for (auto sort : {MergeSort, MergeSort_Perfect}) {
    load({5, 5, 5}, {'a', 'b', 'c'});
    sort(1, 3);
    EXPECT_EQ(payloads(3), (std::vector<std::int32_t>{'c', 'b', 'a'}));
    // Key 1 carries payloads 2 and 4, key 2 carries 1, 3 and 5; each group comes out backwards,
    // giving 4, 2 and then 5, 3, 1.
    load({2, 1, 2, 1, 2}, {1, 2, 3, 4, 5});
    sort(1, 5);
    EXPECT_EQ(payloads(5), (std::vector<std::int32_t>{4, 2, 5, 3, 1}));
  }
}

TEST_F(MergeSortTest, OneEntryOrEmptyRangeIsLeftAlone) {
  load({3, 1, 2}, {'a', 'b', 'c'});
  // The marker -7 shows whether scratch is touched: ranges of one entry or none must succeed
  // without writing position 0.
  node_color_key.assign(node_color_key.size(), -7);
  EXPECT_TRUE(MergeSort(2, 2));
  EXPECT_TRUE(MergeSort(3, 1));
  EXPECT_TRUE(MergeSort_Perfect(3, 1));
  EXPECT_EQ(payloads(3), (std::vector<std::int32_t>{'a', 'b', 'c'}));
  EXPECT_EQ(node_color_key[0], -7);
}

TEST_F(MergeSortTest, ScratchHoldsPayloadsFromPositionZero) {
  node_color_key.assign(node_color_key.size(), -7);
  load({4, 3, 2, 1}, {10, 20, 30, 40});
  MergeSort(1, 4);
  // The last merge wrote the whole range, in sorted order, from position 0.
  EXPECT_EQ(std::vector<std::int32_t>(node_color_key.begin(), node_color_key.begin() + 4),
            (std::vector<std::int32_t>{40, 30, 20, 10}));
  EXPECT_EQ(node_color_key[4], -7);
}

TEST_F(MergeSortTest, RangeOutsideTheArraysIsRefused) {
  load({3, 1, 2}, {'a', 'b', 'c'});
  const auto before = face_order;
  EXPECT_FALSE(MergeSort(1, 64));
  EXPECT_FALSE(MergeSort_Perfect(-1, 3));
  EXPECT_FALSE(merge_baf2(1, 3, 100));
  EXPECT_FALSE(merge_baf2(2, 1, 3));  // the second run starting before the first
  EXPECT_FALSE(kantan_Sort(0, 64));
  EXPECT_EQ(face_order, before);
  // Scratch shorter than the range.
  sort_key_buffer.resize(2);
  EXPECT_FALSE(MergeSort(1, 3));
  EXPECT_EQ(face_order, before);
}

TEST_F(MergeSortTest, MergeOfTwoRuns) {
  load({1, 4, 2, 3}, {1, 2, 3, 4});
  // The arguments are the first position, the start of the second run and the last position, so
  // the runs 1, 4 and 2, 3 are merged.
  EXPECT_TRUE(merge_baf2(1, 3, 4));
  EXPECT_EQ(keys(4), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(payloads(4), (std::vector<std::int32_t>{1, 3, 4, 2}));
}

// Reference: ascending keys, entries with equal keys in reverse order of their positions.
std::vector<std::int32_t> reference_order(const std::vector<double>& keys) {
  std::vector<std::int32_t> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  // Reversing before the stable sort is what turns ties round: keys 2, 1, 2 give indices 2, 1, 0
  // and then 1, 2, 0.
  std::reverse(order.begin(), order.end());
  std::stable_sort(order.begin(), order.end(),
                   [&](std::int32_t a, std::int32_t b) { return keys[a] < keys[b]; });
  return order;
}

TEST(MergeSortRandom, MatchesStableSortWithTiesReversed) {
  std::mt19937 rng(20240611);
  for (const std::size_t n : {2u, 3u, 17u, 1000u, 100000u}) {
    std::uniform_int_distribution<int> key(0, static_cast<int>(n / 3) + 1);  // many ties
    allocate_sort_arrays(n + 1);
    std::vector<double> keys(n);
    for (std::size_t i = 0; i < n; ++i) {
      // Halves are exact in a double, so equal draws stay exactly equal keys, and the shift brings
      // in negative ones.
      keys[i] = key(rng) * 0.5 - 3.0;
      face_depth[i + 1] = keys[i];
      face_order[i + 1] = static_cast<std::int32_t>(i);
    }
    ASSERT_TRUE(TForm1::MergeSort_Perfect(1, static_cast<std::int32_t>(n)));
    const auto expected = reference_order(keys);
    for (std::size_t i = 0; i < n; ++i) {
      ASSERT_EQ(face_order[i + 1], expected[i]) << "n=" << n << " at " << i;
      ASSERT_EQ(face_depth[i + 1], keys[static_cast<std::size_t>(expected[i])]);
    }
  }
  reset_model_tables();
}

TEST_F(MergeSortTest, KantanSortOrdersRowsByValueStably) {
  load({0.3, -1.0, 0.3, 2.0, -1.0}, {1, 2, 3, 4, 5});
  const auto depth_before = face_depth;
  EXPECT_TRUE(kantan_Sort(1, 5));
  EXPECT_EQ(payloads(5), (std::vector<std::int32_t>{2, 5, 1, 3, 4}));
  EXPECT_EQ(face_depth, depth_before);
  // Rows given from n down to 1.
  load({5, 4, 3}, {3, 2, 1});
  // A key belongs to its position, not to the row number stored there: position 3 has the smallest
  // key and holds row 1. Looking keys up by row would give 3, 2, 1.
  kantan_Sort(1, 3);
  EXPECT_EQ(payloads(3), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(MergeSortTest, KantanSortPutsNanLast) {
  // NaN compares false with every number, so a bare less-than would give no consistent order; row
  // 2 has to go behind 0.5 and 1.0.
  load({1.0, std::nan(""), 0.5}, {1, 2, 3});
  kantan_Sort(1, 3);
  EXPECT_EQ(payloads(3), (std::vector<std::int32_t>{3, 1, 2}));
}

}  // namespace
}  // namespace rv
