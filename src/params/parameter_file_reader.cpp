// Reading a parameter file back: the table values, parameters, variables, arrays, constraints
// and sets of the study that made a deck, or (in comparison mode) only its reference values.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "decks/output_list.h"
#include "decks/view_run_commands.h"
#include "import/deck_sets.h"
#include "import/import_entry.h"
#include "interpreter/command_line.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/run_state.h"
#include "interpreter/script_arrays.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "interpreter/whole_numbers.h"
#include "interpreter/words.h"
#include "launchers/prepost_strip.h"
#include "params/param_comparison.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "params/parameter_file.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "selection/named_set_store.h"
#include "selection/selection_model.h"
#include "selection/selection_strip.h"
#include "shell/capacities.h"
#include "shell/file_names.h"
#include "shell/information_window.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "heat_exchanger/hx_state.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/view_navigation.h"

namespace rv {

namespace {

using words::J;
using words::lower;

// Limit on the file parameters kept for lookup by name. Lines past it are still read, so the
// sections that follow begin at the right line.
constexpr int kFileParameters = 800;
constexpr double kNoValue = -123456789.0;

std::size_t commas_in(const std::string& line) { return static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')); }

// Splits at every comma.
std::vector<std::string> fields_of(const std::string& line) {
  // One comma more gives one field more, empty ones included: "a,,b" gives "a", "" and "b", and an
  // empty line gives one empty field. Quotes have no meaning here, which is why table_rows splits
  // its lines itself.
  std::vector<std::string> out;
  out.reserve(commas_in(line) + 1);
  std::size_t start = 0;
  for (std::size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',', start)) {
    out.emplace_back(line, start, comma - start);
    start = comma + 1;
  }
  out.emplace_back(line, start);
  return out;
}

// A real from a field; false when the field is not a number.
bool real_of(const std::string& text, double& value) {
  // Surrounding spaces are dropped and the rest must be a number to its last character: " 12.5 "
  // gives 12.5, while "12x" fails. A blank field leaves `value` untouched, but other failures may
  // already have overwritten it, so callers should look at the result first.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  const std::string t = text.substr(first, text.find_last_not_of(' ') + 1 - first);
  char* end = nullptr;
  value = std::strtod(t.c_str(), &end);
  return end == t.c_str() + t.size() && std::isfinite(value);
}

// A whole number of the file (its value cut to a whole number, as the file's writer meant
// it): false when the text is no number or the number lies outside 32 bits.
bool whole_of(const std::string& text, std::int32_t& value) {
  double v = 0;
  // Cuts towards zero: "12.9" gives 12 and "-3.7" gives -3. On failure the caller's value stays as
  // it was, so a default set beforehand survives.
  if (!real_of(text, v) || !whole::fits(std::trunc(v))) return false;
  value = static_cast<std::int32_t>(std::trunc(v));
  return true;
}

// A value line "value,name": the value up to the first comma (so a value with a three-digit
// exponent, one character wider than the field, comes back whole) and the name after it.
struct ValueLine {
  double value = 0;
  std::string name;
};

bool clamp_count(double v, std::int64_t limit, std::int32_t& out) {
  if (!(v >= 0) || v > static_cast<double>(limit)) return false;
  out = static_cast<std::int32_t>(std::llround(v));
  return true;
}

// The file's script may replace the run's script only when it lies beside the parameter file
// or is registered on the launch panel, and the user agrees (No unless asked and answered).
bool script_may_run(const std::string& script, const std::string& parameter_file) {
  const bool beside = lower(TForm2::Dname_EN_ari(script)) == lower(TForm2::Dname_EN_ari(parameter_file));
  bool registered = false;
  // Entry 0 of the launch list is not looked at. Paths are compared in lower case, because Windows
  // file names ignore case.
  for (std::size_t k = 1; k < scr_launch_path.size(); ++k)
    registered = registered || (!scr_launch_path[k].empty() && lower(scr_launch_path[k]) == lower(script));
  // A script that is neither beside the file nor registered, a path containing "..", and a network
  // path beginning with two backslashes are refused before the user is asked anything.
  if ((!beside && !registered) || script.find("..") != std::string::npos || script.starts_with("\\\\")) return false;
  const std::string english = "The parameter file " + parameter_file + " was made with the script " + script +
                              ". Make it the script to run?";
  const std::string japanese = J("パラメータファイル ") + parameter_file + J(" はスクリプト ") + script +
                               J(" で作成されています。このスクリプトを実行対象にしますか？");
  return platform::message_box(platform::cp932_to_utf8(ui_english ? english : japanese), {},
                               platform::MsgKind::Confirmation,
                               platform::MsgButtons::YesNo) == platform::MsgResult::Yes;
}

// Reads one parameter file from its lines, held in memory. Each section method takes its lines
// through a shared cursor in file order, so a section must consume its lines even when it does not
// use their content; otherwise the next section would start in the wrong place. Most results go
// straight into the program's shared tables, so an early end leaves the sections already read in
// effect. One object serves one read.
class ParameterFileReader {
 public:
  ParameterFileReader(std::string path, std::vector<std::string> lines)
      : path_(std::move(path)), lines_(std::move(lines)) {}

