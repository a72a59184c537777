/*
 * Runs one script line by line until its end word, a stop or an error. Trace_memo makes a fresh
 * RunLoop, whose run() calls step after step, each naming the next, and then finish(). A line
 * passes through head(), fetch() and statement(), which handles IF blocks, jumps, loops, quit and
 * chained files and gives the rest to dispatch(). Line position and budget live in the object,
 * while the IF levels, open loops, quit count and file count are shared scr_ variables that
 * outlast the call.
 */
#include "interpreter/run_loop.h"

#include "selection/strip_column_model.h"
#include "selection/strip_criteria.h"
#include "shell/model_tables.h"
#include "view/constraint_markers.h"

#include <algorithm>
#include <array>

#include "interpreter/command_routines.h"
#include "interpreter/dispatch.h"
#include "interpreter/loop_blocks.h"
#include "interpreter/editor_text.h"
#include "script_window/script_files.h"
#include "interpreter/file_input_lines.h"
#include "selection/text_search.h"
#include "view/node_pictures.h"
#include "view/view_window.h"
#include "launchers/priority_monitor.h"
#include "view/view_state.h"
#include "view/projection.h"
#include "view/view_fitting.h"
#include "shell/redraw_interval.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/element_shape_check.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "script_window/script_window.h"
#include "shell/capacities.h"
#include "shell/file_names.h"
#include "interpreter/run_model.h"
#include "shell/number_text.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/model_counts.h"

namespace rv {

// Goes false when a run starts and true in end_handling(), so a quit, an error or a user stop
// leaves it false.
bool scr_end_reached = false;

namespace {

const StartValues kRunLoopStart(scr_end_reached);

}  // namespace

void reset_run_loop() { kRunLoopStart.restore(); }

namespace {

using words::J;
using namespace std::string_view_literals;


bool same_script_path(const std::string& a, const std::string& b) { return words::lower(a) == words::lower(b); }

// Entry k (from 0) of the processed-files list becomes `name`.
void set_processed_file(int k, const std::string& name) {
  auto& items = TForm2::List_Shori_File.Items;
  if (k < 0) return;
  if (items.size() <= static_cast<std::size_t>(k)) items.resize(k + 1);
  items[k] = platform::cp932_to_utf8(name);
}

// A chained script is named by one file-name component: no folder, drive or extension.
bool holds_separator(const std::string& name) {
  for (std::size_t k = 0; k < name.size(); ++k) {
    const unsigned char b = static_cast<unsigned char>(name[k]);
    // The second byte of a two-byte CP932 character can equal a backslash, as in 0x95 0x5C, so
    // both bytes are passed over together. Without this an ordinary Japanese name could be taken
    // for a path.
    if (platform::is_cp932_lead(b) && k + 1 < name.size()) {
      ++k;
      continue;
    }
    if (b == '\\' || b == '/' || b == ':') return true;
  }
  return false;
}

// The command word is "loopend" (j 0) or "loopend1" to "loopend5", in any case.
bool is_loop_end_word(const std::string& word, int j) {
  if (j == 0) return words::lower_is(word, "loopend");
  return word.size() == 8 && words::lower_is(std::string_view(word).substr(0, 7), "loopend") &&
         word[7] == static_cast<char>('0' + j);
}

// One call of the run loop. The steps follow the loop's labels: the head of a line (H), the
// fetch of the next line (F), the part after a statement (A), the budget check (D), the end
// word handling (E) and the end of the call (X).
class RunLoop {
 public:
  int run();

 private:
  // Each step method returns the step to run next. Restart follows the loading of a chained file
  // and starts it at its first line; Exit leaves the switch loop, after which finish() still runs.
  enum class Step { Head, Fetch, After, Budget, EndWord, Restart, Exit };

  bool start();
  void restart();
  Step head();
  Step fetch();
  Step statement();
  bool if_line();
  Step endif_line();
  Step skipped_block();
  Step pending_jump();
  Step end_word();
  Step quit_word();
  Step loop_word();
  Step file_read(int form);
  Step dispatch();
  Step after();
  Step budget();
  Step end_handling();
  void finish();
  Step stop(int line, const std::string& english, const std::string& japanese) {
    TForm2::Write_Message(line, english, japanese);
    return Step::Exit;
  }

