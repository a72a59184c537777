/*
 * Turns the repeat settings of the parameter table into save counts and order checks, and carries
 * out one script run of a repeated series. Counting and checking both work on the same selection
 * of variable cells from param_repeat, so a pattern's product and its verdict refer to the same
 * cells. check_g5 shows both in the parameter window and leaves the verdict in the colours of
 * Edit10Z, which the start of a series reads back. kihon_set_0 fixes the basic values a series
 * varies; Set_Click runs the script with the values then in place.
 */
#include "params/repeat_counts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "heat_exchanger/wall_temperatures.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/script_parameters.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "params/param_window_view.h"
#include "platform/encoding.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "view/view_state.h"
#include "interpreter/run_entry.h"
#include "interpreter/run_reset.h"
#include "interpreter/run_state.h"
#include "params/param_panel.h"
#include "params/param_push.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "shell/axis_marker_dialog.h"
#include "view/axes.h"
#include "view/colour_settings_window.h"
#include "view/main_window.h"
#include "view/menu_settings.h"

namespace rv {

namespace {

// Columns of the basic-value grid: its column count, 7 by design.
int basic_columns() {
  // The result bounds 1-based loops over the parameter tables, so it must not exceed
  // kParamTablePositions.
  const int n = TForm17::StringGridk.ColCount;
  return std::clamp(n > 0 ? n : 7, 1, kParamTablePositions);
}

double rounded(double v) { return round_half_even(v); }

struct PatternCell {
  int row, column;
  double count, order;
};

std::vector<PatternCell> variable_cells(int p) {
  std::vector<PatternCell> cells;
  if (p < 1 || p > kRepeatPatterns) return cells;
  for (int r = 1; r <= param_table_rows; ++r)
    for (int c = 1; c <= basic_columns(); ++c) {
      const RepeatSetting& s = param_repeat[p][r][c];
      // Rounding strips the mode mark that count_mode carries in its first decimal: 5.2 counts as
      // 5 values.
      if (rounded(s.count_mode) >= 2 && rounded(s.order) >= 1) cells.push_back({r, c, rounded(s.count_mode), rounded(s.order)});
    }
  return cells;
}

int combo_pattern(const platform::ComboBox& combo) { return std::clamp(combo.ItemIndex + 1, 1, kRepeatPatterns); }

// Patterns examined for ptx -1 (all) and 0 (the window's range).
std::pair<int, int> pattern_range(int ptx) {
  if (ptx == 0) return {combo_pattern(TForm17::ComboBox3), combo_pattern(TForm17::ComboBox4)};
  if (ptx >= 1 && ptx <= kRepeatPatterns) return {ptx, ptx};
  return {1, kRepeatPatterns};
}

std::string saves_text(double n) {
  return (ui_english ? std::string("Save Num.=") : std::string("保存数=")) + general_real_text(n);
}

}  // namespace

// Multiplies as a double, because the product of several counts can pass the int range. Counts 3
// and 4 give 12; a pattern number out of range has no cells and gives 1.
double params::pattern_saves(int p) {
  double n = 1;
  for (const PatternCell& c : variable_cells(p)) n *= c.count;
  return n;
}

bool params::pattern_orders_valid(int p) {
  const auto cells = variable_cells(p);
  if (cells.empty()) return true;
  const int j = static_cast<int>(std::min<std::size_t>(cells.size(), 6));
  if (j > 5) return false;
  std::vector<bool> seen(7, false);
  double lowest = 10, highest = 0;
  for (const PatternCell& c : cells) {
    // Capping at 6 keeps the index inside the 7 entries of seen; a 6 still fails below, since j is
    // at most 5 here.
    const double order = std::min(c.order, 6.0);
    lowest = std::min(lowest, order);
    highest = std::max(highest, order);
    seen[static_cast<std::size_t>(order)] = true;
  }
  // Orders 1, 2, 2 fail here, the highest being 2 with three cells. Orders 1, 3, 3 get past this
  // line and fail on the missing 2 below. With as many orders as cells, finding each of 1..j also
  // rules out duplicates.
  if (lowest != 1 || highest != j) return false;
  for (int o = 1; o <= j; ++o)
    if (!seen[static_cast<std::size_t>(o)]) return false;
  return true;
}

bool TForm5::check_g5(int ptx) {
  const auto [first, last] = pattern_range(ptx);
  const int shown = ptx >= 1 && ptx <= kRepeatPatterns ? ptx : combo_pattern(TForm17::ComboBox2);
  if (ptx < 1) TForm17::hozon_suu_pt.Font.Color = platform::clBlack;
  double total = 0;
  bool valid = true;
  for (int p = first; p <= last; ++p) {
    const double n = params::pattern_saves(p);
    // A pattern without variable cells yields 1 and adds nothing: products 6, 1 and 4 total 10.
    if (n >= 2) total += n;
    if (p == shown) TForm17::hozon_suu_pt.Caption = saves_text(n);
    valid = params::pattern_orders_valid(p) && valid;
  }
  TForm17::save.Caption = ui_english ? "Save Rename" : "名前つけ保存";
  if (ptx == 0) {
    TForm17::StringGridk.Color = platform::clWhite;
    TForm17::hozon_suu.Caption = "総保存数 0";
    if (TForm1::k_set.Checked && total >= 2) {
      TForm17::StringGridk.Color = platform::rgb(255, 255, 215);
      TForm17::hozon_suu.Show();
      TForm17::hozon_suu.Caption =
          (ui_english ? std::string("Save Num.=") : std::string("総保存数=")) + general_real_text(std::max(total, 1.0));
      TForm17::save.Caption = ui_english ? "Save Basic Data" : "基本デ-タ保存";
    }
  }
  const bool ok = valid || total == 0;
  TForm17::Edit10Z.Color = ok ? TForm17::StringGrid5.Color : platform::rgb(155, 0, 0);
  // The font colour doubles as state: refused_before_start rejects a series while it is anything
  // but black.
  TForm17::Edit10Z.Font.Color = ok ? platform::clBlack : platform::clWhite;
  TForm17::Panel8.Color = ok ? TForm17::Panel9.Color : platform::rgb(255, 100, 100);
  if (ptx < 1 && total >= 1) TForm17::hozon_suu_pt.Font.Color = platform::clBlue;
  return valid;
}

int TForm5::define_g5(int i, int j, int ptt) {
  if (ptt < 1 || ptt > kRepeatPatterns) return 0;
  int k = 0;
  double a = 10, b = 0;
  for (int r = 1; r <= param_table_rows; ++r)
    for (int c = 1; c <= basic_columns(); ++c) {
      // The cell being edited is left out so that its own former order does not count; i and j are
      // 0-based, the table 1-based.
      if (r == j + 1 && c == i + 1) continue;
      const double order = rounded(param_repeat[ptt][r][c].order);
      if (order < 1) continue;
      ++k;
      a = std::min(a, order);
      b = std::max(b, order);
    }
  // panel_to_grid proposes this result plus 1: orders 1, 2 and 3 elsewhere give 3, so the next is
  // 4. With no other order the result is 0 and the first cell gets 1. The limit of 4 keeps the
  // proposal within 5.
  return k >= 1 && k <= 4 && b == k && a == 1 ? k : 0;
}

int TForm5::count_kosuu(int ptx) {
  const auto [first, last] = pattern_range(ptx < 0 ? -1 : 0);
  double total = 0;
  for (int p = first; p <= last; ++p) {
    const double n = params::pattern_saves(p);
    if (n >= 2) total += n;
  }
  if (total >= 2) TForm1::kpanel.Show();
  // The sum stays a double until here, so a huge total is capped at the largest int instead of
  // overflowing the conversion.
  return static_cast<int>(std::clamp(std::nearbyint(total), 0.0, 2147483647.0));
}

// Copies the table into param_table_basic, from which series_levels takes starting values and
// run_pattern resets the table, then refreshes the grid, the progress bars and the marker dialog.
void TForm5::kihon_set_0() {
  for (int k = 1; k <= kParamTableRows; ++k)
    for (int c = 1; c <= 7; ++c) param_table_basic[k][c] = param_table_value[k][c];
  auto& grid = TForm17::StringGridk;
  const int columns = basic_columns();
  grid.Cells.resize(static_cast<std::size_t>(std::max(grid.ColCount, columns)));
  for (int k = 1; k <= param_table_rows; ++k) {
    const auto& items = TForm1::para_combo.Items;
    // Row k reads item k, so item 0 belongs to no row; a row beyond the list gets an empty key,
    // which does not blank it.
    const std::string key = k < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(k)] : std::string();
    for (int c = 1; c <= columns; ++c) {
      auto& column = grid.Cells[static_cast<std::size_t>(c - 1)];
      if (column.size() < static_cast<std::size_t>(k)) column.resize(static_cast<std::size_t>(k));
      const bool blank = param_table_name[k][c].empty() || key == " " || key == "★";
      column[static_cast<std::size_t>(k - 1)] = blank ? std::string() : general_real_text(param_table_value[k][c]);
    }
  }
  for (platform::ProgressBar* bar : {&TForm1::ptBar1, &TForm1::ptBar2, &TForm1::ptBar3, &TForm1::ptBar4, &TForm1::ptBar5})
    bar->Position = bar->Min;
  // The axis-marker dialog shows the current marker size again.
  TForm5::Edit1.Text = general_real_text(view_axis_marker[0][0]);
  TForm5::Edit5.Text = general_real_text(view_axis_marker[4][0]);
  TForm5::Panel5.BevelOuter = platform::Bevel::Raised;
  TForm5::Panel5.Color = TForm3::p_ve5.Color;
  TForm5::Panel5.Font.Color = platform::clBlack;
}