  // The version's size decides which sections are expected; its sign is ignored here because full
  // files carry a negated version. Version 1.34 passes the 1.333661 test and has constraints read,
  // but not the 1.3493 test for sets. Older files stop earlier and go straight to tail, which
  // looks for the repeat settings from the current line on.
  void read() {
    mode_ = param_read_mode;
    show_file_place();
    if (!header()) return finish();
    if (std::fabs(version_) <= 1.3024) return tail();
    captions();
    choose_script();
    next();  // the data file is passed over
    table_rows();
    tolerance();
    if (std::fabs(version_) < 1.3308) return tail();
    // In comparison mode a false result is the normal end: the reference values have been taken,
    // and finish leaves the run's variables, arrays and sets alone.
    if (!parameters_and_variables()) return mode_ == ParamReadMode::Comparison ? finish() : tail();
    arrays();
    if (std::fabs(version_) >= 1.333661) constraints();
    if (std::fabs(version_) >= 1.3493) sets();
    tail();
  }

 private:
  // Gives the line at the cursor and moves on, or null at the end. The pointers stay valid because
  // lines_ is not changed during the read. peek leaves the cursor in place, for a section that may
  // be absent.
  const std::string* next() { return at_ < lines_.size() ? &lines_[at_++] : nullptr; }
  const std::string* peek() const { return at_ < lines_.size() ? &lines_[at_] : nullptr; }

  void show_file_place() {
    // The input folder changes in comparison mode too; the file names shown in the windows do not.
    path_input_folder = TForm2::Dname_EN_ari(path_);
    if (mode_ == ParamReadMode::Comparison) return;
    TForm17::Edit13.Text = platform::cp932_to_utf8(TForm2::Dname_EN_nashi(path_));
    TForm13::Edit29.Text = platform::cp932_to_utf8(params::parameter_file_short_name(path_));
    TForm13::Edit29.Color = platform::rgb(220, 255, 220);
    TForm13::Edit29.Show();
    TForm1::hikaku_panel.Caption = TForm13::Edit29.Text;
  }

  // The first line needs at least four fields: the row count in field 1, the script's version in
  // field 2 and the file's version in field 3. Later fields are taken according to the number of
  // commas, since shorter headers lack them. False ends the read before any section.
  bool header() {
    const std::string* line = next();
    if (!line) return false;
    const auto f = fields_of(*line);
    const std::size_t commas = commas_in(*line);
    double rows = 0, version = 0;
    if (f.size() < 4 || !real_of(f[1], rows) || !real_of(f[3], version)) return false;
    double script_version = 0;
    if (real_of(f[2], script_version)) file_script_version_ = script_version;
    // A table of more than 100 rows is taken up to its 100th row.
    rows_ = static_cast<int>(std::clamp(std::round(rows), 0.0, static_cast<double>(kParamTableRows)));
    // The rows past the 100th are passed over, however many the header claims.
    extra_rows_ = static_cast<int>(std::clamp(std::round(rows) - rows_, 0.0,
                                              static_cast<double>(std::numeric_limits<int>::max() - kParamTableRows)));
    version_ = version;
    param_file_version = version;
    if (commas >= 6) {
      deck_ = f[4];
      suffix_ = f[5];
      // The suffix goes into the edit field only if this file's own name ends in it and no second
      // parameter-file string is set.
      if (!suffix_.empty() && lower(path_).ends_with(lower(suffix_)) && param_sub_file_path.empty()) {
        TForm13::Para_Edit_E.Text = platform::cp932_to_utf8(suffix_);
        TForm13::Para_Edit_E.Font.Color = platform::rgb(0, 0, 155);
        TForm13::Para_Edit_E.Color = platform::rgb(195, 255, 255);
      }
    }
    if (commas >= 7) {
      std::int32_t w = 12;
      if (whole_of(f[6], w)) width_ = w;
    }
    captions_ = commas >= 9 ? f[7] : std::string();
    swap_ = commas >= 9 ? f[8] : std::string();
    return true;
  }

