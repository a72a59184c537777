#include "view/view_navigation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "interpreter/script_parameters.h"
#include "selection/selection_strip.h"
#include "shell/control_lock.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/start_values.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "view/drag_pictures.h"
#include "view/drawing.h"
#include "view/face_list.h"
#include "results/contour_labels.h"
#include "results/post_panel.h"
#include "view/image_capture_window.h"
#include "view/main_window.h"
#include "view/projection.h"
#include "view/view_fitting.h"
#include "results/result_state.h"
#include "params/param_legend.h"
#include "view/view_state.h"
#include "view/view_window.h"

namespace rv {

double view_rot_step = 2.0;
double view_pan_step = 8.0;
double view_zoom_step = 1.08;
std::array<double, 31> view_pan_step_by_launch = filled_array<double, 31>(4.0);
std::array<std::int32_t, 2> view_drag_origin{};
double view_rot_x_start = 0, view_rot_y_start = 0, view_rot_z_start = 0;
std::uint8_t view_turn_drag = 0;
std::array<std::int32_t, 6> view_capture_rect{120, 80, 520, 370, 400, 290};
std::int32_t view_capture_corner = 0;
std::array<std::int32_t, 2> view_capture_grab{};

// Number of the launch entry last run (1 .. 30; negative once detached from the view steps).
extern std::int32_t scr_launch_current;

namespace {

const StartValues kNavigationStart(view_rot_step, view_pan_step, view_zoom_step,
                                   view_pan_step_by_launch, view_drag_origin, view_rot_x_start,
                                   view_rot_y_start, view_rot_z_start, view_turn_drag,
                                   view_capture_rect, view_capture_corner, view_capture_grab);

}  // namespace

void reset_view_navigation() { kNavigationStart.restore(); }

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

// ---- overlay boxes ----

bool inside(const ViewBox& b, int X, int Y) {
  return b[0] <= X && X <= b[0] + b[2] && b[1] <= Y && Y <= b[1] + b[3];
}

// Inside the box and within 2 pixels of one of its edges.
bool on_edge(const ViewBox& b, int X, int Y) {
  return inside(b, X, Y) && (std::abs(b[0] - X) <= 2 || std::abs(b[0] + b[2] - X) <= 2 ||
                             std::abs(b[1] - Y) <= 2 || std::abs(b[1] + b[3] - Y) <= 2);
}

bool held(const ViewBox& b) { return std::abs(b[4]) + std::abs(b[5]) >= 1; }

void grab(ViewBox& b, int X, int Y) {
  b[4] = b[0] - X;
  b[5] = b[1] - Y;
}

void drop(ViewBox& b) { b[4] = b[5] = 0; }

// Erases the box's old rectangle on the window and moves its corner to the mouse plus offset.
void move_box(ViewBox& b, int X, int Y) {
  platform::TCanvas& c = WindowBMP.Canvas;
  c.Pen.Color = platform::clWhite;
  c.Brush.Color = platform::clWhite;
  c.FillRect({b[0], b[1], b[0] + b[2], b[1] + b[3]});
  b[0] = X + b[4];
  b[1] = Y + b[5];
}

// The post-processing boxes are on the view while the post panel shows and the strip's scale
// marker does not ask for the parameter table instead.
bool post_overlay_mode() { return TForm11::Form.Visible && TForm4::e_scale.Font.Color != platform::clRed; }

// The parameter table is on the view while there is one, it is not only in its window and its
// key combo shows. Without a table nothing is drawn, so no press is taken for its box.
bool param_table_shown() { return param_table_rows > 0 && !para_nomi.Checked && para_combo.Visible; }

// The contour button of the post panel is down exactly while a contour plot is shown.
bool contour_shown() { return res_contour_shown; }

// A press on the edge of a post-processing box grabs it; true when one was grabbed.
bool grab_post_box(int X, int Y) {
  if (on_edge(view_legend_box, X, Y)) {
    grab(view_legend_box, X, Y);
    Draw_conter_Scale_M(true);
  } else if (res_rank_shown != 0 && on_edge(view_maxmin_box, X, Y)) {
    grab(view_maxmin_box, X, Y);
    Draw_max_min_m(true);
  } else if (on_edge(view_fname_box, X, Y)) {
    grab(view_fname_box, X, Y);
    draw_Fname_M(true);
  } else {
    return false;
  }
  return true;
}

// A press inside the parameter table: its edge grabs it, its body clicks the table (all but
// the rightmost 80 pixels). True when the press was taken.
bool press_param_table(int X, int Y) {
  ViewBox& b = view_param_box;
  if (on_edge(b, X, Y)) {
    view_resort = false;
    grab(b, X, Y);
    Para_outm(true);
    return true;
  }
  if (capture_window_shown()) return false;
  if (X < b[0] + b[2] - 80) {
    Para_click(X, Y);
    view_turn_drag = 0;
    view_resort = false;
    byouga_x();
  }
  return true;
}

// Moves the held post-processing boxes; true when one moved.
bool move_post_boxes(int X, int Y) {
  bool moved = false;
  if (contour_shown()) {
    if (held(view_legend_box)) {
      move_box(view_legend_box, X, Y);
      Draw_conter_Scale_M(true);
      moved = true;
    }
    if (res_rank_shown != 0 && held(view_maxmin_box)) {
      move_box(view_maxmin_box, X, Y);
      Draw_max_min_m(true);
      moved = true;
    }
  }
  if (held(view_fname_box)) {
    move_box(view_fname_box, X, Y);
    draw_Fname_M(true);
    moved = true;
  }
  return moved;
}

// Moves the held parameter table, kept 1 to 150 pixels inside the window's width and height.
void move_param_table(int X, int Y) {
  ViewBox& b = view_param_box;
  move_box(b, X, Y);
  b[0] = std::min(std::max(b[0], 1), Form.Width - 150);
  b[1] = std::min(std::max(b[1], 1), Form.Height - 150);
  Para_outm(true);
}

// Drops the first held box at a release; true when one was held.
bool drop_held_box() {
  ViewBox* box = nullptr;
  if (held(view_param_box)) box = &view_param_box;
  else if (post_overlay_mode()) {
    for (ViewBox* b : {&view_legend_box, &view_maxmin_box, &view_fname_box})
      if (held(*b)) {
        box = b;
        break;
      }
  }
  if (!box) return false;
  drop(*box);
  byouga_x();
  return true;
}

// ---- turn drag ----

// The quick picture of a turn drag, drawn straight onto the window.
void turn_preview() {
  if (WindowBMP.Width() != BakBMP.Width() || WindowBMP.Height() != BakBMP.Height()) show_back_buffer();
  WindowBMP.Canvas.Brush.Color = platform::clWhite;
  WindowBMP.Canvas.FillRect({0, 0, BakBMP.Width(), BakBMP.Height()});
  if (nbyougam.Checked) Byouga_nmaru_c();
  else Byouga_Frame_c();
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

// The main window does not slide under the selection strip while the view turns. A strip
// that is not on the screen holds nothing back.
void keep_below_strip() {
  const platform::Form& strip = TForm4::Form;
  if (!strip.Visible || strip.closed()) return;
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

double& step_value(int k) { return k == 1 ? view_rot_step : k == 2 ? view_pan_step : view_zoom_step; }

// The move step remembered for the launch entry last run; null while no entry 1 .. 30 is.
double* launch_pan_step() {
  if (scr_launch_current < 1 || scr_launch_current > 30) return nullptr;
  return &view_pan_step_by_launch[static_cast<std::size_t>(scr_launch_current)];
}

// Checks the menu item of one drawing choice alone: redraw 0 nodes, 1 target elements,
// 2 frame; turn drag 0 nodes, 1 frame.
void check_redraw_item(int index) {
  nbyouga.Checked = index == 0;
  tbyouga.Checked = index == 1;
  fbyouga.Checked = index == 2;
}

void check_mouse_item(int index) {
  nbyougam.Checked = index == 0;
  fbyougam.Checked = index == 1;
}

void select_item(platform::ComboBox& combo, int index) {
  combo.ItemIndex = index;
  combo.Text = combo.Items[static_cast<std::size_t>(index)];
}

// The number a list item shows; NaN for a text that is not one.
double item_value(const std::string& text) {
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return ec == std::errc() && end == text.data() + text.size() ? v : std::nan("");
}

// Steps combo k by `delta` list items from the item equal to its value (the last equal one,
// the first item when none is) and stores the new item's value.
void step_list(int k, int delta) {
  platform::ComboBox& combo = step_combo(k);
  const int count = static_cast<int>(combo.Items.size());
  if (count == 0) return;
  double& value = step_value(k);
  int at = 0;
  for (int i = 0; i < count; ++i)
    if (item_value(combo.Items[static_cast<std::size_t>(i)]) == value) at = i;
  const int next = std::clamp(at + delta, 0, count - 1);
  select_item(combo, next);
  const double v = item_value(combo.Text);
  if (!std::isnan(v)) value = v;
  if (double* remembered = launch_pan_step()) *remembered = view_pan_step;
  if (k == 2) {
    if (StatusBar1.Panels.size() < 2) StatusBar1.Panels.resize(2);
    StatusBar1.Panels[1].Text = combo.Text;
  }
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
  const bool post = post_overlay_mode();
  if (post && grab_post_box(X, Y)) return;
  if (param_table_shown() && !post && inside(view_param_box, X, Y) && press_param_table(X, Y)) return;
  if (view_capture_corner == 0 && capture_window_shown()) {
    grab_capture_corner(X, Y);
    TForm8::Edit_set();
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
  if (post_overlay_mode() && move_post_boxes(X, Y)) return;
  if (param_table_shown() && held(view_param_box)) {
    move_param_table(X, Y);
    return;
  }
  if (capture_window_shown()) {
    move_capture_corner(X, Y);
    TForm8::Edit_set();
    return;
  }
  if (view_turn_drag == 1) turn_by_drag(X, Y);
  keep_below_strip();
}

void FormMouseUp(int /*X*/, int /*Y*/) {
  if (!ui_busy && !drop_held_box()) {
    if (capture_window_shown()) {
      TForm8::Edit_set();
    } else if (view_turn_drag == 1) {
      view_turn_drag = 0;
      if (fbyougam.Checked) Kaiten_no_Scale(view_rot_x, view_rot_y, view_rot_z);
      if (tbyouga.Checked) byouga_byouga();
      byouga_x();
    }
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

void BitBtn_chuoClick() {
  if (b_teisi_2.Visible || Teisi.Visible || node_count == 0) return;
  const bool lock = Button1.Visible;
  if (lock) pal_visi(3);
  TForm4::Auto_Focus();
  TForm4::Auto_Size();
  view_resort = false;
  byouga_x();
  if (lock) pal_visi(1);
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
    if (double* remembered = launch_pan_step()) *remembered = value;
  }
  Kpanel_Set();
}

void choose_redraw_drawing(int index) {
  if (index < 0 || index > 2) return;
  check_redraw_item(index);
  select_item(ik_idou, index);
  if (index == 1) TForm7::kaiten_Idou();
  else kakudai_Idou();
}

void choose_mouse_drawing(int index) {
  if (index < 0 || index > 1) return;
  check_mouse_item(index);
  select_item(m_idou, index);
}

void idou_byouga_set() {
  check_redraw_item(ik_idou.ItemIndex);
  check_mouse_item(m_idou.ItemIndex);
}

void Kpanel_Set() {
  // The move step of the launch entry last run; an entry without a stored step keeps the
  // current one.
  const double* remembered = launch_pan_step();
  if (idou_combo.Font.Color == platform::clBlack && remembered && *remembered > 0) view_pan_step = *remembered;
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
  BitBtn_chuo.OnClick = [](Widget&) { BitBtn_chuoClick(); };
  BitBtn_hida.OnClick = [](Widget&) { BitBtn_hidaClick(); };
  BitBtn_migi.OnClick = [](Widget&) { BitBtn_migiClick(); };
  BitBtn_ueue.OnClick = [](Widget&) { BitBtn_ueueClick(); };
  BitBtn_sita.OnClick = [](Widget&) { BitBtn_sitaClick(); };
  ComboBox8.OnClick = [](Widget&) { step_combo_pick(1); };
  idou_combo.OnClick = [](Widget&) { step_combo_pick(2); };
  kakudai_combo.OnClick = [](Widget&) { step_combo_pick(3); };
  kakudai_combo.OnKeyDown = [](Widget&, int&, platform::ShiftState) { kakudai_combo.Text = step_text(view_zoom_step); };
  BitBtn13.OnClick = [](Widget&) { TForm4::upper(3); };
  BitBtn14.OnClick = [](Widget&) { TForm4::lower(3); };
  BitBtn15.OnClick = [](Widget&) { TForm4::upper(2); };
  BitBtn16.OnClick = [](Widget&) { TForm4::lower(2); };
  BitBtn22.OnClick = [](Widget&) { TForm4::upper(1); };
  BitBtn21.OnClick = [](Widget&) { TForm4::lower(1); };
  nbyouga.OnClick = [](Widget&) { choose_redraw_drawing(0); };
  tbyouga.OnClick = [](Widget&) { choose_redraw_drawing(1); };
  fbyouga.OnClick = [](Widget&) { choose_redraw_drawing(2); };
  ik_idou.OnClick = [](Widget&) { choose_redraw_drawing(ik_idou.ItemIndex); };
  nbyougam.OnClick = [](Widget&) { choose_mouse_drawing(0); };
  fbyougam.OnClick = [](Widget&) { choose_mouse_drawing(1); };
  m_idou.OnClick = [](Widget&) { choose_mouse_drawing(m_idou.ItemIndex); };
}

}  // namespace rv::TForm1

namespace rv::TForm4 {

void upper(int k) { TForm1::step_list(k, +1); }
void lower(int k) { TForm1::step_list(k, -1); }

}  // namespace rv::TForm4
