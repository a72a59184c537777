#include "view/view_navigation.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "interpreter/pending_services.h"
#include "selection/selection_strip.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "view/drawing.h"
#include "view/face_list.h"
#include "view/image_capture_window.h"
#include "view/main_window.h"
#include "view/projection.h"
#include "view/view_neighbours.h"
#include "view/view_state.h"

namespace rv {

double view_rot_step = 2.0;
double view_pan_step = 8.0;
double view_zoom_step = 1.08;
std::array<double, 31> view_pan_step_by_launch{};
std::array<std::int32_t, 2> view_drag_origin{};
double view_rot_x_start = 0, view_rot_y_start = 0, view_rot_z_start = 0;
std::uint8_t view_turn_drag = 0;
std::array<std::int32_t, 6> view_capture_rect{};
std::int32_t view_capture_corner = 0;
std::array<std::int32_t, 2> view_capture_grab{};

// Number of the launch entry last run (1 .. 30; negative once detached from the view steps).
extern std::int32_t scr_launch_current;

void reset_view_navigation() {
  view_rot_step = 2.0;
  view_pan_step = 8.0;
  view_zoom_step = 1.08;
  view_pan_step_by_launch.fill(0.0);
  view_drag_origin.fill(0);
  view_rot_x_start = view_rot_y_start = view_rot_z_start = 0;
  view_turn_drag = 0;
  view_capture_rect.fill(0);
  view_capture_corner = 0;
  view_capture_grab.fill(0);
}

}  // namespace rv

