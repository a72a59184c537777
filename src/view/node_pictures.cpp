#include "view/node_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "interpreter/run_state.h"
#include "mesh/element_counts_per_node.h"
#include "mesh/node_table.h"
#include "platform/application.h"
#include "results/contour_labels.h"
#include "selection/edge_list.h"
#include "selection/selection_model.h"
#include "selection/selection_strip.h"
#include "shell/model_tables.h"
#include "shell/strip_element_counts.h"
#include "view/axes.h"
#include "view/constraint_markers.h"
#include "view/face_painting.h"
#include "view/main_window.h"
#include "view/mark_stamp.h"
#include "view/screen_pixels.h"
#include "view/selection_status.h"
#include "results/result_state.h"
#include "params/param_legend.h"
#include "view/view_state.h"

namespace rv::TForm1 {

namespace {

using platform::TCanvas;
using platform::TColor;
using view::pixel_half_away;

int node_px(std::int32_t i) { return pixel_half_away(node_xyz.at(i, 4)); }
int node_py(std::int32_t i) { return pixel_half_away(node_xyz.at(i, 5)); }

bool numbers_on() { return TForm4::v_bangou.BevelOuter == platform::Bevel::Lowered; }

// The node marks of one picture: filled circles of half-size 2 in the pen and brush of the
// picture's canvas, painted in order. Afterwards the canvas's pen and brush hold the colour of
// the last mark, as when each mark is an Ellipse of the canvas.
class NodeDots {
 public:
  explicit NodeDots(platform::Bitmap& picture) : canvas_(picture.Canvas), stamp_(picture, 2) {}
  ~NodeDots() {
    if (!stamp_.painted()) return;
    canvas_.Pen.Color = stamp_.last_colour();
    canvas_.Brush.Color = stamp_.last_colour();
  }
  NodeDots(const NodeDots&) = delete;
  NodeDots& operator=(const NodeDots&) = delete;
  void dot(std::int32_t i, TColor colour) { stamp_.paint(node_px(i), node_py(i), colour); }

