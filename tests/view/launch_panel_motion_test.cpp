// The launch panel folds down onto its bottom edge and unfolds from it in 50 steps, and keeps
// its size and place for the next showing.
#include "view/launch_panel_motion.h"

#include <vector>

#include "platform/application.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/view_test_support.h"

namespace rv::view_test {
namespace {

using namespace TForm1;

// A clock that notes the launch panel's top and bottom at every step of the motion.
class StepClock : public platform::Clock {
 public:
  std::int64_t now_ms() override { return now_; }
  // The motion sleeps once per step, so each entry records the panel as that step left it. Time
  // moves on only here, which lets the test run without real waiting.
  void sleep_ms(int ms) override {
    now_ += ms;
    tops.push_back(Macro_Panel.Top);
    bottoms.push_back(Macro_Panel.Top + Macro_Panel.Height);
    shown.push_back(Macro_Panel.Visible);
  }
  std::int64_t now_ = 0;
  std::vector<int> tops, bottoms;
  std::vector<bool> shown;
};

class LaunchPanelMotion : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    // The clock is a member of the fixture, so TearDown has to take it out again before the
    // fixture is destroyed.
    platform::set_clock(&clock_);
    // Top 500 plus height 80 puts the bottom edge at 580, the edge that must stay fixed through
    // the motion.
    Macro_Panel.SetBounds(10, 500, 396, 80);
  }
  void TearDown() override {
    platform::set_clock(nullptr);
    ViewTest::TearDown();
  }
  StepClock clock_;
};

TEST_F(LaunchPanelMotion, HidingFoldsThePanelOntoItsBottomEdgeAndShowingUnfoldsIt) {
  Macro_Panel.Show();
  ASSERT_TRUE(BitBtn_KHYOUJI_1.Click());
  EXPECT_FALSE(Macro_Panel.Visible);
  ASSERT_EQ(clock_.tops.size(), 50u);
  EXPECT_EQ(clock_.now_, 200) << "about a fifth of a second";
  for (int bottom : clock_.bottoms) EXPECT_EQ(bottom, 580);
  EXPECT_EQ(clock_.tops.front(), 500) << "step 50: the whole height";
  EXPECT_EQ(clock_.tops.back(), 580 - 37) << "step 1: 80 x (1/50)^0.2 rounds to 37";
  // Neighbouring steps may round to the same pixel, so equal tops are allowed but a move back up
  // is not.
  for (std::size_t i = 1; i < clock_.tops.size(); ++i) EXPECT_GE(clock_.tops[i], clock_.tops[i - 1]);
  EXPECT_EQ(Macro_Panel.Top, 500) << "hidden at its old place and size";
  EXPECT_EQ(Macro_Panel.Height, 80);
  EXPECT_TRUE(BitBtn_KHYOUJI_1.Enabled);

  // The second motion is counted by itself; bottoms and now_ still hold the first motion's values
  // and are not looked at again.
  clock_.tops.clear();
  clock_.shown.clear();
  ASSERT_TRUE(BitBtn_KHYOUJI_1.Click());
  EXPECT_TRUE(Macro_Panel.Visible);
  ASSERT_EQ(clock_.tops.size(), 50u);
  EXPECT_TRUE(clock_.shown.front()) << "shown from the first step";
  EXPECT_EQ(clock_.tops.front(), 580 - 37);
  EXPECT_EQ(clock_.tops.back(), 500);
  EXPECT_EQ(Macro_Panel.Top, 500);
}

TEST_F(LaunchPanelMotion, TheButtonDoesNothingWhileTheProgramIsBusy) {
  Macro_Panel.Show();
  ui_busy = 1;
  // The click is still delivered while busy, and the empty list proves that not one step of the
  // motion ran.
  ASSERT_TRUE(BitBtn_KHYOUJI_1.Click());
  EXPECT_TRUE(Macro_Panel.Visible);
  EXPECT_TRUE(clock_.tops.empty());
}

}  // namespace
}  // namespace rv::view_test
