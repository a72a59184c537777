/*
 * Adds and removes the number prefixes of the script lines, indents the script by its blocks, and
 * shows the current field number. A toggle click sets the look of the two panels and then calls
 * Auto_Num, which reads that state and rewrites the lines from the last one with text upwards.
 * Indenting runs Auto_Indent_check, then Auto_Indent, which strips the prefixes, and Auto_Num
 * again if numbers are shown. Both paths work on CP932 copies of the editor's UTF-8 lines and put
 * scr_text_changed back afterwards.
 */
#include "script_window/line_numbers.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "platform/widget_edges.h"
#include "script_window/editor_panel.h"
#include "script_window/run_navigation.h"
#include "script_window/script_files.h"
#include "script_window/script_window.h"
#include "shell/colour_set.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::TForm2 {

namespace {

using platform::Bevel;
using words::J;
using platform::TColor;

constexpr int kEmptyScriptLast = 10;  // lines numbered when no line has text
constexpr int kProgressSteps = 8;
constexpr TColor kOffText = platform::rgb(100, 100, 100);

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Index of the last line with at least one character; 10 when none has.
int last_line_with_text(const std::vector<std::string>& lines) {
  for (int k = static_cast<int>(lines.size()) - 1; k >= 0; --k)
    if (!lines[static_cast<std::size_t>(k)].empty()) return k;
  return kEmptyScriptLast;
}

// The lowered panel of the pair shows the state; the other is flat with grey text.
void set_toggle(platform::Panel& on, platform::Panel& off) {
  on.Font.Color = platform::clRed;
  on.BevelOuter = Bevel::Lowered;
  on.BevelWidth = 2;
  off.BevelOuter = Bevel::None;
  off.BevelWidth = 1;
  off.Color = colour_item(5);
  on.Color = colour_item(7);
  off.Font.Color = kOffText;
}

// The line-start table and the selection of the line in the line box, after a rewrite.
void reselect_line_box(int last) {
  memo_macro_selset_form2();
  const std::string& n = Edit_Num.Text;
  // At most six characters reach stoi, which keeps the value within int; an empty text would make
  // it throw.
  if (n.empty() || n.size() > 6 || !TForm1::Intcheck_s1(n)) return;
  const int line = std::stoi(n);
  if (!memo_macro.Visible || line > last) return;
  memo_macro_focus(line);
}

void set_status_text(const char* text) {
  if (StatusBar1.Panels.empty()) StatusBar1.Panels.push_back({});
  StatusBar1.Panels[0].Text = text;
}

}  // namespace

std::string numbered_line(int n, const std::string& cp932) {
  std::string text = cp932;
  // An old prefix is replaced; a numbered empty line ("0003| ") stays one numbered empty line.
  if (text.size() >= 6 && is_digit(text[0]) && text.compare(4, 2, "| ") == 0) text.erase(0, 6);
  return line_number_prefix(n) + text;
}

std::string unnumbered_line(const std::string& cp932) {
  // The shortest prefixed line has six bytes, four for the number and two for "| ". A line without
  // that mark, or whose first four characters Intcheck_s1 rejects, is returned whole.
  if (cp932.size() < 6 || cp932[0] == ' ' || cp932.compare(4, 2, "| ") != 0) return cp932;
  if (!TForm1::Intcheck_s1(std::string_view(cp932).substr(0, 4))) return cp932;
  return cp932.substr(6);
}

void num_hyouji(bool shown) {
  if (shown) {
    set_toggle(ghyouji, hihyouji);
    trans_form1.Enabled = false;
  } else {
    set_toggle(hihyouji, ghyouji);
    // Hiding the numbers does not simply enable this item; it takes over the state of macro_h2.
    trans_form1.Enabled = TForm1::macro_h2.Enabled;
  }
}

void Auto_Num(int first) {
  const bool shown = line_numbers_shown();
  memo_macro.Hide();
  Panel3.Show();
  memo_macro.ReadOnly = shown;
  TForm1::Memo_macro_2.ReadOnly = shown;
  auto& lines = memo_macro.Lines;
  const int last = std::min(last_line_with_text(lines), static_cast<int>(lines.size()) - 1);
  AutoIndent_Bar.Max = std::max(last, 1);
  // Gives about eight bar updates: last = 80 makes the step 10, and the bar moves at counts 1, 11,
  // 21 and so on. The lower bound of 1 keeps the modulo from dividing by zero.
  const int step = std::max(last / kProgressSteps, 1);
  int counter = 0;
  for (int n = last; n >= std::max(first, 0); --n) {
    std::string& line = lines[static_cast<std::size_t>(n)];
    const std::string cp932 = platform::utf8_to_cp932(line);
    line = platform::cp932_to_utf8(shown ? numbered_line(n, cp932) : unnumbered_line(cp932));
    if (++counter % step == 1) AutoIndent_Bar.Position = counter;
  }
  if (Form.Visible) {
    memo_macro.Show();
    reselect_line_box(last);
  }
  Panel3.Hide();
}

