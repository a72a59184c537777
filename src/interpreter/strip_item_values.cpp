/*
 * Gives a routine-processing script the values that its own strip button shows. The readers derive
 * the button number from the name of the running script, use it as index into strip_button_items
 * and turn the widget's choice, item count or text into a number. Problems are reported against
 * script line i: without a button number a reader returns kNotFound, and without a registered
 * widget it returns 0. kari_settei stands apart and works only from run flags and the two quit
 * boxes.
 */
#include "interpreter/strip_item_values.h"

#include <charconv>
#include <string>

#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "script_window/script_window.h"
#include "shell/file_names.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"

namespace rv {

// Buttons index this directly, so entry 0 stays free and the lookups can use 0 for "no button".
std::array<StripButtonItems, 16> strip_button_items{};

namespace {

using words::J;

// Digits to a number, clamped; -1 for a text that is not all digits.
std::int64_t digits_value(std::string_view text) {
  if (!TForm1::Intcheck_0_9(text)) return -1;
  std::int64_t v = 0;
  for (char c : text) {
    v = v * 10 + (c - '0');
    // Stopping here keeps v far below the 64-bit limit however long the text is: "12345678901"
    // gives 1000000000.
    if (v > 1000000000) return 1000000000;
  }
  return v;
}

std::string first_run_file() {
  const auto& items = TForm2::List_Shori_File.Items;
  return items.empty() ? std::string() : platform::utf8_to_cp932(items.front());
}

// The button number of the running routine-processing script: the file name "Prepost_<j>"
// from its ninth character; 0 outside the routine-processing run mode.
int button_number() {
  if (!TForm2::tandoku_post.Checked) return 0;
  const std::string name = first_run_file();
  if (name.size() <= 8) return 0;
  // The eight characters of "Prepost_" are skipped: "Prepost_12" leaves "12" and gives 12, while
  // "Prepost_16" gives 0.
  const std::int64_t j = digits_value(std::string_view(name).substr(8));
  return j >= 1 && j <= 15 ? static_cast<int>(j) : 0;
}

// The button number, or 0 after the file-name error for line i.
int checked_button(int i) {
  const int j = button_number();
  if (j != 0) return j;
  TForm2::Write_Message(
      i, ui_english ? "ERROR Script file name should be from Prepost_1 to Prepost_15.  Now name rv Script=" +
                          first_run_file()
                    : J("エラー　スクリプトファイル名、Prepost_1 ～　Prepost_15　でなくてはなりません。　　現在のスクリプト名=") +
                          TForm2::Aname(path_script));
  return 0;
}

platform::ComboBox* choice(int j, int kk) {
  // The last digit picks the choice, so 2 and 12 both reach item[1]; e_item_x1 tells the two apart
  // afterwards.
  const int which = kk % 10;
  return which == 1 || which == 2 ? strip_button_items[j].item[which - 1] : nullptr;
}

// The choice, or null after the item-setting error for line i.
platform::ComboBox* checked_choice(int i, int j, int kk) {
  platform::ComboBox* c = choice(j, kk);
  // A hidden or empty choice is reported but still returned; null means that none is registered or
  // kk names none.
  if (c == nullptr || !c->Visible || c->Items.empty()) {
    TForm2::Write_Message(i, ui_english ? std::string("ERROR setting of items are not correct.")
                                        : J("エラー　アイテムにて、項目設定されていません。"));
  }
  return c;
}

std::string shown_text(const platform::ComboBox& c) {
  // Text in the box wins over the list entry.
  if (!c.Text.empty()) return c.Text;
  if (c.ItemIndex >= 0 && c.ItemIndex < static_cast<int>(c.Items.size())) return c.Items[c.ItemIndex];
  return {};
}

}  // namespace

std::int32_t TForm4::e_item_x1(int i, int kk) {
  const int j = checked_button(i);
  if (j == 0) return static_cast<std::int32_t>(kNotFound);
  const platform::ComboBox* c = checked_choice(i, j, kk);
  if (c == nullptr) return 0;
  return kk >= 11 ? static_cast<std::int32_t>(c->Items.size()) : c->ItemIndex + 1;
}

double TForm4::e_item_d1(int i, int kk) {
  const int j = checked_button(i);
  if (j == 0) return kNotFound;
  const platform::ComboBox* c = checked_choice(i, j, kk);
  if (c == nullptr || !c->Visible || c->Items.empty()) return 0.0;
  return TForm2::Buf_To_Float(i, platform::utf8_to_cp932(shown_text(*c)));
}

double TForm4::e_text_x1(int i, int kk) {
  const int j = checked_button(i);
  if (j == 0) return kNotFound;
  const platform::Edit* box = kk >= 1 && kk <= 3 ? strip_button_items[j].text[kk - 1] : nullptr;
  if (box == nullptr || !box->Visible) {
    TForm2::Write_Message(i, ui_english ? std::string("ERROR setting of Text are not correct.")
                                        : J("エラー　アイテムにて、テキスト設定されていません。"));
  }
  return box ? TForm2::Buf_To_Float(i, platform::utf8_to_cp932(box->Text)) : 0.0;
}

std::int32_t TForm4::kari_settei() {
  if (scr_save_run) return -1000;
  if (!scr_provisional) return 0;
  const std::string tens_text = TForm2::quit_1kt.Text;
  if (!TForm1::Intcheck_s(tens_text)) return 1;
  const std::int64_t tens = std::max<std::int64_t>(digits_value(tens_text), 0);
  const std::int64_t units_read = digits_value(TForm2::quit_2kt.Text);
  const std::int64_t units = units_read >= 0 ? units_read : 1;
  // Tens "12" and units "3" give 123; 0 and 0 are raised to 1, and the upper bound keeps the
  // result within 32 bits.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(tens * 10 + units, 1, 2000000000));
}

}  // namespace rv
