/*
 * Fills the parameter window's grids from the parameter table and the repeat settings, and sets
 * the state of the controls around them. h_set is the full refresh: it sizes the grids, lays the
 * window out, passes each table position through fill_cell, then writes the keys and version rows.
 * Table rows and columns count from 1 while grid cells count from 0, so indexes shift by one
 * between the two. The selected item tab decides which rows are shown, so a tab change runs h_set
 * again before a cell is picked.
 */
#include "params/param_window_view.h"

#include <algorithm>
#include <cmath>

#include "interpreter/parameter_commands.h"
#include "interpreter/run_state.h"
#include "interpreter/script_parameters.h"
#include "interpreter/words.h"
#include "params/item_tabs.h"
#include "params/param_panel.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "params/repeat_counts.h"
#include "platform/encoding.h"
#include "shell/number_text.h"
#include "shell/startup.h"
#include "shell/ui_flags.h"
#include "script_window/script_window.h"
#include "view/main_window.h"
#include "view/menu_settings.h"
#include "view/view_navigation.h"
#include "interpreter/waits.h"
#include "script_window/script_window_frame.h"

namespace rv::TForm17 {

namespace {

constexpr int kGradient = 1;  // a grid's Tag: gradient drawing; 0 classic

// Patterns count from 1 and the combo box from 0. With nothing selected, ItemIndex -1 gives 0,
// which the clamp raises to pattern 1.
int shown_pattern() { return std::clamp(ComboBox2.ItemIndex + 1, 1, kRepeatPatterns); }

// The row's item number, rounded half to even, is tested against the selected tab. No selected tab
// counts as tab 0, and a row past the end of the item list counts as item 0.
bool row_on_tab(int r) {
  const int tab = koumoku.TabIndex < 0 ? 0 : koumoku.TabIndex;
  const double item = r < static_cast<int>(param_table_items.size()) ? param_table_items[static_cast<std::size_t>(r)] : 0;
  return TForm5::cjyousuu_on(tab, static_cast<int>(round_half_even(item)));
}

// Case does not matter: "Version" matches by its start and "my_version" by its end. Keys starting
// with "sversi" count only when with_solver is set.
bool version_key(const std::string& key, bool with_solver) {
  const std::string k = words::lower(platform::utf8_to_cp932(key));
  return k.starts_with("versi") || k.ends_with("version") || (with_solver && k.starts_with("sversi"));
}

std::string version_text(double v) { return TForm1::henkan_xxx_keta_e2(v, 7, 0).substr(0, 7); }

// "**" and the expected value when the cell's parameter is on the substitution-warning list.
std::string warning_text(const std::string& name) {
  // The list counts from 1 and the search runs to its end, so when a name is listed twice the
  // later value is shown. An empty result means no warning.
  std::string shown;
  const std::string wanted = words::lower(name);
  for (std::int32_t k = 1; k <= param_subst_count && k < static_cast<std::int32_t>(param_subst_name.size()); ++k)
    if (words::lower(param_subst_name[k]) == wanted) shown = "**" + general_real_text(param_subst_value[k]);
  return shown;
}

// The fraction of the count mode carries a letter: 3.1 rounds to 3 and leaves 0.1, giving "3M";
// 3.2 gives "3K"; 3 gives "3". The 0.001 tolerance absorbs the binary rounding of such fractions.
std::string count_text(double count_mode) {
  const double n = round_half_even(count_mode);
  const double mark = count_mode - n;
  std::string text = std::to_string(static_cast<long long>(n));
  if (std::fabs(mark - 0.1) < 0.001) text += "M";
  if (std::fabs(mark - 0.2) < 0.001) text += "K";
  return text;
}

// Writes one table position into the value grids, or blanks it there when it has no name, its row
// is off the tab or its key is a blank or a star. Shown positions raise `columns`, from which
// h_set takes the grids' width.
void fill_cell(int r, int c, int& columns) {
  const std::string& name = param_table_name[r][c];
  const std::string& key = key_text(r);
  const bool shown = !name.empty() && name != " " && row_on_tab(r) && key != " " && key != "★" &&
                     !(koumoku.TabIndex > 0 && version_key(key, false));
  const int col = c - 1, row = r - 1;
  if (!shown) {
    for (platform::StringGrid* g : value_grids()) set_cell_text(*g, col, row, {});
    return;
  }
  columns = std::max(columns, c);
  set_cell_text(StringGrid2, col, row, general_real_text(param_table_value[r][c]));
  set_cell_text(StringGridk, col, row, general_real_text(param_table_basic[r][c]));
  const RepeatSetting& s = param_repeat[shown_pattern()][r][c];
  if (s.count_mode != 0) {
    const std::string count = count_text(s.count_mode);
    // The letter needs a wider column. h_set sets the width back to 14 before the cells are
    // filled, so it shrinks again once no count carries a letter.
    if (count.back() == 'M' || count.back() == 'K') StringGrid3.DefaultColWidth = 20;
    set_cell_text(StringGrid3, col, row, count);
    set_cell_text(StringGrid4, col, row, general_real_text(s.value));
    set_cell_text(StringGrid5, col, row, general_real_text(s.order));
  } else {
    for (platform::StringGrid* g : {&StringGrid3, &StringGrid4, &StringGrid5}) set_cell_text(*g, col, row, {});
  }
  // Must come after the normal value, because the warning text replaces it in the same cell.
  if (const std::string warned = warning_text(name); !warned.empty()) set_cell_text(StringGrid2, col, row, warned);
}

void show_versions(int row) {
  // Overwrites what fill_cell put in these cells, so h_set calls it after the filling. The last
  // one is grid column 4, which exists because h_set shows at least five columns.
  set_cell_text(StringGrid2, 0, row, "*Soft");
  set_cell_text(StringGrid2, 1, row, version_text(ui_program_version));
  set_cell_text(StringGrid2, 3, row, "*Script");
  set_cell_text(StringGrid2, 4, row, version_text(scr_version));
}

void show_repeat_controls() {
  const bool on = repeat_mode();
  for (platform::Widget* w : {static_cast<platform::Widget*>(&Edit12), static_cast<platform::Widget*>(&Edit13),
                              static_cast<platform::Widget*>(&Edit14), static_cast<platform::Widget*>(&Edit15),
                              static_cast<platform::Widget*>(&ComboBox3), static_cast<platform::Widget*>(&ComboBox4),
                              static_cast<platform::Widget*>(&BitBtn2), static_cast<platform::Widget*>(&BitBtn3)})
    w->Visible = on;
  edit16.Visible = Edit17.Visible = on && save.Visible;
  Edit17.ItemIndex = param_name_choice;
  if (param_name_choice >= 0 && param_name_choice < static_cast<int>(Edit17.Items.size()))
    Edit17.Text = Edit17.Items[static_cast<std::size_t>(param_name_choice)];
}

// Recognises the captions written by show_versions, among others, so that panel_set can treat them
// as unusable cells.
bool begins_with_soft(const std::string& text) {
  const std::string t = words::lower(text);
  return t.starts_with("soft") || t.starts_with("scri") || t.starts_with("*s");
}

}  // namespace

// Returns a reference to avoid a copy. An index outside the list gives a static empty string, so
// the reference stays valid in that case too.
const std::string& key_text(int r) {
  static const std::string none;
  const auto& items = TForm1::para_combo.Items;
  return r >= 0 && r < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(r)] : none;
}

