#include "interpreter/waits.h"

#include <algorithm>
#include <cmath>

#include "platform/application.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::TForm4 {

namespace {

constexpr int kStepMs = 100;
constexpr int kStepsPerSecond = 10;

// Number of 100 ms steps in |t| seconds, halves to the even neighbour.
int step_count(double t) {
  const double x = std::fabs(t) * kStepsPerSecond;
  const double lower = std::floor(x);
  const double frac = x - lower;
  double n = lower;
  if (frac > 0.5 || (frac == 0.5 && std::fmod(lower, 2.0) != 0.0)) n = lower + 1;
  return static_cast<int>(n);
}

void show_countdown(double seconds_left) {
  TForm1::Edit35.Text = "待ち時間 = " + general_real_text(seconds_left);
}

// The countdown after step c, shown once a second for a positive t.
void countdown_after_step(double t, int c) {
  if (t > 0 && c % kStepsPerSecond == 0)
    show_countdown(t - static_cast<double>(c) / kStepsPerSecond);
}

// Edit34 reaches to the left edge of Edit32, Edit35 to its right edge.
void size_countdown_fields() {
  TForm1::Edit34.Width = std::max(0, TForm1::Edit32.Left - TForm1::Edit34.Left);
  TForm1::Edit35.Width = std::max(0, TForm1::Edit32.Left + TForm1::Edit32.Width - TForm1::Edit35.Left);
}

void wait_steps(double t, bool idle) {
  size_countdown_fields();
  if (t > 0) show_countdown(t);
  const int n = step_count(t);
  for (int c = 1; c <= n; ++c) {
    if (idle && ui_stop == 0) platform::clock().sleep_ms(kStepMs);
    platform::ProcessMessages();
    countdown_after_step(t, c);
  }
  if (ui_stop != 0) TForm1::yusen_panel.Hide();
}

}  // namespace

void WaitTime(double t) { wait_steps(t, true); }

void WaitTime_unwatched(double t) { wait_steps(t, false); }

void WaitTime_2(double t) {
  if (t > 0) show_countdown(t);
  const int n = step_count(t);
  for (int c = 1; c <= n; ++c) {
    platform::clock().sleep_ms(kStepMs);
    if (c % kStepsPerSecond == 0) {
      platform::ProcessMessages();
      countdown_after_step(t, c);
    }
  }
}

}  // namespace rv::TForm4
