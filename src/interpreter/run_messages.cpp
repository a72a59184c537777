#include "interpreter/run_messages.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "view/view_layout.h"
#include "shell/control_lock.h"
#include "interpreter/quiet_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "script_window/script_window.h"
#include "interpreter/run_model.h"
#include "shell/ui_flags.h"
#include "shell/start_values.h"
#include "shell/zeroed_vector.h"
#include "view/main_window.h"

namespace rv {

std::int32_t scr_msg_count = -1;
std::int32_t scr_msg_calls = 0;
std::int32_t scr_first_error_msg = 0;
ScriptPlace scr_last_msg_at;
bool cli_end_requested = false;
std::string scr_log_error;

namespace TForm2 {
std::string L_OUT;
platform::TextLog FF;
}  // namespace TForm2

namespace {

const StartValues kRunMessagesStart(cli_end_requested, scr_log_error, TForm2::L_OUT);

}  // namespace

namespace {

using words::J;

constexpr int kLineRows = kXrefLines + 1;  // lines 0 to 9000

// Message-to-line and line-to-message tables, sized on first use. The line-to-message table
// is kept file by file, so that a file's column is one contiguous block. It holds message
// number + 1 (0: no message) in memory that comes zeroed, and remembers per file the highest
// line written since that file was cleared, so that clearing touches only lines in use. The
// message-to-line table likewise holds line + 1, so that a run of a few messages touches only
// their rows.
struct CrossReference {
  struct Place {
    std::int32_t line, slot, file;
  };
  std::int32_t line_of(int n) const { return list_to_memo_[static_cast<std::size_t>(n)] - 1; }
  ScriptPlace place_of(int n) const {
    const Place& p = list_to_file_[static_cast<std::size_t>(n)];
    return ScriptPlace{p.line, p.slot, p.file};
  }
  void set_message(int n, std::int32_t line, ScriptPlace at) {
    list_to_memo_[static_cast<std::size_t>(n)] = line + 1;
    list_to_file_[static_cast<std::size_t>(n)] = {at.line, at.slot, at.file};
  }
  CrossReference()
      : list_to_memo_(TForm2::list_max + 1),
        list_to_file_(TForm2::list_max + 1),
        memo_to_vlist_(static_cast<std::size_t>(kScriptFiles + 1) * kLineRows) {
    top_.fill(-1);
  }
  std::int32_t get(int file, int line) { return column(file)[line] - 1; }
  void set(int file, int line, std::int32_t msg) {
    column(file)[line] = msg + 1;
    top_[static_cast<std::size_t>(file)] = std::max(top_[static_cast<std::size_t>(file)], line);
  }
  // Lines 0 .. last of file `to` become those of file `from`.
  void copy_lines(int from, int to, int last) {
    std::copy(column(from), column(from) + last + 1, column(to));
    top_[static_cast<std::size_t>(to)] = std::max(top_[static_cast<std::size_t>(to)], last);
  }
  void clear(int file, int first_line, int last_line) {
    int& top = top_[static_cast<std::size_t>(file)];
    const int last = std::min(last_line, top);
    if (last < first_line) return;
    std::fill(column(file) + first_line, column(file) + last + 1, 0);
    if (last == top) top = first_line - 1;
  }

