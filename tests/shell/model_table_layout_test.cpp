// The model tables' two layouts: a row table keeps a row's entries side by side, a column
// table a column's; both check row and column.
#include "shell/zeroed_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace rv {
namespace {

// A table of 1000 rows and 4 columns with 5 written at row 999, column 2: the value reads back
// there and nowhere else, and a row or column past the end is refused.
template <typename Table>
Table table_with_a_five() {
  Table t;
  t.allocate(1000, 4);
  t.at(999, 2) = 5;
  EXPECT_EQ(t.at(999, 2), 5);
  EXPECT_EQ(t.at(998, 2), 0);
  EXPECT_THROW(t.at(1000, 0), std::out_of_range);
  EXPECT_THROW(t.at(0, 4), std::out_of_range);
  return t;
}

TEST(ModelTableLayoutTest, RowTableKeepsEachRowTogether) {
  auto t = table_with_a_five<RowTable<std::uint8_t>>();
  EXPECT_EQ(&t.at(999, 3) - &t.at(999, 0), 3);
}

TEST(ModelTableLayoutTest, ColumnTableKeepsEachColumnTogether) {
  auto t = table_with_a_five<ColumnTable<std::uint8_t>>();
  EXPECT_EQ(&t.at(999, 2) - &t.at(0, 2), 999);
  EXPECT_EQ(&t.at(0, 3) - &t.at(999, 2), 1);
}

// Start values given to many rows at once reach each row on its first use, read or write, and
// show exactly what writing them at once would have shown, whatever the order of the resets
// and the uses in between.
TEST(ModelTableLayoutTest, RowStartValuesReadAsIfWrittenAtOnce) {
  using Cells = std::vector<RowTable<int>::Cell>;
  struct Step {
    char op;  // 's' start rows [a, b) with `cells`, 'w' write `value` into (a, column b)
    std::size_t a, b;
    Cells cells;
    int value;
  };
  const std::vector<std::vector<Step>> cases = {
      {{'s', 1, 100, {{1, 1}}, 0}},
      {{'w', 50, 1, {}, 7}, {'w', 60, 2, {}, 3}, {'s', 1, 100, {{1, 1}, {2, 0}}, 0}, {'w', 70, 1, {}, 9}},
      {{'s', 1, 100, {{1, 1}}, 0}, {'w', 40, 1, {}, 5}, {'s', 1, 30, {{1, 1}}, 0}},
      {{'s', 50, 100, {{1, 1}}, 0}, {'w', 60, 1, {}, 5}, {'s', 1, 10, {{1, 1}}, 0}, {'w', 5, 1, {}, 8}},
      {{'s', 1, 100, {{1, 1}}, 0}, {'w', 80, 1, {}, 5}, {'s', 10, 20, {{1, 2}, {0, 4}}, 0}},
      {{'s', 1, 30, {{2, 6}}, 0}, {'w', 20, 2, {}, 5}, {'s', 25, 200, {{2, 6}}, 0}},
  };
  for (std::size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE(k);
    RowTable<int> lazy, eager;
    lazy.allocate(120, 3);
    eager.allocate(120, 3);
    for (const Step& s : cases[k]) {
      if (s.op == 'w') {
        lazy.at(s.a, s.b) = s.value;
        eager.at(s.a, s.b) = s.value;
        continue;
      }
      lazy.start_rows(s.a, s.b, s.cells);
      for (std::size_t r = s.a; r < std::min<std::size_t>(s.b, eager.rows()); ++r)
        for (const auto& [col, value] : s.cells) eager.at(r, col) = value;
    }
    const RowTable<int>& reader = lazy;
    for (std::size_t r = 0; r < eager.rows(); ++r)
      for (std::size_t c = 0; c < 3; ++c) ASSERT_EQ(reader.at(r, c), eager.at(r, c)) << r << "," << c;
  }
}

TEST(ModelTableLayoutTest, StartedVectorEntriesReadAsIfWrittenAtOnce) {
  StartedVector<int> v;
  v.resize(50);
  v.start_entries(1, 40, 1);
  v[10] = 5;
  v.start_entries(1, 5, 1);  // joins the entries still due
  v.start_entries(45, 50, 2);  // another value: the due entries take theirs first
  v.resize(48);
  for (std::size_t i = 0; i < v.size(); ++i) {
    const int expected = i == 0 ? 0 : i == 10 ? 5 : i < 40 ? 1 : i < 45 ? 0 : 2;
    EXPECT_EQ(v[i], expected) << i;
  }
  StartedVector<int>().swap(v);
  EXPECT_TRUE(v.empty());
}

// A zeroed vector reads as a std::vector of the same calls: new entries are zero, also where
// it held entries before it shrank or was cleared, and entries it keeps keep their values
// through a move to a larger block, small blocks and blocks from the system alike.
TEST(ModelTableLayoutTest, ZeroedVectorReadsAsAStandardVector) {
  struct Step {
    char op;  // 'r' resize(n), 'f' resize(n, value), 'a' assign(n, value), 'p' push_back(value),
              // 'o' pop_back, 'c' clear, 'v' reserve(n), 'w' write value at n, 'k' copy
    std::size_t n;
    int value;
  };
  constexpr std::size_t kBig = std::size_t{1} << 19;  // 2 MiB of entries: a block from the system
  const std::vector<std::vector<Step>> cases = {
      {{'r', 10, 0}, {'w', 9, 4}, {'r', 5, 0}, {'r', 12, 0}},
      {{'r', 10, 0}, {'w', 3, 4}, {'c', 0, 0}, {'r', 8, 0}},
      {{'f', 6, 2}, {'r', 3, 0}, {'f', 9, 5}, {'w', 8, 1}, {'o', 0, 0}, {'r', 9, 0}},
      {{'p', 0, 1}, {'p', 0, 2}, {'p', 0, 3}, {'o', 0, 0}, {'o', 0, 0}, {'r', 3, 0}, {'p', 0, 7}},
      {{'v', 100, 0}, {'a', 50, 6}, {'r', 20, 0}, {'r', 100, 0}, {'r', 200, 0}, {'k', 0, 0}},
      {{'r', kBig, 0}, {'w', kBig - 1, 3}, {'w', 7, 2}, {'r', 8, 0}, {'r', kBig + 5, 0}, {'p', 0, 9}},
      {{'a', 4, 8}, {'r', kBig, 0}, {'w', kBig / 2, 5}, {'k', 0, 0}, {'c', 0, 0}, {'r', kBig, 0}},
  };
  for (std::size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE(k);
    zeroed_vector<int> zeroed;
    std::vector<int> plain;
    for (const Step& s : cases[k]) {
      switch (s.op) {
        case 'r': zeroed.resize(s.n), plain.resize(s.n); break;
        case 'f': zeroed.resize(s.n, s.value), plain.resize(s.n, s.value); break;
        case 'a': zeroed.assign(s.n, s.value), plain.assign(s.n, s.value); break;
        case 'p': zeroed.push_back(s.value), plain.push_back(s.value); break;
        case 'o': zeroed.pop_back(), plain.pop_back(); break;
        case 'c': zeroed.clear(), plain.clear(); break;
        case 'v': zeroed.reserve(s.n), plain.reserve(s.n); break;
        case 'w': zeroed.at(s.n) = s.value, plain.at(s.n) = s.value; break;
        case 'k': zeroed = zeroed_vector<int>(zeroed); break;
      }
      ASSERT_EQ(zeroed.size(), plain.size());
      ASSERT_TRUE(std::equal(zeroed.begin(), zeroed.end(), plain.begin())) << s.op;
    }
    EXPECT_THROW(zeroed.at(zeroed.size()), std::out_of_range);
  }
}

}  // namespace
}  // namespace rv
