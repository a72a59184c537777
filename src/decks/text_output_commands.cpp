// The plain output commands: text output, output-file change, digits and constraints.
#include <algorithm>

#include "decks/output_list.h"
#include "interpreter/card_templates.h"
#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/interpreter_services.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/text_items.h"
#include "interpreter/words.h"
#include "params/output_item_text.h"
#include "runs/batch_placeholders.h"
#include "shell/number_text.h"
#include "shell/work_folder.h"

namespace rv {

namespace {

using words::begins;
using words::J;
using words::lower;
using words::num;

// The value lies outside the -98 to 99 that placement_code accepts as a number, so a typed code
// cannot be taken for the new-file request.
constexpr std::int32_t kNewFileCode = 999;
// The Japanese message in Set_keta spells this limit out as text, so the two must change together.
constexpr int kDigitStatements = 8;

// Gives a reference into scr_field, so the commands below rewrite the statement's own items and
// later steps read the changed text. The index is not checked.
std::string& text_item(int k) { return scr_field[static_cast<std::size_t>(k)]; }

// The entry number out_file_number fits the output texts; otherwise the limit message.
bool text_entry_fits(int i) {
  if (out_file_number >= 1 && out_file_number <= cap_out_text) {
    // The table grows to the entry stored; an entry never stored reads as empty.
    const auto entry = static_cast<std::size_t>(out_file_number);
    // With out_file_number 5 and a table of 3 entries the new size is 6, because index 5 must
    // exist. A larger table is never cut down.
    if (out_text.size() <= entry) out_text.resize(entry + 1);
    return true;
  }
  TForm2::Write_Message(i, "ERROR ERROR Total use exceed Limttation " + num(cap_out_text),
                        J("エラー、出力記述回数の上限を超えました　【記述回数上限=") + num(cap_out_text) + J("】"));
  return false;
}

// The text is lowered before the search, so the words must be given in lower case. A word whose
// length differs from `width` does not count as found.
bool has_window(const std::string& text, std::size_t width, std::initializer_list<const char*> words) {
  const std::string low = lower(text);
  for (const char* w : words)
    if (low.find(w) != std::string::npos && std::string(w).size() == width) return true;
  return false;
}

// Step 5 of the text output: the batch-making placeholders expanded; false after an error.
bool expand_placeholders(int i, std::string& text) {
  const bool a = has_window(text, 3, {"aaw", "aat", "aaq"});
  const bool b = has_window(text, 5, {"dname", "dnamy"});
  const bool c = has_window(text, 5, {"slv_a"});
  if (!a && !b && !c) {
    TForm2::Write_Message(i, "ERROR ERROR not aceptable! aat** must be needed.",
                          J("エラー、aat*　dname  dnamy　slv_a いずれかが、記載されていません。"));
    return false;
  }
  // Both a and b give mode 21, a alone 22, b alone 23 and c alone 24; c beside a or b does not
  // change the number. The second output file uses the same modes plus 10, so b alone gives 33
  // there.
  int mode = a && b ? 21 : a ? 22 : b ? 23 : 24;
  if (out_file_count == 2) mode += 10;
  // The converted line is kept as written: its values carry their own quotes, and text beside
  // them is no text expression.
  text = TForm2::buf_to_buf_mama(i, TForm1::henkan_marc_line(text, i, mode));
  return !scr_error_stop;
}

// The keyword of a line as the script wrote it (quoted): "*bound..." or another one.
void note_keyword_line(const std::string& text) {
  const std::string compact = TForm4::buf_short(text);
  // A line that does not open with a quote and an asterisk leaves out_after_boundary as it was, so
  // the value of the last keyword holds over the data lines after it. Any other keyword sets it
  // back to 0.
  if (compact.size() < 2 || compact[0] != '"' || compact[1] != '*') return;
  out_after_boundary = lower(compact.substr(0, 7)) == "\"*bound" ? 1 : 0;
}

// Step 2 of the file change: true when item 1 is an acceptable quoted name; it then holds
// the name without its quotes.
bool unquote_new_name(int i) {
  std::string& name = text_item(1);
  int count = 0;
  // A quote adds 1 and a non-blank character outside quotes adds 10, which keeps the parity. A
  // quoted a.dat ends at 2 and a bare a.dat at 50; an odd total means a quote was left open.
  for (char c : name) {
    if (c == '"') {
      ++count;
    } else if (count % 2 == 0 && c != ' ') {
      count += 10;
    }
  }
  if (count % 2 == 1 || name.empty()) {
    TForm2::Write_Message(i, "ERROR ERRR at Input 1st item",
                          J("エラー　ダブルクオテーションが不適切です  または　出力の未記載"));
    return false;
  }
  // Exactly 2 means one quoted piece with nothing but blanks around it, and only then are the
  // quotes cut off. Other even totals leave the text unchanged.
  if (count == 2) {
    const std::size_t first = name.find('"'), last = name.rfind('"');
    name = name.substr(first + 1, last - first - 1);
  }
  return true;
}

// ":\vevuduvid\..." names the work folder.
std::string in_work_folder(const std::string& name) {
  for (const char* head : {":\\vevuduvid\\", "\\:\\vevuduvid\\", ":\\:\\vevuduvid\\"}) {
    const std::size_t n = std::string(head).size();
    // The head is compared without regard to case, while the rest of the name keeps its spelling.
    if (name.size() >= n && lower(name.substr(0, n)) == head) return path_work + name.substr(n);
  }
  return name;
}

// Step 3 of the file change: the placement code, or -1000 after an error.
std::int32_t placement_code(int i) {
  const std::string word = lower(text_item(2));
  // These words are tested before the full-path rule, so a name such as c:\out.dat passes with
  // them and is refused with a number or an empty item 2.
  if (word == "new" || word == "clear" || word == "old") {
    text_item(1) = in_work_folder(text_item(1));
    return kNewFileCode;
  }
  if (text_item(1).size() >= 3 && text_item(1).compare(1, 2, ":\\") == 0) {
    TForm2::Write_Message(i, "ERROR Error in case of Full path 2nd item must be new",
                          J("エラー　フルパスでは ②は new　として下さい"));
    return -1000;
  }
  const std::int32_t code = text_item(2).empty() ? 0 : TForm2::Buf_to_Int(i, text_item(2));
  // An empty item 2 has become 0 by now. The lower limit also keeps -1000 free as the error mark
  // that Set_ShutuRyoku_Henkou tests for.
  if (code < -98 || code > 99) {
    TForm2::Write_Message(i, "ERROR Error wrong usage of 2nd item", J("エラー　入力②　設定不適切です"));
    return -1000;
  }
  return code;
}

std::string digit_fill_text(bool english) {
  // The sign of out_int_digits selects the note: 5 reports zero filling, -5 blank filling, and 0
  // gives no note.
  if (out_int_digits > 0) return english ? "Integer less than Digit is filled by 0" : J("整数は0で埋めます。");
  if (out_int_digits < 0) return english ? "Integer less than Digit is filled by brunc" : J("整数は空欄で埋めます。");
  return {};
}

}  // namespace

// Evaluates item 1, expands its placeholders if item 3 asks for that, and stores the result as one
// out_text entry. An error on the way returns before the text is stored.
void TForm2::Set_ShutuRyoku(int i) {
  if (no_output_file(i)) return;
  if (!TForm4::bufcheck(i, text_item(1))) return;
  move_output_range();
  if (!text_entry_fits(i)) return;
  out_card_nodes = -2;
  // note_keyword_line looks for the opening quote, so the item is copied before the evaluated text
  // replaces it.
  const std::string written = text_item(1);
  text_item(1) = TForm5::shutu_buf_to_buf(i, text_item(1));
  if (scr_error_stop) return;
  std::string text = text_item(1);
  const std::string expansion = lower(text_item(3));
  if (expansion == "henkan" || expansion == "henkanf" || expansion == "henkand") {
    if (!expand_placeholders(i, text)) return;
  }
  note_keyword_line(written);
  out_text[static_cast<std::size_t>(out_file_number)] = text;
  // File changes take out_text entries too and are subtracted here: entry 12 after 3 changes
  // reports 9 uses.
  const std::string uses = num(out_file_number - out_rename_count);
  Write_Message(i, "Write down File to " + text + " Number of use=" + uses,
                J("文字列出力　") + text + J("　 出力記述数=【") + uses + J("】【記述上限=") + num(cap_out_text) +
                    J("】　順番=") + num(out_count) + " " + text_item(1));
  TForm3::check_NE_CARD_Moji(i, 1, text);
}

void TForm2::Set_ShutuRyoku_Henkou(int i) {
  if (no_output_file(i)) return;
  // The quotes must go first, because placement_code compares the beginning of the name with the
  // work-folder heads and the drive pattern.
  if (!unquote_new_name(i)) return;
  const std::int32_t code = placement_code(i);
  if (code == -1000) return;
  if (!TForm4::bufcheck(i, text_item(1))) return;
  move_output_range();
  ++out_rename_count;
  if (!text_entry_fits(i)) return;
  if (text_item(1).find('.') == std::string::npos) {
    Write_Message(i, "ERROR ERROR use of period is necessary " + text_item(1) + " " + text_item(2),
                  J("エラー(1) スペルに問題があります ピリオド必須です") + text_item(1) + " " + text_item(2));
    return;
  }
  // Name and placement code are joined into one entry, in the same table as the text lines.
  const std::string entry = buf_to_buf_mama(i, text_item(1)) + TForm1::Num_keta(code, -3);
  out_text[static_cast<std::size_t>(out_file_number)] = entry;
  // The clamp keeps the index at 1 or 2 whatever out_file_count holds.
  const OutputFileRange& range = out_file_range[static_cast<std::size_t>(std::clamp(out_file_count, 1, 2))];
  const std::string note = (code == kNewFileCode ? J(" 新規でファイル作成　") : std::string()) +
                           J("  ファイル=") + num(out_file_count) + J("つめ 　開始-") + num(range.first) +
                           J("～終了-") + num(range.last) + J(" ファイル名の途中変更あり");
  Write_Message(i, "Write down File Change to " + entry, J("出力ファイルの変更　") + entry + "  " + note);
}

namespace {

// Digit counts are field widths (negative: blank-filled integers). A width past kMaxWidth
// cannot be a card field; it is refused naming the item and the value, and 0 is kept.
constexpr std::int32_t kMaxWidth = 100;

std::int32_t field_width(int i, int cell) {
  const std::int32_t width = TForm2::Buf_to_Int(i, text_item(cell));
  // Both limits are included: 100 and -100 pass, while 101 is reported and becomes 0.
  if (width >= -kMaxWidth && width <= kMaxWidth) return width;
  TForm2::Write_Message(i, "ERROR ERROR  " + text_item(cell) + " = " + num(width) + "  is no field width (-100 to 100)",
                        J("エラー　") + text_item(cell) + " = " + num(width) + J("　は桁数になりません（-100～100）"));
  return 0;
}

}  // namespace

// Item 3 is not read. The widths are stored before the message is built, because digit_fill_text
// reads out_int_digits.
void TForm2::Set_keta(int i) {
  out_real_digits = field_width(i, 1);
  out_exp_digits = Buf_to_Int(i, text_item(2));
  out_int_digits = field_width(i, 4);
  out_zero_below = text_item(5).empty() ? 0.0 : Buf_To_Float(i, text_item(5));
  const std::string real = num(out_real_digits), exp = num(out_exp_digits), integer = num(out_int_digits);
  const std::string threshold = TForm1::henkan_xxx_keta_e2(out_zero_below, 13, 2);
  Write_Message(i,
                "Digit at Real   =" + real + " Exp=" + exp + " Float Less than " + threshold + " Regard as 0. " +
                    " " + "Digit at Integer=" + integer + " " + digit_fill_text(true) + " Order=" + num(out_count),
                J("実数出力を 桁数=") + real + J(" 指数部桁数=") + exp + J(" 絶対値") + threshold + J("以下は0とする") +
                    " " + J("整数出力を 桁数=") + integer + J(" に設定しました。") + " " + digit_fill_text(false) +
                    J("  順番=") + num(out_count));
  if (out_exp_digits < 0 || out_exp_digits > 2)
    Write_Message(i, "ERROR 2nd item mustt be between 1 to 2",
                  J("エラー、２番目は通常１です。１～３の値を指定願います。"));
  if (out_digit_format_count >= kDigitStatements)
    Write_Message(i, "ERROR ERROR Usage Exceed limitation ", J("エラー、桁設定の利用回数は、８回までです。"));
}

// A code below 1 is dropped without a message.
void TForm2::set_kousoku(int i) {
  const std::int32_t code = Buf_to_Int(i, text_item(1));
  if (code >= 1) set_kousoku_xyz(i, code);
}

}  // namespace rv
