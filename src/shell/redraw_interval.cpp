#include "shell/redraw_interval.h"

#include <array>
#include <string>

#include "shell/settings_cells.h"
#include "shell/settings_controls.h"

namespace rv::TForm1 {

namespace {

constexpr std::array<int, 11> kIntervals = {5, 10, 20, 30, 40, 50, 100, 200, 500, 1000, 2000};

// When no entry is checked (a number outside the menu typed or stored) the runs redraw every
// 50 statements, the design interval.
constexpr int kDefaultInterval = 50;

platform::WidgetState& entry(int k) {
  const std::string name = "K" + std::to_string(k);
  return settings::ctl("Form1", name.c_str());
}

void check_only(int k) {
  for (int v : kIntervals) entry(v).Checked = (v == k);
}

}  // namespace

void kankaku_set(int k) {
  check_only(k);
  settings::ctl("Form1", "Combo_kankaku").Text = std::to_string(k);
}

void kankaku_set_c() {
  const auto v = settings::digits_cell(settings::ctl_text("Form1", "Combo_kankaku"));
  if (v) check_only(*v);
}

int Get_kankaku() {
  int n = 0;
  for (int v : kIntervals)
    if (entry(v).Checked) n = v;
  return n > 0 ? n : kDefaultInterval;
}

}  // namespace rv::TForm1
