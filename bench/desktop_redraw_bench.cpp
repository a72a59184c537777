// The desktop's redraws of a large model through the program's own entries, as a user meets
// them: the first picture after a run (the whole model shown and fitted, twin faces searched),
// a turn by the view window's 2-degree button, a turn drag and its release, a zoom click, a pan
// click and the contour picture of the post-processing panel. Two models: a 100 x 100 x 100
// box of hexahedra (1,030,301 nodes, 1,000,000 solids) and a curved sheet of 500 x 500
// quadrilateral shells (251,001 nodes, 250,000 shells). The view is 1600 x 1000 pixels.
// Prints the median wall and processor milliseconds of each redraw.
//   bench_desktop_redraw_bench [RUNS [ONLY [MODEL]]]   (default 5 runs a redraw, the first
//   picture 3; ONLY: repeat only the redraws whose name holds it, say "zoom", for a profile;
//   MODEL: "box" or "sheet" to measure one model only)
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench_program.h"
#include "contour_panel.h"
#include "platform/application.h"
#include "results/post_panel.h"
#include "results/result_state.h"
#include "selection/strip_region.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/program_main.h"
#include "shell/table_allocation.h"
#include "shell/ui_flags.h"
#include "shell/window_wiring.h"
#include "view/main_window.h"
#include "view/model_counts.h"
#include "view/view_navigation.h"
#include "view/view_state.h"
#include "view/view_window.h"
#include "view/whole_model_view.h"

namespace {

using namespace rv;

// ---- the models ----

void tables_for(std::int32_t items, std::int32_t faces) {
  reset_program();
  bench::allocate_tables({.rows = items + 10, .node_label = items + 11, .result = items + 10, .face = -faces});
  node_count = 0;
  elem_count = 0;
}

std::int32_t add_node(double x, double y, double z) {
  const std::int32_t n = ++node_count;
  node_label[n] = n;
  node_xyz.at(n, 1) = x;
  node_xyz.at(n, 2) = y;
  node_xyz.at(n, 3) = z;
  node_flag.at(n, 1) = sel_region.at(n, 1) = 1;
  return n;
}

void add_element(int kind, std::initializer_list<std::int32_t> labels, std::int32_t property) {
  const std::int32_t e = ++elem_count;
  elem_conn.at(e, 0) = kind;
  int s = 1;
  for (std::int32_t l : labels) elem_conn.at(e, s++) = l;
  elem_rec[e] = ElemRecord{kind, property, 1, 0, e};
  elem_flag.at(e, 1) = sel_region.at(e, 2) = 1;
}

// The box a script makes from `node` and `elemcopy` lines: unit cells, numbered x first.
void make_box(int n) {
  const std::int32_t a = n + 1, p = a * a;
  tables_for(p * a, 6 * n * n * n + 1000);
  for (int k = 0; k <= n; ++k)
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) add_node(i, j, k);
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        const std::int32_t f = k * p + j * a + i + 1;
        add_element(8, {f, f + 1, f + 1 + a, f + a, f + p, f + 1 + p, f + 1 + a + p, f + a + p}, 1);
      }
}

// A gently curved sheet of shells, property numbers in patches of 50 x 50.
void make_sheet(int n) {
  const std::int32_t a = n + 1;
  tables_for(a * a, n * n + 1000);
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) add_node(i, j, 25 * std::sin(i / 50.0) * std::cos(j / 65.0));
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const std::int32_t f = j * a + i + 1;
      add_element(4, {f, f + a, f + a + 1, f + 1}, 1 + (i / 50 + j / 50) % 7);
    }
}

// A value that waves across the model through every band of the contour.
void give_values() {
  for (std::int32_t n = 1; n <= node_count; ++n)
    res_value[static_cast<std::size_t>(n)] = static_cast<float>(
        100 * std::sin(node_xyz.at(n, 1) / 17.0) * std::cos(node_xyz.at(n, 2) / 23.0 + node_xyz.at(n, 3) / 29.0));
}

