/*
 * Animates the launch panel by resizing it in short timed steps, then puts back the bounds it had
 * at the start; the button handler picks folding or unfolding from the panel's visibility.
 */
#include "view/launch_panel_motion.h"

#include <algorithm>
#include <cmath>

#include "interpreter/command_line.h"
#include "platform/application.h"
#include "platform/files.h"
#include "launchers/launch_panel.h"
#include "launchers/launch_runs.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::TForm3 {

namespace {

constexpr int kSteps = 50;
constexpr int kStepMs = 4;  // 200 ms in 50 steps

}  // namespace

void kidou_apear(int k) {
  platform::Panel& panel = TForm1::Macro_Panel;
  const int W = panel.Width, H = panel.Height, T = panel.Top, L = panel.Left;
  // Disabled for the whole motion, so a second click cannot start another one from a half-folded
  // panel.
  TForm1::BitBtn_KHYOUJI_1.Enabled = false;
  // Step n of 50: the panel's height shrinks with (n / 50)^0.2 while its bottom edge stays.
  const auto step = [&](int n) {
    // With H = 300, step 25 gives 300 * 0.5^0.2 = 261 and moves Top down by 39. Step 1 still gives
    // 137, so the motion runs between about 46% and full height.
    const int h = std::min(static_cast<int>(std::nearbyint(H * std::pow(n / static_cast<double>(kSteps), 0.2))), H);
    panel.Height = h;
    panel.Top = T + H - h;
    platform::clock().sleep_ms(kStepMs);
  };
  if (k == 3) {
    for (int n = kSteps; n >= 1; --n) step(n);
    panel.Hide();
  } else if (k == 4) {
    for (int i = 1; i <= kSteps; ++i) {
      if (i == 1) panel.Show();
      step(i);
    }
  }
  // Needed after folding too, since step 1 left the hidden panel small.
  panel.SetBounds(L, T, W, H);
  TForm1::BitBtn_KHYOUJI_1.Enabled = true;
}

int kidou_check() {
  int n = 0;
  for (int k = 1; k <= 30; ++k) {
    const std::string& path = scr_launch_path[static_cast<std::size_t>(k)];
    if (path.size() > 9 && platform::file_exists(path)) ++n;
  }
  return n;
}

}  // namespace rv::TForm3

namespace rv::TForm1 {

void BitBtn_KHYOUJI_1Click() {
  if (ui_busy) return;
  TForm3::kidou_apear(Macro_Panel.Visible ? 3 : 4);
  macro_panel_hyouji(0);
}

}  // namespace rv::TForm1
