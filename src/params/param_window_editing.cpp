// Working in the parameter window: the current cell kept in step across the value grids, the
// value editors mirrored with the main window's, the repeat summary and the hint panel of a
// picked parameter.
#include <algorithm>
#include <cmath>

#include "interpreter/expression.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "params/param_panel.h"
#include "params/param_window.h"
#include "params/param_window_view.h"
#include "params/repeat_counts.h"
#include "platform/encoding.h"
#include "results/post_panel.h"
#include "script_window/script_window.h"
#include "shell/number_text.h"
#include "view/colour_settings_window.h"
#include "view/main_window.h"

namespace rv::TForm17 {

namespace {

using platform::rgb;

// In a parameter's note this splits the heading, shown as the hint panel's caption, from the text,
// shown in the note field.
const std::string kSeparator = "---";

// Read afresh at each call, so a colour changed in TForm3 shows at the next pick.
platform::TColor highlight() { return TForm3::p_box.Color; }

// Widget texts are UTF-8 while Buf_To_Float is handed CP932 bytes, hence the conversion.
double value_of(const std::string& text) { return TForm2::Buf_To_Float(-1, platform::utf8_to_cp932(text)); }

// Row and column count from 1, unlike the 0-based cells of the grids. A position outside the table
// counts as having no setting, so the caller needs no bounds check.
bool has_draw_setting(int r, int c) {
  return r >= 1 && r < static_cast<int>(param_draw_setting.size()) && c >= 1 && c <= kParamTablePositions &&
         param_draw_setting[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)][0] != 0;
}

// Editor texts set by the program raise the change event as the toolkit's do, once: setting
// the text an editor already holds raises nothing, so the mirroring ends after one copy.
void set_editor_text(platform::Edit& e, const std::string& text) {
  if (e.Text == text) return;
  // Stored before the handler runs: the handler compares both editors, and with the old text still
  // here it would copy that back over the new one.
  e.Text = text;
  if (e.OnChange) e.OnChange(e);
}

// Sizes the hint panel for four cases: with or without a draw setting, and with the script shown
// or hidden. Without a setting the two colour buttons go and the fields take the whole width; with
// one they make room for the buttons.
void place_hint_buttons(bool with_setting, bool script_shown) {
  auto& panel = TForm1::para_Panel;
  TForm1::Para_red.Width = TForm1::para_blue.Width = 28;
  TForm1::para_edit.Left = TForm1::para_jyouhou.Left = 3;
  TForm1::Para_red.BevelOuter = TForm1::para_blue.BevelOuter = platform::Bevel::Raised;
  TForm1::para_blue.Color = rgb(210, 210, 255);
  TForm1::para_blue.Font.Color = platform::clBlue;
  TForm1::Para_red.Color = rgb(255, 210, 210);
  TForm1::Para_red.Font.Color = platform::clRed;
  const std::string width_text = TForm1::Front_Adv_Keikoku.Text;
  panel.Width = 250;
  // Only a text made of digits replaces the default of 250; an empty one or one with a sign, blank
  // or point keeps it.
  if (!width_text.empty() && std::all_of(width_text.begin(), width_text.end(), ::isdigit)) panel.Width = std::stoi(width_text);
  // A note gets a row of its own under the name, and the panel grows to enclose it.
  if (!TForm1::para_jyouhou.Text.empty()) {
    TForm1::para_jyouhou.Show();
    TForm1::para_jyouhou.Top = TForm1::para_edit.Top + TForm1::para_edit.Height + 1;
    TForm1::para_jyouhou.Height = 20;
    panel.Height = TForm1::para_jyouhou.Top + TForm1::para_jyouhou.Height + 2;
  } else {
    TForm1::para_jyouhou.Hide();
    panel.Height = TForm1::NodeElem_setp.Height;
  }
  if (!with_setting) {
    // With neither a setting nor the script on show, the panel that edit_click has just opened is
    // hidden again.
    if (!script_shown) panel.Hide();
    TForm1::Para_red.Hide();
    TForm1::para_blue.Hide();
    TForm1::para_edit.Width = panel.Width - TForm1::para_edit.Left - 3;
    TForm1::para_jyouhou.Width = TForm1::para_edit.Width;
    return;
  }
  TForm1::Para_red.Show();
  TForm1::para_blue.Show();
  // At a panel width of 250, red stands at 190 and blue at 219. The name is then 190 - 3 - 2 = 185
  // wide, while the note runs beneath both buttons up to 247, the right edge of blue.
  TForm1::para_blue.Left = panel.Width - TForm1::Para_red.Width - 3;
  TForm1::Para_red.Left = panel.Width - TForm1::Para_red.Width - TForm1::para_blue.Width - 4;
  TForm1::para_edit.Width = std::min(TForm1::Para_red.Left, TForm1::para_blue.Left) - TForm1::para_edit.Left - 2;
  TForm1::para_jyouhou.Width = TForm1::Para_red.Width + std::max(TForm1::Para_red.Left, TForm1::para_blue.Left) - TForm1::para_jyouhou.Left;
  // With the script hidden the note takes over the name's place, size and colour, and the panel
  // falls back to the height of one row.
  if (!script_shown) {
    TForm1::para_edit.Hide();
    TForm1::para_jyouhou.Top = TForm1::para_edit.Top;
    TForm1::para_jyouhou.Width = TForm1::para_edit.Width;
    TForm1::para_jyouhou.Height = TForm1::para_edit.Height;
    TForm1::para_jyouhou.Color = TForm1::para_edit.Color;
    panel.Height = TForm1::NodeElem_setp.Height;
  }
}

}  // namespace

