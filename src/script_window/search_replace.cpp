/*
 * Finds and replaces words in the lines of memo_macro and serves the clipboard commands. The line
 * box Edit_Num is the search's memory: both directions read their start row from it and write the
 * hit back, and search_press compares its text before and after to see whether a press got
 * anywhere. Replacement passes through the checks and question of Replace_bClick before
 * Replace_ALL edits the lines in place. Copy and paste translate the editor's UTF-16 selection
 * into line and byte positions with editor_pos, since the lines are held as UTF-8.
 */
#include "script_window/search_replace.h"

#include <algorithm>
#include <vector>

#include "interpreter/run_state.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "script_window/run_navigation.h"
#include "script_window/script_files.h"
#include "script_window/script_window.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"
#include "platform/letter_case.h"

namespace rv::TForm2 {

namespace {

using platform::TColor;

constexpr std::size_t kHistoryRows = 12;       // rows of the history that count
constexpr std::size_t kPrefixChars = 6;        // "0000| "
constexpr TColor kHitBack = platform::rgb(255, 210, 210);

std::int32_t i_search = 0;  // search presses in a row that left the line box unchanged

// State added to this file must be listed here too, or reset_search_replace will not put it back.
const StartValues kSearchReplaceStart(i_search);

bool begins(const std::string& s, const std::string& lit) { return s.compare(0, lit.size(), lit) == 0; }
bool search_ends(const std::string& s, const std::string& lit) {
  return s.size() >= lit.size() && s.compare(s.size() - lit.size(), lit.size(), lit) == 0;
}
bool contains(const std::string& s, const std::string& lit) { return s.find(lit) != std::string::npos; }

// Byte offset of character `n` (0-based) of a UTF-8 text; its size when it is shorter.
std::size_t byte_of_char(const std::string& s, std::size_t n) {
  std::size_t k = 0;
  for (std::size_t c = 0; k < s.size() && c < n; ++c) {
    // Steps over one lead byte, then over its continuation bytes (10xxxxxx). For n = 2 in "aあb" k
    // goes 0, 1, 4.
    ++k;
    while (k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80) ++k;
  }
  return k;
}

std::size_t search_char_count(const std::string& s) {
  std::size_t n = 0;
  // Continuation bytes are left out, so the four bytes of "aあ" count as two characters.
  for (unsigned char b : s) n += (b & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// The first character a search looks at: 7 while line numbers are shown (the panel
// "行番号非表示" is not red), 1 otherwise.
std::size_t first_char() { return hihyouji.Font.Color == platform::clRed ? 0 : kPrefixChars; }

std::string search_word() { return kensaku_combo_2.Text; }

bool all_digits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void set_status(const std::string& text) {
  if (StatusBar1.Panels.empty()) StatusBar1.Panels.push_back({});
  StatusBar1.Panels[0].Text = text;
}

void line_box_searching() {
  Edit_Num.Color = platform::clWhite;
  Edit_Num.Font.Color = platform::clBlack;
}

void line_box_hit() {
  Edit_Num.Color = kHitBack;
  Edit_Num.Font.Color = platform::clRed;
}

void mark_direction(bool down) {
  ken_b2.Font.Color = down ? platform::clRed : platform::clBlack;
  ken_b1.Font.Color = down ? platform::clBlack : platform::clRed;
}

std::string not_found_text(const std::string& word, bool up) {
  if (ui_english) return "There are no " + word + (up ? "　finded" : " finded");
  return "　　文字列　" + word + "　が見つかりませんでした。";
}

std::string found_text(const std::string& word, int line) {
  if (ui_english) return word + " has finded at Line " + std::to_string(line);
  return "　　文字列　" + word + "　が　" + std::to_string(line) + "　行目に見つかりました。";
}

// `n` must be a valid row, since the index is not checked here.
bool line_has_word(int n, const std::string& word) {
  return find_word(memo_macro.Lines[static_cast<std::size_t>(n)], word, first_char()) != std::string::npos;
}

// Moves a new word to the top of the history; a word among its first rows leaves it as is.
void remember_word(const std::string& word) {
  auto& rows = kensaku_combo_2.Items;
  // The list is padded with blanks so that the iterator ranges below stay inside it.
  if (rows.size() < kHistoryRows + 1) rows.resize(kHistoryRows + 1, " ");
  if (std::find(rows.begin(), rows.begin() + kHistoryRows, word) != rows.begin() + kHistoryRows) return;
  // Rows 0 to 10 move to 1 to 11 and the old row 11 is lost; rows from 12 on stay untouched.
  std::move_backward(rows.begin(), rows.begin() + kHistoryRows - 1, rows.begin() + kHistoryRows);
  rows[0] = word;
  kensaku_combo_2.Text = word;
}

// Refuses an empty box and the prompt texts. The English test takes any word that starts with
// "sear" in either case, so "Search" is refused and "seal" is accepted.
bool usable_search_word(const std::string& word) {
  return !word.empty() && word != "検索" && !begins(platform::utf8_lower(word), "sear");
}

// One press of a search button; `up` the direction.
void search_press(bool up) {
  const std::string word = search_word();
  // A copy, because the search rewrites the line box.
  const std::string before = Edit_Num.Text;
  if (usable_search_word(word)) {
    up ? Search_UP() : Search_DOWN();
    remember_word(word);
  }
  // A changed line box means progress, so the count of fruitless presses starts afresh.
  if (Edit_Num.Text != before) {
    i_search = 0;
    return;
  }
  ++i_search;
  // Box "0" already stands for the start, so there is nothing to restart. Otherwise the first
  // fruitless press only counts: with the last hit at row 5 of 10, press one leaves "5", and press
  // two shows the message and searches again from row 0.
  if (before == "0" || i_search < 2) return;
  const char* english = up ? "Start Searching from the buttom line" : "Start Searching from the first line";
  platform::message_box(ui_english ? english : "最初の行から検索を行います");
  // Search_UP begins one row above the box, so 40 lines give "40" and row 39 is looked at first.
  Edit_Num.Text = up ? std::to_string(memo_macro.Lines.size()) : "0";
  if (usable_search_word(word)) up ? Search_UP() : Search_DOWN();
  i_search = 0;
}

// Replaces every match in one line from the first searched character; returns the count.
int replace_in_line(std::string& line, const std::string& word, const std::string& replacement) {
  // Matches are looked up in a folded copy, and both strings get the same replacement so that
  // their byte offsets stay equal. This needs a folding that keeps byte lengths, as A to Z folding
  // does. `word` must not be empty, as an empty one would match without end; Replace_ALL sees to
  // that.
  const std::string folded_word = platform::utf8_lower(word);
  std::string folded = platform::utf8_lower(line);
  int count = 0;
  std::size_t from = byte_of_char(line, first_char());
  for (std::size_t at; (at = folded.find(folded_word, from)) != std::string::npos;) {
    line.replace(at, word.size(), replacement);
    folded.replace(at, word.size(), platform::utf8_lower(replacement));
    // Replacing "ab" by "abab" in "abx" gives "ababx" with a count of 1, and the search goes on at
    // byte 4.
    from = at + replacement.size();  // the inserted text is not searched again
    ++count;
  }
  return count;
}

// Position of a UTF-16 offset of the editor: line and byte within it.
struct EditorPos {
  std::size_t line = 0, byte = 0;
};
EditorPos editor_pos(std::int32_t offset) {
  const auto& lines = memo_macro.Lines;
  EditorPos pos;
  for (; pos.line < lines.size(); ++pos.line) {
    const std::string& l = lines[pos.line];
    const std::int32_t len = utf16_length(l);
    if (offset <= len) {
      std::int32_t units = 0;
      std::size_t k = 0;
      while (k < l.size() && units < offset) {
        const unsigned char b = static_cast<unsigned char>(l[k]);
        // A four-byte UTF-8 character takes two UTF-16 units. An offset between the two ends up
        // behind the character.
        units += (b & 0xF8) == 0xF0 ? 2 : 1;
        ++k;
        while (k < l.size() && (static_cast<unsigned char>(l[k]) & 0xC0) == 0x80) ++k;
      }
      pos.byte = k;
      return pos;
    }
    offset -= len + 2;  // a line break counts two
  }
  // An offset beyond the text becomes the end of the last line, and an empty editor gives 0, 0.
  pos.line = lines.empty() ? 0 : lines.size() - 1;
  pos.byte = lines.empty() ? 0 : lines.back().size();
  return pos;
}

std::string selected_text() {
  const auto& lines = memo_macro.Lines;
  if (lines.empty() || memo_macro.SelLength <= 0) return {};
  const EditorPos a = editor_pos(memo_macro.SelStart);
  const EditorPos b = editor_pos(memo_macro.SelStart + memo_macro.SelLength);
  // Within one line the cut is a single piece; across lines the first gives its end, the last its
  // beginning, and those between are taken whole, joined by "\n".
  if (a.line == b.line) return lines[a.line].substr(a.byte, b.byte - a.byte);
  std::string out = lines[a.line].substr(a.byte);
  for (std::size_t k = a.line + 1; k < b.line; ++k) out += "\n" + lines[k];
  return out + "\n" + lines[b.line].substr(0, b.byte);
}

}  // namespace

std::size_t find_word(const std::string& line, const std::string& word, std::size_t first) {
  // An empty word would otherwise be found in every line.
  if (word.empty()) return std::string::npos;
  // Both sides are folded, but the start offset is counted in the unfolded line, which works as
  // long as folding keeps byte positions. A line shorter than `first` is searched from its end and
  // gives npos.
  return platform::utf8_lower(line).find(platform::utf8_lower(word), byte_of_char(line, first));
}

void Search_DOWN() {
  const std::string word = search_word();
  const std::string& box = Edit_Num.Text;
  // The box decides the start row: "7" goes on at 8, "00" (a hit in row 0) at 1, while "0" or text
  // that is no number starts at 0. Nine digits at most keep std::stoi within int.
  int start = 0;
  if (box == "00") start = 1;
  else if (all_digits(box) && box != "0") start = std::stoi(box.substr(0, 9)) + 1;
  line_box_searching();
  const int last = static_cast<int>(memo_macro.Lines.size()) - 1;
  // Past the last row the search wraps to the top within the same press. An empty editor comes
  // here too, and the loop below then does nothing.
  if (start > last) {
    Edit_Num.Text = "0";
    start = 0;
  }
  int hit = -1;
  for (int n = start; n <= last && hit < 0; ++n)
    if (line_has_word(n, word)) hit = n;
  if (hit >= 0) line_box_hit();
  memo_macro_selset_form2();
  // The line box keeps its number after a miss, which is how search_press recognises a fruitless
  // press.
  if (hit < 0) {
    set_status(not_found_text(word, false));
    return;
  }
  mark_direction(true);
  memo_macro_focus(hit);
  // "00" sets a hit in row 0 apart from "0", which would search row 0 again.
  Edit_Num.Text = hit == 0 ? "00" : std::to_string(hit);
  set_status(found_text(word, hit));
}

void Search_UP() {
  const std::string word = search_word();
  const std::string& box = Edit_Num.Text;
  int start = static_cast<int>(memo_macro.Lines.size()) - 1;
  // Box "8" starts at row 7. "0" gives -1, so the loop is skipped and the word is reported as not
  // found.
  if (all_digits(box)) start = std::stoi(box.substr(0, 9)) - 1;
  // A number left from a longer text is cut to the last row: "50" with 20 lines starts at row 19.
  start = std::min(start, static_cast<int>(memo_macro.Lines.size()) - 1);
  line_box_searching();
  int hit = -1;
  for (int n = start; n >= 0 && hit < 0; --n)
    if (search_char_count(memo_macro.Lines[static_cast<std::size_t>(n)]) > 1 && line_has_word(n, word)) hit = n;
  if (hit >= 0) line_box_hit();
  memo_macro_selset_form2();
  if (hit < 0) {
    set_status(not_found_text(word, true));
    return;
  }
  mark_direction(false);
  memo_macro_focus(hit);
  Edit_Num.Text = std::to_string(hit);
  set_status(found_text(word, hit));
}

void Replace_ALL() {
  const std::string word = search_word();
  const std::string replacement = Edit_Tikan.Text;
  // These characters belong to the boxes' Japanese prompts. They are looked for anywhere in the
  // text, not just at its start as in Replace_bClick.
  if (contains(replacement, "置") || contains(replacement, "換") || contains(word, "検") || contains(word, "索")) {
    platform::message_box("スペルを誤っている可能性があります。置換は行いません");
    return;
  }
  if (word.empty()) return;
  int count = 0, last_changed = -1;
  auto& lines = memo_macro.Lines;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    // Lines of fewer than two characters are left alone, as Search_UP also skips them.
    if (search_char_count(lines[n]) < 2) continue;
    const int c = replace_in_line(lines[n], word, replacement);
    if (c == 0) continue;
    count += c;
    last_changed = static_cast<int>(n);
  }
  memo_macro_selset_form2();
  if (count == 0) {
    set_status(not_found_text(word, false));
    return;
  }
  // Reached only when a line was changed, so a fruitless replacement does not report an edit.
  memo_macroChange();  // the script text changed
  mark_direction(true);
  memo_macro_focus(last_changed);
  set_status(ui_english ? word + " has replaced to " + replacement + " Number of replaced Words=" + std::to_string(count)
                        : "　　文字列　" + word + "　を　" + replacement + "　に変換しました。置換数＝" +
                              std::to_string(count));
}

void ken_b2Click() { search_press(false); }
void ken_b1Click() { search_press(true); }

void tikan_visible() {
  // The placeholder test is made on CP932 bytes, so both sides must be in that encoding.
  const std::string replacement = platform::utf8_to_cp932(Edit_Tikan.Text);
  const std::string word = search_word();
  const std::string placeholder = platform::sjis("置換");
  if (replacement.empty() || begins(replacement, placeholder) || search_ends(replacement, placeholder)) return;
  // The button needs a word of at least two characters. This function can only show it; hiding is
  // left to others.
  if (word == "検索" || search_char_count(word) < 2) return;
  Replace_b.Show();
}

void Replace_bClick() {
  if (ui_busy || teisi.Visible) return;
  const std::string word = search_word();
  const std::string replacement = Edit_Tikan.Text;
  // Prompt texts still standing in the boxes are not taken as input; the English ones are stopped
  // here, as Replace_ALL looks just for the Japanese ones.
  if (begins(replacement, "置") || begins(platform::utf8_lower(replacement), "repla")) return;
  if (begins(word, "検") || begins(platform::utf8_lower(word), "searc")) return;
  const std::string question = ui_english ? "Over Write " + word + " To " + replacement + " OK? "
                                          : word + "　を　" + replacement + "　に置換します。よいですか？。　";
  if (platform::message_box(question, {}, platform::MsgKind::Information, platform::MsgButtons::YesNo) ==
      platform::MsgResult::Yes)
    Replace_ALL();
}

void Copy1Click() {
  const std::string text = selected_text();
  // With nothing selected the clipboard keeps its content.
  if (!text.empty()) platform::set_clipboard_text(text);
}

void paste1Click() {
  if (memo_macro.ReadOnly) return;
  std::string text = platform::clipboard_text();
  // CR LF becomes a plain LF, the one break the splitting below knows.
  std::erase(text, '\r');
  if (text.empty()) return;
  auto& lines = memo_macro.Lines;
  // One empty line makes the positions from editor_pos valid indices in an empty editor.
  if (lines.empty()) lines.emplace_back();
  const EditorPos a = editor_pos(memo_macro.SelStart);
  const EditorPos b = editor_pos(memo_macro.SelStart + std::max(memo_macro.SelLength, 0));
  // Head and tail are copied now, before the lines they come from are erased.
  const std::string head = lines[a.line].substr(0, a.byte);
  const std::string tail = lines[b.line].substr(b.byte);
  std::vector<std::string> pasted;
  // Splits at each LF and keeps empty pieces: "x\ny\n" gives "x", "y" and "", and the last one
  // takes the tail.
  for (std::size_t start = 0;;) {
    const std::size_t nl = text.find('\n', start);
    pasted.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  // The editor counts a break as two units but the text holds one LF, so one is added per break.
  // With SelStart 10, "ab\ncd" gives 10 + 5 + 1 = 16.
  const std::int32_t caret = memo_macro.SelStart + utf16_length(text) + static_cast<std::int32_t>(pasted.size() - 1);
  // With a single piece front and back are the same string, which then becomes head, text and
  // tail.
  pasted.front() = head + pasted.front();
  pasted.back() += tail;
  // Lines a to b go out as a whole, since their kept parts are already in the pasted pieces.
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(a.line), lines.begin() + static_cast<std::ptrdiff_t>(b.line) + 1);
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(a.line), pasted.begin(), pasted.end());
  memo_macro.SelStart = caret;
  memo_macro.SelLength = 0;
  memo_macro_selset_form2();
  memo_macroChange();
}

void sel_allClick() {
  memo_macro_selset_form2();
  // Without a visible window or with an empty table the selection stays as it was.
  if (!Form.Visible || scr_editor_line_start.empty()) return;
  memo_macro.SelStart = 0;
  memo_macro.SelLength = scr_editor_line_start.back()[0];
}

void reset_search_replace() { kSearchReplaceStart.restore(); }

}  // namespace rv::TForm2