 private:
  std::int32_t* column(int file) { return memo_to_vlist_.data() + static_cast<std::size_t>(file) * kLineRows; }
  zeroed_vector<std::int32_t> list_to_memo_;  // [message]: line + 1
  zeroed_vector<Place> list_to_file_;         // [message]
  zeroed_vector<std::int32_t> memo_to_vlist_;  // [file][line], files 0 to 201
  std::array<int, kScriptFiles + 1> top_{};
};

CrossReference& xref() {
  static CrossReference tables;
  return tables;
}

bool line_in_range(int line) { return line >= 0 && line <= kXrefLines; }
bool file_in_range(int file) { return file >= 1 && file <= kScriptFiles; }

bool same_path(const std::string& a, const std::string& b) {
  return words::lower(a) == words::lower(b);
}

void show_in_status_bar(const std::string& text) {
  if (!TForm1::StatusBar3.Panels.empty()) TForm1::StatusBar3.Panels[0].Text = platform::cp932_to_utf8(text);
}

void list_message(const std::string& text) {
  TForm2::ListBox_Process.Items.push_back(platform::cp932_to_utf8(text));
}

std::string limit_prefixes(int i, const std::string& text, bool count_limit) {
  std::string out = text;
  if (count_limit)
    out = J("エラー、処理が多過ぎます。メッセージ記述の制限数は ") + words::num(TForm2::list_max) +
          J(" です。") + out;
  if (i >= kXrefLines)
    out = J("エラー、処理が多過ぎます。i=") + words::num(i) + J("  メッセージ記述の制限数は ") +
          "9000" + J(" です。") + out;
  return out;
}

void cross_reference(int i, int n) {
  scr_last_msg_at = {i, scr_slot, scr_file_count};
  if (n < 0 || n > TForm2::list_max) return;
  CrossReference& x = xref();
  x.set_message(n, i, ScriptPlace{i, scr_slot, scr_file_count});
  set_memo_to_vlist(i, scr_file_count, n);
}

// Every reading of the same registered script file in a run shares one line-to-message
// column: the first reading's column is written and copied to the others.
void share_repeated_files(int i, int n) {
  if (!line_in_range(i) || path_script.size() < 3) return;
  const int last_slot = TForm2::renzoku.Checked ? 5 : 1;
  for (int s = 1; s <= last_slot; ++s) {
    if (!same_path(path_script, scr_slot_path[s])) continue;
    int f0 = 0;
    for (int f = 1; f <= std::min(scr_file_count, kScriptFiles); ++f) {
      if (!same_path(TForm2::Vname[f], path_script)) continue;
      CrossReference& x = xref();
      if (f0 == 0) {
        f0 = f;
        x.set(f0, i, n);
      } else {
        x.copy_lines(f0, f, i);
      }
    }
  }
}

// A command-line run (one with a log name) writes every message to its log, and an error or
// warning also to stderr; while its log is not open, every message goes to stderr.
void log_line(const std::string& text, bool error) {
  if (TForm2::L_OUT.empty()) return;
  if (TForm2::FF.is_open()) {
    std::string failure;
    if (!TForm2::FF.append_line(text, &failure) && scr_log_error.empty()) {
      scr_log_error = failure;
      std::fprintf(stderr, "rodaruvur: %s\n", platform::cp932_to_utf8(failure).c_str());
    }
    if (!error) return;
  }
  std::fprintf(stderr, "%s\n", platform::cp932_to_utf8(text).c_str());
}

void stop_on_error(int i, const std::string& text) {
  TForm2::ListBox_Process.Color = platform::clYellow;
  if (i >= 1) {
    TForm1::Form1_resize_je();
    TForm1::Edit11.Visible = true;
  }
  TForm1::Edit11.Text = platform::cp932_to_utf8(text);
  TForm1::Edit11.Color = platform::clYellow;
  scr_first_error_msg = scr_msg_count;
  scr_error_stop = 1;
  scr_error_written = 1;
  ui_stop = 1;
  if (!TForm2::L_OUT.empty()) {
    // Command-line run: the first error closes the log and ends the program.
    TForm2::FF.close();
    cli_end_requested = true;
  } else if (i >= 1 && (run_model::nodes() > 0 || run_model::elems() > 0)) {
    TForm1::Button_Draw();
  }
}

}  // namespace

bool is_error_text(const std::string& text) {
  return words::begins(text, J("エラ")) || words::begins(text, J("警告")) ||
         words::lower(text.substr(0, 4)) == "erro";
}

std::int32_t memo_to_vlist(int line, int file) {
  if (!line_in_range(line) || !file_in_range(file)) return -1;
  return xref().get(file, line);
}

void set_memo_to_vlist(int line, int file, std::int32_t msg) {
  if (!line_in_range(line) || !file_in_range(file)) return;
  xref().set(file, line, msg);
}

void clear_memo_to_vlist(int first_line, int last_line, int first_file, int last_file) {
  first_line = std::max(first_line, 0);
  last_line = std::min(last_line, kXrefLines);
  first_file = std::max(first_file, 1);
  last_file = std::min(last_file, kScriptFiles);
  CrossReference& x = xref();
  for (int f = first_file; f <= last_file; ++f) x.clear(f, first_line, last_line);
}

std::int32_t TForm2::List_to_Memo(int n) {
  if (n < 0 || n > list_max) return -1;
  return xref().line_of(n);
}

ScriptPlace TForm2::List_to_File(int n) {
  if (n < 0 || n > list_max) return {};
  return xref().place_of(n);
}

void reset_run_messages() {
  TForm2::clear_run_messages();
  clear_memo_to_vlist(0, kXrefLines, 1, kScriptFiles);
  TForm2::FF.close();
  kRunMessagesStart.restore();
}

void TForm2::clear_run_messages() {
  scr_msg_count = -1;
  scr_msg_calls = 0;
  scr_first_error_msg = 0;
  scr_last_msg_at = {};
  ListBox_Process.Items.clear();
  ListBox_Process.ItemIndex = -1;
  ListBox_Process.Color = ListBox_Process.design().Color;
}

void TForm2::Write_Message(int i, const std::string& english, const std::string& japanese) {
  Write_Message(i, ui_english ? english : japanese);
}

bool TForm2::drop_plain_message(int i) {
  if (i >= 0 && !(scr_rapid_mode && !scr_error_stop)) return false;
  ++scr_msg_calls;
  return true;
}

void TForm2::Write_Message(int i, const std::string& buf) {
  ++scr_msg_calls;
  if (i < 0) return;
  if (scr_error_stop) {
    if (TForm1::Edit11.Visible) return;
    if (ListBox_Process.Color == platform::clYellow) {
      TForm1::Edit11.Visible = true;
      return;
    }
  }
  const bool error = is_error_text(buf);
  if (scr_rapid_mode && !error) return;
  if (i % 5 == 0 && !any_loop_active()) show_in_status_bar(buf);
  ++scr_msg_count;
  const std::string text = limit_prefixes(i, buf, scr_msg_count >= list_max);
  list_message(text);
  cross_reference(i, scr_msg_count);
  share_repeated_files(i, scr_msg_count);
  const bool error_text = is_error_text(text);
  log_line(text, error_text);
  if (error_text) stop_on_error(i, text);
}

void TForm2::Write_Message_2(int i, const std::string& buf) {
  ++scr_msg_calls;
  std::string shown = buf;
  const bool after_stop = scr_error_stop != 0;
  if (i >= 0 && !scr_error_stop && !scr_rapid_mode) {
    show_in_status_bar(buf);
    ++scr_msg_count;
    list_message(buf);
    shown = limit_prefixes(i, buf, scr_msg_count >= list_max - 1);
    cross_reference(i, scr_msg_count);
    if (same_path(path_script, scr_slot_path[1])) set_memo_to_vlist(i, 1, scr_msg_count);
  }
  TForm1::Edit11.Color = platform::clAqua;
  const bool stops = words::begins(shown, J("警告")) || words::begins(shown, J("エラ")) ||
                     words::lower(shown.substr(0, 3)) == "war";
  // The script's own text belongs in the log of a command-line run like every other message;
  // as it ends the run (the message field shows it), it goes to stderr too.
  if (i >= 0 && !after_stop) log_line(shown, true);
  if (stops) {
    if (i >= 1) TForm1::Edit11.Visible = true;
    TForm1::Edit11.Text = platform::cp932_to_utf8(shown);
    scr_first_error_msg = scr_msg_count;
    scr_error_stop = 1;
    scr_error_written = 1;
  }
  TForm1::Edit11.Text = platform::cp932_to_utf8(shown);
  TForm1::Edit11.Visible = true;
}

}  // namespace rv
