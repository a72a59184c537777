// The button and item commands of routine-processing scripts, which caption their strip
// button and fill its item choices and text boxes, and the item check of the draw command.
// Called with a negative line number (the strip reading a script's header) they write no
// message and refuse silently.
#include <cstdlib>
#include <string>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "launchers/prepost_strip.h"
#include "params/output_item_text.h"
#include "platform/encoding.h"
#include "script_window/script_window.h"
#include "selection/text_search.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"

namespace rv::TForm2 {

namespace {

using words::J;

constexpr int kRangeLimit = 100;
constexpr std::size_t kMaxItems = 50;
constexpr platform::TColor kDefinedText = platform::rgb(155, 0, 0);

std::string& input(int k) { return scr_field[static_cast<std::size_t>(k)]; }
// More than two characters are needed, so an empty pair of quotes does not count as an item.
bool quoted_item(const std::string& s) { return s.size() > 2 && s.front() == '"' && s.back() == '"'; }
bool has(const std::string& s, const char* word) { return TForm4::bufcheck_buf(s, word); }

// The button of the routine script in slot 6, or 0 (the name check reports for i >= 1).
int slot6_button(int i) { return TForm4::Define_Post_Name_k_mfile(i, scr_slot_path[6]); }

// The run was started from the script window's Start button or a parameter build: every
// definition is new.
bool start_mark() { return Sakusei_Start.Caption == "_"; }

// What inputs 1 and 2 ask for: s is the first value field, t the first field read as a listed
// item, and target the widget the values go to. Ranges move t on past the fields they use.
struct ItemMode {
  bool text = false, number = false, figure = false, add = false, reset = false;
  int target = 1, s = 2, t = 2;
};

// Later tests override earlier ones, so their order matters: a mode word in input 1 puts the
// values at field 2, one in input 2 puts them at field 3. With "text" matched in input 1 and "num"
// in input 2, the result is text and number with s = t = 3.
ItemMode item_mode() {
  ItemMode m;
  const std::string &a = input(1), &b = input(2);
  if (has(a, "text")) m.text = true, m.s = 2;
  if (has(b, "text")) m.text = true, m.s = 3;
  m.target = has(a, "2") ? 2 : has(a, "3") ? 3 : 1;
  if (has(a, "num")) m.number = true, m.s = m.t = 2;
  if (has(b, "num")) m.number = true, m.s = m.t = 3;
  const auto figure = [](const std::string& x) { return has(x, "fig") || has(x, "doub") || has(x, "floa"); };
  if (figure(a)) m.figure = true, m.s = m.t = 2;
  if (figure(b)) m.figure = true, m.s = m.t = 3;
  m.add = has(a, "add");
  m.reset = has(a, "reset");
  return m;
}

// The text of a quoted input, its output-text value unless it holds a further quote.
std::string quoted_value(int i, const std::string& in) {
  const std::string inner = in.substr(1, in.size() - 2);
  if (inner.find('"') != std::string::npos) return inner;
  return TForm5::shutu_buf_to_buf(i, in);
}

// Gathers the numbered items of up to three ranges; false with the result text on a failure.
bool gather_ranges(int i, ItemMode& m, std::vector<std::string>& items, std::string& result) {
  // Each range takes three fields, from, to and step: with s = 2 they are 2 to 4, 5 to 7 and 8 to
  // 10.
  for (int start = m.s; start <= m.s + 6; start += 3) {
    const std::string& first = input(start);
    if (first.empty() || first.front() == '"') continue;
    const std::int32_t from = Buf_to_Int(i, first);
    const std::int32_t to = Buf_to_Int(i, input(start + 1));
    std::int32_t step = input(start + 2).empty() ? 1 : Buf_to_Int(i, input(start + 2));
    if (scr_error_stop) {
      result = first;
      return false;
    }
    // A zero step would divide by zero in the count below.
    if (step == 0) step = 1;
    // The 64-bit difference cannot overflow for two 32-bit ends. From 1 to 10 by 3 gives 9 / 3 + 1
    // = 4 items, 1, 4, 7 and 10; from 5 to 1 by 1 gives -3, and the loop adds nothing.
    const long long count = (static_cast<long long>(to) - from) / step + 1;
    if (count > kRangeLimit) {
      result = ui_english ? "Error too mutch Number Items. 1st=" + words::num(from) + " 2nd=" + words::num(to) +
                                "j3=" + std::to_string(count) + "　Limitation=" + words::num(kRangeLimit)
                          : J("エラー　数値項目が多過ぎます  1つめ=") + words::num(from) + J(" 2つめ=") + words::num(to) +
                                J(" 項目数=") + std::to_string(count) + J(" 上限=") + words::num(kRangeLimit);
      return false;
    }
    for (long long n = 0; n < count; ++n) items.push_back(std::to_string(from + n * step));
    // Listed items start after the last range used, so its from, to and step are not read again as
    // items.
    m.t = start + 3;
  }
  return true;
}

// Gathers the listed inputs from t to 12; false with the result text on a failure.
bool gather_listed(int i, const ItemMode& m, std::vector<std::string>& items, std::string& result) {
  for (int k = m.t; k <= 12; ++k) {
    const std::string& in = input(k);
    if (in.empty()) continue;
    // Quotes are tested first, so a quoted number stays text; a bare value is accepted only in
    // figure mode and otherwise ends the gathering with an error.
    if (quoted_item(in)) {
      items.push_back(quoted_value(i, in));
    } else if (m.figure) {
      items.push_back(general_real_text(Buf_To_Float(i, in)));
    } else {
      result = ui_english ? "Error Please set item or figure at " + std::to_string(k) + "st input"
                          : J("エラー　入力") + std::to_string(k) +
                                J("番目に、ダブルクォテーション『\"』で囲って、数値か文字列を設定願います k1=") +
                                std::to_string(m.s);
      return false;
    }
  }
  return true;
}

std::string details(const std::vector<std::string>& items, const ItemMode& m) {
  std::string d = "kmax=" + std::to_string(items.size());
  for (const std::string& v : items) d += " " + v;
  return d + " k1=" + std::to_string(m.s) + " k2=" + std::to_string(m.t) + " Item_k=" + std::to_string(m.target);
}

void write_result(int i, const std::string& text, int k) {
  Write_Message(i, text + " Prepost_" + std::to_string(k));
}

// The text of a defined, visible box survives a rerun of the script unless there is a start mark
// or a reset. The font colour serves as the mark of a defined box, so colour and visibility are
// read before Show and the new colour change them.
void set_text_box(int i, const ItemMode& m, int k, const std::string& value) {
  platform::Edit& box = TForm18::text_box(k, m.target);
  const bool never_defined = box.Font.Color != kDefinedText;
  if (never_defined || start_mark() || !box.Visible || m.reset) box.Text = platform::cp932_to_utf8(value);
  box.Show();
  box.Font.Color = kDefinedText;
  TForm18::Bsize_set(i);
  write_result(i, ui_english ? std::string("Text Input Box has set.")
                             : J("入力テキストを  設定しました item_k=") + "0" + J(" 設定=") + std::to_string(k),
               k);
}

// While the strip button is lowered, a list that has items is kept, so the user's choice survives
// a rerun; a raised button, an empty list, a start mark or a reset refills it.
void fill_choice(int i, const ItemMode& m, int k, const std::vector<std::string>& items) {
  platform::ComboBox& choice = m.target == 1 ? TForm18::first_items(k) : TForm18::second_items(k);
  const bool pressed = TForm18::button(k).BevelOuter == platform::Bevel::Lowered;
  const bool refill = !pressed || choice.Items.empty() || start_mark() || m.reset;
  choice.Show();
  const int kept = std::max(choice.ItemIndex, 0);  // nothing chosen: the first item
  if (refill) {
    if (!m.add) choice.Items.clear();
    for (const std::string& v : items) choice.Items.push_back(platform::cp932_to_utf8(v));
    // The old position is kept if it still exists: index 1 stays with three new items, while index
    // 4 becomes -1 and the text goes empty.
    choice.ItemIndex = kept >= 0 && kept < static_cast<int>(choice.Items.size()) ? kept : -1;
    choice.Text = choice.ItemIndex >= 0 ? choice.Items[static_cast<std::size_t>(choice.ItemIndex)] : std::string();
  }
  const std::string n = std::to_string(items.size());
  std::string result =
      m.target == 2 ? (ui_english ? "2nd Items has set. Numer of Items is " + n : J("2番目の選択アイテムを ") + n + J("個 設定しました "))
                    : (ui_english ? "Items has set. Numer of Items is " + n : J("選択アイテムを ") + n + J("個 設定しました "));
  result += details(items, m);
  // A second list needs a visible first one; otherwise the error takes the place of the success
  // text and Bsize_set is not called.
  if (m.target == 2 && !TForm18::first_items(k).Visible) {
    const std::string error = (ui_english ? std::string("Error Please set 1st.") : J("エラー　一番目を先に設定願います")) +
                              " Prepost_" + std::to_string(k);
    Write_Message(i, error);
    write_result(i, error, k);
    return;
  }
  TForm18::Bsize_set(i);
  write_result(i, result, k);
}

}  // namespace

void Define_button_f18(int i) {
  std::string text = input(1);
  // Bare text such as Run becomes "Run" before buf_to_buf; a quote at either end leaves it as it
  // is.
  if (text.empty() || (text.front() != '"' && text.back() != '"')) text = "\"" + text + "\"";
  const std::string caption = buf_to_buf(i, text);
  const int k = slot6_button(i);
  if (k < 1) return;
  // Define_item_text_f18 refuses to work until this is set, so the button command has to come
  // first.
  TForm18::button_name_set = true;
  TForm18::button(k).Caption = platform::cp932_to_utf8(caption);
  TForm18::spanel.Font.Color = platform::clBlack;
  TForm18::spanel.Enabled = false;
  TForm18::spanel.BevelOuter = platform::Bevel::Lowered;
  TForm18::spanel.BevelWidth = 1;
  TForm18::Bsize_set(i);
  Write_Message(i, (ui_english ? std::string("Setting of The Button has Finished.") : J("ボタンを設定しました")) +
                       " Prepost_" + std::to_string(k));
}

void Define_item_text_f18(int i) {
  if (!TForm18::button_name_set) {
    TForm18::Bsize_set(i);
    write_result(i,
                 ui_english ? std::string("Error Please set Preost button. To set item without Setting PrePost Button is not acceptable.")
                            : J("エラー　先に、ボタン設定を実施してください"),
                 0);
    return;
  }
  ItemMode m = item_mode();
  const int k = slot6_button(i);
  if (k < 1) {
    write_result(i, "", 0);
    return;
  }
  // Text mode takes the single value at s and gathers no list.
  if (m.text) {
    std::string value;
    // A reference to the statement's own field: number mode writes the formatted number back into
    // it in quotes.
    std::string& in = input(m.s);
    if (m.number) {
      value = general_real_text(Buf_To_Float(i, in));
      in = "\"" + value + "\"";
    } else if (quoted_item(in)) {
      value = TForm5::shutu_buf_to_buf(i, in);
    }
    set_text_box(i, m, k, value);
    return;
  }
  std::vector<std::string> items;
  std::string result;
  // The ranges go first because they move m.t, where the listed inputs start.
  if (m.number && !gather_ranges(i, m, items, result)) return write_result(i, result, k);
  if (!gather_listed(i, m, items, result)) return write_result(i, result, k);
  // Ranges that each pass their own limit can still be too many together: two of 30 make 60.
  if (items.size() > kMaxItems) {
    const std::string error = ui_english ? "Error too mutch Items. Number=" + std::to_string(items.size()) + " Limitation=50"
                                         : J("エラー　項目が多過ぎます  項目数=") + std::to_string(items.size()) + J(" 上限=50");
    return write_result(i, error, k);
  }
  // Target 3 fills no widget; its items are only reported.
  if (m.target == 3) {
    TForm18::Bsize_set(i);
    return write_result(i, details(items, m), k);
  }
  fill_choice(i, m, k, items);
}

// Lets the draw command through when tandoku_post is off or no button matches the routine; a
// second list showing without its first stops it.
bool item_check(int i) {
  if (!tandoku_post.Checked) return true;
  const int k = TForm4::Define_Post_Name_k_mfile(i, scr_slot_path[6]);
  if (k == 0) return true;
  if (TForm18::second_items(k).Visible && !TForm18::first_items(k).Visible) {
    Write_Message(i, ui_english ? "ERROR Please set 1st Items Before setting 2nd Items. " + std::to_string(k)
                                : J("エラー　（描画でなく）アイテム設定　先に選択項目の１つめを設定願います  ") + std::to_string(k));
    return false;
  }
  return true;
}

}  // namespace rv::TForm2
