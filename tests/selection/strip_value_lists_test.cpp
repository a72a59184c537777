// The value lists of a strip column laid over its lower and upper edits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "selection/selection_strip.h"
#include "shell/program_main.h"

namespace rv {
namespace {

using Items = std::vector<std::string>;
using TForm4::elf_set;
using TForm4::strip_column;

// Every test starts from a reset program whose source list elf_real_4 holds 1, 2 and 4; elf_set
// copies that list into a column. The gap at 3 gives the pick cases a number in range that is no
// item.
class StripValueLists : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_program();
    TForm4::elf_real_4.Items = {"1", "2", "4"};
  }
  void TearDown() override { reset_program(); }
  // Writes the texts directly, so a pick need not be an item of the list, or even a number.
  static void pick(int c, const std::string& a, const std::string& b) {
    strip_column(c).value_min.Text = a;
    strip_column(c).value_max.Text = b;
  }
};

TEST_F(StripValueLists, ListsLieOverTheEditsWithTheirWidthsAndFollowThePanel) {
  // The column is a set of references to the lasting widgets, which is why a const copy can still
  // move and resize them.
  const TForm4::StripColumn col = strip_column(3);
  col.lower.Left = 400;
  col.upper.Left = 450;
  col.upper.Width = 60;
  elf_set(3);
  EXPECT_EQ(col.value_min.Items, (Items{"1", "2", "4"}));
  EXPECT_EQ(col.value_max.Items, (Items{"1", "2", "4"}));
  EXPECT_EQ(col.value_min.Left, 400);
  EXPECT_EQ(col.value_max.Left, 450);
  EXPECT_EQ(col.value_min.Width, col.lower.Width);
  EXPECT_EQ(col.value_max.Width, 60);
  EXPECT_TRUE(col.value_min.Visible);
  EXPECT_TRUE(col.value_max.Visible);
}

// A column whose panel is hidden gets hidden lists; the lower one then spans the three edits.
TEST_F(StripValueLists, HiddenColumnHidesItsListsAndTheLowerOneSpansTheEdits) {
  const TForm4::StripColumn col = strip_column(6);
  col.buttons.Hide();
  elf_set(6);
  EXPECT_FALSE(col.value_min.Visible);
  EXPECT_FALSE(col.value_max.Visible);
  EXPECT_EQ(col.value_min.Width, col.step.Left + col.step.Width - col.lower.Left);
}

struct PickCase {
  const char* name;
  int sign;       // +1 or -1 times the column number
  const char* a;  // picks before
  const char* b;
  const char* a_after;
  const char* b_after;
};

class StripPicks : public StripValueLists, public ::testing::WithParamInterface<PickCase> {};

// The two picks stand or fall together: both must be items, the lower not after the upper, or both
// become the first item. With 1 and 9 only the 9 is missing, yet the result is 1 and 1.
TEST_P(StripPicks, StayOrTakeTheFirstItem) {
  const PickCase& p = GetParam();
  pick(2, p.a, p.b);
  elf_set(p.sign * 2);
  EXPECT_EQ(strip_column(2).value_min.Text, p.a_after);
  EXPECT_EQ(strip_column(2).value_max.Text, p.b_after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StripPicks,
    ::testing::Values(PickCase{"BothListed", +1, "2", "4", "2", "4"},
                      PickCase{"NotAnItem", +1, "3", "4", "1", "1"},        // 3 lies in range, is no item
                      PickCase{"Reversed", +1, "4", "2", "1", "1"},
                      PickCase{"BeyondTheList", +1, "1", "9", "1", "1"},
                      PickCase{"NotDigits", +1, "a", "4", "1", "1"},
                      PickCase{"TooLongForANumber", +1, "99999999999999999999", "4", "1", "1"},
                      PickCase{"NegativeKeepsAnyPick", -1, "3", "9", "3", "9"}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

// With no first item to fall back on, the old pick "2" has to become an empty text.
TEST_F(StripValueLists, AnEmptyListEmptiesThePicks) {
  TForm4::elf_real_4.Items.clear();
  pick(1, "2", "2");
  elf_set(1);
  EXPECT_TRUE(strip_column(1).value_min.Items.empty());
  EXPECT_EQ(strip_column(1).value_min.Text, "");
}

// The source list is filled here while the columns start empty, so a write to any column would
// show up as items.
TEST_F(StripValueLists, AColumnOutsideOneToSixChangesNothing) {
  for (int k : {0, 7, -7}) elf_set(k);
  for (int c = 1; c <= TForm4::kStripColumns; ++c) EXPECT_TRUE(strip_column(c).value_min.Items.empty()) << c;
}

}  // namespace
}  // namespace rv
