// Routine-processing scripts: the naming rule, the header lines that caption a button before
// its script ever runs, and the rebuild of the strip from the scripts beside a script.
#include <algorithm>
#include <string>

#include "interpreter/command_routines.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "launchers/prepost_strip.h"
#include "platform/files.h"
#include "results/post_panel.h"
#include "script_window/script_window.h"
#include "script_window/script_window_frame.h"
#include "shell/file_names.h"
#include "shell/ui_flags.h"
#include "view/view_window.h"

namespace rv::TForm4 {

namespace {

using words::J;

// Only this many lines from the top are looked at, so a button or item line further down has no
// effect on the strip.
constexpr int kHeaderLines = 8;
constexpr int kHeaderItems = 4;

// The first n bytes of the command word in lower case.
std::string word_head(std::size_t n) { return words::lower(scr_field[0].substr(0, std::min(n, scr_field[0].size()))); }

// The three-letter test ignores case and the rest of the word, so "Button" and "BUT" both count.
bool button_line() { return scr_field[0].starts_with(J("ボタ")) || word_head(3) == "but"; }
bool item_line() { return scr_field[0].starts_with(J("アイ")) || word_head(3) == "ite"; }
bool end_line() { return word_head(3) == "end"; }

// The run state a header line may touch, put back afterwards: the header reader changes
// nothing but the strip.
struct RunStateGuard {
  // The copies are made when the guard is built and written back by its destructor, so each way
  // out of the reader restores them.
  StatementFields fields = scr_field;
  std::int32_t error_stop = scr_error_stop, stop = ui_stop, written = scr_error_written;
  ~RunStateGuard() {
    scr_field = fields;
    scr_error_stop = error_stop;
    ui_stop = stop;
    scr_error_written = written;
  }
};

}  // namespace

std::string Define_Post_Name_k(const std::string& script, int k) {
  return TForm2::Dname_path_ya(script) + "PrePost_" + std::to_string(k) + ".kva";
}

// Gives the number 1 to 15 in a script's name, or 0. A failure is reported only for i of 1 or
// more, so a caller can ask quietly with 0.
int Define_Post_Name_k_mfile(int i, const std::string& path) {
  int n = 0;
  if (path.size() >= 10) {
    const std::string low = words::lower(path);
    if (low.find("prepost") != std::string::npos) {
      // The underscore is part of the ending, so "PrePost_12.kva" matches 12 and not 2.
      for (int k = 15; k >= 1 && n == 0; --k)
        if (low.ends_with("_" + std::to_string(k) + ".kva")) n = k;
    }
  }
  if (n == 0 && i >= 1) {
    const std::string name = TForm2::Aname(path);
    TForm2::Write_Message(i, "Error Script File name must be sutch as Prepost_1. Now name of Script=" + name,
                          J("エラー　スクリプトファイル名は　Prepost_1などでなくてはなりません　現在のスクリプト=") + name);
  }
  return n;
}

// A script that can't be read leaves its button as it was.
void Read_and_set_button(const std::string& path) {
  const platform::TextReadResult read = platform::read_text_lines(path);
  if (!read.ok) return;
  RunStateGuard guard;
  bool button_seen = false;
  int items = 0;
  for (int i = 1; i <= kHeaderLines && i <= static_cast<int>(read.lines.size()); ++i) {
    // The line is taken in first because the tests below look at scr_field[0]. Header lines are
    // passed with negative numbers, -1 for the first.
    TForm2::Define_buf2x(-i, read.lines[static_cast<std::size_t>(i - 1)]);
    // Only the first button line sets the caption; later ones are passed over.
    if (!button_seen && button_line()) {
      TForm2::Define_button_f18(-i);
      button_seen = true;
    }
    if (items < kHeaderItems && item_line()) {
      TForm2::Define_item_text_f18(-i);
      if (++items == kHeaderItems) break;
    }
    if (end_line()) break;
  }
}

// Resets the strip, then captions a button for each script found, so no caption or item of the
// previous script stays behind.
void set_post_button_form18_all(const std::string& script) {
  TForm18::panel_init_comp();
  int n = 0;
  for (int k = 15; k >= 1 && n == 0; --k)
    if (platform::file_exists(Define_Post_Name_k(script, k))) n = k;
  // The highest number decides the columns, even with gaps below it: 9 gives 3, 11 gives 4 and 13
  // gives 5, three rows each.
  if (n >= 1) TForm18::post_set(n <= 9 ? 3 : n <= 12 ? 4 : 5);
  // Counting down leaves slot 6 on the lowest-numbered script that exists.
  for (int k = 15; k >= 1; --k) {
    const std::string path = Define_Post_Name_k(script, k);
    if (!platform::file_exists(path)) continue;
    scr_slot_path[6] = path;
    Read_and_set_button(path);
    TForm18::button(k).Font.Color = platform::clBlack;
  }
  if (n == 0) {
    TForm18::Form.Hide();
  } else {
    TForm18::Form.Show();
    TForm2::macrok6.Enabled = true;
    TForm2::F2_Resize(0);
    TForm2::ren_RP.Enabled = true;
  }
  // TForm11 has to be in place before form18_idou, which may dock the strip against its right
  // edge.
  if (TForm11::Form.Visible) {
    TForm11::Form.Left = TForm7::Form.Left;
    TForm11::Form.Top = TForm7::Form.Top + TForm7::Form.Height;
  }
  TForm18::form18_idou();
}

}  // namespace rv::TForm4