  void captions() {
    if (!captions_.empty()) {
      std::vector<std::size_t> marks;
      for (std::size_t k = 0; k < captions_.size(); ++k)
        if (captions_[k] == '"') marks.push_back(k);
      // Each caption is the text between two neighbouring quotes, so one quote closes a caption
      // and opens the next: "A"B"C" has four quotes and gives A, B and C for buttons 1 to 3. Seven
      // quotes give the maximum of six captions; other quote counts change nothing.
      if (marks.size() >= 3 && marks.size() <= 7)
        for (std::size_t b = 0; b + 1 < marks.size() && b < 6; ++b)
          view_button_caption[b + 1] = captions_.substr(marks[b] + 1, marks[b + 1] - marks[b] - 1);
      double swap = 0;
      if (real_of(swap_, swap)) view_button_swap = static_cast<std::int32_t>(std::clamp(swap, -1e9, 1e9));
    }
    TForm13::Para_Panel.Color = TForm13::Para_Edit_E.Color;
    TForm13::Script_Path_E.Font.Color = platform::clBlack;
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", scr_version);
    TForm13::edit_ver.Text = text;
  }

  // The chosen script becomes the run's script; the routine scripts beside it are looked up.
  void make_run_script(const std::string& script, platform::TColor colour) {
    // Slot 1 is what the run takes as its script, so the path, its display and the slot list are
    // changed together here.
    scr_slot_path[1] = script;
    TForm13::Script_Path_E.Text = platform::cp932_to_utf8(script);
    TForm13::Script_Path_E.Font.Color = colour;
    auto& slots = TForm2::List_file.Items;
    // Entry 0 is written next, so an empty list first needs one entry.
    if (slots.empty()) slots.resize(1);
    slots[0] = platform::cp932_to_utf8(TForm2::Aname(script));
    TForm2::shori_kekka_P.Font.Color = platform::clBlue;
    // The result is kept for later steps: it ends the search among the launch entries, and in tail
    // it decides whether the routine window opens.
    routines_ = TForm18::panel_init_temp_buf(script);
  }

  // The script the run goes on with. The file's own script replaces the current one only with
  // the user's yes (script_may_run); a launch entry of the same name may stand in for it.
  void choose_script() {
    // The script line is consumed even if the current script stays, so that the next line is the
    // data file's.
    const std::string* line = next();
    const std::string script = line ? *line : std::string();
    const std::string current = scr_slot_path[1];
    const std::string shown = platform::utf8_to_cp932(TForm13::Script_Path_E.Text);
    constexpr platform::TColor green = platform::rgb(0, 135, 0);
    TForm1::genz_s.Caption = platform::cp932_to_utf8(current);
    TForm1::yomi_s.Caption = platform::cp932_to_utf8(script);
    // The shown script is kept when the FIX1 control is visible and either ticked or the mode is
    // not the normal one. While FIX1 is hidden, its tick and the mode have no influence here.
    const bool keep = TForm1::FIX1.Visible && (TForm1::FIX1.Checked || mode_ != ParamReadMode::Normal);
    const bool same = lower(script) == lower(current);
    if (keep) {
      if (!shown.empty()) make_run_script(shown, green);
      settled_ = true;
    } else if (same || suffix_.empty()) {
      // With the same script, or a file without a suffix, the file's script needs an equal script
      // version and must exist. The || skips the question when it is already the current script.
      // If any test fails, the script shown in the window is used instead.
      const bool file_script = !script.empty() && file_script_version_ == scr_version && platform::file_exists(script) &&
                               (same || script_may_run(script, path_));
      const std::string chosen = file_script ? script : shown;
      if (!chosen.empty()) make_run_script(chosen, green);
      // Marks the script as decided, so that neither tolerance nor launch_entry_of replaces the
      // current pan step.
      settled_ = true;
    } else if (!script.empty() && platform::file_exists(script) && script_may_run(script, path_)) {
      // A different script replaces the current one after a yes. settled_ stays false here, so the
      // pan step of the file may be taken. After a no, slot 1 is unchanged at this point.
      make_run_script(script, platform::rgb(250, 0, 0));
    }
    if (!keep && !routines_) launch_entry_of(script);
    TForm1::rv_S_Panel.Hide();
    if (TForm1::yomi_s.Caption != TForm1::genz_s.Caption) {
      TForm1::rv_S_Panel.Color = TForm1::Panel58.Color = TForm1::KI_panel_2.Color;
      TForm1::Panel59.Color = TForm1::Teisi.Color;
    }
  }

  // A launch entry whose script has the file's script name stands in for it (the file may come
  // from another machine); the first one with routine scripts beside it ends the search.
  void launch_entry_of(const std::string& script) {
    // Only the file names are compared, not the folders, so an entry in another folder matches.
    // Without a script name there is nothing to look for.
    const std::string name = lower(TForm2::Aname(script));
    if (name.empty()) return;
    for (int k = 1; k < static_cast<int>(scr_launch_path.size()); ++k) {
      const std::string& entry = scr_launch_path[static_cast<std::size_t>(k)];
      if (entry.empty() || lower(TForm2::Aname(entry)) != name || !platform::file_exists(entry)) continue;
      // An entry that is already the run's script needs no question. A refusal ends the whole
      // search, so the user is not asked about further entries of the same name.
      if (lower(entry) != lower(scr_slot_path[1]) && !script_may_run(entry, path_)) return;
      make_run_script(entry, platform::rgb(0, 135, 0));
      scr_launch_current = k;
      if (!settled_) view_pan_step = view_pan_step_by_launch[static_cast<std::size_t>(k)];
      if (routines_) return;
    }
  }