namespace {

// Both toggles: numbering is a display state and never marks the script as changed.
void toggle_numbers(bool shown) {
  if (ui_busy) return;
  // Rewriting the lines may raise the change flag, so its value is kept here and put back at the
  // end.
  const std::int32_t changed = scr_text_changed;
  // Must come before Auto_Num, which takes its direction from line_numbers_shown().
  num_hyouji(shown);
  Auto_Num(0);
  TForm1::auto_num_2();
  scr_text_changed = changed;
  henkou_keikoku_panel.Visible = scr_text_changed != 0;
}

}  // namespace

void ghyoujiClick() { toggle_numbers(true); }
void hihyoujiClick() { toggle_numbers(false); }


namespace {

platform::TColor group_colour(int k) {
  if (k <= 3) return platform::rgb(0, 0, 205);
  if (k <= 6) return platform::rgb(105, 0, 105);
  if (k <= 9) return platform::rgb(0, 105, 0);
  return platform::rgb(185, 0, 0);
}

platform::TColor number_colour(int a) {
  static constexpr int kRgb[13][3] = {{0, 0, 0},       {195, 195, 255}, {195, 195, 235}, {195, 195, 215},
                                      {195, 195, 195}, {195, 215, 195}, {195, 235, 195}, {195, 255, 195},
                                      {215, 255, 195}, {235, 255, 195}, {255, 255, 195}, {255, 235, 195},
                                      {255, 215, 195}};
  // A number above 12 would read past the table, so it gets black, as 0 does.
  if (a < 1 || a > 12) return platform::clBlack;
  return platform::rgb(kRgb[a][0], kRgb[a][1], kRgb[a][2]);
}

}  // namespace

void e_check_c(int k) {
  const int a = std::abs(k);
  const std::string n = std::to_string(a);
  Edit_check_sita.Caption = edit_check_ue.Caption = Edit_check_NK.Caption = n;
  edit_bnum.Caption = edit_check_ue.Caption;
  edit_check_ue.Show();
  Edit_check_sita.Hide();
  // The sign chooses the colours. k = 5 gives purple text on the light ground of table row 5; k =
  // -5 shows the same 5 in white on the blue of the first group, as every negative k does.
  if (k >= 0) {
    Edit_check_sita.Top = Full_path_Panel.Top;
    Edit_check_sita.Height = Full_path_Panel.Height;
    Edit_check_sita.Left = platform::right(Full_path_Panel) - Edit_check_sita.Width;
    for (platform::Panel* p : {&edit_check_ue, &Edit_check_NK}) {
      p->Font.Color = group_colour(k);
      p->Color = number_colour(a);
    }
  } else {
    for (platform::Panel* p : {&edit_check_ue, &Edit_check_NK}) {
      p->Font.Color = platform::clWhite;
      p->Color = group_colour(1);
    }
  }
  edit_bnum.Font.Color = edit_check_ue.Font.Color;
  edit_bnum.Color = edit_check_ue.Color;
  edit_bnum.Visible = edit_check_ue.Visible;
}

void Edit_NumClick() {
  const std::string& n = Edit_Num.Text;
  if (n.empty() || n.size() > 6 || !TForm1::Intcheck_s1(n)) return;
  const int a = std::stoi(n);
  if (a > static_cast<int>(memo_macro.Lines.size()) - 1) return;
  // scr_editor_line_start is read below, so the table is brought up to date with the text first.
  memo_macro_selset_form2();
  Memo_pick(a);
  memo_macro.SelStart = scr_editor_line_start[static_cast<std::size_t>(a)][0];
  // The selection counts UTF-16 units, not the UTF-8 bytes of the stored line: 節点 has 6 bytes but
  // 2 units.
  memo_macro.SelLength = utf16_length(memo_macro.Lines[static_cast<std::size_t>(a)]);
}

// ---- indenting ----

namespace {

constexpr int kIndentBlanks = 3;
constexpr int kIndentProgressParts = 10;

// Block count of one statement: closers -1, openers +1 ("if" once for each "begin" of
// fields 3, 5, 7 and 9).
int block_opens(const std::string& w) {
  // loope is ruled out because loopend also begins with loop and would count as an opener.
  if (words::begins(w, "loop") && !words::begins(w, "loope")) return 1;
  if (w != "if") return 0;
  int n = 0;
  // Reads scr_field, so Define_buf2x must have split the same statement just before. begin in
  // fields 3 and 5 gives 2; an IF without begin gives 0, as it opens no block.
  for (int c : {3, 5, 7, 9}) n += words::lower(scr_field[static_cast<std::size_t>(c)]) == "begin" ? 1 : 0;
  return n;
}
bool block_closes(const std::string& w) { return words::begins(w, "loopend") || w == "endif"; }

// Drops blanks (ASCII or ideographic) at the start of a CP932 line.
std::string without_leading_blanks(const std::string& s) {
  std::size_t k = 0;
  // The ideographic blank is the byte pair 0x81 0x40 and is skipped as a whole; 0x81 before
  // another byte starts a different character and ends the loop.
  while (k < s.size()) {
    if (s[k] == ' ') ++k;
    else if (k + 1 < s.size() && static_cast<unsigned char>(s[k]) == 0x81 && static_cast<unsigned char>(s[k + 1]) == 0x40) k += 2;
    else break;
  }
  return s.substr(k);
}

}  // namespace

