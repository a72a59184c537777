// Writing the parameter files of a saved deck.
#include <algorithm>
#include <cmath>

#include "decks/command_line_run.h"
#include "decks/output_list.h"
#include "decks/save_flows.h"
#include "decks/view_run_commands.h"
#include "heat_exchanger/import_panel.h"
#include "interpreter/command_line.h"
#include "interpreter/expression.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/run_state.h"
#include "interpreter/script_arrays.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "interpreter/words.h"
#include "params/param_comparison.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "params/param_file_commands.h"
#include "params/parameter_file.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "selection/named_set_store.h"
#include "selection/selection_model.h"
#include "shell/file_names.h"
#include "shell/information_window.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/startup.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/view_navigation.h"

namespace rv::params {

namespace {

using words::J;

std::string r12(double x) { return TForm1::henkan_xxx_k(x, 12); }
std::string r10(double x) { return TForm1::henkan_xxx_k(x, 10); }
std::string z(std::int64_t n, int width) {
  return TForm1::Num_keta(static_cast<std::int32_t>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX)), width);
}

bool ends_with_exact(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The key text of row r (item r of the key box) as program text.
std::string key_of_row(int r) {
  const auto& items = TForm1::para_combo.Items;
  return r < static_cast<int>(items.size()) ? platform::utf8_to_cp932(items[static_cast<std::size_t>(r)]) : std::string();
}

// The captions field: the version command's own captions, or "*".
std::string captions_field() {
  bool own = false;
  for (int b = 1; b <= 6; ++b) own = own || !view_button_caption[static_cast<std::size_t>(b)].empty();
  if (!own) return "*";
  std::string field = "\"";
  for (int b = 1; b <= 6; ++b) field += view_button_caption[static_cast<std::size_t>(b)] + "\"";
  return field;
}

class ParameterFileText {
 public:
  ParameterFileText(platform::StagedFile& out, bool full) : out_(out), full_(full) {}

  bool write(bool positive) {
    header(positive);
    line(scr_slot_path[1]);
    line(param_data_file);
    table_rows();
    tolerance_line();
    const std::int32_t arrays = full_ ? var_array_count : 0;
    line("," + std::to_string(var_count) + "," + std::to_string(param_count) + "," + std::to_string(arrays) + ",");
    for (std::int32_t j = 1; j <= param_count; ++j) line(r12(param_value[j]) + "," + param_name[j]);
    for (std::int32_t j = 1; j <= var_count; ++j) line(r12(var_value[j]) + "," + var_name[j]);
    for (std::int32_t a = 1; a <= arrays; ++a) array_block(a);
    constraints();
    sets();
    repeat_study();
    return ok_;
  }
  const std::string& error() const { return error_; }

 private:
  void line(const std::string& text) {
    if (ok_ && !out_.write(text + "\r\n", &error_)) ok_ = false;
  }

  void header(bool positive) {
    const double version = positive ? ui_program_version : -ui_program_version;
    line("," + std::to_string(param_table_rows) + "," + general_real_text(scr_version) + "," +
         general_real_text(version) + "," + out_file_name[1] + "," + param_file_path + ",12," + captions_field() +
         "," + std::to_string(view_button_swap) + ",");
  }

  // The tolerance with the import panel's fields as the panel holds them (its kept file, its
  // construction choice and its pipe distance) and the pan step of the view buttons.
  void tolerance_line() {
    line(J("座標許容値,") + r12(node_tolerance) + "," + platform::utf8_to_cp932(TForm1::fname_torikomi.Caption) +
         ",-1," + std::to_string(TForm1::ComboBox10.ItemIndex) + "," + hx::pipe_distance_text() + "," +
         r12(view_pan_step) + ",");
  }

  // Each named cell takes the present value of its parameter before it is written.
  void table_rows() {
    for (int r = 1; r <= param_table_rows; ++r) {
      std::string text = "\"" + key_of_row(r) + "\",";
      for (int c = 1; c <= kParamTablePositions; ++c) {
        const std::string& name = param_table_name[r][c];
        if (name.empty()) continue;
        param_table_value[r][c] = TForm2::Buf_To_Float(0, name);
        text += name + "," + r12(param_table_value[r][c]) + ",";
      }
      line(text);
    }
  }

  void array_block(std::int32_t a) {
    const ScriptArrayDims& d = var_array_dims[a];
    const int dims = std::clamp(d.dims, 1, 3);
    const std::int32_t d1 = std::max(d.size[1], 0);
    const std::int32_t d2 = dims >= 2 ? std::max(d.size[2], 0) : 1;
    const std::int32_t d3 = dims >= 3 ? std::max(d.size[3], 0) : 1;
    line(std::to_string(dims) + "," + r10(d1) + "," + r10(d2) + "," + r10(d3) + "," + var_array_name[a]);
    for (std::int32_t i1 = 1; i1 <= d1; ++i1)
      for (std::int32_t i2 = 1; i2 <= d2; ++i2)
        for (std::int32_t i3 = 1; i3 <= d3; ++i3) {
          const std::int32_t at = TForm4::set_hairetu_j(a, dims, i1, i2, i3);
          line(z(i1, 10) + "," + z(i2, 10) + "," + z(i3, 10) + "," + r12(array_element(a, at)));
        }
  }

  void constraints() {
    const std::int32_t count = full_ ? node_constraint_count : 0;
    line(J("拘束,") + z(count, 10));
    for (std::int32_t j = 1; j <= count; ++j)
      line(z(node_constraint[static_cast<std::size_t>(j)].node, 10) + "," +
           z(node_constraint[static_cast<std::size_t>(j)].code, 10));
  }

  // Sets marked for post-processing: their kinds, their names, and one membership line per
  // table slot in the text forms of the named-set store.
  void sets() {
    const std::string kinds = full_ ? TForm4::NEset_to_NE() : std::string();
    const std::int32_t n = std::max({node_count, elem_count, 0});
    line(J("節点要素セット,") + z(n, 8) + "," + z(static_cast<std::int64_t>(kinds.size()), 8) + ",00000000,");
    if (kinds.empty()) return;
    line(kinds);
    const std::int32_t listed = std::min(set_count, selection::set_capacity());
    for (std::int32_t s = 1; s <= listed; ++s)
      if (set_in_post[static_cast<std::size_t>(s)]) line(set_name[static_cast<std::size_t>(s)]);
    for (std::int32_t slot = 1; slot <= n && ok_; ++slot) line(TForm4::E_OK_buf(slot));
  }

  // Basic values, the derived-name choice and the repeat settings.
  void repeat_study() {
    line("kjyousu");
    for (int r = 1; r <= param_table_rows; ++r) {
      std::string text = z(r, 5) + ",";
      for (int c = 1; c <= kParamTablePositions; ++c) text += r10(param_table_basic[r][c]) + ",";
      line(text);
    }
    line(std::to_string(param_name_choice));
    for (int p = 1; p <= kRepeatPatterns; ++p)
      for (int r = 1; r <= param_table_rows; ++r) {
        std::string text = z(p, 5) + "," + z(r, 5) + ",";
        for (int c = 1; c <= kParamTablePositions; ++c) {
          const RepeatSetting& s = param_repeat[p][r][c];
          text += r10(s.count_mode) + "," + r10(s.value) + "," + r10(s.order) + ",";
          if (std::round(s.count_mode) >= 2) repeats_set_ = true;
        }
        line(text);
      }
  }

 public:
  bool repeats_set_ = false;

 private:
  platform::StagedFile& out_;
  bool full_;
  bool ok_ = true;
  std::string error_;
};

}  // namespace