  // Row lines: the key in quotes, then name/value pairs; in normal mode the names and values
  // go to the row's columns in order and every parameter of the name takes the value.
  void table_rows() {
    for (int r = 1; r <= rows_ + extra_rows_; ++r) {
      const std::string* line = next();
      if (!line) break;
      // Rows past the table's limit, and all rows outside normal mode, are read but not used,
      // which keeps the cursor in step with the file.
      if (r > rows_ || mode_ != ParamReadMode::Normal) continue;
      std::string text = *line;
      if (text.empty() || text.back() != ',') text += ',';
      std::vector<std::string> items(1);
      bool quoted = false;
      for (char ch : text) {
        // A comma inside quotes belongs to its item, so a key such as "W,H" stays whole. The
        // quotes remain in the text, which does not matter because item 0, the key, is not used
        // below.
        if (ch == '"') quoted = !quoted;
        if (ch == ',' && !quoted) items.emplace_back();
        else items.back() += ch;
      }
      for (int c = 1; c <= kParamTablePositions; ++c) param_table_name[r][c].clear();
      int column = 0;
      // Names and values alternate after the key: "K",a,1,b,2 puts a = 1 in column 1 and b = 2 in
      // column 2. A pair with an empty name or an unreadable value is left out without using up a
      // column, so later pairs move left.
      for (std::size_t k = 1; k + 1 < items.size() && column < kParamTablePositions; k += 2) {
        const std::string name = lower(items[k]);
        double value = 0;
        if (name.empty() || !real_of(items[k + 1], value)) continue;
        ++column;
        param_table_name[r][column] = name;
        param_table_value[r][column] = value;
        // The search does not stop at the first match, so parameters sharing the name stay equal
        // to the table cell.
        for (std::int32_t j = 1; j <= param_count; ++j)
          if (same_name(param_name[j], name)) param_value[j] = value;
      }
    }
  }

  void tolerance() {
    const std::string* line = next();
    if (!line) return;
    const auto f = fields_of(*line);
    double tol = 0;
    // An unreadable tolerance leaves the current one in force and does not stop the read.
    if (f.size() >= 2 && real_of(f[1], tol)) {
      node_tolerance = tol;
      TForm4::Edit1.Text = general_real_text(tol);
    }
    double step = 0;
    // The file's pan step applies only while the script is not settled; otherwise the step
    // belonging to the current script remains.
    if (commas_in(*line) >= 7 && !settled_ && f.size() >= 7 && real_of(f[6], step)) {
      view_pan_step = step;
      TForm1::idou_combo.Text = general_real_text(step);
      TForm1::idou_combo.Font.Color = platform::clRed;
    }
  }

  bool value_line(ValueLine& out) {
    const std::string* line = next();
    if (!line) return false;
    const std::size_t comma = line->find(',');
    if (comma == std::string::npos || !real_of(line->substr(0, comma), out.value)) return false;
    // The rest of the line is the name, further commas included: "1.5,a,b" gives 1.5 and "a,b".
    out.name = line->substr(comma + 1);
    return true;
  }

  // The counts line holds variables, parameters and arrays in fields 1 to 3, but the parameter
  // lines come first in the file. A count that is negative or above a million makes the whole
  // section fail before anything is stored.
  bool parameters_and_variables() {
    const std::string* line = next();
    if (!line) return false;
    const auto f = fields_of(*line);
    double nv = 0, np = 0, na = 0;
    if (f.size() < 4 || !real_of(f[1], nv) || !real_of(f[2], np) || !real_of(f[3], na)) return false;
    std::int32_t vars = 0, params = 0;
    if (!clamp_count(nv, 1'000'000, vars) || !clamp_count(np, 1'000'000, params) || !clamp_count(na, 1'000'000, arrays_))
      return false;
    counts_read_ = true;
    if (!parameters(params)) return false;
    // Stops before the parameters are changed. read() knows the mode and takes this false as a
    // finished comparison.
    if (mode_ == ParamReadMode::Comparison) return false;
    // Needs the name and value lists that parameters() has just filled, and must run before
    // variables(), which removes parameters that share a variable's name.
    file_values_into_parameters();
    return variables(vars);
  }