// Makes the cell of grid k the current one: the value grids move to it, both rows of editors are
// recoloured, and the repeat strip is loaded from it. A k outside 1 to 5 is clamped. The strip's
// former contents are overwritten, so an entry must be stored before another cell is picked.
void grid_pick(int k) {
  const auto& grids = value_grids();
  const platform::StringGrid& from = *grids[static_cast<std::size_t>(std::clamp(k, 1, 5) - 1)];
  const int col = from.Col, row = from.Row;
  for (platform::StringGrid* g : grids) platform::move_grid_cell(*g, col, row);
  // Columns count from 0 and editors from 1: column 2 lights editor 3. Repainting all ten also
  // removes a tint left by edit_click.
  for (int e = 1; e <= kParamTablePositions; ++e)
    value_editors()[static_cast<std::size_t>(e)]->Color = e == col + 1 ? highlight() : platform::clWhite;
  for (int e = 1; e <= kParamTablePositions; ++e)
    TForm1::value_boxes()[static_cast<std::size_t>(e)]->Color = value_editors()[static_cast<std::size_t>(e)]->Color;
  Edit8Z.Text = cell_text(StringGrid3, col, row);
  Edit9Z.Text = cell_text(StringGrid4, col, row);
  Edit10Z.Text = cell_text(StringGrid5, col, row);
  ComboBox1.ItemIndex = 0;
  // The mode is kept as the last letter of the count: "12M" selects item 1 and "12K" item 2, both
  // leaving "12" in the editor; a bare "12" stays at item 0.
  if (!Edit8Z.Text.empty() && (Edit8Z.Text.back() == 'M' || Edit8Z.Text.back() == 'K')) {
    ComboBox1.ItemIndex = Edit8Z.Text.back() == 'M' ? 1 : 2;
    Edit8Z.Text.pop_back();
  }
  ComboBox1.Text = ComboBox1.Items[static_cast<std::size_t>(ComboBox1.ItemIndex)];
  panel_set();
}

// Writes count, start, step and end of the current cell's repeat into Edit11. The mode is read
// from ComboBox1 and not from the letter in the count, so the combo box must already show this
// cell's mode, as it does after grid_pick.
void edit11_set() {
  const int c = StringGrid2.Col, r = StringGrid2.Row;
  std::string count = cell_text(StringGrid3, c, r);
  if (!count.empty() && std::string("mMkK").find(count.back()) != std::string::npos) count.pop_back();
  const double a = value_of(cell_text(StringGridk, c, r));
  const int n = TForm2::Buf_to_Int(-1, platform::utf8_to_cp932(count));
  const double v = value_of(cell_text(StringGrid4, c, r));
  Edit11.Color = platform::clWhite;
  // Below two runs there is no step, and n - 1 would be a zero divisor for one run.
  if (n < 2) {
    Edit11.Hide();
    return;
  }
  double d = 0, last = 0;
  // Three ways to enter the same series: from a = 10 with n = 5, an increment of 2, an end value
  // of 18 and a total increment of 8 each give d = 2 and last = 18.
  switch (ComboBox1.ItemIndex) {
    case 0: d = v, last = a + (n - 1) * d; break;
    case 1: d = (v - a) / (n - 1), last = v; break;
    case 2: d = v / (n - 1), last = a + v; break;
    default: break;
  }
  std::string step = general_real_text(d);
  // A step of seven characters or more is reformatted and cut to at most seven.
  if (step.size() >= 7) step = TForm1::henkan_xxx_keta_e2(d, 7, 0).substr(0, 7);
  if (TForm1::k_set.Checked) Edit11.Show();
  Edit11.Text = "回数=" + std::to_string(n) + " 初期値=" + general_real_text(a) + " 増分=" + step + " 最終値=" + general_real_text(last);
  const std::int32_t j = TForm5::jk_to_i(r + 1, c + 1);
  // Red marks a fractional step on a whole-number parameter: 1 to 2 in five runs gives 0.25. A
  // zero step is whole, so this never competes with the blue below.
  if (j >= 1 && is_integer_name(param_name[j]) && d != std::nearbyint(d)) Edit11.Color = rgb(255, 150, 150);
  if (d == 0) Edit11.Color = rgb(150, 150, 255);
}