bool write_parameter_file(const std::string& path, bool positive, std::string* error) {
  if (path.size() <= 2) return true;
  platform::StagedFile out;
  std::string why;
  if (!out.open(path, &why)) {
    if (error) *error = why;
    return false;
  }
  ParameterFileText text(out, ends_with_exact(path, "_Pam.txt"));
  if (!text.write(positive)) {
    if (error) *error = text.error();
    return false;
  }
  if (!out.commit(&why)) {
    if (error) *error = why;
    return false;
  }
  // A study with repeat counts is marked in the parameter window's base-name box.
  if (text.repeats_set_) TForm17::Edit12.Color = platform::rgb(225, 255, 225);
  return true;
}

std::string parameter_file_short_name(const std::string& path) {
  const std::string name = TForm2::Aname_A(path);
  const std::size_t cut = std::min(name.size(), param_file_path.size());
  return name.substr(0, name.size() - cut);
}

}  // namespace rv::params

namespace rv {

namespace {

// A parameter file that could not be written: the save fails in a command-line run, a message
// names the file otherwise.
void report_write_failure(const std::string& error) {
  if (command_line_run()) {
    if (save_failure.empty()) save_failure = error;
    return;
  }
  platform::message_box(platform::cp932_to_utf8(error));
}

// The short name of the named file shown in the information window.
void show_named_file(const std::string& short_name) {
  TForm13::Edit29.Text = platform::cp932_to_utf8(short_name);
  TForm1::hikaku_panel.Caption = TForm13::Edit29.Text;
  TForm13::Edit29.Color = platform::rgb(255, 210, 255);
  TForm13::Edit29.Show();
  TForm13::Para_Edit_E.Width = std::max(0, TForm13::Edit29.Left - TForm13::Para_Edit_E.Left);
  TForm13::Edit29.Width = std::max(0, TForm13::Data_Scrip_Model.Left + TForm13::Data_Scrip_Model.Width - TForm13::Edit29.Left);
}

// The file of an earlier parameter-file string of the same deck, when the script asked for it
// to be removed (lower-case extension) and it is a different name.
void remove_previous_parameter_file(const std::string& base) {
  const std::string& sub = param_sub_file_path;
  if (sub.size() != param_file_path.size() || words::lower(sub) == words::lower(param_file_path)) return;
  if (!(sub.ends_with("txt") || sub.ends_with("csv")) || !is_bare_file_suffix(sub)) return;
  const std::string old = base + sub;
  if (platform::file_exists(old)) platform::remove_file(old);
}

}  // namespace

void TForm1::Write_combo_jyousuu_M(const std::string& path, bool positive) {
  std::string error;
  if (!params::write_parameter_file(path, positive, &error)) report_write_failure(error);
}

void TForm1::Write_combo_jyousuu(int k) {
  if (k < 1 || k >= static_cast<int>(out_file_name.size())) return;
  const std::string& deck = out_file_name[static_cast<std::size_t>(k)];
  if (deck.size() <= 2) return;
  // The deck path without its extension (a deck without one keeps its whole name).
  const std::string file = deck.substr(TForm2::Dname_path_ya(deck).size());
  const bool extension = file.size() >= 4 && file[file.size() - 4] == '.';
  const std::string base = extension ? deck.substr(0, deck.size() - 4) : deck;
  // Only a plain file-name string names a file beside the deck, and never the deck itself.
  const std::string named = base + (is_bare_file_suffix(param_file_path) ? param_file_path : std::string());
  if (named != deck) Write_combo_jyousuu_M(named, true);
  show_named_file(params::parameter_file_short_name(named));
  Write_combo_jyousuu_M(base + "_Pam.txt", false);
  if (TForm17::Edit12.Color != platform::clWhite) {
    TForm17::Edit12.Text = platform::cp932_to_utf8(TForm2::Aname_A(base));
    TForm17::Edit13.Text = platform::cp932_to_utf8(TForm2::Dname_EN_nashi(deck));
    TForm17::Edit12.Color = platform::rgb(225, 255, 225);
  }
  remove_previous_parameter_file(base);
}

}  // namespace rv