bool Auto_Indent_check() {
  int count = 0;
  bool passed = true;
  const auto& lines = memo_macro.Lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = platform::utf8_to_cp932(lines[i]);
    if (line.size() <= 2) continue;
    Define_buf2x(static_cast<int>(i), line);
    const std::string w = words::lower(scr_field[0]);
    if (block_closes(w)) --count;
    count += block_opens(w);
    if (!Line_check(static_cast<int>(i), line)) passed = false;
  }
  // A failed line does not end the loop, so Line_check also sees the lines after it; the block
  // count is judged only once the whole script is read.
  return passed && count == 0;
}

void Auto_Indent() {
  auto& lines = memo_macro.Lines;
  memo_macro.Hide();
  Panel3.Show();
  int last = -1;
  for (int k = static_cast<int>(lines.size()) - 1; k >= 0 && last < 0; --k)
    if (!lines[static_cast<std::size_t>(k)].empty()) last = k;
  if (last < 0) last = kEmptyScriptLast;
  AutoIndent_Bar.Max = std::max(last, 100);
  Edit14.Text = " 終了= " + std::to_string(last);
  int depth = 0, n = 0;
  const int part = last / kIndentProgressParts;
  for (int i = 0; i <= last && i < static_cast<int>(lines.size()); ++i) {
    std::string line = platform::utf8_to_cp932(lines[static_cast<std::size_t>(i)]);
    if (line.size() <= 2) continue;
    if (part > kIndentProgressParts && i % part == kIndentProgressParts) {
      platform::ProcessMessages();
      AutoIndent_Bar.Position = i;
      Edit13.Text = " " + std::to_string(i);
    }
    if (line[0] != ' ' && std::isdigit(static_cast<unsigned char>(line[0])) && line.size() > 6 &&
        line.compare(4, 2, "| ") == 0)
      line.erase(0, 6);
    line = without_leading_blanks(line);
    // Stays empty for a comment or blank line, for which scr_field still holds an earlier
    // statement. The test of w after the line is written depends on this: otherwise a comment
    // below 節点移動,start would raise the depth a second time.
    std::string w;
    if (!line.empty() && line[0] != '!') {
      Define_buf2x(-1, line);
      w = words::lower(scr_field[0]);
      // A closer lowers the depth before its own line is written and an opener raises it
      // afterwards, so loop and loopend share a column and the body stands 3 blanks further in.
      if (block_closes(w) || (scr_field[0] == J("節点移動") && words::lower(scr_field[1]) == "end")) --depth;
      if (scr_field[0] == J("通常座標") || scr_field[0] == J("全体座標")) line = J("全体系");
    }
    // Takes one character per turn: "a,1, , " loses blank, comma, blank and comma and ends as
    // "a,1".
    while (!line.empty() && (line.back() == ',' || (line.size() >= 2 && line.compare(line.size() - 2, 2, ", ") == 0)))
      line.pop_back();
    // depth falls below zero when a closer has no opener above it; the floor keeps the blank count
    // from becoming a huge unsigned number.
    lines[static_cast<std::size_t>(i)] =
        platform::cp932_to_utf8(std::string(static_cast<std::size_t>(std::max(depth, 0) * kIndentBlanks), ' ') + line);
    if (!w.empty()) {
      depth += block_opens(w);
      if (scr_field[0] == J("節点移動") && words::lower(scr_field[1]) == "start") ++depth;
    }
    n = i;
  }
  memo_macro_selset_form2();
  memo_macro.Show();
  if (static_cast<std::size_t>(n + 1) < lines.size()) lines[static_cast<std::size_t>(n + 1)].clear();
  else lines.emplace_back();
  // The lines are already rewritten whatever the depth; it only chooses the message.
  const bool done = depth == 0;
  Write_Message(n + 1, ui_english ? (done ? "Auto Indent process has finished"
                                          : "Auto Indent process has not  finished. because of problem at if sentence or loop sentence.")
                                  : (done ? J("自動インデント処理を、行いました")
                                          : J("自動インデント処理が不正常終了しました。if文　または　loop文に問題があります。")));
  reselect_line_box(last);
  AutoIndent_Bar.Position = 1;
  Panel3.Hide();
}

void a_indentClick() {
  const std::int32_t changed = scr_text_changed;
  // Checked before any line is rewritten, so a refused script keeps its layout.
  if (!Auto_Indent_check()) {
    set_status_text("オートインデント処理を、行いません。");
    return;
  }
  Auto_Indent();
  // Auto_Indent has taken the prefixes off, so they are put back here.
  if (line_numbers_shown()) Auto_Num(0);
  set_status_text("オートインデント処理を、行いました。");
  scr_text_changed = changed;
  henkou_keikoku_panel.Visible = scr_text_changed != 0;
}

}  // namespace rv::TForm2