bool repeat_mode() { return TForm1::k_set.Checked; }

std::string cell_text(const platform::Widget& grid, int col, int row) {
  if (col < 0 || row < 0 || col >= static_cast<int>(grid.Cells.size())) return {};
  const auto& column = grid.Cells[static_cast<std::size_t>(col)];
  return row < static_cast<int>(column.size()) ? column[static_cast<std::size_t>(row)] : std::string();
}

// Cells are stored by column, and each column grows on demand, so columns may differ in length;
// cell_text checks both bounds for that reason. Negative positions are ignored.
void set_cell_text(platform::Widget& grid, int col, int row, const std::string& text) {
  if (col < 0 || row < 0) return;
  if (grid.Cells.size() <= static_cast<std::size_t>(col)) grid.Cells.resize(static_cast<std::size_t>(col) + 1);
  auto& column = grid.Cells[static_cast<std::size_t>(col)];
  if (column.size() <= static_cast<std::size_t>(row)) column.resize(static_cast<std::size_t>(row) + 1);
  column[static_cast<std::size_t>(row)] = text;
}

void h_set() {
  if (ui_english) Form.Caption = "Parametor";
  pattern_button_colours();
  const int rows = std::max(1, static_cast<int>(param_table_rows));
  for (platform::StringGrid* g : {&StringGrid1, &StringGridc, &StringGrid2, &StringGridk, &StringGrid3, &StringGrid4, &StringGrid5}) {
    g->RowCount = rows;
    // Shrinking the table could leave the selection below the last row, so it is pulled up. `rows`
    // is at least 1, which keeps the index from going negative.
    g->Row = std::min(g->Row, rows - 1);
  }
  vertical_layout();
  show_repeat_controls();
  int columns = 5;
  StringGrid3.DefaultColWidth = 14;
  for (int r = 1; r <= param_table_rows; ++r)
    for (int c = 1; c <= kParamTablePositions; ++c) fill_cell(r, c, columns);
  columns = std::clamp(columns, 5, kParamTablePositions);
  for (platform::StringGrid* g : value_grids()) {
    g->ColCount = columns;
    g->Col = std::min(g->Col, columns - 1);
    // Columns beyond the shown width are emptied, so old texts do not reappear when a later
    // refresh widens the grids.
    for (std::size_t c = static_cast<std::size_t>(columns); c < g->Cells.size(); ++c) g->Cells[c].clear();
  }
  for (int r = 1; r <= param_table_rows; ++r) {
    if (!row_on_tab(r)) continue;
    const std::string& key = key_text(r);
    set_cell_text(StringGrid1, 0, r - 1, key);
    if (version_key(key, true) && (koumoku.TabIndex <= 0)) show_versions(r - 1);
  }
  Button1.Visible = TForm1::Button1.Visible;
  Button4.Visible = TForm1::Button4.Visible;
  Button8.Visible = TForm1::Button8.Visible;
  Para_Read.Visible = TForm1::Read_Para.Visible;
  save.Top = uwagaki.Top = Button1.Top;
  size_set();
  form17color();
}

