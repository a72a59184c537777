// The parameter drawing command: a note and up to three extraction ranges attached to a
// parameter of the table, which the range drawing selects and draws when the parameter is
// picked.
#include "params/param_draw_command.h"

#include <algorithm>
#include <cmath>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/run_messages.h"
#include "interpreter/script_parameters.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "params/output_item_text.h"
#include "params/param_study_state.h"
#include "selection/text_search.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"

namespace rv {

namespace {

using words::J;

// Stands for a range limit left empty in the command. The report tests against -123456788, just
// above it, so a range whose lower limit is this value stays out of the message.
constexpr double kNotGiven = -123456789.0;

// Fields count from 1, as in the messages: input(3) is what the user is told is the 3rd input.
const std::string& input(int k) { return scr_field[static_cast<std::size_t>(k)]; }

// The kind is rounded before the comparison, so 10.9999 would still count as 11.
bool cylindrical() { return std::nearbyint(scr_csys.kind) == 11; }

// Copies the origin and angles as they are at this moment; a later change of scr_csys does not
// alter what the cell holds.
void store_csys(int r, int c) {
  auto& s = param_draw_csys[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  s = {scr_csys.origin[0], scr_csys.origin[1], scr_csys.origin[2], scr_csys.angle[0], scr_csys.angle[1], scr_csys.angle[2]};
}

// Slot 0 holds the item code, the slots after it pairs of lower and upper limits. Zero in slot 0
// means that no drawing is set, and a negative code marks a cell whose cylindrical system was kept
// by store_csys.
std::array<double, kParamDrawSettings>& record(int r, int c) {
  return param_draw_setting[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}
std::string& note_of(int r, int c) { return param_draw_text[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }

bool same(const std::string& a, const std::string& b) { return words::lower(a) == words::lower(b); }

// The first cell (row by row, column by column) of parameter `name`; false when none.
bool first_cell(const std::string& name, int& row, int& column) {
  for (int r = 1; r <= param_table_rows; ++r)
    for (int c = 1; c <= kParamTablePositions; ++c)
      if (same(param_table_name[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], name)) {
        row = r, column = c;
        return true;
      }
  return false;
}

// Extraction form: input 2 is the note, input 3 the items, inputs 4 to 9 three pairs of limits.
// The checks all come before the first write to the cell, so a rejected command leaves an earlier
// setting as it was.
void extraction_form(int i) {
  bool coordinate = false;
  const double t = params::draw_item_code(input(3), coordinate);
  const int quotes = TForm4::bufcheck_bufi(input(2), "\"");
  if (quotes == 1 || quotes >= 3) {
    TForm2::Write_Message(i, "Error Please use double quotation correctly.", J("エラー　ダブルクオテーションが不適切です"));
    return;
  }
  // A note without quotes is wrapped in a pair, so both spellings go through the same evaluation;
  // a pair left in the result is then stripped. The size test keeps a lone quote from giving
  // substr a wrapped-around length.
  std::string note = TForm5::shutu_buf_to_buf(i, quotes == 0 ? "\"" + input(2) + "\"" : input(2));
  if (!note.empty() && note.front() == '"') note = note.size() >= 2 ? note.substr(1, note.size() - 2) : std::string();
  if (t < 1) {
    TForm2::Write_Message(i, "Error 3rd input is not correct", J("エラー　入力3番目に問題があります"));
    return;
  }
  std::array<double, 7> ranges{};
  for (int k = 1; k <= 3; ++k) {
    const std::string& lo = input(2 * k + 2);
    const std::string& hi = input(2 * k + 3);
    // A missing upper limit repeats the lower one: 2 alone becomes the range 2 to 2. With both
    // missing, both slots hold kNotGiven.
    const double min = lo.empty() ? kNotGiven : TForm2::Buf_To_Float(i, lo);
    ranges[static_cast<std::size_t>(2 * k - 1)] = min;
    ranges[static_cast<std::size_t>(2 * k)] = hi.empty() ? min : TForm2::Buf_To_Float(i, hi);
  }
  const std::string name = words::lower(input(1));
  int r = 0, c = 0;
  if (!first_cell(name, r, c)) {
    // The parameter has no cell in the table; the message tells whether find_parameter at least
    // knows the name.
    const bool known = find_parameter(name) > 0;
    const std::string head = J("エラー　パラメータ変更設定が、実施されていません　");
    TForm2::Write_Message(i, head + (known ? "Parameter setting has completed" : "Setting of Parameter has not finished yet."),
                          head + (known ? J("パラメータ設定実施済") : J("パラメータ設定が、実施されていません")));
    return;
  }
  auto& rec = record(r, c);
  const std::string old = note_of(r, c);
  // Stars count how often the cell was set again: the second setting ends in " *", the third in "
  // **", the fourth in " ***". It stays at three, because only the last two characters of the old
  // note are looked at.
  if (rec[0] != 0) {
    note += " *";
    if (!old.empty() && old.back() == '*') note += "*";
    if (old.size() >= 2 && old[old.size() - 2] == '*') note += "*";
  }
  note_of(r, c) = note;
  rec[0] = t;
  for (int s = 1; s <= 6; ++s) rec[static_cast<std::size_t>(s)] = ranges[static_cast<std::size_t>(s)];
  std::string report = general_real_text(t);
  for (int k = 1; k <= 3; ++k)
    if (ranges[static_cast<std::size_t>(2 * k - 1)] >= -123456788)
      report += " " + general_real_text(ranges[static_cast<std::size_t>(2 * k - 1)]) + J("～") +
                general_real_text(ranges[static_cast<std::size_t>(2 * k)]);
  std::string english_report = report, japanese_report = report;
  if (coordinate && cylindrical()) {
    // The sign carries the cylindrical flag, so readers of the code need its absolute value. Items
    // without x, y or z stay positive even when such a system is active.
    rec[0] = -t;
    store_csys(r, c);
    english_report += "  Cylind. coodinate";
    japanese_report += J("  円筒系");
  }
  TForm2::Write_Message(i, input(1) + J("　Setting of vsualizing has finished ") + english_report,
                        input(1) + J("　図示設定しました ") + japanese_report + " k=" + general_real_text(t));
}

// Axis form: limits come from inputs 3 and 4 and the note from input 5. Unlike the extraction
// form, it writes each cell that carries the name, not just the first.
void axis_form(int i, int axis) {
  const std::string name = words::lower(input(1));
  const double min = TForm2::Buf_To_Float(i, input(3));
  const double max = TForm2::Buf_To_Float(i, input(4));
  std::string report;
  for (int r = 1; r <= param_table_rows; ++r)
    for (int c = 1; c <= kParamTablePositions; ++c) {
      if (!same(param_table_name[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], name)) continue;
      auto& rec = record(r, c);
      rec[0] = axis;
      rec[1] = min;
      rec[2] = max;
      rec[3] = rec[4] = 0;
      note_of(r, c) = input(5);
      report = std::to_string(axis) + " " + general_real_text(min) + J("～") + general_real_text(max);
      if (cylindrical()) {
        rec[0] = -axis;
        store_csys(r, c);
        report += J("  円筒系");
      }
    }
  TForm2::Write_Message(i, input(1) + J("　図示設定しました ") + report);
}

// Set form: the first cell of the parameter names a node set (9.1) or an element set (9.2);
// the note shows the set kind as the hint panel's caption and input 5 as its note.
void set_form() {
  int r = 0, c = 0;
  if (!first_cell(words::lower(input(1)), r, c)) return;
  const std::string kind = words::lower(input(2));
  record(r, c)[0] = kind == "nset" ? 9.1 : kind == "eset" ? 9.2 : 0;
  note_of(r, c) = input(3) + "---" + input(5);
}

}  // namespace

// Reads the text from its end, so the last item becomes the units digit. For "x-y", y gives 2 and
// raises the place value to 10, then x adds 1 * 10, making 12.
double params::draw_item_code(const std::string& items, bool& coordinate) {
  const std::string s = words::lower(items);
  double t = 0, p = 1;
  coordinate = false;
  for (std::size_t n = s.size(); n-- > 0;) {
    // Every match at this position starts again from t0 and p0, so several hits replace one
    // another instead of adding digits. At the n of "node1" the tests give 7, 7 and then 8; the
    // result is 8, which is why the longest word is tested last.
    const double t0 = t, p0 = p;
    const auto match = [&](int digit) {
      t = t0 + digit * p0;
      p = 10 * p0;
    };
    const char ch = s[n];
    if (ch == 'x' || ch == 'y' || ch == 'z') {
      match(ch - 'x' + 1);
      coordinate = true;
    }
    if (ch == 'r') match(4);
    if (ch == 'n') match(7);
    // The m of "elem" must not count as a material digit: "elem-real" gives 4 from the r, then 60
    // from "ele", so 64.
    if (ch == 'm' && (n == 0 || s[n - 1] != 'e')) match(5);
    if (ch == '5') match(5);
    if (n + 3 <= s.size()) {
      const std::string three = s.substr(n, 3);
      if (three == "rea") match(4);
      if (three == "mat") match(5);
      if (three == "ele") match(6);
      if (three == "nod") match(7);
    }
    if (n + 5 <= s.size() && s.substr(n, 5) == "node1") match(8);
  }
  return t;
}

// Input 3 is tested first, so a set word there wins over an axis in input 2. The axis must be the
// whole of input 2; a longer text falls through to the extraction form as its note.
void TForm17::Set_Combo_zu(int i) {
  const std::string third = words::lower(input(3));
  if (third == "nset" || third == "eset") return set_form();
  const std::string second = words::lower(input(2));
  if (second == "x" || second == "1") return axis_form(i, 1);
  if (second == "y" || second == "2") return axis_form(i, 2);
  if (second == "z" || second == "3") return axis_form(i, 3);
  extraction_form(i);
}

}  // namespace rv
