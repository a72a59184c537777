/*
 * Opens loop levels from statement cells and checks the pairing of loop words in a script.
 * Set_For_1 makes the full checks and stores the "=" position of the line; Set_For_2 reuses that
 * position and falls back to Set_For_1 when there is none. Both pass through open_level, which
 * fills the shared scr_loop tables, and then activate, which marks the level as running.
 * loop_passes_done reads the same tables, while loop_check works on the script text with its own
 * stack of levels.
 */
#include "interpreter/loop_blocks.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/editor_text.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "shell/file_names.h"
#include "shell/ui_flags.h"

namespace rv {

namespace {

using words::J;

constexpr int kCachedLoopLines = 2000;  // lines 0 to 2000 keep their "=" position
constexpr std::int64_t kMaxLoopPasses = 100000000;

// One side of a loop line: "name=value".
struct Side {
  std::string name;  // lower case
  std::int32_t value = 0;
};

// Splits cell c at the byte `eq` ("=" position from 0): the name before it, the value of
// the text after it.
Side side_at(int i, int c, std::size_t eq) {
  const std::string& cell = scr_field[c];
  Side side;
  // This also catches npos, so a cell without "=" yields an empty name, which Set_For_1 refuses.
  if (eq >= cell.size()) return side;
  side.name = words::lower(cell.substr(0, eq));
  side.value = TForm2::Buf_to_Int(i, cell.substr(eq + 1));
  return side;
}

// The last "=" of cell c, or npos.
std::size_t last_equals(int c) { return scr_field[c].rfind('='); }

std::string range_text(std::int32_t start, std::int32_t end, std::int32_t step) {
  return words::num(start) + "-->" + words::num(end) + "   Step=" + words::num(step);
}
std::string range_text_j(std::int32_t start, std::int32_t end, std::int32_t step) {
  return words::num(start) + J("～") + words::num(end) + J(" ステップ") + words::num(step);
}

// A blank step cell means 1, while a written 0 is passed on for the callers to refuse.
std::int32_t step_of(int i) { return scr_field[3].empty() ? 1 : TForm2::Buf_to_Int(i, scr_field[3]); }

bool fits_int32(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

// Fills the tables of level kkk and opens it; false (after a refusal) when the counter or
// the loop variable's value would leave the 32-bit range. *no_pass: the loop makes no pass.
bool open_level(int i, int kkk, const std::string& name, std::int32_t start, std::int32_t end, std::int32_t step,
                bool* no_pass) {
  // The counter goes up by one per pass, and step * counter + offset gives the variable. For 10 to
  // 20 by 5, last is 12 and offset is -40: 5 * 10 - 40 = 10 and 5 * 12 - 40 = 20. The step must
  // not be zero here.
  const std::int64_t last = start + (static_cast<std::int64_t>(end) - start) / step;
  const std::int64_t offset = start - static_cast<std::int64_t>(step) * start;
  // The product is tested last: once last is known to fit 32 bits, step * last cannot overflow 64
  // bits.
  if (!fits_int32(last) || !fits_int32(offset) || !fits_int32(static_cast<std::int64_t>(step) * last)) {
    TForm2::Write_Message(i, "Error  Loop Parameter  out of range." + range_text(start, end, step),
            J("エラー　Loop文に、問題があります。　範囲が大き過ぎます。") + range_text_j(start, end, step));
    return false;
  }
  // A level makes at most kMaxLoopPasses passes, a hundred per row of the largest model
  // tables: a longer loop could only spin, and in a command-line run nothing would stop it.
  const std::int64_t passes = (static_cast<std::int64_t>(end) - start) / step + 1;
  if (passes > kMaxLoopPasses) {
    const std::string counts = "  passes=" + words::num(passes) + " limit=" + words::num(kMaxLoopPasses);
    TForm2::Write_Message(i, "Error  Loop Parameter  too many passes." + range_text(start, end, step) + counts,
            J("エラー　Loop文に、問題があります。　繰返し回数が多過ぎます。") + range_text_j(start, end, step) + counts);
    return false;
  }
  // The tables are written only after both refusals, so a refused loop leaves the earlier contents
  // of the level alone.
  scr_loop_name[kkk] = name;
  scr_loop_first[kkk] = start;
  scr_loop_counter[kkk] = start;
  scr_loop_last[kkk] = static_cast<std::int32_t>(last);
  scr_loop_step[kkk] = step;
  scr_loop_base[kkk] = static_cast<std::int32_t>(offset);
  TForm3::set_hensuu_to_futeisuu_c(kkk);
  *no_pass = (end > start && step < 0) || (end < start && step > 0);
  return true;
}

void activate(int i, int kkk) {
  scr_loop_active[kkk] = true;
  scr_loop_line[kkk] = i;
  // The count includes the pass now starting, which loop_passes_done relies on.
  scr_loop_passes[kkk] = 1;
}

std::string opening_message_j(int kkk, const std::string& name, std::int32_t start, std::int32_t end,
                              std::int32_t step) {
  return J("●　繰返し処理　ループ= 【") + words::num(kkk) + J("】　　変数　【") + name + J("】    【") +
         words::num(start) + J("～") + words::num(end) + J("】 ステップ=　【") + words::num(step) + J("】");
}

bool valid_level(int kkk) { return kkk >= 1 && kkk <= kLoopLevels; }

}  // namespace

bool loop_passes_done(int level) {
  // For counters 10 to 12 the difference is 2, so the result turns true with the third pass. Equal
  // first and last give true already in the first. The 64-bit subtraction avoids overflow.
  return static_cast<std::int64_t>(scr_loop_last[level]) - scr_loop_first[level] < scr_loop_passes[level];
}

bool TForm2::Set_For_1(int i, int kkk) {
  if (!valid_level(kkk)) return false;
  const std::size_t eq1 = last_equals(1), eq2 = last_equals(2);
  // Matching names have the same length, so one "=" position serves both cells of a valid line.
  const std::size_t eq = eq2 != std::string::npos ? eq2 : eq1;
  // Stored one higher than the byte position, which leaves 0 free to mean that there is no "=".
  if (i >= 0 && i <= kCachedLoopLines) eq_n[i] = eq == std::string::npos ? 0 : static_cast<std::int32_t>(eq + 1);
  const Side first = side_at(i, 1, eq1), last = side_at(i, 2, eq2);
  // Tested once both values have been converted, so a stop raised by either one ends the command
  // before the tables are touched.
  if (scr_error_stop) return false;
  // Both ends must name the same variable, as in "i=1" and "i=10"; case does not matter because
  // side_at lowers the names.
  if (first.name.empty() || first.name != last.name) {
    TForm2::Write_Message(i, J("Error　wrong loop sentense!   Parameter is not correct"),
            J("エラー　Loop文に、問題があります。変数記号が、正しくありません。"));
    return false;
  }
  const std::string& name = first.name;
  for (int level = 1; level <= kLoopLevels; ++level) {
    // The level being opened is skipped, so a loop can be entered again under its own variable;
    // another running level with that name is a conflict.
    if (level == kkk || !scr_loop_active[level] || words::lower(scr_loop_name[level]) != name) continue;
    TForm2::Write_Message(i, J("Error　wrong loop sentense!   Parameter ") + name + " is already in use!",
            J("エラー　Loop文に、問題があります。既に用いられているループ変数 ") + name + J(" が使用されています。 ") +
                words::num(level) + "  " + words::num(kkk));
    return false;
  }
  if (const std::int32_t p = jtarget_j(name, 0); p > 0) {
    const ScriptPlace at = param_def_at[p];
    // The file number is checked against Vname before indexing, and an unusable one gives an empty
    // file name in the message.
    const std::string file = at.file >= 1 && at.file < static_cast<int>(Vname.size()) ? Vname[at.file] : "";
    TForm2::Write_Message(i, J("Error　wrong loop sentense! ") + name + "has already  used at " + "File name=" + file,
            J("エラー ") + name + J(" 　は、  パラメータ　で既に定義されています。(") + J("ファイル名=") + file + ") " +
                words::num(at.line) + J(" 行目でも定義されてます。"));
    return false;
  }
  const std::int32_t step = step_of(i);
  if (scr_error_stop) return false;
  const std::int32_t start = first.value, end = last.value;
  if (step == 0) {
    TForm2::Write_Message(i, "Error  Loop Parameter  wrong step number." + range_text(start, end, step),
            J("エラー　Loop文に、問題があります。　ステップ値が０です。") + range_text_j(start, end, step));
    return false;
  }
  // The end must be hit exactly: 1 to 10 by 3 passes, by 4 leaves 1 and is refused. Absolute
  // values make the test independent of direction. The zero step has to be refused first, since
  // this divides by it.
  if (std::llabs(static_cast<long long>(end) - start) % std::llabs(static_cast<long long>(step)) != 0) {
    TForm2::Write_Message(i, "Error  Loop Parameter  cannot be divided by step number." + range_text(start, end, step),
            J("エラー　Loop文に、問題があります。　ステップ値で割り切れません。") + range_text_j(start, end, step));
    return false;
  }
  bool no_pass = false;
  if (!open_level(i, kkk, name, start, end, step, &no_pass)) return false;
  TForm2::Write_Message(i,
          "** Iteration process loop= [" + words::num(kkk) + "]    [" + name + "]    Parameter  [" + words::num(start) +
              "] --> [" + words::num(end) + "]   Step= [" + words::num(step) + "]",
          opening_message_j(kkk, name, start, end, step));
  activate(i, kkk);
  // True means that the range runs against its step, as in 5 to 1 by 1; the level has been opened
  // and activated even so. False is returned both for a normal loop and for a refusal.
  return no_pass;
}

bool TForm2::Set_For_2(int i, int kkk) {
  if (!valid_level(kkk) || i < 0 || i > kCachedLoopLines || eq_n[i] <= 0) return Set_For_1(i, kkk);
  // Turns the stored position back into one counted from 0.
  const std::size_t eq = static_cast<std::size_t>(eq_n[i] - 1);
  const Side first = side_at(i, 1, eq), last = side_at(i, 2, eq);
  const std::int32_t step = step_of(i);
  if (scr_error_stop) return false;
  const std::int32_t start = first.value, end = last.value;
  if (step == 0) {
    Write_Message(i, J("エラー　エラー　ループ処理　ステップ数が、０です"));
    return false;
  }
  bool no_pass = false;
  if (!open_level(i, kkk, first.name, start, end, step, &no_pass)) return false;
  TForm2::Write_Message(i,
          "  Loop= [" + words::num(kkk) + "]  Parametor[" + first.name + "]   [" + words::num(start) + "-->" +
              words::num(end) + "]   Step=[" + words::num(step) + "]",
          opening_message_j(kkk, first.name, start, end, step));
  activate(i, kkk);
  return no_pass;
}

// ---- pre-check of the loop words of a script file ----

namespace {

constexpr std::size_t kPrecheckDepth = 12;

struct LoopPrecheck {
  int i;
  std::string name;  // file name of the script
  std::vector<int> stack;
  int previous_level = 0;

