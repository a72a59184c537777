// The English-first dispatcher: its tests in their fixed order. The first test that matches
// wins; a word that no test takes goes to the Japanese dispatcher.
#include "heat_exchanger/import_panel.h"
#include "interpreter/command_routines.h"
#include "interpreter/dispatch.h"
#include "interpreter/dispatch_steps.h"
#include "interpreter/output_records.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "shell/capacities.h"

namespace rv {

namespace {

using namespace dispatch;
using words::J;

// Wraps the current word for the tests. b, e and is look at the lower-case form, so capitals make
// no difference to them; written looks at the word as typed, so FlatSurface fails test 64 while
// flatsurface passes. The struct only refers to the Word, so it has to be built after one_line_if,
// which may replace that word.
struct Tests {
  const Word& word;
  bool b(const char* lit) const { return words::begins(word.lw, lit); }
  bool e(const char* lit) const { return words::ends(word.lw, lit); }
  bool is(const char* lit) const { return word.lw == lit; }
  bool written(const std::string& lit) const { return word.w == lit; }
};

// Output-set limit of the English output words; true (after the message) when full.
bool english_sets_full(int i, const char* text) {
  // A full list still counts as a taken word: the caller returns true, so the statement ends with
  // this message and does not go on to the unknown-word error.
  if (!out_sets_full()) return false;
  TForm2::Write_Message(i, text + words::num(cap_out_set));
  return true;
}

// Tests 1 to 70. Returns true when a test took the word; `result` is then the line index.
bool english_tests(int i, const Word& word, int& result) {
  const Tests t{word};
  // Holds for every test but 43, whose routine may consume further lines and returns the last of
  // them.
  result = i;
  if (t.b("group")) { TForm5::set_koumoku(i); return true; }                          // 1
  // Has to come before test 32, which takes any word beginning with change. If the list is full,
  // append_record has already written its message and the word still counts as taken.
  if (t.b("change_f")) {                                                              // 2
    if (append_record(i, kOutFileRename, false)) {
      ++out_file_number;
      TForm2::Set_ShutuRyoku_Henkou(i);
    }
    return true;
  }
  if (comment_line(i, "　** Coment Line **　")) return true;                       // 3
  // Tests 4, 13 and 31 ask for an ending as well, so they come before test 33, which takes the
  // remaining para words: para_draw stops here, para_change at 31 and plain para at 33.
  if (t.b("para") && t.e("draw")) { TForm17::Set_Combo_zu(i); return true; }          // 4
  if (t.b("draw") && t.e("metor")) { TForm17::Set_Combo_zu(i); return true; }         // 5
  if (t.b("item")) { TForm2::Define_item_text_f18(i); return true; }                  // 6
  if (t.b("but")) { TForm2::Define_button_f18(i); return true; }                      // 7
  if (t.is("draw")) { TForm2::Set_Byouga(i); return true; }                           // 8
  // The exact word must be caught here, since test 59 takes other words ending in version and
  // sends them to script_version.
  if (t.is("sversion")) { TForm2::Set_version(i); return true; }                      // 9
  if (t.b("war") || t.b("err")) { user_message(i); return true; }                     // 10
  if (t.b("short_c")) { TForm2::Define_short(i); return true; }                       // 11
  if (t.b("input") && t.e("file")) { TForm2::input_infile(i); return true; }          // 12
  if (t.b("param") && t.e("file")) { TForm2::Define_param(i); return true; }          // 13
  if (t.b("draw_para")) { TForm17::Set_Combo_zu(i); return true; }                    // 14
  if (t.b("glo")) { TForm2::Set_Tuujyou(i); return true; }                            // 15
  if (t.b("cyl")) { TForm2::Set_Entou_2(i); return true; }                            // 16
  if (t.b("sph")) { TForm2::Set_kyuu(i); return true; }                               // 17
  if (t.written("fcoordinate")) { TForm2::Set_Hokan_Z(i); return true; }              // 18
  if (t.b("disp")) { TForm2::set_kousoku(i); return true; }                           // 19
  if (t.b("smoo")) { TForm3::set_poason(i); return true; }                            // 20
  if (t.is("input-quelbarn")) { TForm2::input_quelbarn(i); return true; }           // 21
  if (t.is("rapid")) { TForm2::Define_Kousoku(i); return true; }                      // 22
  if (t.is("solver") || t.is("set_solver")) { TForm2::Define_Solver(i); return true; }// 23
  if (t.is("define_dimension")) { TForm2::Set_Hairetu_define(i); return true; }       // 24
  if (t.is("replace")) { TForm2::Set_Tikan(i); return true; }                         // 25
  // Needed before test 32: changed also begins with change and would go to Set_Combob there
  // instead of Set_Tikan.
  if (t.b("changed")) { TForm2::Set_Tikan(i); return true; }                          // 26
  if (words::begins(word.w, "tole")) { TForm2::Set_kyoyou(i); return true; }          // 27
  if (t.b("dim")) { TForm2::Set_Hairetu(i); return true; }                            // 28
  if (t.b("const")) { TForm2::Set_jyousuu(i); return true; }                          // 29
  if (t.b("temp")) { TForm2::Set_hensuu(i); return true; }                            // 30
  if (t.e("change") && t.b("para")) { TForm2::Set_Combob(i, 1); return true; }        // 31
  if (t.b("change")) { TForm2::Set_Combob(i, 1); return true; }                       // 32
  if (t.b("para")) { TForm2::Set_jyousuu(i); return true; }                           // 33
  if (t.is("node")) { TForm2::Set_setten(i); return true; }                           // 34
  // Kind 1 means nodes and kind 2, in the next test, elements. The false leaves out the check for
  // head in cell 1, which the Japanese dispatcher does make for nodesel, so that statement depends
  // on which dispatcher sees it first.
  if (t.b("node") && t.e("sel")) { node_selection_group(i, 1, false); return true; }  // 35
  if (t.b("elem") && t.e("sel")) { node_selection_group(i, 2, false); return true; }  // 36
  if (t.b("node") && t.e("copy")) { node_copy_group(i, false); return true; }         // 37
  if (t.b("nodemer") || t.b("node_mer")) { TForm2::Set_Node_Merge(i); return true; }  // 38
  if (t.b("nodedel") || t.b("node_del")) { TForm2::Set_Node_Del(i); return true; }    // 39
  if (t.b("node") && t.e("fill")) { TForm2::Set_Node_Fill(i); return true; }          // 40
  if (t.b("shap") && t.e("fill")) { TForm3::Set_Node_Fill_Rinkaku(i); return true; }  // 41
  if (t.b("elem") && t.e("merge")) { TForm2::Set_Elem_Shell_Merge(i); return true; }  // 42
  if (t.b("move") && t.e("node")) { result = TForm2::set_node_movem(i); return true; } // 43
  if (t.written(J("ソリッド要素削除")) || t.written(J("ソリッド要素マージ"))) {         // 44
    TForm2::Set_Elem_Shell_Merge(i);
    return true;
  }
  if (t.b("sym") && t.e("copy")) { mirror_copy_group(i); return true; }               // 45
  if (t.is("elem")) { TForm2::Set_Elem(i); return true; }                             // 46
  // Only sets a flag. Tests 61 and 64, and several Japanese words, set it back to 0 after their
  // routine has run, so it lasts until the next of those statements.
  if (t.e("reverse")) { scr_reverse_new = 1; return true; }                           // 47
  if (t.b("elem") && t.e("copy")) { element_copy_group(i); return true; }             // 48
  // The second argument picks the property: 1 here, 3 for typ and 2 for mat, the same numbers that
  // the Japanese words pass.
  if (t.b("rea")) { TForm2::Set_Elem_Pro(i, 1); return true; }                        // 49
  if (t.b("typ")) { TForm2::Set_Elem_Pro(i, 3); return true; }                        // 50
  if (t.b("mat")) { TForm2::Set_Elem_Pro(i, 2); return true; }                        // 51
  if (t.b("elem") && t.e("check")) { TForm2::Check_kakudo(i); return true; }          // 52
  if (words::begins(word.w, J("要素並"))) { TForm2::Set_elem_order(i); return true; } // 53
  if (t.b("edel")) { TForm2::set_elem_del(i); return true; }                          // 54
  if (t.b("elemde")) { TForm2::set_elem_del(i); return true; }                        // 55
  if (t.b("set") && t.e("menu")) { output_menu(i, true); return true; }               // 56
  if (t.b("format")) {                                                                // 57
    // The record is added before Set_keta and append_digit_format run; when the list is full,
    // neither is called.
    if (append_record(i, kOutDigits, false)) {
      TForm2::Set_keta(i);
      append_digit_format();
    }
    return true;
  }
  if (t.b("short") && t.e("cut")) { TForm2::Define_short(i); return true; }           // 58
  if (t.e("version")) { script_version(i); return true; }                             // 59
  if (t.written(J("文字列"))) { TForm2::Set_Moji(i); return true; }                   // 60
  if (t.is("rcover")) { TForm2::Set_R_Cover(i); scr_reverse_new = 0; return true; }   // 61
  if (t.is("rcover_ij")) { TForm2::Set_ec_bunkatu(i); return true; }                  // 62
  if (t.b("nodecomp") || t.b("node_com")) { TForm2::Set_Ncompress(i); return true; }  // 63
  if (t.written("flatsurface")) { TForm2::Set_men(i); scr_reverse_new = 0; return true; } // 64
  if (t.b("output") && t.e("elem")) {                                                 // 65
    if (english_sets_full(i, "Error Error. Over limitation.  Limit number=")) return true;
    // Kind 0 means that cell 1 names no known element type. The word then falls through, and as no
    // later test here fits the ending elem, it goes to the Japanese dispatcher.
    if (const int kind = element_output_kind(false)) {
      element_output(i, kind);
      return true;
    }
  }
  if (t.b("out") && t.e("node_card")) {                                               // 66
    // Cards raise out_card_line_count and not out_set_count, so they use up nothing of the
    // cap_out_set limit.
    if (append_record(i, kOutNodeCard, true)) {  // the routine sets the kind
      ++out_card_line_count;
      TForm2::Set_Node_card(i);
    }
    return true;
  }
  if (t.b("out") && t.e("elem_card")) {                                               // 67
    if (append_record(i, kOutElemCard, true)) {  // the routine sets the kind
      ++out_card_line_count;
      TForm2::Set_Elem_Card(i);
    }
    return true;
  }
  // Exact, so that words such as output_node get past it to their own tests. The file number is
  // already raised when Set_ShutuRyoku runs.
  if (t.is("output")) {                                                               // 68
    if (append_record(i, kOutFileStart, false)) {
      ++out_file_number;
      TForm2::Set_ShutuRyoku(i);
    }
    return true;
  }
  if (t.b("output") && t.e("node")) {                                                 // 69
    if (english_sets_full(i, "Error Error. Over limitation. Limit number=")) return true;
    if (append_record(i, kOutNodeSet, true)) {
      // Raised only once the record is in the list, so a refused statement leaves the count as it
      // was.
      ++out_set_count;
      TForm2::Set_nout(i);
    }
    return true;
  }
  if (t.b("output") && t.e("nisa")) {                                                 // 70
    if (english_sets_full(i, "Error Error. Over limitation.  Limit=")) return true;
    if (append_record(i, kOutNisa, false)) {
      ++out_set_count;
      TForm2::Set_eout_ansys(i);
    }
    return true;
  }
  return false;
}

}  // namespace

// Runs the shared steps, several of which can finish the statement, then the English tests, then
// the Japanese dispatcher. The order matters: the line is stored before anything can return, and
// the model size is checked before a routine can add to the model.
int TForm16::Baai_wake_eng(int i) {
  scr_dispatch_line = i;
  loop_counters();
  if (blank_word(i)) return i;
  if (capacity_refused(i)) return i;
  Word word = current_word();
  // May replace word, so that the steps and tests below work on what cell 0 holds once the if has
  // been dealt with.
  if (one_line_if(i, word)) return i;
  if (loop_end(i, word)) return i;
  if (plain_route(i, word)) return i;
  int result = i;
  if (english_tests(i, word, result)) return result;
  // The false keeps the Japanese dispatcher from handing the word back, which would leave the two
  // calling each other without end.
  const int r = Baai_wake_jap(i, false);  // 71
  // The index never moves backwards: with i = 12 the unknown-word result -10 becomes 12, while a
  // node move that consumed the lines up to 15 gives 15.
  return r > i ? r : i;
}

}  // namespace rv
