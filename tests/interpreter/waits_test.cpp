#include "interpreter/waits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"
#include "runs/exit_cleanup.h"
#include "shell/program_main.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::TForm4 {
namespace {

// Each wait runs on a fake clock; a message backend samples the countdown field at every
// pump, so the tests see what a user would have seen.
class WaitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_program();
    platform::set_clock(&clock_);
    platform::set_message_backend([this] { sample_countdown(); });
    pumps_before_ = platform::process_messages_count();
  }
  void TearDown() override {
    platform::set_message_backend(nullptr);
    platform::set_clock(nullptr);
    reset_program();
  }

  void sample_countdown() {
    const std::string& text = TForm1::Edit35.Text;
    if (shown_.empty() || shown_.back() != text) shown_.push_back(text);
  }
  std::uint64_t pumps() const { return platform::process_messages_count() - pumps_before_; }

  platform::FakeClock clock_;
  std::vector<std::string> shown_;
  std::uint64_t pumps_before_ = 0;
};

TEST_F(WaitsTest, ShortWaitsReturnAtOnce) {
  for (double t : {0.0, 0.05, -0.05, 0.04}) {
    SCOPED_TRACE(t);
    WaitTime(t);
    WaitTime_2(t);
  }
  EXPECT_EQ(clock_.sleeps(), 0);
  EXPECT_EQ(pumps(), 0u);
}

TEST_F(WaitsTest, StepsRoundHalvesToEven) {
  struct Case {
    double t;
    int steps;
  };
  const Case cases[] = {{0.06, 1}, {0.15, 2}, {0.25, 2}, {-0.35, 4}, {1.04, 10}, {-0.8, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    platform::FakeClock fresh;
    platform::set_clock(&fresh);
    WaitTime_2(c.t);
    EXPECT_EQ(fresh.sleeps(), c.steps);
    EXPECT_EQ(fresh.slept_ms(), c.steps * 100);
  }
}

TEST_F(WaitsTest, WaitTimeCountsDownEverySecondAndPumpsEveryStep) {
  WaitTime(4);
  EXPECT_EQ(clock_.sleeps(), 40);
  EXPECT_EQ(clock_.slept_ms(), 4000);
  EXPECT_EQ(pumps(), 40u);
  // The first sample follows the first pump, when "4" is already shown.
  EXPECT_EQ(shown_, (std::vector<std::string>{"待ち時間 = 4", "待ち時間 = 3", "待ち時間 = 2",
                                              "待ち時間 = 1"}));
  EXPECT_EQ(TForm1::Edit35.Text, "待ち時間 = 0");
}

TEST_F(WaitsTest, StopAfterOneSecondSkipsTheRemainingSleepsAndHidesThePanel) {
  TForm1::yusen_panel.Show();
  clock_.at(1000, [] { ui_stop = 1; });
  WaitTime(4);
  EXPECT_EQ(clock_.sleeps(), 10);
  EXPECT_EQ(clock_.slept_ms(), 1000);
  EXPECT_EQ(pumps(), 40u);
  EXPECT_EQ(TForm1::Edit35.Text, "待ち時間 = 0");
  EXPECT_FALSE(TForm1::yusen_panel.Visible);
}

TEST_F(WaitsTest, WaitTimeSizesTheCountdownFields) {
  WaitTime(0);
  EXPECT_EQ(TForm1::Edit34.Left + TForm1::Edit34.Width, TForm1::Edit32.Left);
  EXPECT_EQ(TForm1::Edit35.Left + TForm1::Edit35.Width,
            TForm1::Edit32.Left + TForm1::Edit32.Width);
}

TEST_F(WaitsTest, NegativeWaitIsSilent) {
  WaitTime(-1.5);
  EXPECT_EQ(clock_.sleeps(), 15);
  EXPECT_EQ(TForm1::Edit35.Text, "");
  EXPECT_EQ(pumps(), 15u);
}

TEST_F(WaitsTest, WaitTime2ShortNegativeWaitSleepsWithoutPumping) {
  WaitTime_2(-0.8);
  EXPECT_EQ(clock_.sleeps(), 8);
  EXPECT_EQ(pumps(), 0u);
  EXPECT_EQ(TForm1::Edit35.Text, "");
}

TEST_F(WaitsTest, WaitTime2PumpsOnceASecondAndIgnoresStop) {
  TForm1::yusen_panel.Show();
  clock_.at(1000, [] { ui_stop = 1; });
  WaitTime_2(2.5);
  EXPECT_EQ(clock_.sleeps(), 25);
  EXPECT_EQ(pumps(), 2u);
  EXPECT_EQ(ui_stop, 1);
  EXPECT_TRUE(TForm1::yusen_panel.Visible);
  // Each pump comes before the countdown of its second.
  EXPECT_EQ(shown_, (std::vector<std::string>{"待ち時間 = 2.5", "待ち時間 = 1.5"}));
  EXPECT_EQ(TForm1::Edit35.Text, "待ち時間 = 0.5");
}

TEST_F(WaitsTest, CountdownStartsWithTheFullTime) {
  WaitTime_2(0.7);
  EXPECT_EQ(TForm1::Edit35.Text, "待ち時間 = 0.7");
  EXPECT_EQ(clock_.sleeps(), 7);
}

// The main window's close in a command-line run: its closing second counts down and lets the
// window messages through as before; without a desktop (nobody sees the countdown, and no
// event can come while it idles) it takes no idle time, with one it waits the second.
TEST_F(WaitsTest, CommandLineCloseIdlesOnlyWithADesktop) {
  struct Case {
    bool headless;
    int sleeps;
  };
  for (const Case& c : {Case{true, 0}, Case{false, 10}}) {
    SCOPED_TRACE(c.headless);
    platform::FakeClock fresh;
    platform::set_clock(&fresh);
    platform::set_arguments({"rodaruvur", "out.inp", "job.kva"});
    platform::set_headless(c.headless);
    shown_.clear();
    pumps_before_ = platform::process_messages_count();
    bool queued_ran = false;
    platform::post_event([&queued_ran] { queued_ran = true; });
    bool can_close = true;
    TForm1::FormClose(can_close);
    EXPECT_TRUE(can_close);
    EXPECT_TRUE(queued_ran);
    EXPECT_EQ(fresh.sleeps(), c.sleeps);
    EXPECT_EQ(pumps(), 10u);
    EXPECT_EQ(shown_, std::vector<std::string>{"待ち時間 = 1"});
    EXPECT_EQ(TForm1::Edit35.Text, "待ち時間 = 0");
  }
  platform::set_arguments({});
  platform::set_headless(true);
}

}  // namespace
}  // namespace rv::TForm4