// The desktop as a run leaves it: a 1600 x 1000 main window, the view turned a little.
void desktop() {
  TForm1::Form.Width = 1600;
  TForm1::Form.Height = 1000;
  view_rot_x = 30, view_rot_y = 20, view_rot_z = 10;
  TForm1::Define_EPmax();
}

// ---- timing ----

struct Times {
  double wall_ms, cpu_ms;
};

double cpu_ms_now() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

Times once(const std::function<void()>& work) {
  const auto w0 = std::chrono::steady_clock::now();
  const double c0 = cpu_ms_now();
  work();
  const double c1 = cpu_ms_now();
  const auto w1 = std::chrono::steady_clock::now();
  return {std::chrono::duration<double, std::milli>(w1 - w0).count(), c1 - c0};
}

// FNV-1a over the pixels of the window picture: two builds that draw the same pictures print
// the same fingerprints.
std::uint64_t picture_fingerprint() {
  const platform::Bitmap& b = TForm1::WindowBMP;
  const std::uint8_t* data = b.data();
  std::uint64_t h = 1469598103934665603ull;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < 4 * b.Width(); ++x) h = (h ^ data[static_cast<std::size_t>(y) * b.stride() + x]) * 1099511628211ull;
  return h;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::string only;

void report(const char* model, const char* redraw, int runs, const std::function<void()>& work,
            const std::function<void()>& before = {}) {
  if (!only.empty() && std::string(redraw).find(only) == std::string::npos)
    runs = 1;
  std::vector<double> wall, cpu;
  for (int r = 0; r < runs; ++r) {
    if (before) before();
    const Times t = once(work);
    wall.push_back(t.wall_ms);
    cpu.push_back(t.cpu_ms);
  }
  std::printf("%-12s %-26s wall %8.1f ms  processor %8.1f ms  (median of %d; %d faces; picture %016llx)\n", model,
              redraw, median(wall), median(cpu), runs, face_count,
              static_cast<unsigned long long>(picture_fingerprint()));
  std::fflush(stdout);
}

// ---- the redraws ----

void first_picture() {
  // A run ends with its model new to the view: the twin faces are searched again.
  sel_region_elem_count = 0;
  TForm1::show_whole_model();
}

void turn_drag() {
  TForm1::FormMouseDown(600, 400);
  for (int x = 610; x <= 680; x += 10) TForm1::FormMouseMove(x, 400);
}

void contour_on() {
  bench::open_contour_panel();
  TForm11::CheckBox1.Checked = true;
}

void contour_off() {
  TForm11::Form.Hide();
  res_contour_shown = false;
}

void redraws(const char* model, int runs) {
  desktop();
  report(model, "first picture", std::max(1, (runs + 1) / 2), first_picture);
  report(model, "turn 2 degrees (button)", runs, [] { TForm7::turn_step(2, +1); });
  report(model, "turn drag: moves", runs, turn_drag);
  report(model, "turn drag: release", runs, [] { TForm1::FormMouseUp(680, 400); }, turn_drag);
  report(model, "zoom in", runs, TForm1::BitBtn2Click);
  report(model, "zoom out", runs, TForm1::BitBtn1Click);
  report(model, "pan", runs, TForm1::BitBtn_migiClick);
  give_values();
  contour_on();
  report(model, "contour picture", runs, TForm11::Bunpu_button);
  report(model, "contour: turn 2 degrees", runs, [] { TForm7::turn_step(2, +1); });
  contour_off();
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  if (argc > 2) only = argv[2];
  const std::string model = argc > 3 ? argv[3] : "";
  ::setenv("XDG_DATA_HOME", "/tmp/rv_desktop_redraw_bench", 1);
  ::setenv("HOME", "/tmp/rv_desktop_redraw_bench", 1);
  wire_windows();
  // The drawing entries as the desktop runs them: a view that somebody sees.
  platform::set_headless(false);
  if (model != "sheet") {
    make_box(100);
    redraws("box 100^3", runs);
  }
  if (model != "box") {
    make_sheet(500);
    redraws("sheet 500^2", runs);
  }
  return 0;
}