 private:
  TCanvas& canvas_;
  view::MarkStamp stamp_;
};

// The node's number with its top-left corner at the node, in `text` on `back`.
void number(TCanvas& c, std::int32_t i, TColor text, TColor back) {
  c.Brush.Color = back;
  c.Font.Color = text;
  c.TextOut(node_px(i), node_py(i), std::to_string(node_label[static_cast<std::size_t>(i)]));
}

bool shown(std::int32_t i) { return node_flag.at(i, 1) != 0; }
bool in_region(std::int32_t i) { return sel_region.at(i, 1) != 0; }

void clear(TCanvas& c) {
  c.Brush.Color = platform::clWhite;
  c.FillRect({0, 0, BakBMP.Width(), BakBMP.Height()});
}

// Calls mark(i, colour) for each node of the node picture of `mode`, in drawing order.
template <class Mark>
void each_node_mark(int mode, Mark mark) {
  if (mode == 12) {
    for (std::int32_t i = 1; i <= node_count; ++i) mark(i, shown(i) ? platform::clRed : platform::clBlack);
  } else if (mode == 11 || mode % 2 == 1) {
    for (std::int32_t i = 1; i <= node_count; ++i)
      if (shown(i)) mark(i, platform::clBlack);
  } else {
    // The region nodes not shown first, so that the shown ones lie on top.
    for (bool pass_shown : {false, true})
      for (std::int32_t i = 1; i <= node_count; ++i)
        if (in_region(i) && shown(i) == pass_shown) mark(i, pass_shown ? platform::clRed : platform::clBlack);
  }
}

// The nodes as marks, or as their numbers when numbers are on (not in modes 11 and 12).
void draw_nodes(platform::Bitmap& picture, int mode) {
  TCanvas& c = picture.Canvas;
  if (numbers_on() && mode != 11 && mode != 12) {
    each_node_mark(mode, [&](std::int32_t i, TColor colour) { number(c, i, colour, platform::clWhite); });
  } else {
    NodeDots dots(picture);
    each_node_mark(mode, [&](std::int32_t i, TColor colour) { dots.dot(i, colour); });
  }
  c.Font.Color = platform::clBlack;
  c.Brush.Color = platform::clWhite;
}

bool key_in_range(std::int32_t key) { return key >= sel_node_label_min && key <= sel_node_label_max; }

std::int32_t node_key(std::int32_t i) {
  return static_cast<std::size_t>(i) < node_color_key.size() ? node_color_key[static_cast<std::size_t>(i)] : 0;
}

// New flag by the selection mode from the test and the current flag.
bool combine(bool in_range, bool flag) {
  switch (sel_mode) {
    case 1: return in_range && flag;
    case 2: return in_range || flag;
    case -1: return !in_range && flag;
    case -2: return !in_range;
    default: return in_range;
  }
}

// Whether a corner node of element e has its key in range.
bool element_in_range(std::int32_t e) {
  int last = 8;
  if (elem_conn.at(e, 3) < 1 || elem_conn.at(e, 4) < 1) last = 2;
  else if (elem_conn.at(e, 5) < 1 || elem_conn.at(e, 8) < 1) last = 4;
  for (int s = 1; s <= last; ++s) {
    const std::int32_t n = mesh::node_slot(std::llabs(elem_conn.at(e, s)));
    if (n >= 1 && key_in_range(node_key(n))) return true;
  }
  return false;
}

}  // namespace

void Maru(int xi, int yi, int m) { BakBMP.Canvas.Ellipse(xi - m, yi - m, xi + m, yi + m); }
void Maru_c(int xi, int yi, int m) { WindowBMP.Canvas.Ellipse(xi - m, yi - m, xi + m, yi + m); }

void Byouga_nmaru() {
  const std::int64_t started = platform::clock().now_ms();
  TCanvas& c = BakBMP.Canvas;
  clear(c);
  Byouga_Jiku_0();
  const int mode = std::abs(view_mode);
  draw_nodes(BakBMP, mode);
  if (mode != 11 && mode != 12) {
    if (res_contour_shown) Draw_conter_Scale(false);
    if (sel_axis_frame_down) Byouga_Jiku();
    TForm4::draw_kousoku(false);
    Para_out();
  }
  show_back_buffer();
  scr_phase_time[1] += platform::clock().now_ms() - started;
}

void Byouga_nmaru_t(bool byouga) {
  if (!byouga) {
    const std::int32_t elements = sellect_em(1);
    const std::int32_t nodes = sellect_nm(1);
    node_elem_sel_info(nodes, elements);
    return;
  }
  TCanvas& c = BakBMP.Canvas;
  clear(c);
  Byouga_Jiku_0();
  const int mode = view_mode;
  {
    NodeDots dots(BakBMP);
    if (mode == 2 || mode == 7)
      for (std::int32_t i = 1; i <= node_count; ++i) dots.dot(i, platform::clBlack);
    for (std::int32_t i = 1; i <= node_count; ++i) {
      if (!shown(i) || !key_in_range(node_key(i))) continue;
      if (mode == 6 || mode == 7) dots.dot(i, TForm4::BColor_Pro(node_key(i)));
      else if (mode == 1 || mode == 2) dots.dot(i, mode == 1 ? platform::clBlack : platform::clRed);
    }
  }
  c.Brush.Color = platform::clWhite;
  c.Pen.Color = platform::clBlack;
  show_back_buffer();
}

std::int32_t sellect_nm(int m) {
  std::int32_t count = 0;
  for (std::int32_t i = 1; i <= node_count; ++i) {
    const bool on = combine(key_in_range(node_key(i)), node_flag.at(i, m) != 0);
    node_flag.at(i, m) = on ? 1 : 0;
    count += on;
  }
  return count;
}

std::int32_t sellect_em(int m) {
  std::int32_t count = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    const bool on = combine(element_in_range(e), elem_flag.at(e, m) != 0);
    elem_flag.at(e, m) = on ? 1 : 0;
    count += on;
  }
  return count;
}

void define_max_min_e(int kpr) {
  std::vector<std::int64_t> values;
  std::int32_t lo = 1000000, hi = -1000000;
  if (kpr == 10) {
    TForm4::check_mesh_1b();
    for (std::int32_t i = 1; i <= node_count; ++i) values.push_back(node_key(i));
  } else {
    for (std::int32_t e = 1; e <= elem_count; ++e) {
      const ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
      const std::int32_t field = kpr == 2 ? r.material : kpr == 3 ? r.type : r.property;
      values.push_back(std::llabs(field));
    }
  }
  for (std::int64_t v : values) {
    lo = static_cast<std::int32_t>(std::min<std::int64_t>(lo, v));
    hi = static_cast<std::int32_t>(std::max<std::int64_t>(hi, v));
  }
  edge_list[0].a = kpr;
  edge_list[0].b = lo;
  edge_list[0].c = hi;
  // The values 1 and up in use, ranked in ascending order; any size of value is ranked (no
  // table of fixed length).
  std::erase_if(values, [](std::int64_t v) { return v < 1; });
  view_attr_rank.assign(values);
  if (hi < 0) return;
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  elf_real.Items.clear();
  for (std::int64_t v : values) elf_real.Items.push_back(std::to_string(v));
}

}  // namespace rv::TForm1
