/*
 * Compares the current parameter table with a reference, which is either a parameter file or a
 * snapshot of the table itself, and shows the result in the comparison panel. set_hikaku registers
 * a reference in the combo and fills param_ref_value; para_henka_check then shows the reference
 * values and marks the rows that differ. The combo's colour is also the state: white means that no
 * reference is registered, and several handlers branch on it. param_ref_file runs parallel to the
 * combo's entries, so that choosing one later can bring its values back.
 */
#include "params/param_comparison.h"

#include <cmath>
#include <limits>

#include "interpreter/parameter_commands.h"
#include "interpreter/script_parameters.h"
#include "interpreter/words.h"
#include "params/param_panel.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "params/parameter_file.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "import/import_entry.h"
#include "platform/widget_edges.h"
#include "shell/file_names.h"
#include "shell/information_window.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "view/layout_dialog.h"
#include "view/main_window.h"
#include "view/view_layout.h"

namespace rv {

namespace TForm3 {
// Combo index of the reference registered last, -1 after sansho_clear.
int itarget = -1;
// Holds a file path, or for a snapshot its display text, which begins with "*"; hikaku_comboClick
// tells the two apart by that.
std::array<std::string, 11> param_ref_file;
}  // namespace TForm3

namespace {

using words::J;
using words::lower;
// Has to equal the size of param_ref_file, since it guards the indexing there.
constexpr int kReferences = 11;
const platform::TColor kPink = platform::rgb(255, 230, 255);

bool named(int r, int c) { return !param_table_name[r][c].empty(); }

// Before a reference file is read every reference value is cleared: a parameter the file does
// not hold then has no reference instead of an earlier file's value.
void clear_reference_values() {
  // NaN marks "no reference", because 0 is a possible parameter value. basis is left alone, so a
  // snapshot taken earlier survives the reading of a file.
  for (auto& row : param_ref_value)
    for (ParamReference& cell : row) cell.compare = std::numeric_limits<double>::quiet_NaN();
}

// Reads a reference file into the reference values and returns to normal reading at once.
void read_reference(const std::string& path) {
  clear_reference_values();
  // The mode is shared state that must hold for this one read; if it stayed on, a later ordinary
  // read would still be running in comparison mode.
  param_read_mode = ParamReadMode::Comparison;
  TForm1::hikaku_combo.Font.Color = platform::clBlue;
  TForm1::Read_para_File(path, false);
  param_read_mode = ParamReadMode::Normal;
  TForm1::hikaku_combo.Font.Color = platform::clBlack;
}

// The NaN test is needed because NaN compares unequal to everything: without it each parameter
// missing from the reference would count as changed.
bool differs(const ParamReference& ref, double current) { return !std::isnan(ref.compare) && ref.compare != current; }

// basis is the lasting copy and compare the working one. Reading a file overwrites compare, and
// hikaku_comboClick restores it from basis.
void snapshot_as_reference() {
  for (int r = 1; r <= param_table_rows; ++r)
    for (int c = 1; c <= kParamTablePositions; ++c) {
      param_ref_value[r][c].basis = param_table_value[r][c];
      param_ref_value[r][c].compare = param_ref_value[r][c].basis;
    }
}

// Vertical places of the comparison panel: while no reference is registered (white combo) the
// name of the current model's parameter file stands right below the combo and the value edits
// below the panel's end; otherwise the edits stand below the combo and the name below them.
void place_vertically(bool any_difference) {
  // Positions build on each other, so the order matters: first the combo's lower edge, then ha01
  // and the name, then the remaining edits and the panel height. In the white state, with the
  // combo ending at 24 and a name 14 high, the name takes 25 to 39, the panel is 41 high and the
  // edits at 49 fall outside it.
  auto& combo = TForm1::hikaku_combo;
  auto& name = TForm1::hikaku_panel;
  const auto& edits = TForm3::comparison_edits();
  if (combo.Color == platform::clWhite) {
    TForm1::ha01.Top = bottom(combo) + 25;
    name.Top = bottom(combo) + 1;
  } else {
    TForm1::ha01.Top = bottom(combo) + 1;
    name.Top = bottom(TForm1::ha01) + 1;
    TForm17::StringGridc.Visible = any_difference;
  }
  for (int c = 2; c <= kParamTablePositions; ++c) edits[static_cast<std::size_t>(c)]->Top = TForm1::ha01.Top;
  TForm1::sansho_para_panel.Height = bottom(name) + 2;
}

// Across: the "比較" button at the panel's right end, the combo and the name up to it.
void place_across() {
  // The button's width must be settled before its left edge, and that before the combo's width.
  // With a panel 184 wide, a button of 30 and the left margin at 2, the button starts at 152, the
  // combo is 148 wide and the name 180.
  auto& set = TForm1::sansho_set;
  if (!TForm1::hikaku_combo.Items.empty()) {
    set.Width = 30;
    if (ui_english) set.Caption = "Read";
  }
  set.Left = TForm1::sansho_para_panel.Width - set.Width - TForm1::ha01.Left;
  TForm1::hikaku_combo.Width = set.Left - TForm1::hikaku_combo.Left - 2;
  TForm1::hikaku_panel.Width = set.Left + set.Width - TForm1::hikaku_panel.Left;
}

}  // namespace

// Slot 0 is null so that column numbers 1 to 10 index directly; loops over the edits must start at
// 1.
const std::array<platform::Edit*, 11>& TForm3::comparison_edits() {
  static const std::array<platform::Edit*, 11> edits = {
      nullptr, &TForm1::ha01, &TForm1::ha02, &TForm1::ha03, &TForm1::ha04, &TForm1::ha05,
      &TForm1::ha06, &TForm1::ha07, &TForm1::ha08, &TForm1::ha09, &TForm1::ha10};
  return edits;
}

// Cuts as many characters off the end as the parameter file suffix has, without comparing them:
// with a suffix of four characters job.prm gives job. A name shorter than the suffix gives an
// empty text rather than an exception.
std::string TForm3::define_param_name(const std::string& buf) {
  const std::string name = TForm2::Aname_A(buf);
  return name.substr(0, name.size() - std::min(name.size(), param_file_path.size()));
}

void TForm3::edit_set_ndb(const std::string& kbuf) { params::show_columns(kbuf.substr(0, std::min<std::size_t>(kbuf.size(), 10))); }

// Finds or adds the entry, ignoring case, so that reading the same file again reuses its place
// instead of filling the list. The comparison is made in code page 932, the encoding of the
// argument, while the combo holds UTF-8.
int TForm3::para_set_hikaku(const std::string& buf) {
  auto& items = TForm1::hikaku_combo.Items;
  const std::string shown = platform::cp932_to_utf8(buf);
  int found = -1;
  for (std::size_t k = 0; k < items.size(); ++k)
    if (lower(platform::utf8_to_cp932(items[k])) == lower(buf)) found = static_cast<int>(k);
  if (found < 0) {
    items.push_back(shown);
    found = static_cast<int>(items.size()) - 1;
  }
  TForm1::hikaku_combo.ItemIndex = found;
  TForm1::hikaku_combo.Text = shown;
  itarget = found;
  return found;
}

void TForm3::set_hikaku(const std::string& buf) {
  const bool snapshot = buf == "*";
  // The question comes only while no reference is registered; a later snapshot is taken without
  // asking.
  if (snapshot && TForm1::hikaku_combo.Color == platform::clWhite) {
    const std::string question = ui_english ? std::string("Capomare Parameters ?") : J("現在の設定を基準とします、ＯＫですか？");
    if (platform::message_box(platform::cp932_to_utf8(question), {}, platform::MsgKind::Information,
                              platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
      return;
  }
  if (snapshot) {
    const std::string text = ui_english ? std::string("* Parametor Check *") : J("* パラメータ比較 *");
    TForm1::hikaku_combo.Text = platform::cp932_to_utf8(text);
    para_set_hikaku(text);
    // Slot 0 matches the snapshot's combo entry when the list was empty before, as it is after
    // sansho_clear.
    param_ref_file[0] = text;
    snapshot_as_reference();
  } else {
    const std::string text = define_param_name(buf);
    const int a = para_set_hikaku(text);
    read_reference(buf);
    if (a >= 0 && a < kReferences) param_ref_file[static_cast<std::size_t>(a)] = buf;
  }
  TForm1::sansho_set.Font.Color = platform::clBlue;
  // The colour has to change before para_henka_check, because place_vertically lays out the panel
  // by it.
  TForm1::hikaku_combo.Color = kPink;
  const int any = para_henka_check(0, 0);
  TForm17::StringGridc.Visible = any == 1;
}

// Does two things: fills the edits with the reference values of one row, and marks the differing
// rows of the whole table. The row is jy, or the one chosen in para_combo when jy is 0; the first
// parameter is not used. Returns 1 when some row differs, otherwise 0.
int TForm3::para_henka_check(int, int jy) {
  const int k = jy != 0 ? jy : std::max(TForm1::para_combo.ItemIndex, 0);
  const auto& edits = comparison_edits();
  for (int c = 1; c <= kParamTablePositions; ++c) {
    platform::Edit& edit = *edits[static_cast<std::size_t>(c)];
    edit.Color = platform::clWhite;
    // Row 0, which also stands for no selection, has no values to show, so the edits are emptied;
    // the marks below are still worked out.
    if (k < 1 || k > kParamTableRows) {
      edit.Text.clear();
      continue;
    }
    const ParamReference& ref = param_ref_value[k][c];
    edit.Text = std::isnan(ref.compare) ? std::string() : general_real_text(ref.compare);
    if (named(k, c) && differs(ref, param_table_value[k][c])) edit.Color = platform::rgb(255, 200, 200);
  }
  // Cells is indexed by column and then row; table row r has its mark at index r - 1 of column 0.
  auto& marks = TForm17::StringGridc.Cells;
  if (marks.empty()) marks.resize(1);
  marks[0].resize(static_cast<std::size_t>(std::max(param_table_rows, 0)));
  int any = 0;
  for (int r = 1; r <= param_table_rows; ++r) {
    // Absolute differences are added so that opposite changes cannot cancel: +2 in one column and
    // -2 in another give 4, not 0.
    double sum = 0;
    for (int c = 1; c <= kParamTablePositions; ++c)
      if (named(r, c) && differs(param_ref_value[r][c], param_table_value[r][c]))
        sum += std::fabs(param_table_value[r][c] - param_ref_value[r][c].compare);
    marks[0][static_cast<std::size_t>(r - 1)] = sum != 0 ? "*" : "";
    if (sum != 0) any = 1;
  }
  TForm1::hikaku_panel.Height = 14;
  place_vertically(any == 1);
  // The panel turns red when the name it shows differs from the combo's text, and the button takes
  // over the same background.
  const bool same_name = TForm1::hikaku_panel.Caption == TForm1::hikaku_combo.Text;
  TForm1::hikaku_panel.Color = same_name ? platform::rgb(225, 225, 255) : platform::rgb(255, 225, 225);
  TForm1::hikaku_panel.Font.Color = same_name ? platform::clBlack : platform::clRed;
  TForm1::hikaku_panel.BevelWidth = 1;
  TForm1::sansho_set.Color = TForm1::hikaku_panel.Color;
  place_across();
  return any;
}

// Lays out the whole panel for edits i pixels wide. The edits come first because the panel width
// and the left margins are taken from ha01.Left, which the loop sets to 2.
void TForm3::para_style(int i) {
  const auto& edits = comparison_edits();
  int left = 2;
  for (int c = 1; c <= kParamTablePositions; ++c) {
    platform::Edit& e = *edits[static_cast<std::size_t>(c)];
    e.Width = i;
    e.Left = left;
    // A hidden edit moves the next one on by a fixed 22 pixels instead of its width.
    left += e.Visible ? i : 22;
  }
  // The panel is sized for the highest visible edit from 7 to 10, and for six when none of those
  // shows. With edit 8 the highest and i = 30 it becomes 8 * 30 + 2 * 2 = 244 wide.
  int n = 6;
  for (int c = 10; c >= 7; --c)
    if (edits[static_cast<std::size_t>(c)]->Visible) {
      n = c;
      break;
    }
  auto& panel = TForm1::sansho_para_panel;
  panel.Width = i * n + 2 * TForm1::ha01.Left;
  TForm1::sansho_set.Top = TForm1::hikaku_combo.Top = 2;
  TForm1::sansho_set.Height = TForm1::hikaku_combo.Height;
  TForm1::hikaku_combo.Left = TForm1::hikaku_panel.Left = TForm1::ha01.Left;
  TForm1::hikaku_panel.Height = 12;
  // Taken from the marks of the last check, so a change of layout does not compare the table
  // again.
  bool any = false;
  for (const auto& row : TForm17::StringGridc.Cells)
    for (const std::string& mark : row) any = any || mark == "*";
  place_vertically(any);
  panel.Left = TForm1::client_width() - panel.Width - 2;
  const int ch = TForm1::client_height();
  // Moves the panel up in low windows, by at most 22: a client height of 480 gives 180 - 8 = 172,
  // and from 445 down it stays at 158.
  const int t = ch > 500 ? 180 : static_cast<int>(std::lround(180 - std::min(22.0, (500 - ch) * 0.4)));
  panel.Top = std::max(bottom(TForm1::BitBtn_sita) + 3, t);
  // Applied last, so keeping clear of Qb_panel_B wins over staying below BitBtn_sita when there is
  // no room for both.
  if (TForm1::Qb_panel_B.Visible) panel.Top = std::min(panel.Top, TForm1::Qb_panel_B.Top - panel.Height - 1);
  place_across();
}

void TForm3::para_style_x() {
  if (!TForm1::sansho_para_panel.Visible) return;
  const std::string text = TForm1::edit_hika.Text;
  int width = 30;
  // The test for at most four digits keeps stoi from throwing on other text or on a number too
  // large. Text that fails it gives 30; 9 is raised to 25 and 99 lowered to 40, and the field then
  // shows the width really used.
  if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos && text.size() <= 4) width = std::stoi(text);
  width = std::clamp(width, 25, 40);
  TForm1::edit_hika.Text = std::to_string(width);
  para_style(width);
}

// Brings the panel back to its state without a reference. White is what makes the next click on
// the combo offer a snapshot. The stored values and file names are not wiped; with the list empty,
// hikaku_comboClick returns before it reaches them.
void TForm3::sansho_clear() {
  TForm1::sansho_para_panel.Hide();
  TForm17::StringGridc.Hide();
  TForm1::hikaku_combo.Items.clear();
  TForm1::hikaku_combo.ItemIndex = -1;
  TForm1::sansho_set.Font.Color = platform::clBlack;
  TForm1::hikaku_combo.Color = platform::clWhite;
  TForm13::Edit29.Text.clear();
  TForm13::Edit29.Hide();
  TForm13::Para_Edit_E.Width =
      TForm13::Data_Scrip_Model.Left + TForm13::Data_Scrip_Model.Width - TForm13::Para_Edit_E.Left;
  TForm1::hikaku_combo.Text = ui_english ? "Copmare the Parameters" : "パラメータ比較";
  TForm1::hikaku_panel.Caption = ui_english ? "Data save has not completed" : "ファイル保存　未実施";
  TForm1::sansho_set.Caption = ui_english ? "Compare" : "比較読込";
  TForm1::sansho_set.Width = 55;
  itarget = -1;
}

void TForm1::sansho_setClick() {
  // param_file_path holds a file suffix here; when it is too short to be one, the text of
  // Para_Edit_E stands in, provided that field is not white.
  if (param_file_path.size() <= 2 && TForm13::Para_Edit_E.Color != platform::clWhite)
    param_file_path = platform::utf8_to_cp932(TForm13::Para_Edit_E.Text);
  if (param_file_path.size() <= 2 || !is_bare_file_suffix(param_file_path)) return;
  // The button looks pressed while the dialog is open, so each way out from here on has to raise
  // it again.
  sansho_set.BevelOuter = platform::Bevel::Lowered;
  if (hikaku_combo.Items.size() >= static_cast<std::size_t>(kReferences)) {
    platform::message_box(platform::cp932_to_utf8(ui_english ? std::string("Exceed Limitation of Max. Num.")
                                                             : J("参照可能な登録データ数(") + "10" + J(")をオーバーしています")));
    sansho_set.BevelOuter = platform::Bevel::Raised;
    return;
  }
  const std::string& p = param_file_path;
  const std::string& q = param_sub_file_path;
  platform::FileDialogRequest request;
  // Two file types are offered only when the second suffix is a bare one of the same length and
  // the first has at least eight characters.
  const bool two = p.size() >= 8 && q.size() == p.size() && is_bare_file_suffix(q);
  request.filters = {two ? "Parameter-1 files (*" + platform::cp932_to_utf8(p) + ")|*" + platform::cp932_to_utf8(p)
                         : "RodarUvur Parameter files (*" + platform::cp932_to_utf8(p) + ")|*" + platform::cp932_to_utf8(p)};
  if (two) request.filters.push_back(" Parameter-2 (*" + platform::cp932_to_utf8(q) + ")|*" + platform::cp932_to_utf8(q));
  if (platform::dir_exists(path_input_folder)) request.initial_dir = path_input_folder;
  const auto chosen = platform::open_file_dialog(request);
  if (chosen) {
    const std::string file = lower(*chosen);
    // A name typed into the dialog need not match the filter, so the ending is tested again,
    // ignoring case; a file that does not fit is passed over without a message.
    const bool fits = file.ends_with(lower(p)) || (two && file.ends_with(lower(q)));
    if (fits) TForm3::set_hikaku(*chosen);
  }
  sansho_set.BevelOuter = platform::Bevel::Raised;
}

// Choosing an entry makes that reference current again. A snapshot comes back from basis; a file
// is read anew, so changes made to it since show up. If the file is gone, the present reference
// values stay and are compared once more.
void TForm1::hikaku_comboClick() {
  if (hikaku_combo.Items.empty()) return;
  if (hikaku_combo.Color == platform::clWhite) {
    TForm3::set_hikaku("*");
    return;
  }
  const int index = hikaku_combo.ItemIndex;
  if (index >= 0 && index < kReferences) {
    const std::string& file = TForm3::param_ref_file[static_cast<std::size_t>(index)];
    if (file.starts_with("*") && file.size() > 4) {
      for (auto& row : param_ref_value)
        for (ParamReference& cell : row) cell.compare = cell.basis;
    } else if (platform::file_exists(file)) {
      read_reference(file);
    }
  }
  TForm3::para_henka_check(0, 0);
}

void TForm1::hikaku_comboDblClick() {
  if (hikaku_combo.Color == platform::clWhite) TForm3::set_hikaku("*");
}

// Without a reference this starts a snapshot; otherwise it repeats the comparison, which picks up
// table values changed since the last one.
void TForm1::hikaku_panelDblClick() {
  if (hikaku_combo.Color == platform::clWhite) {
    TForm3::set_hikaku("*");
  } else {
    TForm3::para_henka_check(0, 0);
  }
}

}  // namespace rv
