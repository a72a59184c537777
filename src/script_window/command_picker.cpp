/*
 * Carries statements between the script editor and the input row and handles the row's clicks and
 * typing. memo_to_textbox splits the caret's line into scr_field and spreads it over the command
 * box and the twelve fields; Add_Memo goes the other way, joining the row into a line, asking the
 * user and writing it only if Line_check accepts it. Input_Check decides beforehand whether the
 * command word may be written. The widgets hold UTF-8 while words and lines are compared in CP932,
 * so texts are converted at each crossing. The field texts have to be set before the row is laid
 * out, because the ELF layout splits field 1.
 */
#include "script_window/command_picker.h"
#include "script_window/guide_sentences.h"

#include "help/help_link.h"

#include <algorithm>
#include <cctype>
#include <array>
#include <utility>
#include <vector>

#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "script_window/command_fields.h"
#include "script_window/editor_panel.h"
#include "script_window/field_view_row.h"
#include "script_window/line_numbers.h"
#include "script_window/pick_panel.h"
#include "script_window/run_navigation.h"
#include "script_window/script_files.h"
#include "script_window/script_slots.h"
#include "shell/file_names.h"
#include "script_window/script_window.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::TForm2 {

namespace {

using words::J;

constexpr int kLayoutPasses = 6;
constexpr platform::TColor kWideFieldColour = platform::rgb(225, 255, 255);

const char* const kKnownWords[] = {
    "吸熱管", "計算ソフト", "描画", "要素角度チェック", "要素チェック", "定数置換", "節点番号圧縮", "節点移動",
    "節点選択", "要素選択", "節点拘束", "節点出力", "節点番号出力", "要素出力", "出力", "要素出力カード",
    "節点出力カード", "文字列", "定数設定", "外部変数", "変数設定", "変数", "配列定義", "配列並替", "円筒座標",
    "円筒系", "全体座標", "全体系", "節点", "節点のコピー", "節点の補間", "節点コピー", "節点補間", "輪郭補間",
    "補間座標系", "節点削除", "要素削除", "対称コピー", "節点座標補間", "最短補間", "要素反転", "要素", "要素コピー",
    "要素のコピー", "要素属性番号", "要素属性ELF", "要素タイプ番号", "材料番号", "属性番号", "タイプ番号",
    "円筒穴設定", "円筒穴接続", "円筒カバー", "円筒作成", "分割数", "円筒分割数", "Rカバー分割数", "Ｒカバー分割数",
    "Rカバー", "Ｒカバー", "節点マージ", "重複節点削除", "重複節点処理", "部位設定キー", "フィン作成", "ファイル入力",
    "中板", "桁設定", "警告表示", "高速処理"};
// Whatever follows one of these beginnings is accepted, so such words need no entry in
// kKnownWords: "スムージング" passes through "スム".
const char* const kKnownBeginnings[] = {"項目", "スム", "拘束", "エラ", "アイ", "ボタ", "パラメ", "出力メ", "要素並",
                                        "選択許", "座標許", "球座標", "スクリプトバ"};

// Two-letter shortcuts of the command box (Japanese mode).
const std::pair<const char*, const char*> kShortcuts[] = {
    {"so", "計算ソフト"}, {"ks", "計算ソフト"}, {"el", "要素"}, {"rm", "要素"}, {"yo", "要素"},
    {"ep", "要素コピー"}, {"ec", "要素コピー"}, {"yc", "要素コピー"}, {"yp", "要素コピー"}, {"yd", "要素削除"},
    {"ed", "要素削除"}, {"es", "要素選択"}, {"ys", "要素選択"}, {"yl", "要素選択"}, {"st", "節点"}, {"no", "節点"},
    {"se", "節点"}, {"sp", "節点コピー"}, {"sc", "節点コピー"}, {"nc", "節点コピー"}, {"np", "節点コピー"},
    {"sm", "節点マージ"}, {"sr", "節点マージ"}, {"nm", "節点マージ"}, {"ss", "節点選択"}, {"ns", "節点選択"},
    {"sh", "節点補間"}, {"nh", "節点補間"}, {"hk", "節点補間"}, {"sf", "節点補間"}, {"nf", "節点補間"},
    {"fi", "節点補間"}, {"sd", "節点削除"}, {"nd", "節点削除"}, {"ze", "全体系"}, {"gl", "全体系"},
    {"en", "円筒系"}, {"cy", "円筒系"}, {"et", "円筒系"}, {"ha", "配列定義"}, {"ar", "配列定義"},
    {"rc", "Rカバー"}, {"rb", "Rカバー分割数"}, {"if", "if"}, {"fl", "ファイル入力"}, {"fa", "ファイル入力"},
    {"he", "変数"}, {"te", "変数"}, {"ty", "要素タイプ番号"}, {"yt", "要素タイプ番号"}, {"tp", "要素タイプ番号"},
    {"zo", "要素属性番号"}, {"pr", "要素属性番号"}, {"yz", "要素属性番号"}, {"re", "要素属性番号"},
    {"za", "材料番号"}, {"ma", "材料番号"}, {"ky", "選択許容値"}, {"tl", "選択許容値"}, {"tr", "選択許容値"},
    {"to", "選択許容値"}, {"sk", "選択許容値"}, {"pf", "パラメータファイル名"}, {"pa", "パラメータ"},
    {"ph", "パラメータ変更"}, {"pk", "パラメータ警告"}, {"pw", "パラメータ警告"}, {"zc", "パラメータ図示"},
    {"pz", "パラメータ図示"}, {"sv", "スクリプトバージョン"}, {"ve", "スクリプトバージョン"}, {"kt", "桁設定"},
    {"it", "アイテム"}, {"im", "アイテム"}, {"by", "描画"}, {"be", "描画"}, {"bt", "ボタン名"}, {"bn", "ボタン名"},
    {"er", "エラー表示"}, {"mz", "スムージング"}, {"zz", "スムージング"}, {"ou", "出力"}, {"op", "出力"},
    {"sy", "出力"}, {"sa", "節点出力カード"}, {"na", "節点出力カード"}, {"eo", "要素出力"}, {"ea", "要素出力カード"},
    {"ya", "要素出力カード"}, {"ot", "最短補間"}, {"ht", "最短補間"}, {"rt", "最短補間"}, {"ut", "最短補間"},
    {"co", "節点番号圧縮"}, {"at", "節点番号圧縮"}, {"ah", "節点番号圧縮"}, {"au", "節点番号圧縮"},
    {"rk", "輪郭補間"}, {"rh", "輪郭補間"}, {"ri", "輪郭補間"}};

// Index 0 is null so that the index equals the field number; loops start at 1.
std::array<platform::Edit*, 13> picker_fields() {
  return {nullptr, &Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10, &Edit11, &Edit12};
}

// k must lie in 1..8; callers check it, as fields 9 to 12 have no dot.
platform::Label* dot(int k) {
  platform::Label* dots[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8};
  return dots[k - 1];
}

// lay_out_elf shows this box and Text_Set hides it again, so its visibility serves as the mode
// flag.
bool elf_mode() { return ELF_Real_1.Visible; }

// Whether the command box holds the entry the user picked from its list: a typed text that
// differs from the picked entry is no pick.
bool picked_from_list() {
  const int k = script_combo.ItemIndex;
  return k >= 0 && k < static_cast<int>(script_combo.Items.size()) &&
         script_combo.Items[static_cast<std::size_t>(k)] == script_combo.Text;
}

// Runs the field table until the row's layout settles (at most six passes).
void settle_row() {
  // Text_Set ends by giving ej3 the combo's height, so equal heights mean the layout is done. The
  // limit ends the loop when the row is not being laid out, for example while ui_busy is set.
  for (int pass = 0; pass < kLayoutPasses; ++pass) {
    Text_Box_set();
    if (ej3.Height == script_combo.Height) break;
  }
}

// The part of a line after item 12 (from its separating comma) and its comment (from the
// "!" outside quotes), as written.
struct LineTail {
  std::string items;
  std::string comment;
};
// The command word comes before the first comma, so comma 13 opens item 13. A line whose items 13
// and 14 are "a" and "b", followed by " ! note", gives items ",a,b" and comment "! note".
LineTail line_tail(const std::string& line) {
  LineTail tail;
  bool inside = false;
  int commas = 0;
  std::size_t item13 = std::string::npos;
  std::size_t k = 0;
  for (; k < line.size(); ++k) {
    const unsigned char b = static_cast<unsigned char>(line[k]);
    // A double-byte character is stepped over as a whole, so its second byte is not looked at as a
    // character of its own.
    if (platform::is_cp932_lead(b) && k + 1 < line.size()) {
      ++k;
      continue;
    }
    // Commas inside quotes are not counted, and an "!" there does not start the comment.
    if (b == '"') inside = !inside;
    else if (!inside && b == '!') break;
    else if (!inside && b == ',' && ++commas == 13) item13 = k;
  }
  // k is now at the "!" or at the end of the line; blanks before it belong to neither part.
  std::size_t end = k;
  while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
  if (item13 != std::string::npos && item13 < end) tail.items = line.substr(item13, end - item13);
  if (k < line.size()) tail.comment = line.substr(k);
  return tail;
}

// The editor line `p` as program text without a number prefix.
std::string editor_line(int p) {
  // p must be an existing line; both callers test the caret's line first.
  const std::string cp932 = platform::utf8_to_cp932(memo_macro.Lines[static_cast<std::size_t>(p)]);
  return line_numbers_shown() ? unnumbered_line(cp932) : cp932;
}

}  // namespace