  // The message for line k about cell 0, then ui_stop.
  void refuse(int k, bool pairing) {
    const std::string word = scr_field[0];
    // The message carries the running statement's line when there is one, otherwise the line in
    // the checked script.
    const int line = i >= 1 ? i : k;
    // Registers the script's path as the next file entry, as long as the table has room.
    if (i >= 1 && scr_file_count < kScriptFiles) {
      ++scr_file_count;
      TForm2::Vname[scr_file_count] = path_script;
    }
    const std::string english = "ERROR ERROR. Macro file" + name + " error.  File " + name + "  Line " + words::num(k) +
                                " . Loop sentense " + word + " is wrong.";
    const std::string japanese =
        pairing ? J("エラー　入力ファイル") + name + J("　（読込前）事前チェックエラーです。　ファイル ") + name + " " +
                      words::num(k) + J(" 行目ループ文　") + word + J("の対応がとれていません。")
                : J("エラー　入力ファイル") + name + J("（読込前）事前チェックエラーです。　ファイル ") + name + " " +
                      words::num(k) + J(" 行目ループ文　") + word + J("　が不適切です");
    TForm2::Write_Message(line, english, japanese);
    // Requests the stop after the message has been written; the false returned by line() only ends
    // the scan.
    ui_stop = 1;
  }

