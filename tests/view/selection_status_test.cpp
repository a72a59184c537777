// The selection texts of the main window's processing status bar.
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "view/main_window.h"
#include "view/selection_status.h"
#include "view_test_support.h"

namespace rv {
namespace {

using namespace TForm1;

class SelectionStatus : public view_test::ViewTest {};

TEST_F(SelectionStatus, TheMessageGoesIntoTheFirstPanelWhenItIsWideEnough) {
  // A width of exactly 100 is still wide enough for the message; 99 sends it to the second panel.
  struct Case { int first_width; std::size_t panel; } cases[] = {{300, 0}, {100, 0}, {99, 1}, {0, 1}};
  for (const auto& c : cases) {
    StatusBar3.Panels = {{"", c.first_width}, {"", 400}};
    sel_info(platform::sjis("左回転を抽出"));
    EXPECT_EQ(StatusBar3.Panels[c.panel].Text, " 左回転を抽出") << c.first_width;
    EXPECT_EQ(StatusBar3.Panels[1 - c.panel].Text, "") << c.first_width;
  }
}

TEST_F(SelectionStatus, CountsReplaceTheSecondPanelOrFollowItsTextBehindANarrowFirstOne) {
  // A negative count is left out, while 0 is printed. The limit differs from that of sel_info():
  // at exactly 100 the counts already follow the old text. Four spaces go behind the old text even
  // when both counts are negative, as the last row shows; the fifth space in the row before it
  // belongs to the first count.
  struct Case { int first_width, nodes, elements; const char* want; } cases[] = {
      {300, 12, 5, " 選択節点数=12 選択要素数=5"},
      {300, -1, 5, " 選択要素数=5"},
      {300, 12, -1, " 選択節点数=12"},
      {300, 0, 0, " 選択節点数=0 選択要素数=0"},
      {101, 3, 4, " 選択節点数=3 選択要素数=4"},
      {100, 3, 4, "前の文     選択節点数=3 選択要素数=4"},
      {20, -1, -1, "前の文    "},
  };
  for (const auto& c : cases) {
    StatusBar3.Panels = {{"", c.first_width}, {"前の文", 400}};
    node_elem_sel_info(c.nodes, c.elements);
    EXPECT_EQ(StatusBar3.Panels[1].Text, c.want) << c.first_width << " " << c.nodes << " " << c.elements;
    EXPECT_EQ(StatusBar3.Panels[0].Text, "");
  }
}

TEST_F(SelectionStatus, AStatusBarWithoutItsTwoPanelsIsLeftAlone) {
  StatusBar3.Panels = {{"", 300}};
  sel_info("x");
  node_elem_sel_info(1, 1);
  // Ends the test here if the panel list was resized, so that the index below stays valid.
  ASSERT_EQ(StatusBar3.Panels.size(), 1u);
  EXPECT_EQ(StatusBar3.Panels[0].Text, "");
}

}  // namespace
}  // namespace rv
