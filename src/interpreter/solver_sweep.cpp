/*
 * Stores up to two swept parameters in a pair of flat arrays, one for numbers and one for texts,
 * that use the same index. Define_Solver_para chooses the slot, checks that the parameter exists,
 * and passes each following cell through split_item before storing its number and label. The count
 * of a slot grows with each stored item and tells readers how many entries are valid. report then
 * reads the slot back through sweep_value and sweep_label.
 */
#include "interpreter/solver_sweep.h"

#include <algorithm>

#include "interpreter/expression_flat.h"
#include "interpreter/run_messages.h"
#include "interpreter/script_parameters.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "shell/number_text.h"
#include "shell/start_values.h"
#include "shell/text_checks.h"

namespace rv {

std::array<double, kSweepEntries> param_sweep_count{};
std::array<std::string, kSweepEntries> param_sweep_name{};

namespace {

// Declared below the two arrays because objects in one source file are initialised from top to
// bottom, and this one refers to both.
const StartValues kSolverSweepStart(param_sweep_count, param_sweep_name);

}  // namespace

namespace {

using words::J;

constexpr int kLastCell = 12;

// Slot 1 uses entries 3, 5 to 17 and slot 2 uses 4, 6 to 18, so the values never touch the counts
// in 1 and 2. Entry 0 stays unused.
std::size_t entry(int s, int j) { return static_cast<std::size_t>(2 * j + s); }

// One value-label item: the value text before the first "-" after the first character, the
// label after it without enclosing double quotes.
struct SweepItem {
  std::string value;
  std::string label;
};

std::string without_quotes(const std::string& text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

// The item of cell text `cell`, or nothing after its error message.
bool split_item(int i, const std::string& cell, SweepItem& item) {
  // The search starts at the second character so that a leading minus stays with the number:
  // "-5-.dat" gives "-5" and ".dat". Later hyphens remain in the label.
  const std::size_t hyphen = cell.find('-', 1);
  if (hyphen == std::string::npos) {
    TForm2::Write_Message(i, "ERROR plase set figure and spell connect to haifun",
                          J("エラー　数値と対応拡張子を　ハイフン接続で記述願います"));
    return false;
  }
  item.value = cell.substr(0, hyphen);
  // The quotes come off before the periods are counted. The label must hold exactly one.
  item.label = without_quotes(cell.substr(hyphen + 1));
  const auto points = std::count(item.label.begin(), item.label.end(), '.');
  if (points == 0) {
    const std::string said = " " + item.value + " " + item.label;
    TForm2::Write_Message(
        i, "ERROR Please write down period.  Plase Write figure and spell connect to haifun" + said,
        J("エラー　拡張子のピリオドが記述されていません。　数値と対応拡張子を　ハイフン接続で記述願います。") + said);
    return false;
  }
  if (points >= 2) {
    TForm2::Write_Message(
        i, "ERROR. Use of more than 2 periods is not acceptable.  Plase Write figure and spell connect to haifun.",
        J("エラー　拡張子のピリオドが複数記述され不適切です。　数値と対応拡張子を　ハイフン接続で記述願います。"));
    return false;
  }
  return true;
}

// The summary of slot s.
void report(int i, int s) {
  const std::string count = general_real_text(param_sweep_count[static_cast<std::size_t>(s)]);
  const std::string& name = param_sweep_name[static_cast<std::size_t>(s)];
  std::string values;
  const int n = static_cast<int>(param_sweep_count[static_cast<std::size_t>(s)]);
  for (int j = 1; j <= std::min(n, kSweepValues); ++j)
    values += " " + general_real_text(sweep_value(s, j)) + "-" + sweep_label(s, j) + "  ";
  const std::string tail = values + " item Number=" + words::num(s);
  TForm2::Write_Message(i, "Num. of Set=" + count + J("　Parametor=") + name + tail,
                        J("設定数=") + count + J("　パラメ-タ=") + name + tail);
}

}  // namespace

double sweep_value(int s, int j) { return param_sweep_count[entry(s, j)]; }
const std::string& sweep_label(int s, int j) { return param_sweep_name[entry(s, j)]; }

void reset_solver_sweep() { kSolverSweepStart.restore(); }

// A count of 0 makes the next statement start at slot 1 again. Old values and labels stay in the
// higher entries, so readers must go by the count.
void start_solver_sweep_run() {
  for (std::size_t s = 1; s <= kSweepSlots; ++s) {
    param_sweep_count[s] = 0.0;
    param_sweep_name[s].clear();
  }
}

void TForm3::Define_Solver_para(int i, int i2) {
  // Slot 2 is chosen once slot 1 holds a value; further statements then write to slot 2 again. A
  // slot 1 left without values is reused.
  const int s = param_sweep_count[1] >= 1 ? 2 : 1;
  const std::string& name = scr_field[static_cast<std::size_t>(i2)];
  param_sweep_name[static_cast<std::size_t>(s)] = name;
  if (find_parameter(name) == 0) {
    TForm2::Write_Message(i, "ERROR Please write down Parameotor.  " + name,
                          J("エラー　パラメータが記述されていません.  ") + name);
    return;
  }
  // With i2 = 2 the items are cells 3 to 10; with i2 = 5 the limit of cell 12 leaves room for
  // seven.
  for (int c = i2 + 1; c <= std::min(i2 + kSweepValues, kLastCell); ++c) {
    const std::string& cell = scr_field[static_cast<std::size_t>(c)];
    if (cell.size() <= 1) break;
    SweepItem item;
    if (!split_item(i, cell, item)) return;
    double value = 0.0;
    // Text that is not a number ends the list quietly and the slot is still reported, whereas a
    // badly formed item returns without the report.
    if (!TForm2::Floatcheck(item.value) || !expr::convert_number(item.value, value)) break;
    const int j = c - i2;
    param_sweep_count[entry(s, j)] = value;
    param_sweep_name[entry(s, j)] = item.label;
    // Updated after each item, so the values stored before a later faulty cell remain counted.
    param_sweep_count[static_cast<std::size_t>(s)] = j;
  }
  report(i, s);
}

}  // namespace rv