  // False when the check ends at this line.
  bool line(int k) {
    const std::string word = words::lower(scr_field[0]);
    // An "end" statement closes the scan, so loop words after it are not examined.
    if (word == "end") return false;
    if (!words::begins(word, "loop")) return true;
    // The longest valid word is "loopend" with one digit, eight characters.
    if (word.size() > 8) {
      refuse(k, false);
      return false;
    }
    if (word.size() <= 5) {
      int level = 1;
      // Plain "loop" is level 1 and "loop3" is level 3. Any other fifth character repeats the
      // level of the loop word before it.
      if (word.size() == 5) level = word[4] >= '0' && word[4] <= '9' ? word[4] - '0' : previous_level;
      previous_level = level;
      if (level < 1 || level > kLoopLevels || stack.size() >= kPrecheckDepth) {
        refuse(k, false);
        return false;
      }
      stack.push_back(level);
      return true;
    }
    if (word.size() >= 7 && words::begins(word, "loopend")) {
      int level = 1;
      // "loopend" closes level 1 and "loopend2" level 2.
      if (word.size() >= 8) {
        if (word[7] < '0' || word[7] > '9') {
          TForm2::Write_Message(i >= 1 ? i : k, J("エラー　loopendがミスです  ") + scr_field[0]);
          return false;
        }
        level = word[7] - '0';
      }
      previous_level = level;
      // Only the innermost open level may be closed: after "loop1" and "loop2", "loopend1" is
      // refused because 2 is on top. A loopend with nothing open is refused too.
      if (stack.empty() || stack.back() != level) {
        refuse(k, true);
        return false;
      }
      stack.pop_back();
    }
    return true;
  }
};

}  // namespace

void TForm2::loop_check(int i) {
  if (scr_file_count >= kMaxFileReads) {
    TForm2::Write_Message(i, "Total number of times of reading script file exceed limitation ",
            J("エラー 　ファイル　読み込み回数が多すぎます。"));
    return;
  }
  LoopPrecheck check{i, Aname_A(path_script), {}, 0};
  // Define_buf2x splits each script line into scr_field, so the statement being executed is kept
  // aside and put back after the scan, also when it ends early.
  const StatementFields saved = scr_field;
  const int n = script_text::line_count();
  for (int k = 0; k <= n; ++k) {
    Define_buf2x(k, script_text::line(k));
    if (!check.line(k)) break;
  }
  scr_field = saved;
}

}  // namespace rv
