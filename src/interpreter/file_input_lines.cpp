/*
 * Recognises lines that continue the script in another file and decides whether that file is read.
 * file_input_line_check derives a form number kx from the shared scr_field entries, and
 * fread_hantei uses it to find the conditions, so both must see the same split line.
 */
#include "interpreter/file_input_lines.h"

#include "interpreter/command_routines.h"
#include "interpreter/run_messages.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "shell/ui_flags.h"

namespace rv {

namespace {

using words::J;


// The IF form with kx conditions, or -1.
int if_form(int i, int kx) {
  // For kx = 1, fields 0 to 7 are if, condition, then, input word, file name, else, input word,
  // file name. Each further condition moves "then" and all after it on by two fields.
  if (!is_file_input_word(scr_field[2 * kx + 1]) || field_lower(2 * kx) != "then" || field_lower(0) != "if") return -1;
  if (field_lower(2 * kx + 3) != "else") return scr_field[2 * kx + 3].empty() ? kx : -1;
  if (!scr_field[2 * kx + 6].empty()) {
    TForm2::Write_Message(i, "ERROR ERROR File name not accepable " + scr_field[2 * kx + 6],
            J("エラー　ファイル名記述が不適切です ") + scr_field[2 * kx + 6]);
    return -1;
  }
  return is_file_input_word(scr_field[2 * kx + 4]) ? kx : -1;
}

// Only writes a message; the form found by the caller stands. Field 12 is the last one the
// three-condition form looks at.
void check_single_then(int i) {
  int thens = 0;
  for (int c = 2; c <= 12; ++c)
    if (words::lower(scr_field[c].substr(0, 4)) == "then") ++thens;
  if (thens != 1)
    TForm2::Write_Message(i, "ERROR ERROR Duplicate use of then ", J("エラー　then　が2度利用されています "));
}

}  // namespace

bool is_file_input_word(const std::string& word) {
  const std::string w = words::lower(word);
  return word == J("ファイル入力") || w == "inputfile" || w == "input_file";
}

bool may_be_file_input_line(const std::string& word) {
  const std::string_view w = word;  // compared by length first
  static const std::string& file_input = J("ファイル入力");  // looked up once: every line asks
  return w == "if" || w == "inputfile" || w == "input_file" || scr_field[0] == file_input;
}

int TForm3::file_input_line_check(int i) {
  if (is_file_input_word(scr_field[0])) return scr_field[2].empty() ? 0 : -1;
  for (int kx = 1; kx <= 3; ++kx) {
    const int r = if_form(i, kx);
    if (r >= 1) {
      check_single_then(i);
      return r;
    }
  }
  return -1;
}

bool TForm3::fread_hantei(int i, int kx) {
  if (kx == 0) return true;
  bool ok = false;
  if (kx == 1) {
    ok = TForm2::Set_If_fread_and(i, 1, 1);
  } else {
    // Two conditions have a single connecting word, so j2 repeats j1 and the tests below serve
    // both cases.
    const std::string j1 = field_lower(2), j2 = kx == 3 ? field_lower(4) : j1;
    if (j1 == "and" && j2 == "and") {
      ok = TForm2::Set_If_fread_and(i, kx, 1);
    } else if (j1 == "or" && j2 == "or") {
      ok = TForm2::Set_If_fread_and(i, kx, 0);
    } else {
      TForm2::Write_Message(i, "ERROR ERROR Usage of and or or are not good", J("エラー　and　or　記述不適切です"));
      return false;
    }
  }
  if (ok || field_lower(2 * kx + 3) != "else" || scr_field[2 * kx + 4] != J("ファイル入力")) return ok;
  if (!scr_field[2 * kx + 6].empty()) {
    TForm2::Write_Message(i, "ERROR ERROR File name is not acceptable. " + scr_field[2 * kx + 6],
            J("エラー　拡張子等は指定できません　") + scr_field[2 * kx + 6]);
    return false;
  }
  // The else name replaces the then name, so the name to read sits in one place for both outcomes:
  // with kx = 1, field 7 goes into field 4.
  scr_field[2 * kx + 2] = scr_field[2 * kx + 5];
  return true;
}

}  // namespace rv