  bool parameters(std::int32_t count) {
    const std::int32_t before = param_count;
    const std::int32_t kept = std::min(count, kFileParameters);
    // The lists count from 1, so they need one element more than the number kept. They grow but do
    // not shrink; param_file_count tells how many entries belong to this file.
    if (static_cast<std::int32_t>(param_file_name.size()) <= kept) {
      param_file_name.resize(static_cast<std::size_t>(kept) + 1);
      param_file_value.resize(static_cast<std::size_t>(kept) + 1);
    }
    param_file_count = kept;
    for (std::int32_t k = 1; k <= count; ++k) {
      ValueLine v;
      if (!value_line(v)) return false;
      if (k > kept) continue;
      // Any value between the two bounds, -123456789 among them, counts as no value. Such a line
      // is passed over only when jtarget_j also gives a positive result for its name.
      const bool no_value = v.value > -123457000.1 && v.value < -123456788.9;
      if (no_value && TForm2::jtarget_j(v.name, -1) > 0) continue;
      param_file_name[static_cast<std::size_t>(k)] = v.name;
      param_file_value[static_cast<std::size_t>(k)] = v.value;
      if (mode_ == ParamReadMode::Comparison) {
        // A name may stand in several cells, so each cell that carries it gets the reference
        // value. The continue below keeps the run's own parameters untouched.
        for (int r = 1; r <= kParamTableRows; ++r)
          for (int c = 1; c <= kParamTablePositions; ++c)
            if (!param_table_name[r][c].empty() && same_name(param_table_name[r][c], v.name))
              param_ref_value[r][c].compare = v.value;
        continue;
      }
      bool known = false;
      for (std::int32_t j = 1; j <= before && !known; ++j) known = same_name(param_name[j], v.name);
      // Names the script does not know are appended until cap_param is reached; after that they
      // stay in the file lists only. The change notice follows each addition because the list of
      // names has changed.
      if (!known && param_count < cap_param) {
        const std::int32_t j = ++param_count;
        param_name[j] = v.name;
        param_value[j] = v.value;
        param_def_at[j] = ScriptPlace{};
        param_names_changed();
      }
    }
    return true;
  }

  void file_values_into_parameters() {
    // With this menu item visible and ticked, only parameters that appear in the table take values
    // from the file. The line mark is cleared for the others as well.
    const bool keys_only = TForm1::Read_para_4.Visible && TForm1::Read_para_4.Checked;
    for (std::int32_t j = 1; j <= param_count; ++j) {
      param_def_at[j].line = 0;
      if (keys_only && !param_in_table[j]) continue;
      // The search runs to the end, so if the file names a parameter twice, the later value wins.
      for (std::int32_t k = 1; k <= param_file_count; ++k)
        if (same_name(param_file_name[k], param_name[j])) param_value[j] = param_file_value[k];
    }
  }

  bool variables(std::int32_t count) {
    // Variables count from 1, so one slot of the capacity is not usable. Lines above the limit are
    // still read to keep the place in the file.
    const std::int32_t kept = std::min(count, cap_var - 1);
    var_count = kept;
    for (std::int32_t j = 1; j <= count; ++j) {
      ValueLine v;
      if (!value_line(v)) {
        var_count = std::min(var_count, j - 1);
        var_names_changed();
        return false;
      }
      if (j > kept) continue;
      var_name[j] = v.name;
      var_value[j] = v.value;
      window_size(v);
    }
    var_names_changed();
    // Runs once all variables are stored, because it looks up each parameter name among them.
    drop_parameters_named_as_variables();
    return true;
  }

  // The main window's size from the variables window_x and window_y, kept on the screen.
  static void window_size(const ValueLine& v) {
    const bool x = same_name(v.name, "window_x"), y = same_name(v.name, "window_y");
    if (!x && !y) return;
    const platform::ScreenSize screen = platform::screen_size();
    const double limit = x ? screen.Width : screen.Height;
    // Keeps the size between 200 and the screen: on a screen 1920 wide, 5000 becomes 1920 and 50
    // becomes 200. The inner max keeps the upper bound from falling below 200, which std::clamp
    // requires.
    const int size = static_cast<int>(std::round(std::clamp(v.value, 200.0, std::max(200.0, limit))));
    if (x) TForm1::Form.Width = size;
    else TForm1::Form.Height = size;
    TForm13::Edit32.Color = platform::clSilver;
  }

  static void drop_parameters_named_as_variables() {
    // Closes the gaps in place and keeps the order: if B of A, B, C is a variable, C moves to slot
    // 2 and the count becomes 2. The parallel arrays must move together, so a new array indexed by
    // parameter has to be added here as well.
    std::int32_t kept = 0;
    for (std::int32_t j = 1; j <= param_count; ++j) {
      if (find_variable(param_name[j]) > 0) continue;
      ++kept;
      if (kept != j) {
        param_name[kept] = param_name[j];
        param_value[kept] = param_value[j];
        param_def_at[kept] = param_def_at[j];
        param_changed[kept] = param_changed[j];
        param_in_table[kept] = param_in_table[j];
      }
      copy_heat_exchanger_value(param_name[kept], param_value[kept]);
    }
    param_count = kept;
    param_names_changed();
  }