namespace rv::TForm1 {

namespace {

constexpr double kPanRefresh = -10000000.0;  // makes the next projection treat angles as new
constexpr double kMaxStep = 256.0;
constexpr int kCornerReach2 = 81;            // 9 pixels, squared
constexpr double kDegreesPerPixel = 0.05;    // one degree per 20 pixels

long long round_even(double x) { return static_cast<long long>(round_half_even(x)); }

bool capture_window_shown() { return TForm8::Form.Visible; }

// Holds the capture corner within 9 pixels of the press; the second corner wins a tie.
void grab_capture_corner(int X, int Y) {
  auto& r = view_capture_rect;
  auto near = [&](int x, int y) { return (X - x) * (X - x) + (Y - y) * (Y - y) <= kCornerReach2; };
  if (near(r[0], r[1])) {
    view_capture_grab = {r[0] - X, r[1] - Y};
    view_capture_corner = 1;
  }
  if (near(r[2], r[3])) {
    view_capture_grab = {r[2] - X, r[3] - Y};
    view_capture_corner = 2;
  }
}

void move_capture_corner(int X, int Y) {
  auto& r = view_capture_rect;
  if (view_capture_corner == 1) {
    r[0] = X + view_capture_grab[0];
    r[1] = Y + view_capture_grab[1];
  } else if (view_capture_corner == 2) {
    r[2] = X + view_capture_grab[0];
    r[3] = Y + view_capture_grab[1];
  } else {
    return;
  }
  r[4] = std::abs(r[2] - r[0]);
  r[5] = std::abs(r[3] - r[1]);
}

// The quick picture of a turn drag, drawn straight onto the window.
void turn_preview() {
  WindowBMP.Canvas.Brush.Color = platform::clWhite;
  WindowBMP.Canvas.FillRect({0, 0, BakBMP.Width(), BakBMP.Height()});
  if (nbyougam.Checked) {
    Kaiten_no_Scale(view_rot_x, view_rot_y, view_rot_z);
    Byouga_nmaru();
  } else {
    Kaiten_no_Scale_Fr(view_rot_x, view_rot_y, view_rot_z);
    Byouga_Frame();
  }
}

void turn_by_drag(int X, int Y) {
  const int dX = X - view_drag_origin[0];
  int dY = Y - view_drag_origin[1];
  const long long r = std::llabs(round_even(view_rot_y) % 360);
  if (r > 90 && r < 270) dY = -dY;
  view_rot_y = view_rot_y_start + static_cast<double>(round_even(kDegreesPerPixel * dX));
  view_rot_x = view_rot_x_start - static_cast<double>(round_even(kDegreesPerPixel * dY));
  rak_refine(0);
  turn_preview();
}

// The main window does not slide under the selection strip while the view turns.
void keep_below_strip() {
  const platform::Form& strip = TForm4::Form;
  if (Form.Top > strip.Top) Form.Top = std::max(Form.Top, strip.Top + strip.Height - 10);
}

void pan(double& focus, double step) {
  view_rot_x_prev = kPanRefresh;
  focus += step;
  kakudai_Idou();
}

// A step as its combo lists it: "2.0", "0.25", "1.08".
std::string step_text(double v) {
  std::string t = general_real_text(v);
  if (t.find_first_of(".E") == std::string::npos) t += ".0";
  return t;
}

platform::ComboBox& step_combo(int k) {
  return k == 1 ? ComboBox8 : k == 2 ? idou_combo : kakudai_combo;
}

}  // namespace

void rak_refine(int j) {
  const long long s = round_even(view_rot_step * 100.0);
  if (s < 0) return;
  const long long m = std::max(s, 1LL);
  double* angles[] = {&view_rot_x, &view_rot_y, &view_rot_z};
  for (int k = 1; k <= 3; ++k) {
    if (j > 0 && k != j) continue;
    double& a = *angles[k - 1];
    for (long long c = 0; c <= s; ++c) {
      const long long v = round_even(a * 100.0 + static_cast<double>(c));
      if (v % m == 0) {
        a = static_cast<double>(v) / 100.0;
        break;
      }
    }
  }
}

void FormMouseDown(int X, int Y) {
  if (ui_busy) return;
  view_resort = true;
  if (capture_window_shown()) {
    if (view_capture_corner == 0) grab_capture_corner(X, Y);
    return;
  }
  view_drag_origin = {X, Y};
  view_rot_x_start = view_rot_x;
  view_rot_y_start = view_rot_y;
  view_rot_z_start = view_rot_z;
  view_turn_drag = 1;
}

void FormMouseMove(int X, int Y) {
  if (ui_busy) return;
  if (capture_window_shown()) {
    move_capture_corner(X, Y);
    return;
  }
  if (view_turn_drag == 1) turn_by_drag(X, Y);
  keep_below_strip();
}

void FormMouseUp(int /*X*/, int /*Y*/) {
  if (!ui_busy && !capture_window_shown() && view_turn_drag == 1) {
    view_turn_drag = 0;
    if (fbyougam.Checked) Kaiten_no_Scale(view_rot_x, view_rot_y, view_rot_z);
    byouga_byouga();
    byouga_x();
  }
  view_turn_drag = 0;
  view_capture_corner = 0;
  BitBtn1.Visible = BitBtn_ueue.Visible;
  BitBtn2.Visible = BitBtn_ueue.Visible;
}

void kakudai_Idou() {
  if (b_teisi_2.Visible || Teisi.Visible || node_count == 0) return;
  Kaiten(view_rot_x, view_rot_y, view_rot_z);
  view_resort = jyouhou_h.Checked;
  byouga_x();
}

void kakudai_Idou_e() {
  Kaiten(view_rot_x, view_rot_y, view_rot_z);
  view_resort = jyouhou_h.Checked;
  Byouga_e(true);
}

void BitBtn1Click() {
  view_scale /= view_zoom_step;
  kakudai_Idou();
}

void BitBtn2Click() {
  view_scale *= view_zoom_step;
  kakudai_Idou();
}

void BitBtn_hidaClick() { pan(view_focus_x, -view_pan_step); }
void BitBtn_migiClick() { pan(view_focus_x, view_pan_step); }
void BitBtn_ueueClick() { pan(view_focus_y, -view_pan_step); }
void BitBtn_sitaClick() { pan(view_focus_y, view_pan_step); }

void step_combo_pick(int k) {
  const std::string& text = step_combo(k).Text;
  if (text.empty() || !TForm2::Floatcheck(text)) return;
  double value = 0;
  try {
    value = std::stod(text);
  } catch (...) {
    return;
  }
  value = std::min(value, kMaxStep);
  if (k == 1) view_rot_step = value;
  if (k == 3) view_zoom_step = value;
  if (k == 2) {
    view_pan_step = value;
    if (scr_launch_current >= 1 && scr_launch_current <= 30) view_pan_step_by_launch[scr_launch_current] = value;
  }
  Kpanel_Set();
}

void Kpanel_Set() {
  ComboBox8.Text = step_text(view_rot_step);
  idou_combo.Text = step_text(view_pan_step);
  kakudai_combo.Text = step_text(view_zoom_step);
}

void wire_navigation() {
  using platform::Widget;
  Form.OnMouseDown = [](Widget&, platform::MouseButton, platform::ShiftState, int x, int y) { FormMouseDown(x, y); };
  Form.OnMouseMove = [](Widget&, platform::ShiftState, int x, int y) { FormMouseMove(x, y); };
  Form.OnMouseUp = [](Widget&, platform::MouseButton, platform::ShiftState, int x, int y) { FormMouseUp(x, y); };
  BitBtn1.OnClick = [](Widget&) { BitBtn1Click(); };
  BitBtn2.OnClick = [](Widget&) { BitBtn2Click(); };
  BitBtn_hida.OnClick = [](Widget&) { BitBtn_hidaClick(); };
  BitBtn_migi.OnClick = [](Widget&) { BitBtn_migiClick(); };
  BitBtn_ueue.OnClick = [](Widget&) { BitBtn_ueueClick(); };
  BitBtn_sita.OnClick = [](Widget&) { BitBtn_sitaClick(); };
  ComboBox8.OnClick = [](Widget&) { step_combo_pick(1); };
  idou_combo.OnClick = [](Widget&) { step_combo_pick(2); };
  kakudai_combo.OnClick = [](Widget&) { step_combo_pick(3); };
  kakudai_combo.OnKeyDown = [](Widget&, int&, platform::ShiftState) { kakudai_combo.Text = step_text(view_zoom_step); };
}

}  // namespace rv::TForm1
