// The model tables' two layouts: a row table keeps a row's entries side by side, a column
// table a column's; both check row and column.
#include "shell/zeroed_vector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

namespace rv {
namespace {

TEST(ModelTableLayoutTest, RowTableKeepsEachRowTogether) {
  RowTable<std::uint8_t> t;
  t.allocate(1000, 4);
  t.at(999, 2) = 5;
  EXPECT_EQ(&t.at(999, 3) - &t.at(999, 0), 3);
  EXPECT_EQ(t.at(999, 2), 5);
  EXPECT_EQ(t.at(998, 2), 0);
  EXPECT_THROW(t.at(1000, 0), std::out_of_range);
  EXPECT_THROW(t.at(0, 4), std::out_of_range);
}

TEST(ModelTableLayoutTest, ColumnTableKeepsEachColumnTogether) {
  ColumnTable<std::uint8_t> t;
  t.allocate(1000, 4);
  t.at(999, 2) = 5;
  EXPECT_EQ(&t.at(999, 2) - &t.at(0, 2), 999);
  EXPECT_EQ(&t.at(0, 3) - &t.at(999, 2), 1);
  EXPECT_EQ(t.at(999, 2), 5);
  EXPECT_EQ(t.at(998, 2), 0);
  EXPECT_THROW(t.at(1000, 0), std::out_of_range);
  EXPECT_THROW(t.at(0, 4), std::out_of_range);
}

}  // namespace
}  // namespace rv