  // Three parameter names also feed the heat-exchanger state. The comparison is exact, upper and
  // lower case included.
  static void copy_heat_exchanger_value(const std::string& name, double value) {
    if (name == "sui_atu_qqb") hx_title_v5 = value;
    if (name == "shoki_ondo_qb") hx_ref_temp = value;
    if (name == "HEAT_S") hx_heat_solver = value;
  }

  void arrays() {
    // Earlier arrays are dropped first, so a file with an array count of 0 leaves none of them
    // behind.
    reset_script_arrays();
    for (std::int32_t a = 1; a <= arrays_; ++a) {
      const std::string* line = next();
      if (!line) return;
      const auto f = fields_of(*line);
      double n = 0, d1 = 0, d2 = 0, d3 = 0;
      if (f.size() < 5 || !real_of(f[0], n) || !real_of(f[1], d1) || !real_of(f[2], d2) || !real_of(f[3], d3)) return;
      // The name starts after the fourth comma and runs to the end of the line, so commas in it
      // are kept. For "2,3,4,1,TBL" the name is TBL and 3 * 4 * 1 = 12 element lines follow.
      const std::size_t name_at = line->find(',', line->find(',', line->find(',', line->find(',') + 1) + 1) + 1) + 1;
      // Computed as a real number so that large sizes cannot overflow an integer before the limits
      // are tested. A negative size counts as 0 and gives no element lines.
      const double elements = std::max(0.0, std::round(d1)) * std::max(0.0, std::round(d2)) * std::max(0.0, std::round(d3));
      // An array that breaks a limit is not created, but its element lines are still passed over
      // below, so the next array header is found.
      const bool fits = a <= kMaxScriptArrays && elements <= kArrayLastPosition + 1 && n >= 1 && n <= 3 &&
                        whole::fits(std::round(d1)) && whole::fits(std::round(d2)) && whole::fits(std::round(d3));
      if (fits) {
        var_array_count = a;
        var_array_name[a] = line->substr(name_at);
        var_array_dims[a].dims = static_cast<std::int32_t>(n);
        var_array_dims[a].size = {0, static_cast<std::int32_t>(std::round(d1)), static_cast<std::int32_t>(std::round(d2)),
                                  static_cast<std::int32_t>(std::round(d3))};
      }
      for (double e = 0; e < elements; ++e) {
        const std::string* item = next();
        if (!item) return;
        const auto g = fields_of(*item);
        std::int32_t i1 = 0, i2 = 0, i3 = 0;
        double value = 0;
        // A malformed element line is skipped alone; the other elements keep their values.
        if (!fits || g.size() < 4 || !whole_of(g[0], i1) || !whole_of(g[1], i2) || !whole_of(g[2], i3) ||
            !real_of(g[3], value))
          continue;
        const std::int32_t at = TForm4::set_hairetu_j(a, var_array_dims[a].dims, i1, i2, i3);
        set_array_element(a, at, value);
      }
    }
  }

  void constraints() {
    // The section is recognised by its leading word. If that is missing, the line stays unread for
    // the section after it.
    const std::string* line = peek();
    const std::string tag = J("拘束,");
    if (!line || !line->starts_with(tag)) return;
    ++at_;
    double n = 0;
    if (!real_of(line->substr(tag.size()), n) || n < 0) return;
    const auto count = static_cast<std::int64_t>(std::llround(n));
    const bool fits = count <= node_constraint_limit();
    // The existing constraints are cleared only when the new ones fit the limit. Otherwise the old
    // ones stay and the file's lines are read without effect.
    if (fits) node_constraint_count = 0;
    for (std::int64_t j = 1; j <= count; ++j) {
      const std::string* item = next();
      if (!item) return;
      const auto f = fields_of(*item);
      double node = 0, code = 0;
      if (!fits || f.size() < 2 || !real_of(f[0], node) || !real_of(f[1], code)) continue;
      // Entries count from 1, so writing entry count + 1 needs a size of count + 2.
      if (static_cast<std::size_t>(node_constraint_count + 1) >= node_constraint.size())
        node_constraint.resize(static_cast<std::size_t>(node_constraint_count) + 2);
      node_constraint[static_cast<std::size_t>(++node_constraint_count)] = {TForm1::Roun2(node), TForm1::Roun2(code)};
    }
  }

