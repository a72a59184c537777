// The selection strip's column count as the main window keeps it: the checked entry, and the
// two buttons that add or remove a column while the strip and the view window are shown.
#include "view/strip_columns.h"

#include "platform/application.h"
#include "selection/selection_strip.h"
#include "view/layout_dialog.h"
#include "view/main_window.h"
#include "view/view_test_support.h"
#include "view/view_window.h"

namespace rv::view_test {
namespace {

using namespace TForm1;

class StripColumns : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    platform::set_screen_size({});  // wide enough for six columns
    TForm4::Form.Show();
    TForm7::Form.Show();
    Set_Whole_Style.Show();  // the layout dialog holds the count list
  }
  static void check_only(platform::MenuItem& entry) {
    for (platform::MenuItem* e : {&Pane_1, &Pane_2, &Pane_3, &Pane_4, &Pane_5, &pane_6}) e->Checked = e == &entry;
  }
};

TEST_F(StripColumns, TheCountIsTheHighestCheckedEntry) {
  for (platform::MenuItem* e : {&Pane_1, &Pane_2, &Pane_3, &Pane_4, &Pane_5, &pane_6}) e->Checked = false;
  EXPECT_EQ(panel_set_num(), 0);
  Pane_2.Checked = Pane_5.Checked = true;
  EXPECT_EQ(panel_set_num(), 5);
  ASSERT_TRUE(Pane_4.OnClick);  // the entries' menu is never shown: the strip ticks them
  Pane_4.OnClick(Pane_4);
  EXPECT_EQ(panel_set_num(), 4) << "an entry checks itself alone";
  EXPECT_FALSE(Pane_5.Checked);
  EXPECT_EQ(combo_sentaku_num.ItemIndex, 3);
  Pane_1.OnClick(Pane_1);
  EXPECT_EQ(panel_set_num(), 2) << "the strip has at least two columns";
}

TEST_F(StripColumns, UpAndDownStopAtTwoAndSix) {
  struct Case {
    platform::MenuItem* checked;
    int up, down;  // the count after each button
  };
  const Case cases[] = {{&Pane_1, 1, 1}, {&Pane_2, 3, 2}, {&Pane_3, 4, 2}, {&Pane_5, 6, 4}, {&pane_6, 6, 5}};
  for (const Case& c : cases) {
    check_only(*c.checked);
    ASSERT_TRUE(Panel_UP.Click());
    EXPECT_EQ(panel_set_num(), c.up) << c.checked->name() << " up";
    check_only(*c.checked);
    ASSERT_TRUE(Panel_DN.Click());
    EXPECT_EQ(panel_set_num(), c.down) << c.checked->name() << " down";
  }
  check_only(Pane_3);
  TForm7::Form.Hide();
  ASSERT_TRUE(Panel_UP.Click());
  EXPECT_EQ(panel_set_num(), 3) << "nothing without the view window";
}

TEST_F(StripColumns, TheLayoutDialogsListChoosesTheCount) {
  combo_sentaku_num.ItemIndex = 4;
  ASSERT_TRUE(combo_sentaku_num.Change());
  EXPECT_TRUE(Pane_5.Checked);
  EXPECT_EQ(panel_set_num(), 5);
}

}  // namespace
}  // namespace rv::view_test
