/*
 * Stores the repeat setting of a table cell and runs the script once for each combination of the
 * variable cells, pattern by pattern. A setting goes from the input strip into param_repeat;
 * series_levels turns a pattern's settings into nested levels, series_steps expands these into
 * steps, and run_pattern puts each step's values into the table and the script parameters before
 * running the script. The series changes shared tables in place, so parameter values are saved
 * before the first pattern and restored by close_series. ui_stop and scr_error_stop end a series
 * between the script run and the saving of its decks.
 */
#include "params/repeat_series.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "decks/output_list.h"
#include "decks/save_flows.h"
#include "interpreter/expression.h"
#include "interpreter/run_state.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "interpreter/waits.h"
#include "params/param_file_commands.h"
#include "params/param_legend.h"
#include "params/param_panel.h"
#include "params/param_push.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "params/param_window_view.h"
#include "params/repeat_counts.h"
#include "platform/dialogs.h"
#include "runs/run_sequence.h"
#include "platform/encoding.h"
#include "script_window/editor_panel.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "shell/control_lock.h"
#include "shell/number_text.h"
#include "shell/stop_button.h"
#include "shell/ui_flags.h"
#include "shell/model_tables.h"
#include "launchers/launch_panel.h"
#include "launchers/launch_runs.h"
#include "view/main_window.h"
#include "view/menu_settings.h"
#include "view/view_state.h"