  // Appended sets; membership line n is table slot n of each new set (nodes or elements).
  void sets() {
    const std::string* line = next();
    // The counts stand at fixed columns: eight characters from position 15 for the slots and eight
    // from position 24 for the sets. The second ends at character 32, hence the minimum length,
    // which also keeps substr within the line.
    if (!line || line->size() < 32) return;
    double n = 0, k = 0;
    if (!real_of(line->substr(15, 8), n) || !real_of(line->substr(24, 8), k)) return;
    const auto slots = static_cast<std::int64_t>(std::llround(n));
    const auto count = static_cast<std::int64_t>(std::llround(k));
    if (count < 1 || slots < 1 || slots > cap_count) return;
    const std::int32_t first = set_count + 1;
    // Free places are limited by both the set capacity and the width of the membership table,
    // whose column 0 is not used for a set. With 3 places free and 5 sets in the file, the first 3
    // are added.
    const std::int64_t room = std::max<std::int64_t>(0, std::min<std::int64_t>(cap_set, static_cast<std::int64_t>(set_member.width()) - 1) - set_count);
    const auto added = static_cast<std::int32_t>(std::min(count, room));
    const std::string* kinds = next();
    if (!kinds) return;
    std::vector<std::string> names;
    // All names are read, also those of sets that find no room, because the membership lines start
    // after the last name.
    for (std::int64_t s = 0; s < count; ++s)
      if (const std::string* name = next()) names.push_back(*name);
    TForm1::Combo_NE.Text = platform::cp932_to_utf8(ui_english ? std::string("Node_Elm_Set") : J("節点・要素セット"));
    if (TForm1::Combo_NE.Enabled) TForm1::NodeElem_setp.Show();
    for (std::int32_t s = 0; s < added; ++s) {
      const auto set = static_cast<std::size_t>(first + s);
      // One character per set gives its kind: '2' is an element set, and anything else, or a line
      // too short, is a node set.
      const char kind = static_cast<std::size_t>(s) < kinds->size() ? (*kinds)[static_cast<std::size_t>(s)] : '1';
      set_kind[set] = kind == '2' ? 2 : 1;
      set_name[set] = static_cast<std::size_t>(s) < names.size() ? names[static_cast<std::size_t>(s)] : std::string();
      const std::string shown = platform::cp932_to_utf8(set_name[set]);
      auto& items = TForm1::Combo_NE.Items;
      if (std::find(items.begin(), items.end(), shown) == items.end()) items.push_back(shown);
      // The new columns may hold marks from sets used earlier, so they are cleared before the
      // membership lines are applied.
      for (std::int64_t slot = 1; slot <= slots && static_cast<std::size_t>(slot) < set_member.rows(); ++slot)
        set_member.at(static_cast<std::size_t>(slot), set) = 0;
    }
    set_count += added;
    // Line n: node slot n of a node set, the element numbered n of an element set.
    deck_sets::build_elem_label_index();
    for (std::int64_t slot = 1; slot <= slots; ++slot) {
      const std::string* member = next();
      if (!member) return;
      // Long lists would freeze the window, so waiting messages are handled at slots 1, 5001,
      // 10001 and so on.
      if (slot % 5000 == 1) platform::ProcessMessages();
      // The line has one character per set of the file; it is cut to the sets really added. first
      // - 1 is the number of sets that existed before this read.
      TForm4::Set_NE_OKS(static_cast<std::int32_t>(slot), first - 1, member->substr(0, static_cast<std::size_t>(added)));
    }
  }

  // Basic values, the derived-name choice and the repeat settings, when the file holds them.
  void repeat_study() {
    // Searches forward from wherever the earlier sections stopped, so their early end does no harm
    // here. Without the marker line the search reaches the end and nothing below is changed.
    while (const std::string* line = next())
      if (*line == "kjyousu") break;
    if (at_ >= lines_.size()) return;
    TForm17::Edit12.Text = platform::cp932_to_utf8(TForm2::Aname(deck_));
    for (int r = 1; r <= rows_ + extra_rows_; ++r) {
      const std::string* line = next();
      if (!line) return;
      const auto f = fields_of(*line);
      // Field 0 is passed over, so field c belongs to column c. Rows beyond the table limit are
      // consumed without being stored.
      for (int c = 1; c <= kParamTablePositions && static_cast<std::size_t>(c) < f.size() && r <= rows_; ++c) {
        double v = 0;
        if (real_of(f[static_cast<std::size_t>(c)], v)) param_table_basic[r][c] = v;
      }
    }
    if (const std::string* line = next()) {
      double choice = 0;
      // The sign is dropped and the value cut to a whole number from 0 to 2: -1 gives 1, and 5
      // gives 2.
      if (real_of(*line, choice)) param_name_choice = static_cast<std::int32_t>(std::fabs(std::clamp(choice, -2.0, 2.0)));
    }
    while (const std::string* line = next()) {
      const auto f = fields_of(*line);
      std::int32_t pattern = 0, row = 0;
      // Lines that are no repeat setting, or that name a pattern or row outside the tables, are
      // skipped one by one and the reading goes on to the end of the file.
      if (f.size() < 3 || !whole_of(f[0], pattern) || !whole_of(f[1], row)) continue;
      if (pattern < 1 || pattern > kRepeatPatterns || row < 1 || row > rows_) continue;
      for (int c = 1; c <= kParamTablePositions; ++c) {
        double v[3] = {0, 0, 0};
        for (int m = 0; m < 3; ++m) {
          // After pattern and row come three fields per column: column 1 uses fields 2 to 4 and
          // column 3 uses fields 8 to 10. Missing fields leave 0, and a count mode of 0 is shown
          // as an empty repeat cell.
          const std::size_t at = static_cast<std::size_t>(2 + 3 * (c - 1) + m);
          if (at < f.size()) real_of(f[at], v[m]);
        }
        param_repeat[pattern][row][c] = {v[0], v[1], v[2]};
        if (v[0] >= 2) TForm17::Edit12.Color = platform::rgb(225, 255, 225);
      }
    }
  }