// Returns the part before the separator for kx 1, the part after it for 2, and the separator
// itself otherwise. It also sets the panel's caption at each call. A note without a separator
// comes back whole whatever kx is, and the caption is cleared. Input and result are CP932.
std::string henkan_set_ne(int kx, const std::string& note) {
  std::string before, after;
  bool found = false;
  // The search runs on after a hit, so the last separator wins: "A---B---C" splits into "A---B"
  // and "C".
  for (std::size_t at = 0; at + kSeparator.size() < note.size(); ++at)
    if (note.compare(at, kSeparator.size(), kSeparator) == 0) {
      before = note.substr(0, at);
      after = note.substr(at + kSeparator.size());
      found = true;
    }
  if (!found) {
    TForm1::para_Panel.Caption.clear();
    return note;
  }
  TForm1::para_Panel.Caption = platform::cp932_to_utf8(before);
  return kx == 1 ? before : kx == 2 ? after : kSeparator;
}

// Shows the hint for row j and column i, both from 0. A column given with 100 added also puts the
// value of the main window's editor into the status bar; 102 means column 2, whose editor is
// number 3.
void edit_click(int j, int i) {
  if (i > 99) {
    const platform::Edit& box = *TForm1::value_boxes()[static_cast<std::size_t>(std::clamp(i - 99, 1, 10))];
    TForm1::StatusBar3.Panels.at(0).Text = " " + (box.Visible ? box.Text : std::string());
    i -= 100;
  }
  // Hidden ahead of the checks, so that a pick without a parameter leaves no hint of the previous
  // one on show.
  TForm1::para_Panel.Hide();
  if (TForm11::Form.Visible || i < 0 || i > 9 || j < 0 || j > 99) return;
  const int r = j + 1, c = i + 1;
  if (r >= static_cast<int>(param_table_name.size())) return;
  const std::string& name = param_table_name[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  if (name.empty() || name == " ") return;
  const bool script_shown = TForm1::macro_h.Checked;
  const bool with_setting = has_draw_setting(r, c);
  TForm1::para_edit.Text = platform::cp932_to_utf8(name);
  TForm1::para_edit_k.Hide();
  TForm1::para_edit_h.Hide();
  TForm1::para_edit.Color = with_setting ? rgb(255, 220, 220) : platform::clWhite;
  const std::string& note = param_draw_text[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  TForm1::para_jyouhou.Text = platform::cp932_to_utf8(henkan_set_ne(2, note));
  henkan_set_ne(1, note);
  TForm1::para_Panel.Color = TForm1::mesh_h.Color;
  TForm1::para_Panel.Show();
  TForm1::para_edit.Top = TForm1::solid_check.Top;
  for (platform::Widget* w : {static_cast<platform::Widget*>(&TForm1::para_blue), static_cast<platform::Widget*>(&TForm1::Para_red),
                              static_cast<platform::Widget*>(&TForm1::para_edit_k), static_cast<platform::Widget*>(&TForm1::para_edit_h)})
    w->Top = TForm1::para_edit.Top;
  if (TForm2::Form.Visible && platform::utf8_to_cp932(TForm2::script_combo.Text).ends_with(platform::utf8_to_cp932("図示")))
    TForm2::Edit1.Text = platform::cp932_to_utf8(name);
  TForm1::para_edit.Show();
  TForm1::para_jyouhou.Color = platform::clWhite;
  TForm1::para_Panel.Left = TForm1::Macro_Panel.Left;
  TForm1::para_Panel.Top = TForm1::mesh_h.Top;
  // Comes after the texts, tops and visibility are set, because it measures from para_edit.Top,
  // tests the note's text and may hide the name or the panel again.
  place_hint_buttons(with_setting, script_shown);
  // The tint goes over the highlight of grid_pick and lasts until the next pick repaints the
  // editors.
  if (with_setting) {
    value_editors()[static_cast<std::size_t>(c)]->Color = TForm1::para_edit.Color;
    TForm1::value_boxes()[static_cast<std::size_t>(c)]->Color = TForm1::para_edit.Color;
  }
}

// Copies main window to parameter window, for pairs with both editors visible. Edit0 is left
// hidden; edit_edit_17 shows it again.
void Form1_edit_to_form17() {
  for (int k = 1; k <= kParamTablePositions; ++k) {
    const platform::Edit& main = *TForm1::value_boxes()[static_cast<std::size_t>(k)];
    platform::Edit& mine = *value_editors()[static_cast<std::size_t>(k)];
    if (main.Visible && mine.Visible) set_editor_text(mine, main.Text);
  }
  Edit0.Hide();
}

// The opposite direction of Form1_edit_to_form17, with the same test on each pair.
void edit_edit_17() {
  Edit0.Hide();
  // Columns 8 to 10 are copied only if editor 7 is visible in both windows.
  const bool wide = Edit7.Visible && TForm1::value_boxes()[7]->Visible;
  for (int k = 1; k <= kParamTablePositions; ++k) {
    if (k >= 8 && !wide) continue;
    const platform::Edit& mine = *value_editors()[static_cast<std::size_t>(k)];
    platform::Edit& main = *TForm1::value_boxes()[static_cast<std::size_t>(k)];
    if (main.Visible && mine.Visible) set_editor_text(main, mine.Text);
  }
  Edit0.Show();
}

}  // namespace rv::TForm17
