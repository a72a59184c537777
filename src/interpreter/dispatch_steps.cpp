/*
 * Carries out the steps and word groups that the two dispatchers share. A statement is read from
 * the scr_field cells, with the command word in cell 0 and its arguments from cell 1 on. The early
 * steps tell by their bool whether the statement is finished, and the group functions then pick a
 * routine from the words in the cells. Output statements first add a record through append_record
 * and raise their counter only when that succeeds. Some steps rewrite cells, so a word or cell
 * read earlier must be read again after them.
 */
#include "interpreter/dispatch_steps.h"

#include <charconv>
#include <cmath>

#include "interpreter/command_routines.h"
#include "interpreter/dispatch.h"
#include "interpreter/loop_blocks.h"
#include "interpreter/output_records.h"
#include "decks/solver_code.h"
#include "mesh/coordinate_systems.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "script_window/script_window.h"
#include "shell/capacities.h"
#include "interpreter/run_model.h"
#include "shell/text_checks.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {

// Both dispatchers set this before any step can return, so it also names the line while a step is
// writing a message.
int scr_dispatch_line = 0;

namespace {

// Defined after scr_dispatch_line in the same file, so that the variable already has its start
// value, 0, when this is set up.
const StartValues kDispatchStart(scr_dispatch_line);

}  // namespace

void reset_dispatch() { kDispatchStart.restore(); }

}  // namespace rv