  void tail() {
    TForm1::kpanel.Hide();
    // The colour is reset before repeat_study, which tints the field again when some position has
    // a count mode of 2 or more.
    TForm17::Edit12.Color = platform::clWhite;
    if (mode_ != ParamReadMode::Comparison) repeat_study();
    const std::string text =
        ui_english ? "  Parameter=" + std::to_string(param_count) + J("　temp=") + std::to_string(var_count) + J("　Dim=") +
                         std::to_string(var_array_count)
                   : J(" パラメータ=") + std::to_string(param_count) + J(" 変数=") + std::to_string(var_count) +
                         J(" 配列=") + std::to_string(var_array_count) + J(" 節点/要素セット=") + std::to_string(set_count);
    TForm13::Data_Scrip_Model.Text = platform::cp932_to_utf8(text);
    // The negative version marks the full file. The routine window opens for it when the script
    // has routine scripts beside it; this takes precedence over the branch for old files.
    if (routines_ && version_ < -1.0) {
      TForm18::Form.Show();
      TForm18::form18_idou();
    } else if (counts_read_ && std::fabs(version_) <= 1.33178) {
      parameters_from_table();
      TForm4::set_post_button_form18_all(platform::utf8_to_cp932(TForm13::Script_Path_E.Text));
    }
    finish();
  }

  // Files of old versions: the script parameters are the table's named cells with their
  // values, one slot per name.
  void parameters_from_table() {
    // Starts from an empty list, so parameters without a cell in the table disappear. If a name
    // stands in several cells, it keeps one slot and the last cell's value.
    param_count = 0;
    for (int r = 1; r <= rows_; ++r)
      for (int c = 1; c <= kParamTablePositions; ++c) {
        const std::string& name = param_table_name[r][c];
        if (name.empty()) continue;
        std::int32_t j = 1;
        while (j <= param_count && !same_name(param_name[j], name)) ++j;
        if (j > param_count) {
          // At the capacity, new names are left out, but the loop goes on because later cells may
          // still update names already listed.
          if (param_count >= cap_param) continue;
          param_count = j;
        }
        param_name[j] = name;
        param_value[j] = param_table_value[r][c];
        param_def_at[j] = ScriptPlace{};
        copy_heat_exchanger_value(name, param_value[j]);
      }
    param_names_changed();
  }

  // Each path through read() ends here. The shared version keeps the file's sign during the read
  // and is positive afterwards.
  void finish() { param_file_version = std::fabs(param_file_version); }

  std::string path_;
  std::vector<std::string> lines_;
  // Index of the next unread line; it moves forward only.
  std::size_t at_ = 0;
  ParamReadMode mode_ = ParamReadMode::Normal;
  int rows_ = 0, extra_rows_ = 0, width_ = 12;
  double version_ = 0, file_script_version_ = 0;
  std::string deck_, suffix_, captions_, swap_;
  std::int32_t arrays_ = 0;
  // True once the script was kept or chosen in the branch for the same script; the file's pan step
  // is then not taken.
  bool settled_ = false;
  bool routines_ = false;     // routine scripts lie beside the chosen script
  bool counts_read_ = false;  // the counts line was read
};

}  // namespace

std::optional<int> params::parameter_legend_rows(const std::string& path) {
  if (!platform::file_exists(path)) return std::nullopt;
  const platform::TextReadResult text = platform::read_text_lines(path);
  if (!text.ok || text.lines.empty()) return std::nullopt;
  const auto f = fields_of(text.lines.front());
  double rows = 0;
  if (f.size() < 4 || !real_of(f[1], rows)) return std::nullopt;
  // Limited to the table's rows, so a header claiming more gives the same number that the reader
  // itself would load.
  return static_cast<int>(std::clamp(std::round(rows), 0.0, static_cast<double>(kParamTableRows)));
}

void TForm1::Read_para_File(const std::string& path, bool) {
  if (!platform::file_exists(path)) return;
  platform::TextReadResult text = platform::read_text_lines(path);
  if (!text.ok) return;
  // The reader takes over the lines and is discarded after the read; what remains are the shared
  // tables and the window fields it filled.
  ParameterFileReader(path, std::move(text.lines)).read();
}

}  // namespace rv