  // Current line, counted from 0. fetch() adds one before it reads, hence -1 at the start of a
  // file.
  int G = -1;
  long long executed = 0;
  // The budget that catches a script without an end word: B counts lines dealt with, T how many
  // are allowed. T starts at the line count and also grows when after() finds a loop open, so that
  // repeated passes do not use it up. Three plain lines with no end give B = 3 and T = 3, and
  // budget() stops the call.
  long long B = 0, T = 0;
  int lines = 0;
  int redraws = 0;
  int N = 50, M = 5;
  bool done = false;
  bool statement_seen = false;  // a statement other than a comment ran before "end"
  // Line of the IF that opened each level, kept so that a missing endif can be reported at its IF.
  std::array<int, kIfLevels + 1> if_line_of{};
  int chain_line = -100;
  std::string parent_path;
  std::string text;  // the current line as written
  int nodes_seen = 0, elems_seen = 0;
};

int RunLoop::run() {
  scr_end_reached = false;
  if (!start()) {
    finish();
    return lines;
  }
  Step step = Step::Head;
  while (step != Step::Exit) {
    switch (step) {
      case Step::Head: step = head(); break;
      case Step::Fetch: step = fetch(); break;
      case Step::After: step = after(); break;
      case Step::Budget: step = budget(); break;
      case Step::EndWord: step = end_handling(); break;
      case Step::Restart: restart(); step = Step::Head; break;
      case Step::Exit: break;
    }
  }
  finish();
  return lines;
}

bool RunLoop::start() {
  TForm7::Form7_True(false);
  TForm4::Form4_True(0);
  TForm4::kousoku_on(true);
  elem_check_failed = 0;
  done = false;
  scr_goto_label = "aa";
  N = TForm1::Get_kankaku();
  M = std::max(N / 10, 1);
  T = script_text::line_count();
  lines = script_text::line_count() - 1;
  if (scr_file_count >= kScriptFiles) {
    TForm2::Write_Message(0, "Total number of times of reading script file exceed limitation ",
            J("エラー 　ファイル　読込み回数が多過ぎます。"));
    return false;
  }
  ++scr_file_count;
  const std::string& slot_path = scr_slot_path[std::clamp(scr_slot, 0, 6)];
  set_processed_file(scr_file_count - 1, TForm2::Aname(slot_path));
  TForm2::Vname[scr_file_count] = slot_path;
  restart();
  return true;
}

// T, executed and lines carry on from the parent file. The eq_n marks are cleared because they are
// kept by line number and would otherwise apply to the new file's lines.
void RunLoop::restart() {
  TForm2::skip_m = false;
  TForm2::eq_n.fill(0);
  G = -1;
  B = 0;
}

RunLoop::Step RunLoop::head() {
  if (ui_stop || scr_error_stop) return Step::Exit;
  // With N = 50 a redraw is due when 1, 51, 101 and so on lines have been fetched; an open loop
  // holds it back.
  if (!TForm2::tandoku_post.Checked && executed % N == 1 && run_model::nodes() >= 1 && !any_loop_active()) {
    view_mode = 1;
    TForm4::Auto_Focus_size_traceend();
    TForm1::Kaiten(view_rot_x, view_rot_y, view_rot_z);
    TForm1::Byouga_nmaru();
    ++redraws;
  }
  if (executed % M == 1) TForm1::show_en_running();
  return Step::Fetch;
}

RunLoop::Step RunLoop::fetch() {
  // The stops are tested here as well as in head(), because lines in loops, skipped IF blocks and
  // endif lines come straight to the fetch.
  if (TForm1::Edit11.Visible || ui_stop || scr_error_stop) return Step::Exit;
  ++G;
  ++executed;
  if (G >= script_text::line_count() && any_loop_active()) {
    // Past the last line with a loop open: the lines there are empty and never close it.
    TForm2::Write_Message(G, "ERROR ERROR. End statement is necessaly  at bottom of the script lines",
            J("エラー　　最後に、End　を入力して下さい。"));
    return Step::EndWord;
  }
  text = script_text::line(G);
  TForm2::Define_buf2x(G, text);
  if (scr_error_stop) return Step::Exit;
  return statement();
}

// Steps 6 to 16 on the fetched line.
RunLoop::Step RunLoop::statement() {
  // The fields are already split at this point, so after() can still recognise the loopend that
  // closes the finished loop.
  if (done) {
    TForm2::Write_Message(G, "Processing this line has ommited.   Because do loop has finished",
            J("Do 文の関係で、処理を飛ばします。") + text);
    return Step::After;
  }
  const std::string lowered = TForm2::command_word_lower();
  const std::string_view word = lowered;  // compared by length first
  if (word != "!"sv && !word.empty() && word != "end"sv) statement_seen = true;
  // The order of these tests matters. IF and endif are counted before the skip tests, so a block
  // nested in a skipped one, or passed over by a goto, keeps scr_if_depth balanced and its endif
  // does not close the outer level.
  if (word == "if"sv && !if_line()) return Step::Exit;
  if (word == "endif"sv) return endif_line();
  // One untaken level is enough to skip the line, whatever the inner levels hold; even an end word
  // is skipped.
  for (int k = 1; k <= scr_if_depth; ++k)
    if (scr_if_taken[k] == 0) return skipped_block();
  if (TForm2::skip_m) return pending_jump();
  if (word == "goto"sv) {
    scr_goto_label = words::lower(TForm2::set_jumpbuf(G));
    TForm2::skip_m = true;
    return Step::Head;
  }
  if (word == "end"sv) return end_word();
  if (word == "quit"sv) return quit_word();
  if ((TForm2::len_buf[0] == 4 || TForm2::len_buf[0] == 5) && words::begins(word, "loop")) return loop_word();
  const int form = may_be_file_input_line(lowered) ? TForm3::file_input_line_check(G) : -1;
  if (form >= 0) return file_read(form);
  return dispatch();
}

// Counts the IF levels that an IF line opens with "then,begin"; false after the error of a
// level past the table (also when one line holds several pairs).
bool RunLoop::if_line() {
  const auto too_many = [this] {
    TForm2::Write_Message(G, "ERROR ERROR Tooo mutch use of If process", J("エラー　囲まれたIF文処理が多過ぎます"));
    return false;
  };
  if (scr_if_depth >= kIfLevels) return too_many();
  // The pair may stand at fields 2-3, 4-5, 6-7 or 8-9, and each pair found opens a level of its
  // own.
  for (int c = 2; c <= 8; c += 2) {
    if (field_lower(c) != "then" || field_lower(c + 1) != "begin") continue;
    if (scr_if_depth >= kIfLevels) return too_many();
    ++scr_if_depth;
    scr_if_open[scr_if_depth] = 1;
    if_line_of[scr_if_depth] = G;
  }
  return true;
}

RunLoop::Step RunLoop::endif_line() {
  const int depth = scr_if_depth;
  if (depth >= 1 && scr_if_open[depth] == 1) {
    scr_if_open[depth] = 0;
    // Back to 1, so that a 0 left by this IF does not skip the next block opened at the same
    // depth.
    scr_if_taken[depth] = 1;
    if (!TForm2::skip_m) {
      TForm2::Write_Message(G, "** If process was finished  *(" + words::num(depth) + ")*",
              J("★ ＩＦ文の処理区間は、終了です。     　【") + words::num(depth) + J("】　　★"));
    } else {
      TForm2::Write_Message(G, "Processing this line has cut.  " + text,
              J("goto文 実行のため、ENDIF　文 実行処理を飛ばします。  【") + words::num(depth - 1) + J("】　") + text);
    }
  }
  if (scr_if_depth <= 0)
    return stop(G, "ERROR ERROR wrong procedure at If EndIf",
                J("エラー、設定ミスです。　If　または　Endif　設定に問題があります。"));
  --scr_if_depth;
  // Raising both keeps the margin between B and T as it was, since an endif is not charged to the
  // budget.
  ++B;
  ++T;
  return Step::Fetch;
}

RunLoop::Step RunLoop::skipped_block() {
  ++B;
  ++T;
  TForm2::Write_Message(G, "Processing this line has cut.", J("この文は、実行しません。"));
  // An untaken IF without endif skips the end word too, so the line number has to stop it. With 20
  // lines and no loop open, G reaches 20 and the error is reported at the line of the IF.
  if (G >= script_text::line_count()) {
    TForm2::Write_Message(if_line_of[scr_if_depth],
                          J("エラー　if文にミスがあります。endifで閉じていない可能性が高いです。"));
    return Step::EndWord;
  }
  return Step::Fetch;
}

RunLoop::Step RunLoop::pending_jump() {
  if (scr_field[0] == "!" && field_lower(1) == scr_goto_label) {
    TForm2::skip_m = false;
    TForm2::Write_Message(G, "Jumped!   " + text, J("ジャンプしました。  (") + "!" + " " + scr_field[1] + ")   " + text);
    return Step::Budget;
  }
  const std::string word = field_lower(0);
  std::string loop_note;
  // A jump out of a loop passes the loopend here and must close the level, or the loop would stay
  // open. Both loopend and loopend1 mean level 1; loopend9 closes nothing.
  if (words::begins(word, "loopend")) {
    int level = 0;
    if (word.size() == 7) level = 1;
    else if (word.size() == 8 && word[7] >= '1' && word[7] <= '5') level = word[7] - '0';
    if (level > 0) {
      scr_loop_active[level] = false;
      loop_note = "loop" + words::num(level) + J(" 終了");
    }
  }
  if (word == "end") return end_word();
  TForm2::Write_Message(G, "Processing this line has cut.  " + text,
          J("goto文 実行のため、処理を飛ばします。  ") + loop_note + text);
  ++B;
  return Step::Budget;
}

RunLoop::Step RunLoop::end_word() {
  if (TForm2::skip_m) {
    TForm2::Write_Message(G, J("ERROR ERROR　Goto command has used but line ") + scr_goto_label + " does not exist. ",
            J("エラー　スクリプト処理のファイル終了です  goto文に記述ミスがあります。行き先 ") + scr_goto_label +
                J(" が存在しません"));
  } else {
    if (!statement_seen)
      TForm2::Write_Message(G, "Note: the script ends at its first statement (end): nothing was built and no output is written.",
                            J("注意　最初の文が end です。モデルは作られず、出力も書かれません。"));
    TForm2::Write_Message(G, "Processing script has finished.", J("スクリプト処理　終了です "));
  }
  TForm2::skip_m = false;
  return Step::EndWord;
}

RunLoop::Step RunLoop::quit_word() {
  // The count is not reset by this class, so it runs on from one script to the next. With a limit
  // of 2 the first quit is logged and passed, and the second stops the call.
  const int K = ++scr_quit_count[0];
  const int limit = scr_quit_count[1];
  if (scr_provisional && K >= limit) {
    return stop(G, "Finish Construction of Model",
                J("【仮作成】　終了です  　Quit　出現回数=【") + TForm1::Num_keta(K, -4) + J(" 】"));
  }
  if (scr_provisional) {
    TForm2::Write_Message(G, "Quitting Process.  Quit appear " + words::num(K) + " times.   Omit quit until" + TForm1::Num_keta(limit, -3),
            J("処理を飛ばします　 【") + TForm1::Num_keta(K, -4) + J(" 回目】　 　　quit　出現回数【 ") +
                TForm1::Num_keta(limit, -4) + J("】　で停止します"));
  } else {
    TForm2::Write_Message(G, "Quitting Process.  Quit appear " + words::num(K) + " times.  " + text + " process proceed to the end",
            J("処理を飛ばします 　【") + TForm1::Num_keta(K, -4) + J(" 回目】　　 (最後まで実行)　") + text);
  }
  ++B;
  return Step::Budget;
}

RunLoop::Step RunLoop::loop_word() {
  int level = 1;
  if (TForm2::len_buf[0] == 5) {
    const char digit = scr_field[0][4];
    if (digit < '1' || digit > '5')
      return stop(G, "ERROR ERROR  " + scr_field[0] + "  loop level must be 1 to 5",
                  J("エラー　") + scr_field[0] + J("　ループ番号は　1～5　です"));
    level = digit - '0';
  }
  // The mark of this line picks the routine: zero, as restart() leaves it, goes to Set_For_1,
  // another value to Set_For_2. A true result makes statement() skip the lines down to the
  // matching loopend.
  if (G <= 2000 && TForm2::eq_n[G] != 0) {
    done = TForm2::Set_For_2(G, level);
  } else {
    if (scr_loop_active[level])
      TForm2::Write_Message(G, "Error  loop" + words::num(level) + "has already in use",
              J("エラー　　loop") + words::num(level) + J("　は、既に利用されています"));
    done = TForm2::Set_For_1(G, level);
  }
  ++B;
  return scr_rapid_mode ? Step::Fetch : Step::Head;
}

RunLoop::Step RunLoop::file_read(int form) {
  const bool ok = TForm3::fread_hantei(G, form);
  // Form 0 has the name in field 1, form 1 in field 4, form 2 in field 6.
  const std::string name = form == 0 ? scr_field[1] : scr_field[2 * form + 2];
  // Only the first script read and the slot 2 and 3 scripts may read in a file. A chained file
  // that is none of these is stopped here, which is why one chain_line and one parent_path are
  // enough.
  if (!same_script_path(path_script, TForm2::Vname[1]) && !same_script_path(path_script, scr_slot_path[2]) &&
      !same_script_path(path_script, scr_slot_path[3]))
    return stop(G, "ERROR ERROR input_File can be used only at 1st Script file  " + path_script,
                J("エラー 　(1)「ファイル入力」　は、一番目のスクリプトファイル以外に記述できません。  ") +
                    scr_field[1] + " " + scr_field[2]);
  if (TForm4::bufcheck_buf(name, "."))
    return stop(G, "ERROR ERROR use of period is not acceptable " + name,
                J("エラー(1) スペルに問題があります ピリオド使用不可 ") + name);
  if (holds_separator(name))
    return stop(G, "ERROR ERROR use of folder is not acceptable " + name,
                J("エラー(1) フォルダは指定できません ") + name);
  if (!ok) return Step::Fetch;
  chain_line = G;
  parent_path = path_script;
  if (scr_file_count >= kMaxFileReads)
    return stop(G, "Total number of times of reading script file exceed limitation ",
                J("エラー 　ファイル　読込み回数が多過ぎます。"));
  path_script = path_script_folder + "\\" + name + ".kva";
  run_model::mark_made_before_file(nodes_seen, elems_seen);
  if (!platform::file_exists(path_script))
    return stop(G, "ERROR  ERROR Script" + path_script + " does not exist",
                J("エラー 　ファイル　") + path_script + J(" が存在しません (2)"));
  bool is_new = true;
  // Searches the files read so far, the parent among them. A file read before adds nothing to
  // lines, though T still grows because its lines run again.
  for (int k = 1; k <= scr_file_count; ++k) {
    if (same_script_path(TForm2::Vname[k], path_script)) is_new = false;
    if (same_script_path(TForm2::Vname[k], parent_path)) set_memo_to_vlist(G, k, scr_msg_count);
  }
  set_processed_file(scr_file_count, name);
  if (words::begins(name, J("側面ブ"))) scr_side_block_mode = 1;
  std::string error;
  if (TForm2::Form.Visible && !script_text::hidden_text_active()) {
    TForm2::Read_macrof();
  } else if (!script_text::load(path_script, &error)) {
    return stop(G, "ERROR  ERROR Script" + path_script + " cannot be read. " + error,
                J("エラー 　ファイル　") + path_script + J(" を読めません ") + error);
  }
  if (TForm1::yusen_panel.Visible) TForm14::yusen_hozon(path_script);
  const int added = script_text::line_count() - 1;
  // A parent of 100 lines and a chained file of 41 give T = 100 + 40 = 140, if no loop or endif
  // has raised T before.
  T += added;
  if (is_new) lines += added;
  ++scr_file_count;
  TForm2::Vname[scr_file_count] = path_script;
  return Step::Restart;
}

RunLoop::Step RunLoop::dispatch() {
  if (ui_english) {
    G = TForm16::Baai_wake_eng(G);
  } else {
    // The larger number is kept, so a smaller result cannot send the run back to an earlier line.
    G = std::max(TForm16::Baai_wake_jap(G, true), G);
  }
  return Step::After;
}

RunLoop::Step RunLoop::after() {
  if (scr_error_stop || TForm1::Edit11.Visible) return Step::Exit;
  bool loop_open = false;
  const std::string& word = scr_field[0];
  // Index 0 stands for the bare loopend and shares level 1 with loopend1; the other indexes are
  // their own level.
  for (int j = 0; j <= kLoopLevels; ++j) {
    const int level = std::max(j, 1);
    if (!scr_loop_active[level]) continue;
    loop_open = true;
    if (!is_loop_end_word(word, j)) continue;
    if (done) {
      scr_loop_active[level] = false;
    } else {
      // The next fetch adds one, so the new pass resumes on the line after the stored one.
      G = scr_loop_line[level];
    }
    ++scr_loop_passes[level];
    scr_loop_counter[level] = loop_pass_counter(level);
    done = false;
  }
  for (int level = 1; level <= kLoopLevels; ++level)
    if (scr_loop_active[level] && scr_loop_var_flag[level]) TForm3::set_hensuu_to_futeisuu_k(level);
  if (loop_open) {
    ++T;
    // A loop goes straight back to the next line and never passes the head, so messages are
    // pumped here too: a Stop must reach a long loop.
    if (executed % M == 1) TForm1::show_en_running();
    return Step::Fetch;
  }
  ++B;
  return Step::Budget;
}

RunLoop::Step RunLoop::budget() {
  if (B < T) return Step::Head;
  return stop(G, "ERROR ERROR. End statement is necessaly  at bottom of the script lines",
              J("エラー　　最後に、End　を入力して下さい。"));
}

RunLoop::Step RunLoop::end_handling() {
  // A chained file has ended: the parent is loaded again and goes on after the line that read the
  // file. The return counts as a read too, so parent, child and parent again take Vname 1, 2 and
  // 3. With tandoku_post checked there is no return.
  if (!TForm2::tandoku_post.Checked && chain_line >= 0) {
    if (scr_file_count >= kScriptFiles)
      return stop(G, "Total number of times of reading script file exceed limitation ",
                  J("エラー 　ファイル　読込み回数が多過ぎます。"));
    path_script = parent_path;
    std::string error;
    if (!script_text::load(path_script, &error))
      return stop(G, "ERROR  ERROR Script" + path_script + " cannot be read. " + error,
                  J("エラー 　ファイル　") + path_script + J(" を読めません ") + error);
    G = chain_line;
    chain_line = -10;
    ++scr_file_count;
    set_processed_file(scr_file_count - 1, TForm2::Aname(parent_path));
    TForm2::Vname[scr_file_count] = parent_path;
    return Step::Head;
  }
  bool loop_missing = false;
  for (int level = 1; level <= kLoopLevels; ++level) {
    if (!scr_loop_active[level]) continue;
    loop_missing = true;
    TForm2::Write_Message(scr_loop_line[level], "Error Require Loopend but has not used.",
            J("エラー　loopendが定義されていません。") + words::num(level));
  }
  TForm2::ListBox_Process.ItemIndex = TForm2::ListBox_Process.Items.empty() ? -1 : 0;
  scr_end_reached = !loop_missing && !scr_error_stop;
  return Step::Exit;
}

void RunLoop::finish() {
  // start() also disabled the view window; Macro_jikkou() enables that after the last script, in
  // the light theme.
  TForm4::Form4_True(1);  // the selection strip, greyed while the lines ran, takes input again
  if (rv::elem_count > 0) {
    // Sets the run stored appear in the strip's lists; criteria of the run are normalised.
    TForm4::combo_set_nen(1);
    TForm4::combo_set_mac();
  }
  TForm1::show_en();
  if (!TForm16::elem_node_sakusei())
    TForm2::Write_Message(G + 1, "ERROR Number of Elements Exceed " + words::num(cap_count),
            J("エラー 要素数が　上限(") + words::num(cap_count) + J(")を超えています。"));
}

}  // namespace

// A new object each time starts the line counters afresh, while scr_file_count and scr_quit_count
// go on over the slots of a run.
int TForm2::Trace_memo() { return RunLoop().run(); }

// An empty label is reported but still returned, and statement() starts skipping lines all the
// same.
std::string TForm2::set_jumpbuf(int i) {
  const std::string& label = scr_field[1];
  if (label.empty()) {
    TForm2::Write_Message(i, "ERROR Please set jump name ", J("エラー　ジャンプ先を記述願います "));
  } else {
    TForm2::Write_Message(i, "Jump to " + label + ". cannot goes to upper line.",
            label + J("　にジャンプします。リスト下に飛びます。上には行きません。"));
  }
  return label;
}

}  // namespace rv