// Takes the word in CP932. The Japanese tests respect case, while the Latin words are compared in
// lower case. Some of those must match whole, so "loop5" passes and "loop6" does not; others need
// only their first six letters, so "nodecopy" passes as "nodeco".
bool Input_Check(const std::string& w) {
  for (const char* k : kKnownWords)
    if (w == J(k)) return true;
  for (const char* b : kKnownBeginnings)
    if (words::begins(w, J(b))) return true;
  if (words::ends(w, J("変更")) || words::ends(w, J("図示"))) return true;
  if (words::begins(w, J("パラ")) && words::ends(w, J("警告"))) return true;
  const std::string t = words::lower(w);
  for (const char* e : {"node", "elem", "if", "goto", "loop", "real", "mat", "type", "loop1", "loop2", "loop3",
                        "loop4", "loop5"})
    if (t == e) return true;
  const std::string six = t.substr(0, 6);
  if (words::begins(t, "node"))
    for (const char* s : {"nodeco", "nodeme", "nodede", "nodefi", "nodese"})
      if (six == s) return true;
  if (words::begins(t, "elem"))
    for (const char* s : {"elemco", "elemde", "elemse"})
      if (six == s) return true;
  if (words::begins(t, "para") && (t.find("change") != std::string::npos || t.find("draw") != std::string::npos))
    return true;
  return six == "change" && t.find("para") != std::string::npos;
}

