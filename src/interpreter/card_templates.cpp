/*
 * Turns variables named in a card template into quoted value texts, and keeps a list of the
 * variables that output and card texts used, each with its value at that time. Freezing starts in
 * henkan_buf2_card, which settles array indexes first, then splits at the plus signs and passes
 * the items hencheck_buf accepts to henkan_naka. The list is filled by check_NE_CARD_Moji, which
 * first asks kosu_ne_cardc whether a name is already there, and check_NE_CARD_ALL later compares
 * it with the present values. Freezing does not touch the list.
 */
#include "interpreter/card_templates.h"

#include <cmath>
#include <cstdlib>

#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/script_arrays.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "interpreter/text_items.h"
#include "interpreter/words.h"
#include "shell/number_text.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"

namespace rv {

std::int32_t card_check_count = 0;
std::vector<std::string> card_check_name(kCardCheckEntries);
std::vector<double> card_check_value(kCardCheckEntries);

namespace {

// Must stay below the three list variables: statics of one source file are initialised in order of
// definition, so placed above them it would be handed vectors not yet constructed.
const StartValues kCardChecksStart(card_check_count, card_check_name, card_check_value);

}  // namespace

void reset_card_checks() { kCardChecksStart.restore(); }

namespace {

using words::J;

void message(int i, const std::string& english, const std::string& japanese) {
  TForm2::Write_Message(std::abs(i), ui_english ? english : japanese);
}

// The tolerance is absolute. From 8 upwards neighbouring doubles lie further apart than 1e-15, so
// there any change at all counts as a difference.
bool values_differ(double a, double b) { return std::fabs(a - b) > 1e-15; }

std::string real(double v) { return general_real_text(v); }

const char* mark_of(int ityp) { return ityp == 2 ? "*" : (ityp == 3 ? "#" : "%"); }

// Kind words of an entry's mark: the short form of the registration check, and the
// English and Japanese words of the full re-check.
const char* short_kind(char mark) { return mark == '*' ? " Node " : (mark == '#' ? " Elem " : " Out"); }
std::string full_kind(char mark) {
  if (ui_english) return mark == '*' ? "Node" : (mark == '#' ? "element" : "output");
  return mark == '*' ? J("節点") : (mark == '#' ? J("要素") : J("出力"));
}

// The open loop level whose counter is named `lower`, or 0.
int loop_level_named(const std::string& lower) {
  for (int level = 1; level <= kLoopLevels; ++level)
    if (scr_loop_active[level] && words::lower(scr_loop_name[level]) == lower) return level;
  return 0;
}

// Slot of the last variable / parameter named `name`, 0 for none.
std::int32_t last_variable(const std::string& name) {
  // Searches from the newest slot down, so of several entries with the same name the latest wins.
  for (std::int32_t k = var_count; k >= 1; --k)
    if (same_name(var_name[k], name)) return k;
  return 0;
}
std::int32_t last_parameter(const std::string& name) {
  for (std::int32_t k = param_count; k >= 1; --k)
    if (same_name(param_name[k], name)) return k;
  return 0;
}

bool names_array_element(const std::string& lower) {
  for (std::int32_t a = 1; a <= var_array_count; ++a) {
    const std::string name = words::lower(var_array_name[a]) + "[";
    // The + 2 asks for at least one index character and the closing bracket: with an array "a",
    // "a[1]" passes and "a[]" does not. The index itself is not checked.
    if (lower.size() >= name.size() + 2 && words::begins(lower, name) && lower.back() == ']') return true;
  }
  return false;
}

// The text before position `end` ends with the name of a declared array.
bool ends_with_array_name(const std::string& text, std::size_t end) {
  const std::string before = words::lower(text.substr(0, end));
  for (std::int32_t a = 1; a <= var_array_count; ++a)
    if (!var_array_name[a].empty() && words::ends(before, words::lower(var_array_name[a]))) return true;
  return false;
}

// Step 1 of the freezing: variable indexes of array elements become their values.
std::string freeze_indexes(int i, std::string text) {
  // Runs from right to left, so a replacement changes the length only of text already passed and
  // the positions still to visit stay valid. With i at 3, A[i] becomes A[3].
  for (std::size_t q = text.size(); q-- > 0;) {
    // A bracket directly followed by another index is passed over, as is one after a digit, which
    // is taken for an index already written as a number.
    if (text[q] != ']' || (q + 1 < text.size() && text[q + 1] == '[')) continue;
    if (q == 0 || (text[q - 1] >= '0' && text[q - 1] <= '9')) continue;
    const std::size_t open = text.rfind('[', q);
    if (open == std::string::npos) break;
    const char next = open + 1 < text.size() ? text[open + 1] : '\0';
    if (next >= '1' && next <= '9') {
      q = open;
      continue;
    }
    const std::string index = text.substr(open + 1, q - open - 1);
    if (ends_with_array_name(text, open) && TForm3::hencheck_buf(index))
      text = text.substr(0, open + 1) + words::num(TForm2::Buf_to_Int(i, index)) + text.substr(q);
    q = open;
  }
  return text;
}

// Always gives at least one item, and keeps empty ones, so joining the items with "+" restores the
// text exactly. Plus signs inside quotes split too; henkan_buf2_card allows for that.
std::vector<std::string> split_at_plus(const std::string& text) {
  std::vector<std::string> items;
  std::size_t from = 0;
  for (;;) {
    const std::size_t plus = text.find('+', from);
    items.push_back(text.substr(from, plus == std::string::npos ? std::string::npos : plus - from));
    if (plus == std::string::npos) return items;
    from = plus + 1;
  }
}

bool quoted_start(const std::string& s) { return !s.empty() && s.front() == '"'; }
bool quoted_end(const std::string& s) { return !s.empty() && s.back() == '"'; }

}  // namespace

bool TForm3::hencheck_buf(const std::string& buf) {
  const std::string lower = words::lower(buf);
  if (lower.empty()) return false;
  if (find_variable(buf) > 0 || find_parameter(buf) > 0 || loop_level_named(lower) > 0) return true;
  return names_array_element(lower);
}

// A name is resolved as an open loop's counter first, then as a parameter, then as a variable;
// what is left, such as an array element, goes to the general evaluation. Text already in quotes
// comes back unchanged, so freezing twice does no harm.
std::string TForm3::henkan_naka(int i, const std::string& buf) {
  if (buf.size() >= 2 && quoted_start(buf) && quoted_end(buf)) return buf;
  const std::string lower = words::lower(buf);
  double value = 0;
  if (const int level = loop_level_named(lower); level > 0) {
    // The counter holds the pass, not the visible value: counter 2, step 5 and base 10 give 20.
    // The product is formed in 64 bits so that it cannot overflow a 32-bit integer.
    value = static_cast<double>(static_cast<std::int64_t>(scr_loop_counter[level]) * scr_loop_step[level] +
                                scr_loop_base[level]);
  } else if (const std::int32_t v = last_variable(buf), p = last_parameter(buf); v > 0 || p > 0) {
    value = p > 0 ? param_value[p] : var_value[v];
  } else {
    value = TForm2::Buf_To_Float(i, buf);
  }
  return "\"" + item_value_text(buf, value, KetaRule::CardTemplate) + "\"";
}

std::string TForm3::henkan_buf2_card(int i, const std::string& buf2) {
  std::vector<std::string> items = split_at_plus(freeze_indexes(i, buf2));
  for (std::size_t k = items.size(); k-- > 0;) {
    // An item is frozen only when each neighbour is a quoted text or the end of the template. This
    // leaves sums such as x+y alone, and also protects literals: "a+x+b" in one pair of quotes
    // splits into three items, but the piece before x does not end in a quote.
    const bool after_quote = k == 0 || quoted_end(items[k - 1]);
    const bool before_quote = k + 1 == items.size() || quoted_start(items[k + 1]);
    if (after_quote && before_quote && hencheck_buf(items[k])) items[k] = henkan_naka(i, items[k]);
  }
  std::string text;
  for (std::size_t k = 0; k < items.size(); ++k) text += (k > 0 ? "+" : "") + items[k];
  return text;
}

// The count includes entries whose value differs, so a result above 0 means the name is already
// listed, not that all is well. Every differing entry is reported, not just the first.
int TForm3::kosu_ne_cardc(int i, const std::string& name, double value) {
  int count = 0;
  for (int k = 1; k <= card_check_count; ++k) {
    const std::string& entry = card_check_name[k];
    // The first character is the mark, so it is cut off before comparing; the empty test must come
    // first because substr(1) throws on an empty view.
    if (entry.empty() || !same_name(std::string_view(entry).substr(1), name)) continue;
    ++count;
    const double stored = card_check_value[k];
    if (!values_differ(stored, value)) continue;
    const char* kind = short_kind(entry[0]);
    message(i,
            "ERROR ERROR at " + name + J("　") + kind + "card Output=" + real(stored) + "  AfterOutput=" + real(value) +
                J("　Temporary ") + entry + " has changed  but it is not acceptable.",
            J("エラー　") + kind + J("カード出力 ") + name + J("　出力時の値=") + real(stored) + J("  処理後の値=") +
                real(value) + J("　変数 ") + entry + J(" は　カード出力にて利用後は　設定は変更できません ") +
                real(value - stored));
  }
  return count;
}

std::string TForm3::check_NE_CARD_Moji(int i, int ityp, const std::string& bufb) {
  std::string text;
  // Signs, blanks and parentheses are dropped so that -(x) is looked up as x.
  for (const char c : bufb)
    if (c != ' ' && c != '(' && c != ')' && c != '-') text += c;
  const bool joined = text.find('+') != std::string::npos;
  std::vector<std::string> items = joined ? split_at_plus(text) : std::vector<std::string>{text};
  std::string registered;
  for (const std::string& item : items) {
    if (item.empty() || quoted_start(item) || quoted_end(item)) continue;
    // Only names found among the variables are registered; numbers, quoted texts and parameters
    // fall through here.
    const std::int32_t v = find_variable(item);
    if (v <= 0) continue;
    const std::string name = joined ? words::lower(item) : item;
    const double stored = var_value[v];
    // Compares the table value with what the evaluation gives for the same name now. A difference
    // ends the call with the error text, while items registered before it stay in the list.
    const double now = TForm2::Buf_To_Float(std::abs(i), item);
    if (values_differ(stored, now)) {
      const std::string english = "ERROR ERROR at " + name + "card Output=" + real(stored) + "  AfterOutput=" +
                                  real(now) + J("　Temporary ") + name + " has changed  but it is not acceptable.";
      const std::string japanese =
          joined ? J("エラー　カード出力 ") + name + J("　出力時の値=") + real(stored) + J("  処理後の値=") + real(now) +
                       J("　変数 ") + name + J(" カード出力利用後・利用中　設定変更できません ") + real(now - stored)
                 : J("エラー　出力 ") + name + J(" 出力時の値=") + real(stored) + J(" 処理後の値=") + real(now) +
                       J("　変数 ") + name + J(" カード出力利用後・利用中　設定変更できません  ") + real(now - stored);
      message(i, english, japanese);
      return ui_english ? english : japanese;
    }
    // A name already listed is not added again, even under another mark: x used by an output stays
    // "%x" when a node card uses it later.
    if (kosu_ne_cardc(i, name, stored) > 0) {
      if (scr_error_stop) return registered;
      continue;
    }
    // Slot 0 is unused, so the last valid index is 149. With 148 entries one more still fits; with
    // 149 the text is refused before anything is written past the end.
    if (card_check_count + 1 >= kCardCheckEntries) {
      const std::string english = "ERROR ERROR at " + bufb;
      const std::string japanese = J("エラー　カード出力　上限数オーバー ") + bufb;
      message(i, english, japanese);
      return ui_english ? english : japanese;
    }
    ++card_check_count;
    card_check_name[card_check_count] = mark_of(ityp) + name;
    card_check_value[card_check_count] = stored;
    registered += " " + name;
  }
  return registered;
}

// Evaluates each listed name afresh and stops at the first difference, unlike kosu_ne_cardc, which
// goes on through the list. An empty list counts as finished.
std::string TForm3::check_NE_CARD_ALL(int i) {
  for (int k = 1; k <= card_check_count; ++k) {
    const std::string& entry = card_check_name[k];
    if (entry.empty()) continue;
    const std::string name = entry.substr(1);
    const double stored = card_check_value[k];
    const double present = TForm2::Buf_To_Float(std::abs(i), name);
    if (!values_differ(stored, present)) continue;
    const std::string kind = full_kind(entry[0]);
    const std::string english = "ERROR ERROR at " + name + J("　") + kind + "card Output=" + real(stored) +
                                "  AfterOutput=" + real(present) + J("　Temporary ") + name +
                                " has changed  but it is not acceptable.";
    const std::string japanese = J("エラー　") + kind + J("カード出力 ") + name + J("　出力時の値=") + real(stored) +
                                 J("  処理後の値=") + real(present) + J("　変数 ") + name + J(" は　") + kind +
                                 J("カード出力にて利用後は　設定変更できません ") + real(present - stored);
    message(i, english, japanese);
    return ui_english ? english : japanese;
  }
  std::string names;
  // Names at most the first five entries to keep the message short; the number after them covers
  // the whole list.
  for (int k = 1; k <= card_check_count && k <= 5; ++k) names += " " + card_check_name[k].substr(1);
  const std::string text = ui_english
                               ? "Checking Card Output has finished " + names + " Number of Checked items =" +
                                     words::num(card_check_count)
                               : J("カード出力 確認終了 ") + names + J(" チェックした変数の数 =") + words::num(card_check_count);
  if (i > 0) TForm2::Write_Message(i, text);
  return text;
}

}  // namespace rv