void TForm5::Set_Click() {
  TForm4::statusbar3_top_set();
  // Cleared before the run, so that run_step, testing it afterwards, sees only an error raised
  // since this point.
  scr_error_stop = 0;
  TForm1::para_combo.Hide();
  for (int c = 1; c <= kParamTablePositions; ++c) TForm1::value_boxes()[static_cast<std::size_t>(c)]->Hide();
  TForm2::Renzoku_c(1);
  TForm2::Trace_Shokica(true);
  TForm2::Macro_jikkou();
  hx::define_wall_temperatures_after_run();
  TForm1::Combo_set();
  view_mode = 1;
  TForm1::kekka_hyouji();
  TForm2::Form.Visible = TForm1::macro_h.Checked;
  TForm4::statusbar3_end_set();
}

void TForm1::k_setClick() {
  // ren_check ties this visibility to Output_2 being enabled, so the entry does nothing while
  // saving under a name is off.
  if (!TForm17::save.Visible) return;
  k_set.Checked = !k_set.Checked;
  // Repeat settings are not switched on with para_nashi selected: the choice moves to para_tomo,
  // and the other two marks are cleared by hand.
  if (k_set.Checked && para_nashi.Checked) {
    para_tomo.Checked = true;
    para_nomi.Checked = para_nashi.Checked = false;
    panel26_set();
    para_w_set();
  }
  TForm5::check_g5(0);
  TForm17::form17color();
  TForm17::size_set();
}

}  // namespace rv