namespace rv::dispatch {

namespace {

using words::begins;
using words::ends;
using words::J;

// Compares whole texts with case, so callers pass cells that cell_lower has already converted.
bool one_of(const std::string& s, std::initializer_list<const char*> list) {
  for (const char* item : list)
    if (s == item) return true;
  return false;
}

// The editor line after line i, as program text (empty past the end).
std::string next_editor_line(int i) {
  // With six editor lines, i = 4 reads lines[5] and i = 5 gives an empty text. An i of -1 wraps
  // back to index 0, the first line; the check below shuts out anything lower.
  const auto& lines = TForm2::memo_macro.Lines;
  const std::size_t k = static_cast<std::size_t>(i) + 1;
  return (i >= -1 && k < lines.size()) ? lines[k] : std::string();
}

}  // namespace

// Reads the cells as they stand now, so it has to be called again once a step has changed them.
Word current_word() {
  Word word;
  word.w = scr_field[0];
  word.lw = TForm2::command_word_lower();
  return word;
}

std::string cell_lower(int c) { return words::lower(scr_field[c]); }

// The mark must fill cell 0 by itself; a cell holding !text is not taken as a comment here.
bool comment_line(int i, const char* label) {
  if (scr_field[0] != "!") return false;
  TForm2::Write_Message(i, J(label) + scr_field[1]);
  return true;
}

bool blank_word(int i) {
  if (!scr_field[0].empty()) return false;
  // In a run of blank lines only the last one before a filled line writes the empty message: three
  // in a row give one, and blank lines at the end of the script give none.
  if (!next_editor_line(i).empty()) TForm2::Write_Message(i, "");
  return true;
}

// Copies the pass count of each level, from 1 on, before a routine runs, so that routines find the
// values of the current pass.
void loop_counters() {
  for (int k = 1; k <= kLoopLevels; ++k) scr_loop_counter[k] = loop_pass_counter(k);
}

bool capacity_refused(int i) {
  // The margin of 100 leaves room for what a single statement adds. With cap_count at 1000,
  // statements are refused from 900 nodes or elements on; if both are over, the message names the
  // nodes.
  const bool nodes_full = run_model::nodes() >= cap_count - 100;
  if (!nodes_full && run_model::elems() < cap_count - 100) return false;
  TForm2::Write_Message(i, "Error Error Total number of nodes exceed limitation ",
                        J(nodes_full ? "エラー　節点数が　" : "エラー　要素数が　") + words::num(cap_count) +
                            J("　を超えています。"));
  return true;
}

bool plain_route(int i, const Word& word) {
  // Both dispatchers end at these routines for these words whatever the state: no test in
  // front of theirs takes them, in either order of the two.
  // Looked up once: every statement line passes here.
  static const std::string& variable_word = J("変数");
  static const std::string& node_word = J("節点");
  // Whole words only: temperature, for example, goes on to the tests. A new test for one of these
  // words would never see it, as this step runs first.
  if (word.w == variable_word || word.lw == "temp") {
    TForm2::Set_hensuu(i);
    return true;
  }
  if (word.w == node_word || word.lw == "node") {
    TForm2::Set_setten(i);
    return true;
  }
  return false;
}

bool one_line_if(int i, Word& word) {
  if (word.lw != "if") return false;
  // A false from Set_If ends the statement here. After a true, the word is read again and the
  // caller goes on with what cell 0 then holds.
  if (!TForm2::Set_If(i)) return true;
  word = current_word();
  return false;
}

// Takes every word beginning with loopend. Plain loopend means level 1 and loopend3 level 3;
// loopend7 gets the error message, and a longer word such as loopend12 keeps level 0 and is passed
// over silently.
bool loop_end(int i, const Word& word) {
  if (!begins(word.lw, "loopend")) return false;
  int level = 0;
  if (word.lw.size() == 7) {
    level = 1;
  } else if (word.lw.size() == 8) {
    const char digit = word.lw[7];
    // The range check also protects the loop tables below, which are indexed by this digit.
    if (digit < '1' || digit > '5') {
      // The loop tables have levels 1 to 5 only.
      TForm2::Write_Message(i, "ERROR ERROR  " + word.w + "  loop level must be 1 to 5",
              J("エラー　") + word.w + J("　ループ番号は　1～5　です"));
      return true;
    }
    level = digit - '0';
  }
  if (level == 0) return true;
  // While passes remain, nothing is changed here. After the last one the level goes back to a
  // range of 1 to 1 and is marked inactive.
  if (loop_passes_done(level)) {
    scr_loop_first[level] = 1;
    scr_loop_last[level] = 1;
    scr_loop_active[level] = false;
    TForm2::Write_Message(i, "** iteration loop= " + words::num(level) + " has finished",
            J("●　繰返し処理  繰り返しループ= ") + words::num(level) + J("　の終了"));
  }
  return true;
}

void node_selection_group(int i, int kind, bool head_test) {
  const std::string c1 = cell_lower(1);
  if (head_test && c1 == "head") {
    TForm6::set_nodecopy_head(i);
    return;
  }
  const std::string c2 = cell_lower(2);
  // Cell 1 is asked before cell 2, so set_from in cell 1 wins over the same word in cell 2. These
  // are whole-word matches; anything else gets the plain node or element selection.
  if (one_of(c1, {"set", "set_to", "setto"})) {
    TForm4::Set_NEset_to(i, kind);
  } else if (one_of(c1, {"set_from", "setfrom"})) {
    TForm4::Set_NEset_from(i, kind);
  } else if (one_of(c2, {"set_from", "setfrom"})) {
    TForm5::Set_NEset_from_2(i, kind);
  } else if (kind == 1) {
    TForm2::Set_nsel(i);
  } else {
    TForm2::Set_esel_new(i);
  }
}

void node_copy_group(int i, bool head_test) {
  if (head_test && cell_lower(1) == "head") {
    TForm6::set_nodecopy_head(i);
    return;
  }
  const int array_axis = TForm4::hairetu_check_A(i);
  const bool selected = one_of(cell_lower(3), {"sall", "salln", "snall"});
  // Two yes-or-no questions give four routines: an axis below 1 means no array, and cell 3 tells
  // whether the selected nodes are meant. An axis of 2 with sall leads to Set_Node_copy_sh.
  if (array_axis < 1) {
    selected ? TForm2::Set_Node_Copy_s(i) : TForm2::Set_Node_Copy(i);
  } else {
    selected ? TForm3::Set_Node_copy_sh(i) : TForm3::Set_Node_copy_h(i);
  }
}

void mirror_copy_group(int i) {
  // Rounded before the comparison, so 11.9999 counts as 12 where cutting off the fraction would
  // give 11.
  if (std::lround(scr_csys.kind) == 12) {
    TForm2::Write_Message(i, "ERROR ERROR Polar coordinate System is not acceptable.",
            J("エラー　球座標の対称コピーはサポートされておりません。円筒座標で実施願います。"));
    return;
  }
  if (one_of(cell_lower(1), {"sall", "salln"})) {
    TForm2::Set_Node_SymCopy_s(i);
  } else {
    TForm2::Set_Node_SymCopy(i);
  }
}

void element_copy_group(int i) {
  std::string c1 = cell_lower(1);
  if (begins(c1, "solidshell") || begins(c1, "-solidshell")) {
    TForm2::Set_Elem_Copy_solid_shell(i);
    return;
  }
  // Must come before the shells test further down, because shellshell begins with shells as well.
  if (begins(c1, "solidsolid") || begins(c1, "shellshell")) {
    TForm2::Set_Elem_Copy_solid_solid(i);
    return;
  }
  if (c1 == "nodeshell" || c1 == "node_shell") {
    TForm3::set_elemcopy_nodeshell(i);
    return;
  }
  TForm16::nnnn_set(i);
  c1 = cell_lower(1);  // the node order set-up rewrites cell 1
  // The second half allows one character in front, so -shellsolid matches too; the size check
  // keeps compare inside the text.
  if (begins(c1, "shells") || (c1.size() >= 7 && c1.compare(1, 6, "shells") == 0)) {
    TForm2::Set_Elem_Copy_shell_solid(i, false);
  } else if (begins(c1, "eshift")) {
    TForm2::Set_Elem_Copy_eshift(i);
  } else {
    const bool shift = begins(c1, "nshift");
    if (begins(cell_lower(3), "sall")) {
      TForm2::Set_Elem_Copys(i, shift);
    } else {
      TForm2::Set_Elem_Copy(i, shift);
    }
  }
}

// Turns the type name in cell 1 into a record kind, with 0 for an unknown name. Names are compared
// whole, so hexa and hexa20 stay apart. The flag matters: quad4 and quadr give different kinds for
// each language, and marc and the temperature form are known only to the Japanese side.
int element_output_kind(bool japanese) {
  const std::string c1 = cell_lower(1);
  if (one_of(c1, {"nisa", "nisa2"})) return kOutNisa;
  if (one_of(c1, {"quad4", "cquad4"})) return japanese ? kOutCQuad4 : kOutQuad4;
  if (one_of(c1, {"quadr", "cquadr"})) return japanese ? kOutCQuadr : kOutQuadr;
  if (one_of(c1, {"chexa", "hexa"})) return kOutHexa8;
  if (one_of(c1, {"cpenta", "penta"})) return kOutPenta6;
  if (one_of(c1, {"cpenta15", "penta15"})) return kOutPenta15;
  if (one_of(c1, {"chexa20", "hexa20"})) return kOutHexa20;
  if (one_of(c1, {"ctetra", "tetra"})) return kOutTetra4;
  if (one_of(c1, {"ctetra2", "tetra2", "ctetra10", "tetra10"})) return kOutTetra10;
  if (c1 == "ansys") return kOutAnsys;
  if (c1 == "elf") return kOutElfElem;
  if (begins(c1, "abaq") || begins(c1, "calc") || begins(c1, "front")) {
    const std::string c2 = cell_lower(2);
    if (japanese && (begins(c2, "ondo") || begins(c2, "temp"))) return kOutAbaqusTemp;
    return kOutAbaqus;
  }
  if (japanese && c1 == "marc") return kOutMarcFixed;
  return 0;
}

bool out_sets_full() { return out_set_count >= cap_out_set; }

bool append_record(int i, int kind, bool with_place) {
  // Callers raise their counters only after a true, which keeps the counts in step with the
  // records.
  if (append_output_record(kind, i, with_place)) return true;
  const std::string limit = words::num(out_list_limit());
  TForm2::Write_Message(i, "Error Error. Output list is full.  Limit=" + limit,
          J("エラー、出力　は、利用制限回数上限があります。上限= ") + limit);
  return false;
}

void marc_element_output(int i, int) {
  const std::string c3 = cell_lower(3);
  int kind = 0;
  if (c3.empty()) {
    kind = kOutMarcFixed;
  } else if (begins(c3, "com") || begins(c3, "kom") || begins(c3, "kam") || begins(c3, "cam")) {
    kind = kOutMarcComma;
  }
  const std::string& c2 = scr_field[2];
  int unit = 0;
  // Both checks are needed: from_chars reports a number too large for an int, such as 99999999999,
  // as an error, and the statement is then refused.
  const bool number = !c2.empty() && TForm1::Intcheck_s(c2) &&
                      std::from_chars(c2.data(), c2.data() + c2.size(), unit).ec == std::errc();
  // Checked before a record is added, so a refused statement leaves nothing in the output list.
  if (kind == 0 || !number) {
    TForm2::Write_Message(i, "ERROR ERROR please set Element Unit Number",
            J("エラー　CONNECTIVITY　で指定する　UNIT　NUMBAERを指定願います"));
    return;
  }
  if (!append_record(i, kind, true)) return;
  // After a successful append, out_count is the index of the new record.
  out_list[out_count].unit = unit;
  ++out_set_count;
  TForm2::Set_eout_Marc(i, unit, kind);
}

void element_output(int i, int kind) {
  // Has to leave before the append below, as marc_element_output adds its own record and raises
  // the count itself.
  if (kind == kOutMarcFixed) {
    marc_element_output(i, kind);
    return;
  }
  if (kind == kOutPenta15 || kind == kOutHexa20) TForm1::Panel44.Visible = true;
  if (!append_record(i, kind, true)) return;
  ++out_set_count;
  if (kind == kOutNisa || kind == kOutAnsys) {
    TForm2::Set_eout_ansys(i);
  } else {
    TForm2::Set_eout_Quad4(i);
  }
}

void user_message(int i) {
  // The converted text is stored back, so cell 1 stays changed after the message.
  if (begins(scr_field[1], "\"")) scr_field[1] = TForm2::buf_to_buf(i, scr_field[1]);
  TForm2::Write_Message_2(i, scr_field[1]);
}

void output_menu(int i, bool english) {
  TForm1::Output_2.Enabled = true;
  TForm1::Output.Enabled = true;
  TForm2::Write_Message(i, english ? J("　show [output_data] menu") : J("　メイン画面に出力メニューを表示"));
}

void script_version(int) {
  const std::string& c1 = scr_field[1];
  double value = 0;
  // Text that is not a number leaves the earlier scr_version in place, without a message.
  if (TForm2::Floatcheck(c1) &&
      std::from_chars(c1.data(), c1.data() + c1.size(), value).ec == std::errc())
    scr_version = value;
  // The information window shows scr_version in its version label once it has one.
}

void cylindrical_by_level(int i) {
  // An index outside 0 to 2, such as -1 when nothing is selected, does nothing and writes no
  // message.
  switch (TForm1::gokan_c.ItemIndex) {
    case 0:
      TForm2::Set_Entou(i);
      break;
    case 1:
      TForm2::Set_Entou_2(i);
      break;
    case 2:
      TForm2::Write_Message(i, J("エラー　旧命令 「円筒座標」 は利用できません　「円筒系」を利用願います　または　起動ボタン・実行後描画設定→互換レベル1以下に設定"));
      break;
    default:
      break;
  }
}

void heat_transfer_output(int i) {
  if (!append_record(i, kOutHeatTransfer, true)) return;
  ++out_set_count;
  TForm2::Set_Dennetu_Out(i);
  if (res_kind >= 56 && res_kind <= 58) TForm5::Make_CNT_HEAT(i, "**");
  // Reached only when the record was added; a refused statement keeps the flag.
  scr_reverse_new = 0;
}

int unknown_word(int i) {
  const int line = i == 0 ? 1 : i;
  TForm2::Write_Message(line, "Error   " + scr_field[0] + "   Cannot  Complete process J",
          J("エラー  ") + scr_field[0] + J("   処理を行うことができません。"));
  return -10;
}

}  // namespace rv::dispatch
