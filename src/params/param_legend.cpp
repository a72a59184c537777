// The parameter legend on the view: one line per key of the parameter table with the current
// values of its items, drawn into the view's off-screen picture (and so into the pictures
// saved with decks) or straight onto the window while it is dragged; a click on a line picks
// that key.
#include "params/param_legend.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "decks/batch_slots.h"
#include "decks/solver_code.h"
#include "heat_exchanger/hx_state.h"
#include "interpreter/expression.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/run_state.h"
#include "interpreter/script_parameters.h"
#include "interpreter/words.h"
#include "params/param_panel.h"
#include "params/param_window.h"
#include "params/param_window_view.h"
#include "platform/canvas.h"
#include "platform/encoding.h"
#include "script_window/script_window.h"
#include "shell/number_text.h"
#include "shell/startup.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/view_state.h"

namespace rv {

namespace {

using platform::rgb;
using words::J;

// Row pitch in pixels and the width correction for one font size. Drawing and hit testing both
// take the pitch from here, so a change moves the lines and their clickable bands together.
struct Metrics {
  int line_height;
  double width_factor;
};

// Sizes outside 9 to 14 get the metrics of size 10.
Metrics metrics_for(int font_size) {
  switch (font_size) {
    case 9: return {15, 1.0};
    case 10: return {16, 1.04};
    case 11: return {17, 1.08};
    case 12: return {18, 1.0};
    case 13: return {19, 1.04};
    case 14: return {20, 1.05};
    default: return {16, 1.04};
  }
}

int canvas_font_size() { return TForm1::Form.Font.Size; }

// Combo item r belongs to table row r. An index outside the list gives an empty text, which
// legend_line turns into an empty line. The text is turned into CP932 because the legend is put
// together and measured in that code page.
std::string key_text(int r) {
  const auto& items = TForm1::para_combo.Items;
  return r >= 0 && r < static_cast<int>(items.size()) ? platform::utf8_to_cp932(items[static_cast<std::size_t>(r)]) : std::string();
}

std::string version_text(double v) { return TForm1::henkan_xxx_keta_e2(v, 7, 0).substr(0, 7); }

// The solver caption is added only for result kinds from 40 to 40.5; other kinds leave that part
// of the version line empty.
std::string solver_version_text() {
  if (res_kind >= 40 && res_kind <= 40.5) return platform::utf8_to_cp932(TForm1::t_Cal.Caption);
  return {};
}

// The expected value of a parameter named on the substitution-warning list (the last match).
bool warned_value(const std::string& name, double& value) {
  bool found = false;
  const std::string wanted = words::lower(name);
  // Entries count from 1. The scan goes on after a match so that a later entry replaces an earlier
  // one; without a match the caller's value stays as it was.
  for (std::int32_t k = 1; k <= param_subst_count && k < static_cast<std::int32_t>(param_subst_name.size()); ++k)
    if (words::lower(param_subst_name[k]) == wanted) {
      value = param_subst_value[k];
      found = true;
    }
  return found;
}

}  // namespace

// Gives one of three forms: an empty line for a key under two bytes, a version line, or the key
// with its values. In English, key "abc" with the number texts 1.5 and 2 becomes "abc =  1.5 , 2
// ".
params::LegendLine params::legend_line(int r) {
  LegendLine line;
  const std::string key = key_text(r);
  if (key.size() < 2) return line;
  const std::string k = words::lower(key);
  if (k.starts_with("versi") || k.ends_with("version")) {
    // A key ending in "sversion" also ends in "version", so it passes the outer test and this flag
    // merely adds the solver's caption.
    const bool solver = k.starts_with("sversion") || k.ends_with("sversion");
    line.text = "***  RodarUvur-" + version_text(ui_program_version) + " Script=" + version_text(scr_version) + " " +
                (solver ? solver_version_text() : std::string()) + " ***";
    return line;
  }
  line.text = key + (ui_english ? " = " : J(" =【"));
  bool any = false;
  for (int c = 1; c <= kParamTablePositions; ++c) {
    const std::string& name = param_table_name[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    if (name.empty() || name == " ") continue;
    double v = param_table_value[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    // The table value goes in by reference, so for a warned parameter the line shows the value
    // from the warning list instead.
    if (warned_value(name, v)) line.marked = true;
    line.text += " " + general_real_text(v) + " ,";
    any = true;
  }
  // Without a named cell the opening bracket is dropped again and the key stands alone, unmarked.
  if (!any) {
    line.text = key;
    line.marked = false;
    return line;
  }
  // Each value brought its own comma; the last one goes before the bracket is closed.
  line.text.pop_back();
  if (!ui_english) line.text += J("】");
  if (line.marked) line.text += " **";
  return line;
}

// Evaluates each name as an expression, so the table follows the parameters and not the other way
// round. Column 0 is not touched, and a name of one blank counts as unnamed.
void params::refresh_table_values() {
  for (int r = 1; r <= param_table_rows; ++r)
    for (int c = 1; c <= kParamTablePositions; ++c) {
      const std::string& name = param_table_name[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (!name.empty() && name != " ")
        param_table_value[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = TForm2::Buf_To_Float(-1, name);
    }
}

// Works in two passes, since the box must be sized and filled before any text is drawn on it:
// first the lines are built and the longest is found, then frame and text are drawn. The size is
// stored in view_param_box, which legend_row_at reads for clicks.
void params::draw_legend(platform::TCanvas& canvas, bool on_window, bool lred) {
  if (param_table_rows <= 0) return;
  const int current = TForm1::para_combo.ItemIndex;
  canvas.Font.Name = TForm2::memo_macro.Font.Name;
  canvas.Font.Size = canvas_font_size();
  const Metrics m = metrics_for(canvas.Font.Size);
  canvas.Pen.Width = 1;
  canvas.Pen.Color = on_window && lred ? rgb(170, 0, 0) : platform::clBlack;
  canvas.Brush.Color = on_window && lred ? rgb(255, 255, 100) : platform::clWhite;
  canvas.Brush.Style = platform::TBrushStyle::bsSolid;
  ViewBox& box = view_param_box;
  std::vector<LegendLine> lines;
  std::size_t longest = 0;
  for (int r = 1; r <= param_table_rows; ++r) {
    lines.push_back(legend_line(r));
    longest = std::max(longest, lines.back().text.size());
  }
  // With font size 9 (factor 1.0) and a longest line of 40 bytes this is 9 * (40 * 5.85 + 32) / 9
  // = 266 pixels.
  box[2] = static_cast<int>(std::lround(canvas.Font.Size * m.width_factor * (longest * 5.85 + 32) / 9));
  // Five rows of 15 pixels give 75 + 15 = 90; saved output together with loaded heat-exchanger
  // data adds 100 below the lines.
  box[3] = param_table_rows * m.line_height + 15 + (out_saved && hx_data_loaded ? 100 : 0);
  const platform::TRect rect{box[0], box[1], box[0] + box[2], box[1] + box[3]};
  if (on_window) {
    canvas.Rectangle(rect);
  } else {
    // In the off-screen picture the fill gets a white outline; the pen colour is put back for the
    // frame drawn at the end.
    const platform::TColor pen = canvas.Pen.Color;
    canvas.Pen.Color = platform::clWhite;
    canvas.Rectangle(rect);
    canvas.Pen.Color = pen;
  }
  const int x = box[0] + 10;
  // Starts 5 above the box because the pitch is added before each line: with a pitch of 15 the
  // first text begins 10 pixels below the top.
  int y = box[1] - 5;
  for (int r = 1; r <= param_table_rows; ++r) {
    y += m.line_height;
    const LegendLine& line = lines[static_cast<std::size_t>(r - 1)];
    // The pitch has already been added, so an empty line keeps its place and later rows stay where
    // legend_row_at looks for them.
    if (line.text.empty()) continue;
    // The later test wins: the current row is red even if marked. During a save run no row is red,
    // so the choice on screen does not get into saved pictures.
    canvas.Font.Color = platform::clBlack;
    if (line.marked) canvas.Font.Color = platform::clBlue;
    if (r == current && !scr_save_run) canvas.Font.Color = platform::clRed;
    canvas.TextOut(x, y, platform::cp932_to_utf8(line.text));
  }
  // The fifth point repeats the first to close the frame.
  const platform::TPoint corners[] = {{rect.Left, rect.Top}, {rect.Right, rect.Top}, {rect.Right, rect.Bottom},
                                      {rect.Left, rect.Bottom}, {rect.Left, rect.Top}};
  canvas.Polyline(corners);
  canvas.Pen.Color = platform::clBlack;
}

// Each row answers in a band of 4 pixels either side of box top + pitch * r. With the top at 100
// and a pitch of 15, row 1 takes y 111 to 119 and row 2 takes 126 to 134; a click between them
// gives 0.
int params::legend_row_at(int xx, int yy) {
  const ViewBox& box = view_param_box;
  if (xx < box[0] || xx > box[0] + box[2] || yy < box[1] || yy > box[1] + box[3]) return 0;
  const int h = metrics_for(canvas_font_size()).line_height;
  for (int r = 1; r <= param_table_rows; ++r)
    if (box[1] + h * r - 5 < yy && yy < box[1] + h * r + 5) return r;
  return 0;
}

}  // namespace rv

namespace rv::TForm1 {

// The table values are refreshed even in the window-only mode, where just the drawing is skipped;
// a save run draws in that mode too.
void Para_out() {
  if (ui_busy && !yusen_panel.Visible) return;
  params::refresh_table_values();
  if (!para_nomi.Checked || scr_save_run) Para_out_x();
}

void Para_out_x() { params::draw_legend(BakBMP.Canvas, false, false); }

// Draws the table values as they stand, without refreshing them first.
void Para_outm(bool lred) { params::draw_legend(WindowBMP.Canvas, true, lred); }

void Para_click(int xx, int yy) {
  const int r = params::legend_row_at(xx, yy);
  if (r < 1) return;
  Combo_set2(r);
  auto& grid2 = TForm17::StringGrid2;
  if (TForm17::Form.Visible) {
    // Grid rows count from 0 and table rows from 1, hence r - 1, held within the grid's last row.
    const int row = std::min(r - 1, std::max(grid2.RowCount - 1, 0));
    TForm17::StringGrid1.Row = row;
    platform::move_grid_cell(grid2, grid2.Col, row);
  }
  TForm17::edit_click(grid2.Row, grid2.Col);
}

}  // namespace rv::TForm1