void panel_set() {
  const int c0 = StringGrid2.Col, r0 = StringGrid2.Row;
  const std::string text = cell_text(StringGrid2, c0, r0);
  // A version caption and the cell to its right, which holds the version number, are both
  // unusable, as is an empty cell.
  const bool usable = !text.empty() && !begins_with_soft(text) && !(c0 > 0 && begins_with_soft(cell_text(StringGrid2, c0 - 1, r0)));
  Label1.Font.Color = usable ? platform::clBlack : platform::rgb(128, 128, 128);
  Panel8.Enabled = usable;
  ComboBox1.Font.Color = Panel10.Font.Color = Label1.Font.Color;
  pattern_colours();
  edit11_set();
  // The value editors count from 1. They are hidden when the selected row does not belong to the
  // current tab, since its cells are blank there.
  if (!row_on_tab(r0 + 1))
    for (int k = 1; k <= kParamTablePositions; ++k) value_editors()[static_cast<std::size_t>(k)]->Hide();
}

void modern_set(bool modern) {
  pStyle.Caption = modern ? "Modern" : "Classic";
  StringGrid1.Tag = modern ? kGradient : 0;
  for (platform::StringGrid* g : value_grids()) g->Tag = StringGrid1.Tag;
  form17color();
}

void pStyleClick() { modern_set(pStyle.Caption != "Modern"); }

void FormClose() {
  TForm1::para_nashi.Checked = true;
  TForm1::para_tomo.Checked = TForm1::para_nomi.Checked = false;
  TForm1::panel26_set();
  Form.Color = Panel5.Color = TForm2::Close_color();
  TForm1::kakudai_Idou();
  TForm4::WaitTime(0.6);
}

void koumokuChange() {
  // The grids must show the new tab's rows before the current cell is handed to the editors.
  // Combo_set2 takes a table row, hence the + 1.
  h_set();
  TForm1::Combo_set2(StringGrid1.Row + 1);
  grid_pick(2);
}

}  // namespace rv::TForm17