namespace rv {

namespace {

using platform::rgb;

// Mode of a stored count: 0 increment, 1 end value, 2 total increment.
int mode_of(double count_mode) {
  // The mode travels as a tenth added to the count: 5.1 is five values with an end value, 5.2 five
  // values with a total increment. The tolerance is needed because tenths are not exact in binary.
  const double mark = count_mode - round_half_even(count_mode);
  if (std::fabs(mark - 0.1) < 0.001) return 1;
  if (std::fabs(mark - 0.2) < 0.001) return 2;
  return 0;
}

int pattern_of(const platform::ComboBox& combo) { return std::clamp(combo.ItemIndex + 1, 1, kRepeatPatterns); }

void tell(const std::string& utf8) { platform::message_box(utf8); }

std::string grid_cell(const platform::StringGrid& grid, int c, int r) {
  if (c < 0 || r < 0 || c >= static_cast<int>(grid.Cells.size())) return {};
  const auto& column = grid.Cells[static_cast<std::size_t>(c)];
  return r < static_cast<int>(column.size()) ? column[static_cast<std::size_t>(r)] : std::string();
}

// Grows the column list and the column as needed, so a cell never written before can be set; only
// negative indices are ignored.
void set_grid_cell(platform::StringGrid& grid, int c, int r, const std::string& text) {
  if (c < 0 || r < 0) return;
  if (grid.Cells.size() <= static_cast<std::size_t>(c)) grid.Cells.resize(static_cast<std::size_t>(c) + 1);
  auto& column = grid.Cells[static_cast<std::size_t>(c)];
  if (column.size() <= static_cast<std::size_t>(r)) column.resize(static_cast<std::size_t>(r) + 1);
  column[static_cast<std::size_t>(r)] = text;
}

double evaluated(const platform::Edit& edit) { return TForm2::Buf_To_Float(-1, platform::utf8_to_cp932(edit.Text)); }

// Step between successive values of a setting, by mode.
double step_of(int mode, int n, double start, double value) {
  // Needs n of at least 2, which the caller ensures. From start 10 with 5 values, end value 30
  // gives 20 / 4 = 5, and a total increment of 20 gives 5 as well.
  if (mode == 1) return (value - start) / (n - 1);
  if (mode == 2) return value / (n - 1);
  return value;
}

// Blue text in Edit9Z marks a refused entry; panel_to_grid turns it black again once the checks on
// step and order pass.
void refuse_setting(const std::string& message) {
  tell(message);
  TForm17::Edit9Z.Font.Color = platform::clBlue;
}

std::array<platform::ProgressBar*, 6> progress_bars() {
  // Entry 0 is null because patterns count from 1, so callers must pass 1..5.
  return {nullptr, &TForm1::ptBar1, &TForm1::ptBar2, &TForm1::ptBar3, &TForm1::ptBar4, &TForm1::ptBar5};
}

std::string total_text(int total) {
  return "総保存数= " + std::to_string(out_file_count) + " × " + std::to_string(total);
}

int series_columns() { return std::clamp(TForm17::StringGrid2.ColCount, 1, kParamTablePositions); }

// A step's value into its table cell and into the script parameter the cell names.
void apply_level_value(const params::SeriesLevel& level, double v) {
  // A level standing for a gap in the orders keeps row 0 and has no cell to write to.
  if (level.row < 1) return;
  param_table_value[level.row][level.column] = v;
  const std::int32_t j = TForm5::jk_to_i(level.row, level.column);
  // Integer parameters take the rounded value, while the table cell keeps the interpolated one.
  if (j >= 1) param_value[j] = is_integer_name(param_name[j]) ? round_half_even(v) : v;
}

// The parameters, the table and the windows after a series that ran (stopped or finished).
void close_series(const std::string& remembered_name) {
  // The values come back first, so that the refresh calls below work with the parameters as they
  // were before the series and not with those of its last step.
  for (std::int32_t i = 1; i <= param_count; ++i) param_value[i] = param_value_saved[i];
  TForm1::Combo_set();
  TForm1::Combo_to_jyousuu();
  TForm17::h_set();
  TForm1::Para_outm(false);
  TForm1::show_info_scrip();
  TForm1::kpanel2.Font.Color = platform::clBlack;
  TForm17::Edit12.Text = remembered_name;
  TForm17::Edit12.Font.Color = platform::clBlack;
  TForm4::statusbar3_end_set();
  TForm5::define_dname_12(0, {});
  TForm17::kihon_name.clear();
}

// One step: the script runs with the step's values, the names are set and, for a saving
// series, the decks are written. False when the series is to stop.
bool run_step(int p, const std::vector<params::SeriesLevel>& levels, const std::array<double, 6>& a, int steps, bool hozon) {
  // Counts the steps of the current pattern from 1; run_pattern resets it, so each pattern's bar
  // starts afresh.
  ++TForm17::kai[0];
  TForm1::Edit17.Text = std::to_string(TForm17::kai[0]);
  platform::ProgressBar& bar = *progress_bars()[static_cast<std::size_t>(p)];
  bar.Max = steps;
  bar.Position = std::min(TForm17::kai[0], steps);
  if (TForm17::kai[0] == steps - 1) TForm1::kpanel2.Font.Color = platform::clBlack;
  TForm1::StatusBar4.Panels.at(0).Text = std::to_string(TForm17::kai[0]) + " つめ処理中・・・";
  TForm5::Set_Click();
  TForm1::Edit44.Text = total_text(TForm5::count_kosuu(0));
  TForm5::define_dname_12(static_cast<int>(levels.size()), a);
  // Tested after the script run and before saving, so a stopped or failed step writes no decks.
  if (ui_stop || scr_error_stop) return false;
  if (hozon && !TForm1::hozon()) return false;
  return true;
}

// Steps of pattern p. False when the series stopped.
bool run_pattern(int p, int columns, bool hozon) {
  TForm17::kai[0] = 0;
  const std::vector<params::SeriesLevel> levels = params::series_levels(p, columns);
  // Slot 0 holds the running step number, so the counts of the levels start at slot 1.
  for (std::size_t j = 0; j < levels.size(); ++j) TForm17::kai[j + 1] = levels[j].count;
  // Starts each pattern from the basic values and the saved parameters; otherwise cells varied by
  // the previous pattern would keep its last values.
  for (int r = 1; r <= param_table_rows; ++r)
    for (int c = 1; c <= columns; ++c) param_table_value[r][c] = param_table_basic[r][c];
  for (std::int32_t i = 1; i <= param_count; ++i) {
    param_value[i] = param_value_saved[i];
    param_def_at[i].line = 0;
  }
  // A pattern without variable cells has no steps: nothing runs, and the series goes on to the
  // next pattern.
  const auto steps = params::series_steps(levels);
  for (const auto& a : steps) {
    for (std::size_t j = 0; j < levels.size(); ++j) apply_level_value(levels[j], a[j + 1]);
    if (!run_step(p, levels, a, static_cast<int>(steps.size()), hozon)) return false;
  }
  TForm4::WaitTime_2(-0.2);
  return true;
}

bool refused_before_start(bool hozon, int first, int last) {
  // The checks run from cheap to costly: naming rule, order verdict, then name collisions, which
  // expand the steps of every chosen pattern. The first that fails shows its message and ends the
  // attempt.
  if (param_name_choice < 0 || TForm17::Edit17.ItemIndex < 0) {
    TForm17::Edit17.Color = rgb(255, 100, 100);
    tell("派生データ名（パラメータウィンドウ　左下）の設定を行ってください");
    TForm17::Edit17.Color = platform::clWhite;
    return true;
  }
  // Reads the verdict check_g5 left in this colour, so settings or range changed without calling
  // check_g5 would be judged by the old verdict.
  if (TForm17::Edit10Z.Font.Color != platform::clBlack) {
    TForm17::Panel8.Color = rgb(255, 100, 100);
    tell("処理順（パラメータウィンドウ　右上）の設定を行ってください");
    return true;
  }
  // A pre-check writes no decks, so equal names cannot overwrite anything and are let through.
  if (hozon) {
    const std::string collision = params::series_collision(first, last, series_columns());
    if (!collision.empty()) {
      tell(collision);
      return true;
    }
  }
  return false;
}

void set_series_colours(bool hozon) {
  TForm1::list_renzoku.Color = hozon ? rgb(255, 255, 235) : rgb(235, 255, 255);
  TForm1::e_panel.Color = hozon ? rgb(185, 135, 135) : rgb(135, 135, 185);
  TForm1::e_panel.Font.Color = hozon ? platform::clRed : platform::clBlue;
}

}  // namespace

// Weights both ends instead of adding up steps, so no rounding error accumulates. With 5 values
// from 10 to 30, index 2 gives 3/4 * 10 + 1/4 * 30 = 15. A level with a single value returns
// first, which also avoids dividing by zero.
double params::SeriesLevel::value(int i) const {
  if (count < 2) return first;
  return static_cast<double>(count - i) / (count - 1) * first + static_cast<double>(i - 1) / (count - 1) * last;
}

std::vector<params::SeriesLevel> params::series_levels(int p, int columns) {
  std::vector<SeriesLevel> levels;
  if (p < 1 || p > kRepeatPatterns) return levels;
  columns = std::clamp(columns, 1, kParamTablePositions);
  // Indexed by order, with entry 0 unused, so cells found in table order end up in nesting order.
  // Should two cells share an order, the one scanned later replaces the earlier.
  std::array<SeriesLevel, 6> by_order{};
  int deepest = 0;
  for (int r = 1; r <= param_table_rows; ++r)
    for (int c = 1; c <= columns; ++c) {
      const RepeatSetting& s = param_repeat[p][r][c];
      const double n = round_half_even(s.count_mode), o = round_half_even(s.order);
      if (n < 2 || o < 1 || o > 5) continue;
      const int order = static_cast<int>(o);
      SeriesLevel& level = by_order[static_cast<std::size_t>(order)];
      level.row = r;
      level.column = c;
      level.count = static_cast<int>(n);
      level.first = param_table_basic[r][c];
      const int mode = mode_of(s.count_mode);
      // Reduces the three modes to an end value. From 10 with 5 values, end value 30, total
      // increment 20 and increment 5 (10 + 4 * 5) each end at 30.
      level.last = mode == 1 ? s.value : mode == 2 ? level.first + s.value : level.first + (n - 1) * s.value;
      deepest = std::max(deepest, order);
    }
  for (int o = 1; o <= deepest; ++o) {
    SeriesLevel level = by_order[static_cast<std::size_t>(o)];
    if (level.count < 1) level.count = 1;  // a gap in the orders: that level keeps one value
    levels.push_back(level);
  }
  return levels;
}

// Counts like an odometer with the last level as the fastest digit: counts 2 and 3 give index
// pairs 1-1, 1-2, 1-3, 2-1, 2-2, 2-3. The fixed array holds at most five levels, the limit
// series_levels keeps.
std::vector<std::array<double, 6>> params::series_steps(const std::vector<SeriesLevel>& levels) {
  std::vector<std::array<double, 6>> steps;
  if (levels.empty()) return steps;
  std::vector<int> index(levels.size(), 1);
  while (true) {
    std::array<double, 6> a{};
    for (std::size_t j = 0; j < levels.size(); ++j) a[j + 1] = levels[j].value(index[j]);
    steps.push_back(a);
    std::size_t j = levels.size();
    while (j > 0 && index[j - 1] >= levels[j - 1].count) index[--j] = 1;
    // Every digit has wrapped back to 1, so the last combination is already stored.
    if (j == 0) break;
    ++index[j - 1];
  }
  return steps;
}

// Builds the name part of each step in advance, numbering steps from 1 in each pattern as
// run_pattern does. The map spans all chosen patterns, so a clash between two patterns is found as
// well as one inside a pattern.
std::string params::series_collision(int first, int last, int columns) {
  std::map<std::string, std::pair<int, int>> seen;  // name part -> pattern, step
  for (int p = first; p <= last; ++p) {
    const auto levels = series_levels(p, columns);
    const auto steps = series_steps(levels);
    for (std::size_t k = 0; k < steps.size(); ++k) {
      const int step = static_cast<int>(k) + 1;
      const std::string part = series_name_part(param_name_choice, static_cast<int>(levels.size()), steps[k], step);
      // emplace leaves an existing entry alone, so on a clash it->second still names the earlier
      // step; step 2 of pattern 1 against step 1 of pattern 2 reads "1-2, 2-1".
      const auto [it, fresh] = seen.emplace(part, std::pair{p, step});
      if (fresh) continue;
      const std::string name = platform::cp932_to_utf8(part);
      const std::string where = std::to_string(it->second.first) + "-" + std::to_string(it->second.second) + ", " +
                                std::to_string(p) + "-" + std::to_string(step);
      return ui_english ? "The series would save two steps under the same name \"" + name + "\" (pattern-step " + where +
                              "): the later decks would overwrite the earlier ones. Choose another naming rule."
                        : "連続保存のデータ名 \"" + name + "\" が重複します（パターン-ステップ " + where +
                              "）。後のデータが前のデータを上書きするため実行しません。派生データ名の設定を変えてください";
    }
  }
  return {};
}

// Checks the strip's entries and stores them for the grid's current cell, or clears that cell when
// the count is 1 or less. Grid positions count from 0 and the tables from 1, hence the added ones.
// A refused step or order returns before anything is stored.
void TForm17::panel_to_grid() {
  const int p = pattern_of(ComboBox2);
  const int c = StringGrid2.Col, r = StringGrid2.Row;
  if (c < 0 || c >= kParamTablePositions || r < 0 || r >= kParamTableRows) return;
  const std::int32_t j = TForm5::jk_to_i(r + 1, c + 1);
  const bool whole = j >= 1 && is_integer_name(param_name[j]);
  for (platform::Panel* k : {&TForm1::kr_1, &TForm1::kr_2, &TForm1::kr_3, &TForm1::kr_4, &TForm1::kr_5}) {
    k->Color = TForm1::kpanel2.Color;
    k->Font.Color = platform::clGray;
  }
  const int n = TForm2::Buf_to_Int(-1, platform::utf8_to_cp932(Edit8Z.Text));
  // An empty or zero order is filled in with the next free one, before Edit10Z is evaluated below.
  if (n > 1 && (Edit10Z.Text.empty() || Edit10Z.Text == "0")) Edit10Z.Text = std::to_string(TForm5::define_g5(c, r, p) + 1);
  const double start = TForm2::Buf_To_Float(-1, platform::utf8_to_cp932(grid_cell(StringGridk, c, r)));
  const double value = evaluated(Edit9Z);
  const double order = evaluated(Edit10Z);
  RepeatSetting& slot = param_repeat[p][r + 1][c + 1];
  const RepeatSetting kept = slot;
  const int mode = std::clamp(ComboBox1.ItemIndex, 0, 2);
  if (n > 1) {
    const double step = step_of(mode, n, start, value);
    // A zero step would repeat the same value in every run, as when the end value equals the
    // start.
    if (step == 0) return refuse_setting("増分値ゼロ　不適切です");
    // From 10 to 15 in 3 values the step is 2.5, which is refused for an integer parameter.
    if (whole && step != round_half_even(step))
      return refuse_setting("増分値は、整数でなければなりません (可変パラメータが整数のため)");
  }
  if (order >= 6) return refuse_setting("繰り返し変更設定できる、可変パラメータは 上限 5 までです");
  Edit9Z.Font.Color = platform::clBlack;
  if (n > 1) {
    // Written before the check because pattern_orders_valid reads param_repeat itself; the kept
    // copy goes back if the orders no longer form 1..n.
    slot = {n + mode / 10.0, value, order};
    if (params::pattern_orders_valid(p)) {
      set_grid_cell(StringGrid3, c, r, std::to_string(n));
      set_grid_cell(StringGrid4, c, r, general_real_text(value) + (mode == 1 ? "M" : mode == 2 ? "K" : ""));
      set_grid_cell(StringGrid5, c, r, general_real_text(order));
    } else {
      slot = kept;
      tell("処理順　が不適切です");
    }
  } else {
    // Clearing runs no order check, so removing order 1 can leave a lone order 2; check_g5 below
    // then marks it if the pattern lies in the chosen range.
    for (platform::StringGrid* g : {&StringGrid3, &StringGrid4, &StringGrid5}) set_grid_cell(*g, c, r, {});
    slot = {};
  }
  edit11_set();
  TForm5::check_g5(0);
}

// Validates, asks for confirmation when decks are to be saved, then runs the chosen patterns until
// one stops. Parameters are restored only if the series started, whereas the closing lines run on
// every path, including a refusal or a No.
void TForm17::renzoku_hozon(bool hozon) {
  const int first = pattern_of(ComboBox3), last = pattern_of(ComboBox4);
  bool ran = false;
  std::string remembered_name;
  if (!refused_before_start(hozon, first, last)) {
    const int total = TForm5::count_kosuu(0);
    TForm1::Edit44.Text = total_text(total);
    const bool go = !hozon || platform::message_box("連続保存処理を行います　よいですか？  総保存数=" + std::to_string(total), {},
                                                    platform::MsgKind::Information,
                                                    platform::MsgButtons::YesNo) == platform::MsgResult::Yes;
    if (go) {
      ran = true;
      TForm1::Button_shoukyo();
      set_series_colours(hozon);
      TForm1::StatusBar4.Panels.at(0).Text.clear();
      // Edit12 is put back from this copy by close_series, whatever the steps do to it.
      remembered_name = Edit12.Text;
      kihon_name = platform::utf8_to_cp932(Edit13.Text) + "\\" + platform::utf8_to_cp932(Edit12.Text);
      // Clears an earlier stop request, which would otherwise end the series after its first
      // script run.
      ui_stop = 0;
      const int columns = series_columns();
      TForm1::kpanel2.Font.Color = platform::clBlue;
      Edit12.Font.Color = platform::clBlue;
      // The parameters count from 1, so copying up to param_count takes param_count + 1 elements.
      // run_pattern and close_series both restore from this copy.
      std::copy_n(param_value.begin(), param_count + 1, param_value_saved.begin());
      TForm1::list_renzoku.Clear();
      TForm1::e_panel.Show();
      TForm1::e_panel.Top = std::max(TForm1::e_panel.Top, 45);
      TForm4::List_renzoku_show(true);
      bool finished = true;
      for (int p = first; p <= last && finished; ++p) finished = run_pattern(p, columns, hozon);
      if (finished) {
        if (hozon) {
          TForm1::read_mac_2.Show();
          TForm1::read_mac_2.Enabled = true;
          TForm1::StatusBar4.Panels.at(0).Text = "リストダブルクリック　または　読込ボタンクリックで　データ読込";
        } else {
          TForm1::StatusBar4.Panels.at(0).Text = "事前チェック終了";
        }
      }
    }
  }
  if (ran) close_series(remembered_name);
  TForm1::e_panel.Font.Color = platform::clBlack;
  Edit12.Font.Color = platform::clBlack;
  TForm1::Button5.Enabled = true;
}

// The range combos decide which patterns are examined, so totals and order verdict are worked out
// again on a change.
void TForm17::ComboBox3Click() { TForm5::check_g5(0); }
void TForm17::ComboBox4Click() { TForm5::check_g5(0); }

// Ignored while ui_busy is set. ren_check comes last because the output entries depend on the
// checked state.
void TForm1::renzokuClick() {
  if (ui_busy) return;
  if (TForm2::renzoku.Checked) {
    TForm2::Renzoku_c(1);
    TForm2::Edit_Tikan.Font.Color = platform::clBlack;
  } else {
    TForm2::Renzoku_c(3);
    TForm2::Edit_Tikan.Font.Color = platform::clBlue;
  }
  ren_check();
}

void TForm17::renzokuClick() { TForm1::renzokuClick(); }

// The length of N36's caption decides which marks are needed besides renzoku: macro2 for 2, macro2
// and macro3 for 3. A longer caption leaves the outputs disabled, and one shorter than 2 leaves
// them as they were.
void TForm1::ren_check() {
  const std::size_t d = N36.Caption.size();
  if (d < 2) return;
  Output_2.Enabled = false;
  if (TForm2::renzoku.Checked &&
      ((d == 2 && TForm2::macro2.Checked) || (d == 3 && TForm2::macro2.Checked && TForm2::macro3.Checked)))
    Output_2.Enabled = true;
  Output.Enabled = Output_2.Enabled;
  TForm17::save.Visible = Output_2.Enabled;
  // Overwriting also needs Output_1 enabled, unlike saving under a new name.
  TForm17::uwagaki.Visible = Output.Enabled && Output_1.Enabled;
}

void TForm17::kinkyuu_panel_3Click() {
  // With at most 100 nodes and Button4 visible nothing is stopped; the controls are rebuilt only
  // if neither build button can be reached.
  if (node_count <= 100 && TForm1::Button4.Visible) {
    const bool build_reachable = (TForm1::BitBtn1.Enabled && TForm1::BitBtn1.Visible) ||
                                 (TForm1::Button1.Enabled && TForm1::Button1.Visible);
    if (!build_reachable) {
      // The stop button's visibility is carried across the two redraw calls, so that rebuilding
      // the controls does not change it.
      const bool stop_shown = TForm1::Teisi.Visible;
      TForm1::pal_visi(1);
      TForm1::Button_Draw();
      TForm1::Teisi.Visible = stop_shown;
    }
  } else {
    TForm4::Teisi_Push(true);
    // run_step sees this after its script run and ends a series before that step's decks are
    // saved.
    ui_stop = 1;
    scr_save_run = 0;
    view_resort = true;
    run_active = 0;
    ui_busy = 0;
    TForm1::B_teisi.Hide();
    TForm1::b_teisi_2.Hide();
    TForm1::pal_visi(1);
    TForm1::Button_Draw();
  }
  if (!TForm1::Macro_Panel.Visible) TForm1::macro_panel_hyouji(0);
}

}  // namespace rv
