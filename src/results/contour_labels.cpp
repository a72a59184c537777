/*
 * Draws three boxed labels over a contour picture: the colour legend, the data name and the
 * extreme-value mark. legend(), fname() and mark() each paint on the canvas they are given; the
 * outer functions pass the back buffer, or first snap the box to its neighbours and pass the
 * window. The shared view boxes hold left, top, width and height, and painting writes the clamped
 * position and the new width back, so a later snap compares with what the last painting left.
 * cont_set must be filled before the legend is drawn.
 */
#include "results/contour_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "import/import_entry.h"
#include "platform/encoding.h"
#include "results/contour_settings.h"
#include "results/post_panel.h"
#include "script_window/script_window.h"
#include "selection/selection_model.h"
#include "shell/file_names.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "results/result_state.h"
#include "view/view_state.h"

namespace rv::TForm1 {

namespace {

using platform::TCanvas;
using platform::TColor;

constexpr TColor kGreen = platform::rgb(0, 128, 0);
constexpr TColor kLightYellow = platform::rgb(255, 255, 100);

int font_size() { return TForm2::memo_macro.Font.Size; }

// Legend row height and the width factor of the name and mark boxes by font size; sizes
// outside the table are scaled from its nearest end (the table's 0 would stack the rows).
int row_height(int size) { return std::clamp(size, 4, 60) + 6; }
double width_factor(int size) {
  switch (size) {
    case 10: case 13: return 1.04;
    case 11: return 1.08;
    case 14: return 1.05;
    default: return 1;
  }
}

int round_even(double v) { return static_cast<int>(std::nearbyint(v)); }

// Bytes of a text in the system code page (two per Japanese character).
int text_length(const std::string& utf8) { return static_cast<int>(platform::utf8_to_cp932(utf8).size()); }

void text_style(TCanvas& c) {
  c.Font.Name = TForm2::memo_macro.Font.Name;
  c.Font.Size = font_size();
  c.Font.Bold = false;
}

int window_width() { return Form.Width; }
int window_height() { return Form.Height; }

// The upper limit is applied last and wins over the lower one: with a window 600 high and
// bottom_room 200, a top of 550 becomes 400 and a top of 5 becomes 30. Width and height are left
// alone.
void clamp_box(ViewBox& box, int bottom_room) {
  box[0] = std::min(std::max(box[0], 2), window_width() - 80);
  box[1] = std::min(std::max(box[1], 30), window_height() - bottom_room);
}

// Snaps `value` to `to` when they are less than `gap` pixels apart.
void snap(std::int32_t& value, std::int32_t to, int gap) {
  if (std::abs(value - to) < gap) value = to;
}

int text_top(const ViewBox& box) {
  return static_cast<int>(round_half_even(box[1] + box[3] * 0.5 - font_size() * 0.7 + 1));
}

bool layer_box_marked() {
  return TForm11::ura_omo_combo.Visible && TForm11::ura_omo_combo.Color != platform::clWhite;
}

// The node slot of rank k in the ranking, or 0.
std::int32_t ranked_node(int k) {
  // Positive ranks count from the largest value, negative ones from the smallest: with 50 shown
  // nodes rank 1 reads position 1, -1 reads 50 and -3 reads 48. Rank 0 and ranks beyond the count
  // give 0, which callers take as no node.
  if (k == 0 || std::abs(k) > sel_node_count) return 0;
  const std::int32_t pos = k > 0 ? k : sel_node_count + 1 + k;
  return node_work_index[static_cast<std::size_t>(pos)];
}

void legend(TCanvas& c, bool lred, TColor background) {
  const int size = font_size();
  const int a = row_height(size), h = a - 3;
  text_style(c);
  int digits = 3;
  // Integer places the numbers need, with one more for the sign of a negative minimum: a maximum
  // of 1500 gives 4, a minimum of -250 gives 2 + 2 = 4, and the larger count wins.
  if (cont_set[6] > 0) digits = static_cast<int>(std::trunc(std::log10(cont_set[6]))) + 1;
  if (cont_set[4] < 0) digits = std::max(digits, static_cast<int>(std::trunc(std::log10(std::fabs(cont_set[4])))) + 2);
  ViewBox& box = view_legend_box;
  clamp_box(box, 200);
  const int L = box[0], T = box[1];
  const TColor ink = lred ? kGreen : platform::clBlack;
  c.Brush.Color = background;
  c.Pen.Color = ink;
  c.Font.Color = ink;
  const bool bands = TForm11::CheckBox1.Checked;
  // Bands get a swatch 10 pixels high, lines one of 4. The band text moves down 5 pixels so that a
  // number stands near the lower edge of its swatch, since it is the lower limit of that band.
  const int D = bands ? 5 : 0, e = bands ? 5 : 2;
  box[2] = round_even(size * (4.0 * digits + 82) / 9);
  box[3] = round_even(1.07 * cont_set[0] * (a - 4) + 65);
  c.Rectangle(L, T, L + box[2], T + box[3]);
  c.Pen.Color = platform::clBlack;
  const int X = round_even(size * (4.0 * digits + 30) / 9) + L + 20;
  const int text_left = L + 10, lift = round_even(size / 2.0);
  // Rows are drawn from the bottom up. Both y and cont_level start one row before the first,
  // because the loop advances them before drawing. cont_level is the shared working level and
  // stays changed after the legend.
  int y = T + box[3] - 20 + h;
  cont_level = cont_set[4] - cont_set[5];
  const int rows = static_cast<int>(std::lround(cont_set[0]));
  for (int r = 1; r <= rows; ++r) {
    y -= h;
    cont_level += cont_set[5];
    c.Brush.Color = BColor_f(cont_level);
    c.Rectangle(X, y + 2 - e, X + 20, y + 2 + e);
    c.Brush.Color = background;
    std::string t = TForm11::Sishagoxx(cont_level, 3, digits);
    // The lowest number gives way to a down arrow when data lie below the contour minimum: data
    // from -5 with a minimum of 10 and a step of 2 test -4.998 < 10. A minimum of zero keeps its
    // number.
    if (r == 1 && std::fabs(cont_level) > 1e-10 && bands && cont_set[1] + cont_set[5] / 1000 < cont_level) t = "　↓　";
    c.TextOut(text_left, y + D - lift, t);
  }
  if (bands) {
    y -= h;
    cont_level += cont_set[5];
    // This is the top of the last band. The margin of a thousandth of a step absorbs rounding in
    // the added-up steps, so an automatic range shows its maximum and no arrow; a top of 100 with
    // data up to 120 shows the arrow.
    const std::string t = cont_level + cont_set[5] / 1000 > cont_set[3] ? TForm11::Sishagoxx(cont_level, 3, digits) : "　↑　";
    c.TextOut(text_left, y + D - lift, t);
  }
  c.Font.Color = ink;
  y -= h + 4;
  if (layer_box_marked())
    c.TextOut(L + 8, y + D - lift, TForm11::ura_omo_combo.Text + " [" + TForm11::Node_Elem.Text + "]");
  else if (TForm11::Node_Elem.Visible)
    c.TextOut(L + 10, y + D - lift, "[" + TForm11::Node_Elem.Text + "]");
  y -= h + 2;
  c.TextOut(L + 10, y + D - lift, TForm11::post_koumoku_combo.Text);
  c.Font.Color = platform::clBlack;
}

void fname(TCanvas& c, bool LBlue, TColor background, bool always) {
  if (path_data_file.empty() && !always) return;
  const std::string t = fname_text();
  const int size = font_size();
  ViewBox& box = view_fname_box;
  // Bytes stand for character widths here, so a Japanese character counts double. Size 9 and 20
  // bytes give 9 * 26 * 5.5 / 9 = 143 pixels. The height box[3] is only read.
  box[2] = round_even(size * (text_length(t) + 6) * 5.5 / 9 * width_factor(size));
  clamp_box(box, 128);
  text_style(c);
  const TColor ink = LBlue ? kGreen : platform::clBlue;
  c.Brush.Color = background;
  c.Pen.Color = ink;
  c.Font.Color = ink;
  c.Rectangle(box[0], box[1], box[0] + box[2], box[1] + box[3]);
  c.TextOut(box[0] + 8, text_top(box), t);
  c.Pen.Color = platform::clBlack;
  c.Font.Color = platform::clBlack;
}

void mark(TCanvas& c, bool LBlue, TColor background) {
  const int k = res_rank_shown;
  const std::int32_t n = ranked_node(k);
  if (n == 0) return;
  ViewBox& box = view_maxmin_box;
  clamp_box(box, 110);
  const std::string t = max_min_text(k, ui_english != 0);
  const int size = font_size();
  box[2] = 6 * text_length(t);
  const int w = round_even(size * 6.0 * text_length(t) * width_factor(size) / 9 + 24);
  text_style(c);
  const TColor ink = LBlue ? kGreen : platform::clRed;
  c.Pen.Color = ink;
  c.Font.Color = ink;
  // Columns 4 and 5 serve as the node's canvas position. The leader runs to the box centre and has
  // to come before the rectangle, whose fill covers the inner end.
  c.MoveTo(Roun2(node_xyz.at(n, 4)), Roun2(node_xyz.at(n, 5)));
  c.LineTo(box[0] + w / 2, box[1] + box[3] / 2);
  c.Brush.Color = background;
  c.Rectangle(box[0], box[1], box[0] + w, box[1] + box[3]);
  c.TextOut(box[0] + 8, text_top(box), t);
  c.Pen.Color = platform::clBlack;
  c.Font.Color = platform::clBlack;
}

}  // namespace

std::string fname_text() {
  const std::string name = platform::cp932_to_utf8(TForm2::Aname_A(path_data_file));
  return (ui_english ? "Data " : "デ-タ ") + name;
}

// Returns an empty text when the rank has no node. The number at the end is the node's label from
// the model, not its slot.
std::string max_min_text(int k, bool english) {
  const std::int32_t n = ranked_node(k);
  if (n == 0) return {};
  std::string t = english ? (k >= 1 ? "Max." : "Min.") : (k >= 1 ? "最大値 " : "最小値 ");
  t += "（" + std::to_string(k) + "）（" + TForm11::post_koumoku_combo.Text;
  t += layer_box_marked() ? "）（" + TForm11::ura_omo_combo.Text + "） " : "）  ";
  t += TForm11::Sishago(res_value[static_cast<std::size_t>(n)], 3);
  t += (english ? "  Node " : "  節点 ") + std::to_string(node_label[static_cast<std::size_t>(n)]);
  return t;
}

void Draw_conter_Scale(bool lred) {
  if (TForm11::b_button.BevelWidth != 2) {
    legend(BakBMP.Canvas, lred, platform::clWhite);
    Draw_max_min(false);
  }
  draw_Fname(false);
}

void Draw_conter_Scale_M(bool lred) {
  // The clamped box snaps to the data-name box's left edge.
  ViewBox& box = view_legend_box;
  clamp_box(box, 200);
  snap(box[0], view_fname_box[0], 10);
  legend(WindowBMP.Canvas, lred, kLightYellow);
}

void draw_Fname(bool LBlue) { fname(BakBMP.Canvas, LBlue, platform::clWhite, false); }

void draw_Fname_M(bool LBlue) {
  ViewBox& box = view_fname_box;
  clamp_box(box, 128);
  // The snaps run in turn on the already moved box, so a legend edge has the last word over one of
  // the mark.
  snap(box[1], view_maxmin_box[1], 8);
  snap(box[0], view_maxmin_box[0], 8);
  snap(box[0], view_legend_box[0], 8);
  snap(box[1], view_legend_box[1], 8);
  std::int32_t bottom = box[1] + box[3];
  const std::int32_t legend_bottom = view_legend_box[1] + view_legend_box[3];
  // Aligns the lower edges by moving the top: a legend ending at 350 and a box 30 high at 316,
  // ending at 346, give a new top of 320.
  if (std::abs(bottom - legend_bottom) < 8) box[1] = legend_bottom - box[3];
  fname(WindowBMP.Canvas, LBlue, kLightYellow, true);
}

void Draw_max_min(bool LBlue) { mark(BakBMP.Canvas, LBlue, platform::clWhite); }

void Draw_max_min_m(bool LBlue) {
  ViewBox& box = view_maxmin_box;
  clamp_box(box, 110);
  snap(box[1], view_fname_box[1], 8);
  snap(box[0], view_fname_box[0], 8);
  snap(box[0], view_legend_box[0], 8);
  snap(box[1], view_legend_box[1], 8);
  const std::int32_t legend_bottom = view_legend_box[1] + view_legend_box[3];
  if (std::abs(box[1] + box[3] - legend_bottom) < 8) box[1] = legend_bottom - box[3];
  mark(WindowBMP.Canvas, LBlue, LBlue ? kLightYellow : platform::clWhite);
}

void Draw_max_min_white_m() {
  const TColor grey = platform::rgb(220, 220, 220);
  // n_atai_set turns the rank box grey for a value set other than 11 and makes no ranking then, so
  // the rank is not looked up.
  if (TForm11::Edit4.Font.Color == platform::rgb(155, 155, 155) || TForm11::Edit4.Color == grey) return;
  double v = 0;
  if (!TForm11::parse_box_number(TForm11::Edit4.Text, v) || v != std::trunc(v)) return;
  const int k = static_cast<int>(v);
  const std::int32_t n = ranked_node(k);
  ViewBox& box = view_maxmin_box;
  box[2] = 0;
  if (k != 0 && n != 0) {
    std::string t = "最大値 （" + std::to_string(k) + "） （" + TForm11::post_koumoku_combo.Text;
    t += layer_box_marked() ? "） （" + TForm11::ura_omo_combo.Text + "）  " : "）   ";
    t += TForm11::Sishago(res_value[static_cast<std::size_t>(n)], 3);
    box[2] = 6 * text_length(t);
  }
  snap(box[0], view_fname_box[0], 8);
  snap(box[0], view_legend_box[0], 8);
  snap(box[1], view_legend_box[1], 8);
  const std::int32_t legend_bottom = view_legend_box[1] + view_legend_box[3];
  if (std::abs(box[1] + box[3] - legend_bottom) < 8) box[1] = legend_bottom - box[3];
  TCanvas& c = WindowBMP.Canvas;
  if (k != 0 && n != 0) {
    c.Pen.Color = platform::clWhite;
    c.MoveTo(Roun2(node_xyz.at(n, 4)), Roun2(node_xyz.at(n, 5)));
    c.LineTo(box[0] + box[2] / 2, box[1] + box[3] / 2);
    c.Pen.Color = platform::clBlack;
  } else if (k == 0) {
    c.Brush.Color = platform::clWhite;
    c.FillRect({box[0], box[1], box[0] + box[2], box[1] + box[3]});
  }
}

}  // namespace rv::TForm1
