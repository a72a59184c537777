// The evaluation region of the selection strip, its region boxes and the step numbers on the
// order labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launchers/prepost_strip.h"
#include "selection/selection_strip.h"
#include "selection/selection_test_support.h"
#include "selection/strip_region.h"
#include "view/face_list.h"
#include "view/view_state.h"

namespace rv {
namespace {

using TForm4::E_Check;
using TForm4::order_label;
using TForm4::region_box;

class StripRegion : public SelectionTest {
 protected:
  // A strip of five shells over nodes 1 .. 12 (two rows of six).
  void SetUp() override {
    SelectionTest::SetUp();
    std::vector<std::string> l;
    for (int k = 1; k <= 6; ++k) {
      l.push_back("node," + std::to_string(k) + "," + std::to_string(k) + ",0,0");
      l.push_back("node," + std::to_string(k + 6) + "," + std::to_string(k) + ",1,0");
    }
    for (int k = 1; k <= 5; ++k)
      l.push_back("elem," + std::to_string(k) + "," + std::to_string(k + 1) + "," + std::to_string(k + 7) + "," +
                  std::to_string(k + 6));
    lines(l);
    ASSERT_EQ(elem_count, 5);
  }
  // What a blue filter leaves: the first `nodes` nodes and `elems` elements shown.
  static void shown(int nodes, int elems) {
    for (int s = 1; s <= node_count; ++s) node_flag.at(s, 1) = s <= nodes;
    for (int e = 1; e <= elem_count; ++e) elem_flag.at(e, 1) = e <= elems;
  }
  static std::vector<int> region_elems() {
    std::vector<int> v;
    for (int e = 1; e <= elem_count; ++e)
      if (sel_region.at(e, 2)) v.push_back(e);
    return v;
  }
  static std::string labels() {
    std::string t;
    for (int c = 1; c <= 6; ++c) t += (order_label(c).Visible ? order_label(c).Caption : std::string("-")) + " ";
    return t;
  }
};

// A script run starts with the whole model as the region, rows made later included: the
// elements a run makes are in the face list without any filter.
TEST_F(StripRegion, ARunsNewElementsAreInTheRegionAndGetFaces) {
  EXPECT_EQ(region_elems(), (std::vector<int>{1, 2, 3, 4, 5}));
  for (int e = 1; e <= elem_count; ++e) elem_flag.at(e, 2) = 1;
  TForm1::men_make_mac(2);
  EXPECT_EQ(face_count, 5);
  EXPECT_EQ(sel_region_elem_count, 5);
}

TEST_F(StripRegion, ABlueFilterOffersTheRegionBoxAndItsClickMakesTheShownItemsTheRegion) {
  view_mode = 11;
  shown(8, 2);
  TForm4::region_box_rule(2);
  EXPECT_TRUE(region_box(2).Visible);
  EXPECT_FALSE(region_box(1).Visible);
  EXPECT_TRUE(region_box(2).Click());
  EXPECT_EQ(order_label(2).Color, platform::clRed);
  EXPECT_FALSE(region_box(2).Visible);
  EXPECT_EQ(region_elems(), (std::vector<int>{1, 2}));
  EXPECT_EQ(sel_region_node_count, 8);
  EXPECT_EQ(sel_region_elem_count, 2);
  // The faces follow the region.
  for (int e = 1; e <= elem_count; ++e) elem_flag.at(e, 2) = 1;
  TForm1::men_make_mac(2);
  EXPECT_EQ(face_count, 2);
  // A reset puts everything back and takes the red off the label.
  E_Check(0);
  EXPECT_EQ(region_elems(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(sel_region_node_count, 12);
  EXPECT_EQ(order_label(2).Color, platform::clBtnFace);
}

TEST_F(StripRegion, NoRegionBoxWhenTheFilterShowsEveryElementOrNone) {
  view_mode = 1;
  for (int elems : {0, 5}) {
    shown(12, elems);
    TForm4::region_box_rule(3);
    EXPECT_FALSE(region_box(3).Visible) << elems << " shown";
  }
}

// After a red filter a chosen column still makes everything the region, and the order label
// is clickable only while its region box is shown.
TEST_F(StripRegion, ARedModeColumnPutsEverythingInsideAndLabelsNeedTheirBox) {
  view_mode = 12;
  shown(3, 1);
  E_Check(4);
  EXPECT_EQ(region_elems(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(order_label(4).Color, platform::clRed);
  view_mode = 1;
  E_Check(0);
  order_label(5).Visible = true;
  order_label(5).Click();
  EXPECT_EQ(order_label(5).Color, platform::clBtnFace);
  region_box(5).Visible = true;
  order_label(5).Click();
  EXPECT_EQ(order_label(5).Color, platform::clRed);
  EXPECT_EQ(region_elems(), (std::vector<int>{1}));
}

TEST_F(StripRegion, TheRoutineStripsBoxIsColumnTen) {
  view_mode = 11;
  shown(12, 3);
  TForm18::Checkbox10.Visible = true;
  EXPECT_TRUE(TForm18::Checkbox10.Click());
  EXPECT_EQ(TForm18::label10.Color, platform::clRed);
  EXPECT_EQ(region_elems(), (std::vector<int>{1, 2, 3}));
}

TEST_F(StripRegion, StepNumbersCountDifferingPressesAndAFreshFilterStartsAgain) {
  struct Press {
    TForm4::FilterStep step;
    const char* labels;  // order labels 1 .. 6 after the press ("-" hidden)
  };
  const Press presses[] = {
      {{1, 0, 0, 0, 1, 7}, "1 - - - - - "},       // "全体" on column 1
      {{2, 1, 0, 100, 1, 8}, "1 2 - - - - "},     // "抜出し" on column 2
      {{3, 1, 0, 100, 1, 8}, "1 2 3 - - - "},     // the same settings on another column
      {{3, 1, 0, 100, 1, 8}, "1 2 3 - - - "},     // repeated unchanged
      {{3, 1, 0, 200, 1, 8}, "1 2 4 - - - "},     // a new upper bound
      {{5, -2, 10, 20, 1, 9}, "- - - - 1 - "},    // "全体除外": a fresh filter
  };
  for (const Press& p : presses) {
    TForm4::count_filter_step(p.step);
    TForm4::show_step_number(p.step.column);
    EXPECT_EQ(labels(), p.labels) << "column " << p.step.column << " mode " << p.step.mode;
  }
  EXPECT_EQ(junbanx[7], 9);
  TForm18::label10.Visible = true;
  TForm4::Label_junban_0();
  EXPECT_EQ(labels(), "- - - - - - ");
  EXPECT_FALSE(TForm18::label10.Visible);
}

}  // namespace
}  // namespace rv