// An i of 0 only clears the dots. Fields 9 to 12 have no dot but still get the repaint and the
// check. The repaint comes first, as it resets the colours of all fields and would wipe out any
// set by e_check_c.
void Check_write(int i) {
  for (int k = 1; k <= 8; ++k) dot(k)->Hide();
  if (i >= 1 && i <= 8) dot(i)->Show();
  if (i > 0) {
    edit_white();
    e_check_c(-i);
  }
}

std::string statement_of_row() {
  std::string s = script_combo.Text;
  const auto f = picker_fields();
  // A hidden field adds an empty item, so the items after it keep their numbers.
  for (int k = 1; k <= 12; ++k) s += "," + (f[k]->Visible ? f[k]->Text : std::string());
  std::size_t n = 0;
  while (n < s.size() && s[s.size() - 1 - n] == ',') ++n;
  // A run of two or more closing commas is dropped, while a single one stays. With only fields 1
  // and 2 filled, ten commas close the text and the result is the word, the two items and nothing
  // more; with field 11 filled and 12 empty, the last comma remains.
  if (n >= 2) s.erase(s.size() - n);
  return s;
}

// An unknown command word ends the call silently, before anything in the row is touched.
void Add_Memo() {
  const std::string W = platform::utf8_to_cp932(script_combo.Text);
  if (!Input_Check(W)) return;
  const bool elf = elf_mode();
  if (elf) {
    // Puts field 1 together from the three ELF boxes. The third part counts only if it is r, k or
    // t in either case, and it is added as typed.
    Edit1.Text = ELF_Real_1.Text + ELF_REAL_2.Text;
    const std::string third = words::lower(ELF_REAL_3.Text);
    if (third == "r" || third == "k" || third == "t") Edit1.Text += ELF_REAL_3.Text;
    // statement_of_row takes text from visible fields only, so field 1 is shown until the
    // statement has been built.
    Edit1.Show();
  }
  const int p = caret_line();
  if (p >= 0 && p < static_cast<int>(memo_macro.Lines.size())) {
    const std::string t = words::lower(W);
    const std::string& e1 = Edit1.Text;
    // Quotes are added only if neither end has one: abc becomes "abc", while a text with a quote
    // at just one end stays as it is.
    if ((W == J("出力") || t == "output") && !(e1.starts_with('"') || e1.ends_with('"'))) Edit1.Text = "\"" + e1 + "\"";
    std::string S = platform::utf8_to_cp932(statement_of_row());
    if (elf) Edit1.Hide();
    // The line written over keeps what the row cannot show: its items past the twelfth and its
    // comment, when it holds the same command.
    const std::string old = editor_line(p);
    // Refills scr_field from the old line, so whatever it held before is lost. Its first entry is
    // then compared in lower case to see whether the command is the same.
    TForm2::Define_buf2x(-1, old);
    if (words::lower(scr_field[0]) == t) {
      const LineTail tail = line_tail(old);
      if (!tail.items.empty()) {
        // statement_of_row may have dropped closing commas, which would move the kept items
        // forward. The line is therefore rebuilt with all twelve separators; tail.items brings its
        // own leading comma, so its first item stays the thirteenth.
        S = platform::utf8_to_cp932(script_combo.Text);
        const auto f = picker_fields();
        for (int k = 1; k <= 12; ++k) S += "," + platform::utf8_to_cp932(f[k]->Visible ? f[k]->Text : std::string());
        S += tail.items;
      }
      if (!tail.comment.empty()) S += " " + tail.comment;
    }
    const std::string shown = platform::cp932_to_utf8(S);
    const std::string question = ui_english ? "Write down " + shown + " to script.  OK ?"
                                            : shown + "　を、書込んでよいですか？。　";
    // Any answer but Yes leaves the call here, so the renumbering and the caret move below are
    // skipped too.
    if (platform::message_box(question, {}, platform::MsgKind::Information, platform::MsgButtons::YesNo) !=
        platform::MsgResult::Yes)
      return;
    // The check gets the CP932 text, while the editor receives the same statement in UTF-8. If the
    // check fails, the old line stays and only a message appears.
    if (Line_check(0, S)) {
      memo_macro.Lines[static_cast<std::size_t>(p)] = shown;
      scr_text_changed = 1;
      henkou_keikoku_panel.Show();
      pick_panel_locate();
    } else {
      platform::message_box(ui_english ? shown + " doed not correct" : "記述ミスがあります");
    }
  } else if (elf) {
    // With no valid caret line nothing is written, and field 1 goes back behind the ELF boxes.
    Edit1.Hide();
  }
  // The new line was written without a number prefix, so the numbering runs again while numbers
  // are shown; the jump to Edit_Num's line is for the unnumbered view only.
  if (line_numbers_shown()) {
    Auto_Num(0);
    TForm1::auto_num_2();
    return;
  }
  const std::string& n = Edit_Num.Text;
  // With one to six digits and nothing else, std::stoi cannot throw or overflow; the largest value
  // is 999999. A number past the last line is ignored.
  if (!memo_macro.Visible || n.empty() || n.size() > 6 || !std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
  const int line = std::stoi(n);
  if (line < static_cast<int>(memo_macro.Lines.size())) memo_macro_focus(line);
}

// Loads the caret's line into the row and keeps its number in jmemo. All twelve fields are filled,
// hidden ones included, so texts of the previous statement do not linger. settle_row comes last
// because it reads the command box and, for an ELF word, splits field 1.
void memo_to_textbox() {
  cbutton.Hide();
  const int line = caret_line();
  if (line < 0 || line >= static_cast<int>(memo_macro.Lines.size())) return;
  jmemo = line;
  Define_buf2x(line, editor_line(line));
  script_combo.Text = platform::cp932_to_utf8(scr_field[0]);
  const auto f = picker_fields();
  for (int k = 1; k <= 12; ++k) f[k]->Text = platform::cp932_to_utf8(scr_field[static_cast<std::size_t>(k)]);
  settle_row();
}

// Copies the editor's colours to the row, which also removes colours set on single fields.
void edit_white() {
  script_combo.Color = memo_macro.Color;
  script_combo.Font.Color = memo_macro.Font.Color;
  const auto f = picker_fields();
  for (int k = 1; k <= 12; ++k) {
    f[k]->Color = script_combo.Color;
    f[k]->Font.Color = script_combo.Font.Color;
    f[k]->Height = script_combo.Height;
  }
  // Has to follow the loop, which has just given fields 10 and 11 the common colour.
  Edit10.Color = Edit11.Color = kWideFieldColour;
  for (platform::Panel* m : {&ej3, &ej6, &ej9}) m->Height = script_combo.Height;
}

void script_comboChange() {
  // The list reports a pick as a change too; only typing takes the write button away.
  if (picked_from_list()) return;
  Button1.Hide();
  if (ui_english) return;
  const std::string text = platform::utf8_to_cp932(script_combo.Text);
  if (text.size() < 2) return;
  // Any two neighbouring characters can form a shortcut, and the leftmost pair that is in the
  // table wins: "xel" finds nothing for "xe", then "el" turns the whole text into "要素".
  for (std::size_t k = 0; k + 1 < text.size(); ++k) {
    const std::string pair = words::lower(text.substr(k, 2));
    for (const auto& [key, word] : kShortcuts) {
      if (pair != key) continue;
      script_combo.Text = word;
      Text_Box_set();
      return;
    }
  }
}

// The row is settled first, so that field 1 is in place before it may take the text of para_edit.
// That happens only for a word ending in "図示" while both the panel and the form are visible.
void script_comboClick() {
  settle_row();
  if (TForm1::para_Panel.Visible && Form.Visible && words::ends(platform::utf8_to_cp932(script_combo.Text), J("図示")))
    Edit1.Text = TForm1::para_edit.Text;
  edit_white();
  THELP::script_picker_clicked();
}

// Clicks are ignored while the program is busy or teisi is visible.
void Button1Click() {
  if (ui_busy || teisi.Visible) return;
  Add_Memo();
  edit_white();
}

// The panel choice and the help call are for fields 1 to 6 only; the later fields just get the dot
// and the check.
void EditClick(int k) {
  if (k <= 6) Panel_set_only(platform::utf8_to_cp932(script_combo.Text));
  Check_write(k);
  if (k <= 6) THELP::script_input_clicked();
}

void memo_macroDblClick() {
  memo_to_textbox();
  edit_white();
  THELP::script_line_double_clicked();
}

// Opens a file choice only for "ファイル入力"; for other words the row is simply laid out again. The
// chosen file must lie in the folder of slot 1's file and must not be that file itself, both
// compared without regard to case. Field 1 then receives the name alone, without the folder.
// Cancelling leaves the field unchanged, though Button1 is already hidden.
void Edit1DblClick() {
  Button1.Hide();
  if (platform::utf8_to_cp932(script_combo.Text) != J("ファイル入力")) {
    Text_Box_set();
    return;
  }
  const std::optional<std::string> chosen = choose_script_file();
  if (!chosen) return;
  const std::string& first = scr_slot_path[1];
  const std::string folder = Dname_path_ya(*chosen), first_folder = Dname_path_ya(first);
  // Cuts the path by the folder's length, so the folder has to be returned as the leading part of
  // the same path.
  const std::string name = chosen->substr(folder.size()), first_name = first.substr(first_folder.size());
  if (words::lower(folder) == words::lower(first_folder) && words::lower(name) != words::lower(first_name)) {
    Edit1.Text = platform::cp932_to_utf8(name);
    return;
  }
  const auto u = [](const std::string& s) { return platform::cp932_to_utf8(s); };
  platform::message_box(ui_english ? "Sellected file is not acceptable  (1)=" + u(first_folder) + " " + u(first) +
                                         "   (2)=" + u(folder) + " " + u(*chosen)
                                   : "フォルダー　または　ファイル　が不適切です (1)=" + u(first) + "   (2)=" + u(*chosen));
}

// Empties hidden fields as well; the command word, the ELF boxes and the layout stay.
void cbuttonClick() {
  const auto f = picker_fields();
  for (int k = 1; k <= 12; ++k) f[k]->Text.clear();
}

}  // namespace rv::TForm2
