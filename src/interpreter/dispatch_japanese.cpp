// The Japanese-first dispatcher: its tests in their fixed order. Japanese words are compared
// as written, by bytes: P4, P6 are the first 4 and 6 bytes, T4 the last 4. A word that no
// test takes goes to the English dispatcher, or ends as an unknown word when the English
// dispatcher handed it over.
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
#include "interpreter/run_model.h"

namespace rv {

namespace {

using namespace dispatch;
using words::J;

// Compares the word byte by byte, two bytes to a kanji or full-width kana, with no folding of case
// or width. Latin words are therefore compared through word.lw where case should not matter. The
// struct only refers to the Word, so it too has to be built after one_line_if.
struct JapaneseTests {
  const Word& word;
  std::size_t n() const { return word.w.size(); }
  bool is(const char* lit) const { return word.w == J(lit); }
  bool p(const char* lit) const { return words::begins(word.w, J(lit)); }
  bool t4(const char* lit) const { return words::ends(word.w, J(lit)); }
  // Bytes from..from+len-1 (numbered from 1) equal the literal.
  bool bytes(std::size_t from, const char* lit) const {
    const std::string& l = J(lit);
    // The range checks must come before compare: a from of 0 would wrap around, and a start past
    // the end makes compare throw. In パラメータ変更2, 15 bytes long, a from of 11 covers bytes 11 to 14
    // and matches 変更.
    return from >= 1 && from - 1 + l.size() <= n() && word.w.compare(from - 1, l.size(), l) == 0;
  }
};

// Tests 1 to 12; false when the tests go on at 13.
bool tests_1_to_12(int i, const JapaneseTests& t) {
  if (t.p("警告") || t.p("エラ")) { user_message(i); return true; }                    // 1
  if (t.p("管の")) { TForm3::Npick_wa(i); return true; }                              // 2
  if (t.p("最短補")) { TForm2::Define_short(i); return true; }                        // 3
  if (t.p("パラメ")) {                                                                // 4
    const std::size_t n = t.n();
    // Length decides before any ending is looked at: 10 bytes fits パラメータ, and 12 fits the same
    // word with one more character.
    if (n == 10 || n == 12) { TForm2::Set_jyousuu(i); return true; }
    if (t.t4("変更")) { TForm2::Set_Combob(i, 1); return true; }
    // Finds 変更 followed by one or two further bytes, such as a half-width or a full-width digit.
    // For パラメータ変更2, n is 15 and n - 4 is 11, where 変更 begins. The length checks keep the unsigned
    // subtraction from wrapping.
    if ((n >= 5 && t.bytes(n - 4, "変更")) || (n >= 6 && t.bytes(n - 5, "変更"))) {
      TForm2::Set_Combobx(i);
      return true;
    }
    if (t.p("パラメータフ")) { TForm2::Define_param(i); return true; }
    if (t.t4("図示")) { TForm17::Set_Combo_zu(i); return true; }
    if (t.t4("警告")) { TForm2::Set_Tikan(i); return true; }
    // Not an error yet: the word goes on to the later tests and, if none takes it, to the end of
    // the dispatcher.
    return false;
  }
  if (t.p("ボタン")) { TForm2::Define_button_f18(i); return true; }                   // 5
  if (t.p("アイテ")) { TForm2::Define_item_text_f18(i); return true; }                // 6
  if (t.p("ファイ")) {                                                                // 7
    if (t.is("ファイル入力")) { TForm2::input_infile(i); return true; }
    if (t.t4("変更")) {
      if (append_record(i, kOutFileRename, false)) {
        ++out_file_number;
        TForm2::Set_ShutuRyoku_Henkou(i);
      }
      return true;
    }
    return false;
  }
  if (t.p("項目")) { TForm5::set_koumoku(i); return true; }                           // 8
  // 節点拘束 has to be taken here, because test 21 hands words beginning with 節点 to node_words, which
  // does not know it.
  if (t.p("拘束") || t.is("節点拘束")) { TForm2::set_kousoku(i); return true; }       // 9
  if (t.p("通常") || t.p("全体")) { TForm2::Set_Tuujyou(i); return true; }            // 10
  if (t.p("球座標")) { TForm2::Set_kyuu(i); return true; }                            // 11
  if (t.p("円筒")) {                                                                  // 12
    if (t.is("円筒系")) { TForm2::Set_Entou_2(i); return true; }
    // Goes by the beginning, so 円筒座標 matches; the routine then depends on the setting that
    // cylindrical_by_level reads.
    if (t.p("円筒座")) { cylindrical_by_level(i); return true; }
    if (t.is("円筒カバー分割数")) { TForm2::Set_ec_bunkatu(i); return true; }
    return false;
  }
  return false;
}

// Handles test 21. It compares whole words, so the order of its lines does not matter. A word it
// does not know, such as 節点出力, comes back false and goes on at test 24, passing over 22 and 23.
bool node_words(int i, const JapaneseTests& t, int& result) {
  // The true lets head in cell 1 lead to set_nodecopy_head, here and in the copy words below.
  if (t.is("節点選択") || t.word.lw == "nodesel") { node_selection_group(i, 1, true); return true; }
  if (t.is("節点番号")) { TForm2::set_node_num(i); return true; }
  if (t.is("節点")) { TForm2::Set_setten(i); return true; }
  // This routine may consume more than its own line, so its return value becomes the dispatcher's
  // result.
  if (t.is("節点移動")) { result = TForm2::set_node_movem(i); return true; }
  if (t.is("節点削除")) { TForm2::Set_Node_Del(i); return true; }
  if (t.is("節点番号圧縮")) { TForm2::Set_Ncompress(i); return true; }
  if (t.is("節点コピー") || t.is("節点のコピー") || t.word.lw == "nodecopy") { node_copy_group(i, true); return true; }
  if (t.is("節点の補間") || t.is("節点補間")) { TForm2::Set_Node_Fill(i); return true; }
  if (t.is("節点マージ") || t.is("重複節点削除")) { TForm2::Set_Node_Merge(i); return true; }
  return false;
}

// Handles test 22, for words beginning with 要素 or elem. False is a normal outcome: 要素出力 passes
// through unmatched and is taken up by test 42.
bool element_words(int i, const JapaneseTests& t) {
  const std::string& lw = t.word.lw;
  if (t.is("要素選択") || lw == "elemsel") { node_selection_group(i, 2, false); return true; }
  if (t.is("要素") || lw == "elem") { TForm2::Set_Elem(i); return true; }
  // Stays set until a later statement clears it, such as a cover or fin word.
  if (t.is("要素反転")) { scr_reverse_new = 1; return true; }
  if (t.is("要素コピー") || lw == "elemcopy") { element_copy_group(i); return true; }
  if (t.is("要素属性番号")) { TForm2::Set_Elem_Pro(i, 1); return true; }
  if (t.is("要素属性") || t.is("要素属性ELF")) { TForm2::Set_Elem_Pro(i, 1); return true; }
  if (t.is("要素タイプ番号") || t.is("要素タイプ")) { TForm2::Set_Elem_Pro(i, 3); return true; }
  if (t.is("要素角度チェック") || t.is("要素チェック")) { TForm2::Check_kakudo(i); return true; }
  if (t.is("要素マージ")) { TForm2::Set_Elem_Shell_Merge(i); return true; }
  if (t.p("要素並")) { TForm2::Set_elem_order(i); return true; }
  if (t.is("要素削除")) { TForm2::set_elem_del(i); return true; }
  return false;
}

// Tests 13 to 23; false when the tests go on at 24.
bool tests_13_to_23(int i, const JapaneseTests& t, int& result) {
  // Also looks for 許容 as the third and fourth characters, so that 節点許容 (bytes 5 to 8) is taken
  // here and not sent to node_words by test 21.
  if (t.bytes(5, "許容") || t.p("許容")) { TForm2::Set_kyoyou(i); return true; }      // 13
  if (t.p("スム")) {                                                                  // 14
    if (!t.t4("ング")) return false;
    TForm3::set_poason(i);
    return true;
  }
  // The ending alone is enough, whatever stands before it, so a new word ending in ョン needs its
  // test ahead of this one.
  if (t.t4("ョン")) { TForm2::Set_version(i); return true; }                          // 15
  if (t.p("材料")) { TForm2::Set_Elem_Pro(i, 2); return true; }                       // 16
  if (t.p("属性")) { TForm2::Set_Elem_Pro(i, 1); return true; }                       // 17
  if (t.p("定数")) {                                                                  // 18
    if (t.is("定数設定")) { TForm2::Set_jyousuu(i); return true; }
    if (t.is("定数置換")) { TForm2::Set_Tikan(i); return true; }
    return false;
  }
  if (t.p("配列")) {                                                                  // 19
    if (t.is("配列定義")) { TForm2::Set_Hairetu_define(i); return true; }
    // This one goes by its beginning, while the other two 配列 words must match in full.
    if (t.p("配列並")) { TForm2::Set_Hairetu_narabi(i); return true; }
    if (t.is("配列設定")) { TForm2::Set_Hairetu(i); return true; }
    return false;
  }
  // The bare 変数 has already been taken by plain_route; longer words with this beginning arrive
  // here.
  if (t.p("変数")) { TForm2::Set_hensuu(i); return true; }                            // 20
  // 重複節点削除, nodesel and nodecopy are named one by one because they do not begin with 節点, yet
  // node_words handles them.
  if (t.p("節点") || t.is("重複節点削除") || t.word.lw == "nodesel" || t.word.lw == "nodecopy")  // 21
    return node_words(i, t, result);
  if (t.p("要素") || words::begins(t.word.lw, "elem")) return element_words(i, t);   // 22
  if (t.p("ソリ") && (t.is("ソリッド要素削除") || t.is("ソリッド要素マージ"))) {       // 23
    TForm2::Set_Elem_Shell_Merge(i);
    return true;
  }
  return false;
}

// Test 42, the card and element output words; false when the tests go on at 43.
bool card_and_element_output(int i, const JapaneseTests& t) {
  // The limit is checked before any look at the word, so card words are refused too when the sets
  // are full, although they raise a different counter.
  if (out_sets_full()) {                                                              // 42a
    TForm2::Write_Message(i, J("エラー、節点・要素出力 節点・要素出力カード　は、利用制限回数上限があります。上限=") +
                                 words::num(cap_out_set) + J(" 現在=") + words::num(out_set_count) + " " +
                                 words::num(cap_out_set));
    return true;
  }
  if (t.is("要素出力カード") || t.is("節点出力カード")) {                              // 42b, 42c
    // One flag picks both the record kind and the routine, so the two cannot disagree.
    const bool elem = t.is("要素出力カード");
    if (append_record(i, elem ? kOutElemCard : kOutNodeCard, true)) {  // the routine sets the kind
      ++out_card_line_count;
      elem ? TForm2::Set_Elem_Card(i) : TForm2::Set_Node_card(i);
    }
    return true;
  }
  // The element type comes from cell 1, not from the command word. Kind 0 means none was
  // recognised there; the word itself may still name it, as the next test checks.
  if (const int kind = element_output_kind(true)) {                                   // 42d
    element_output(i, kind);
    return true;
  }
  if (t.word.lw == J("要素出力nisa") || t.word.lw == J("要素出力nisa2")) {            // 42e
    if (append_record(i, kOutNisa, true)) {
      ++out_set_count;
      TForm2::Set_eout_ansys(i);
    }
    return true;
  }
  // Writes its message and still returns false, so a word ending in 出力 goes on to test 44.
  TForm2::Write_Message(i, J("エラー、不適切な、要素出力語です  ") + scr_field[1]);   // 42f
  return false;
}

// Test 44, the words ending in "出力"; false when the tests go on at 45.
bool output_words(int i, const JapaneseTests& t) {
  // The whole list is checked first, because every branch below adds a record to it.
  if (out_list_full()) {                                                              // 44a
    TForm2::Write_Message(i, J("エラー、出力　は、利用制限回数上限があります。上限=") + " " +
                                 words::num(out_list_limit()));
    return true;
  }
  // Stands before the set limit: starting a file raises no set count, so it stays possible when
  // the sets are full.
  if (t.is("出力")) {                                                                 // 44b
    if (append_record(i, kOutFileStart, false)) {
      ++out_file_number;
      TForm2::Set_ShutuRyoku(i);
    }
    return true;
  }
  if (out_sets_full()) {                                                              // 44c
    TForm2::Write_Message(i, J("エラー、節点・要素出力 節点・要素出力カード　は、利用制限回数上限があります。上限=") +
                                 " " + words::num(cap_out_set));
    return true;
  }
  if (t.is("フィン伝熱条件出力") || t.is("伝熱条件出力")) {                            // 44d
    heat_transfer_output(i);
    return true;
  }
  if (t.is("節点出力")) {                                                             // 44e
    // An elf in cell 1 switches both the record kind and the routine, which have to match each
    // other.
    const bool elf = cell_lower(1) == "elf";
    if (append_record(i, elf ? kOutElfNode : kOutNodeSet, true)) {
      ++out_set_count;
      elf ? TForm2::Set_eout_Quad4(i) : TForm2::Set_nout(i);
    }
    return true;
  }
  return false;
}

// Tests 24 to 44; false when no test took the word.
bool tests_24_to_44(int i, const JapaneseTests& t) {
  if (t.is("輪郭補間")) { TForm3::Set_Node_Fill_Rinkaku(i); return true; }            // 24
  if (t.is("対称コピー") || t.word.lw == "symmcopy") { mirror_copy_group(i); return true; } // 25
  if (t.is("描画")) { TForm2::Set_Byouga(i); return true; }                           // 26
  if (t.is("取込パネル")) { TForm2::torikomi(i); return true; }                       // 27
  if (t.is("Quelbarn入力")) { TForm2::input_quelbarn(i); return true; }             // 28
  if (t.is("補間座標系")) { TForm2::Set_Hokan_Z(i); return true; }                    // 29
  if (t.is("吸熱管")) { TForm4::set_pipe(i); return true; }                           // 30
  if (t.is("高速処理")) { TForm2::Define_Kousoku(i); return true; }                   // 31
  if (t.is("計算ソフト")) { TForm2::Define_Solver(i); return true; }                  // 32
  if (t.is("桁設定")) {                                                               // 33
    if (append_record(i, kOutDigits, false)) {
      TForm2::Set_keta(i);
      append_digit_format();
    }
    return true;
  }
  if (t.is("部位設定キー")) { TForm2::Set_Combob(i, 1); return true; }                // 34
  if (t.is("文字列")) { TForm2::Set_Moji(i); return true; }                           // 35
  // Four spellings are needed because full-width and half-width, capital and small R all differ in
  // their bytes. A word ending in 割数 leaves scr_reverse_new alone; the others clear it after
  // Set_R_Cover has run.
  if (t.p("Ｒカバ") || t.p("ｒカバ") || t.p("Rカバ") || t.p("rカバ")) {                // 36
    if (t.t4("割数")) {
      TForm2::Set_ec_bunkatu(i);
    } else {
      TForm2::Set_R_Cover(i);
      scr_reverse_new = 0;
    }
    return true;
  }
  if (t.is("角カバー") || t.is("角カバ")) {                                           // 37
    TForm3::set_kaku_cover(i);
    scr_reverse_new = 0;
    return true;
  }
  if (t.is("面要素作成")) { TForm2::Set_men_mk(i); scr_reverse_new = 0; return true; } // 38
  // Gets no line index; scr_dispatch_line, set on entry, is there for such routines.
  if (t.is("フィン壁設定")) { TForm2::Define_fin_kabe(); scr_reverse_new = 0; return true; } // 39
  if (t.is("フィン作成")) { TForm2::Set_fin(i); scr_reverse_new = 0; return true; }    // 40
  if (t.p("2次") || t.p("２次") || t.p("二次")) { TForm4::niji_sakusei(i, true); return true; } // 41
  // The ending ード brings in 節点出力カード, which the beginning 要素出 would miss.
  if (t.t4("ード") || t.p("要素出")) {                                                // 42
    if (card_and_element_output(i, t)) return true;
  }
  if (t.p("出力メ")) { output_menu(i, false); return true; }                          // 43
  if (t.t4("出力")) return output_words(i, t);                                        // 44
  return false;
}

}  // namespace

// Follows the same steps as the English dispatcher, except that comments come first and words
// beginning with loop stop early. The result differs from i only for a node move, for what the
// English dispatcher returns, and for an unknown word.
int TForm16::Baai_wake_jap(int i, bool first) {
  scr_dispatch_line = i;
  // Comes before the model size check, so comments are still written when the model is full.
  if (comment_line(i, "　**コメント文**　")) return i;
  if (blank_word(i)) return i;
  loop_counters();
  if (capacity_refused(i)) return i;
  Word word = current_word();
  if (one_line_if(i, word)) return i;
  if (loop_end(i, word)) return i;
  // Has to follow loop_end, since loopend begins with loop too. Other loop words end here without
  // any action and so do not reach the unknown-word error.
  if (words::lower_is(std::string_view(word.w).substr(0, 4), "loop")) return i;
  if (plain_route(i, word)) return i;
  const JapaneseTests t{word};
  int result = i;
  if (tests_1_to_12(i, t)) return result;
  if (tests_13_to_23(i, t, result)) return result;
  if (tests_24_to_44(i, t)) return result;
  // The English dispatcher calls back with first false, so a word that neither language knows runs
  // through these tests twice before unknown_word reports it. Anything added to the tests must
  // bear that second run.
  if (first) return Baai_wake_eng(i);  // 45
  return unknown_word(i);
}

// capacity_refused looks only before a statement, so one large statement can still overrun its
// margin of 100; this check comes afterwards. With cap_count at 1000 a count of 998 passes and 999
// fails. Only the element count is cleared; the node count stays.
bool TForm16::elem_node_sakusei() {
  if (run_model::elems() < cap_count - 1 && run_model::nodes() < cap_count - 1) return true;
  run_model::set_elems(0);
  return false;
}

}  // namespace rv
