/*
 * Turns a script item that mixes quoted text, expressions and card keywords into plain text.
 * buf_to_buf works in stages: keywords are replaced by values from the card context, the item is
 * cut at its joining plus signs, expression parts are evaluated and formatted by the form of their
 * names, and at the end the join markers become plus signs again. The out_card_ variables must
 * therefore be set before an item using the keywords is processed. item_value_text also serves a
 * second rule for card templates, with slightly different name tests.
 */
#include "interpreter/text_items.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "decks/output_list.h"
#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/output_records.h"
#include "interpreter/run_messages.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/start_values.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"

namespace rv {

std::int32_t out_card_node = 0;
std::int32_t out_card_elem = 0;
std::int32_t out_card_mat = 0;
std::int32_t out_card_prop = 0;
std::int32_t out_card_type = 0;
std::int32_t out_card_nodes = 0;

namespace {

const StartValues kCardContextStart(out_card_node, out_card_elem, out_card_mat, out_card_prop,
                                    out_card_type, out_card_nodes);

}  // namespace

void reset_card_context() { kCardContextStart.restore(); }

namespace {

using words::J;

constexpr int kMostParts = 59;
constexpr std::string_view kJoinMark = "}${";

using platform::is_ascii_digit;

bool all_digits(const std::string& text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (!is_ascii_digit(c)) return false;
  return true;
}

// Width of a "keta" name, or -1 when the name chooses none.
int keta_width(const std::string& lower, KetaRule rule) {
  if (!words::begins(lower, "keta")) return -1;
  const bool card = rule == KetaRule::CardTemplate;
  const int widest = card ? 20 : 15;
  const bool six_fits = card ? (lower.size() == 6 || lower.size() == 7) : lower.size() > 5;
  // Two digits are tried first, then one. "keta12" gives 12 under both rules; as a text item
  // "keta18" exceeds 15 and falls back to its first digit, width 1.
  if (six_fits && is_ascii_digit(lower[4]) && is_ascii_digit(lower[5])) {
    const int w = (lower[4] - '0') * 10 + (lower[5] - '0');
    if (w >= 10 && w <= widest) return w;
  }
  const bool five_fits = card ? (lower.size() == 5 || lower.size() == 6) : lower.size() > 4;
  if (five_fits && is_ascii_digit(lower[4])) return lower[4] - '0';
  return -1;
}

// The node coordinates, displacements and moved positions of a card (nodex, nodeuy, nodehz ...)
// are reals although their names begin with n.
bool names_node_real(const std::string& lower) {
  return lower.size() >= 5 && words::begins(lower, "node") && std::string_view("xyzuht").find(lower[4]) != std::string_view::npos;
}

bool names_whole_number(const std::string& lower, KetaRule rule) {
  // Decides mainly by the first letter, with reals such as nodex taken out beforehand because they
  // also begin with n. "n_tmp" is real for a text item but whole for a card template.
  if (lower.empty() || names_node_real(lower)) return false;
  if (lower == "elemmax") return true;
  const char c = lower[0];
  if (rule == KetaRule::CardTemplate) return (c == 'n' && lower != "n_temp") || c == 'k' || c == 'i' || c == 'j' || c == 'm';
  if (c == 'n') return lower != "n_temp" && lower != "n_tmp";
  if (c == 'k' || c == 'i' || c == 'j' || c == 'm') return true;
  if (words::begins(lower, "e_num") || words::begins(lower, "e_mat") || words::begins(lower, "e_rea")) return true;
  return words::begins(lower, "elm") && lower.size() > 3 && lower[3] >= '1' && lower[3] <= '9';
}

std::int32_t nearest_even(double value) {
  const double r = round_half_even(value);
  // The negated test also catches NaN. The limits are applied before the cast because converting
  // an out-of-range double to an integer is undefined. Halves go to the even neighbour, 2.5 to 2
  // and 3.5 to 4.
  if (!(r >= -2147483648.0)) return std::isnan(r) ? 0 : INT32_MIN;
  if (r > 2147483647.0) return INT32_MAX;
  return static_cast<std::int32_t>(r);
}

// ---- stage 1: card keywords ----

bool keyword_follower(char c) { return std::string_view("+*-/])").find(c) != std::string_view::npos; }
bool keyword_leader(char c) { return std::string_view("+*-/[(").find(c) != std::string_view::npos; }

std::string labels_joined(const char* separator) {
  std::string text;
  // Labels start at index 1, and the array size caps an out_card_nodes that is larger than the
  // list.
  const int last = std::min<int>(out_card_nodes, static_cast<int>(out_card_elem_nodes.size()) - 1);
  for (int k = 1; k <= last; ++k) {
    if (k > 1) text += separator;
    text += TForm1::Num_keta(out_card_elem_nodes[k], out_int_digits);
  }
  return text;
}

std::string coordinates_joined(const char* separator) {
  std::string text;
  for (int k = 1; k <= 3; ++k) {
    if (k > 1) text += separator;
    text += TForm1::henkan_xxx_keta_e2(scr_csys_out[k], out_real_digits, out_exp_digits);
  }
  return text;
}

// The list keywords (five letters, always quoted), or false.
bool list_keyword(const std::string& word, std::string* value) {
  if (word == "elemn") *value = labels_joined(",");
  else if (word == "elemb") *value = labels_joined(" ");
  else if (word == "elemm") *value = labels_joined("");
  else if (word == "n_xyz") *value = coordinates_joined(",");
  else if (word == "nmxyz") *value = coordinates_joined("");
  else if (word == "nbxyz") *value = coordinates_joined(" ");
  else return false;
  return true;
}

// The number keywords that stand only as a whole item, with their length, or 0.
std::size_t number_keyword(const std::string& lower_from_p, std::int32_t* value) {
  const auto is = [&](const char* word) { return words::begins(lower_from_p, word); };
  if (is("e_real")) { *value = out_card_prop; return 6; }
  if (is("e_type")) { *value = out_card_type; return 6; }
  if (is("n_num")) { *value = out_card_node; return 5; }
  if (is("e_num")) { *value = out_card_elem; return 5; }
  if (is("e_mat")) { *value = out_card_mat; return 5; }
  return 0;
}

std::string replace_card_keywords(std::string text) {
  if (text.size() < 4) return text;
  // Runs from right to left so that a replacement of another length moves only text already
  // examined. The size test above keeps the subtraction from wrapping around.
  for (std::size_t p = text.size() - 4 + 1; p-- > 0;) {
    const char c = static_cast<char>(text[p] | 0x20);
    if (c != 'n' && c != 'e') continue;
    const char prev = p > 0 ? text[p - 1] : '\0';
    // Skips a match in the middle of a longer name. A plus inside quotes arrives as the marker
    // ending in "{", which is no leader, so a keyword right behind it stays as written.
    if (p > 0 && !keyword_leader(prev)) continue;
    const std::string lower = words::lower(std::string_view(text).substr(p, 6));
    std::string value;
    // A list keyword ends the text or is followed by an operator or a closing bracket.
    const bool list_end = p + 5 == text.size() || (p + 5 < text.size() && keyword_follower(text[p + 5]));
    if (list_end && list_keyword(lower.substr(0, 5), &value)) {
      // Quotes make the list a literal for cut_parts, so its commas and blanks are not evaluated.
      text = text.substr(0, p) + "\"" + value + "\"" + text.substr(p + 5);
      continue;
    }
    std::int32_t number = 0;
    const std::size_t len = number_keyword(lower, &number);
    if (len == 0) continue;
    const std::size_t after = p + len, size = text.size();
    const bool at_item_start = p == 0 || prev == '+';
    // A keyword inside arithmetic, as in e_num*2, is left for the evaluator; e_num alone,
    // e_num+"A" and a[e_num] are replaced.
    const bool whole = (at_item_start && (after == size || text[after] == '+')) ||
                       (prev == '[' && after < size && text[after] == ']') || (prev == '+' && after + 1 == size);
    if (!whole) continue;
    // Quotes keep the following plus a join: with the value 12, e_num+n becomes "12"+n and gives
    // 12 followed by n, where 12+n would be added up.
    const bool quoted = at_item_start && ((after < size && text[after] == '+') ||
                                          (len == 5 && after + 1 < size && text[after + 1] == '+'));
    const std::string digits = TForm1::Num_keta(number, out_int_digits);
    text = text.substr(0, p) + (quoted ? "\"" + digits + "\"" : digits) + text.substr(after);
  }
  return text;
}

// ---- stage 2: parts ----

struct TextPart {
  bool literal = false;
  std::string text;
};

// The closing mark of a literal or bracketed part: `close` followed by "+" or the end.
std::size_t part_end(const std::string& text, std::size_t from, char close) {
  // In [n[2]]+"x" the first ] is followed by another ] and is passed over; the second stands
  // before the plus and closes the part.
  for (std::size_t q = from; q < text.size(); ++q)
    if (text[q] == close && (q + 1 == text.size() || text[q + 1] == '+')) return q;
  return std::string::npos;
}

// A plus joins only in front of a quote or bracket, or behind a closed part. "T="+t1+"C" gives
// literal T=, expression t1 and literal C, while a+b stays one expression to be added. A part that
// is not closed runs to the end of the text.
std::vector<TextPart> cut_parts(const std::string& text) {
  std::vector<TextPart> parts;
  std::size_t p = 0;
  while (p < text.size()) {
    const char c = text[p];
    if (c == '"' || c == '[') {
      const std::size_t q = part_end(text, p + 1, c == '"' ? '"' : ']');
      const std::size_t stop = q == std::string::npos ? text.size() : q;
      parts.push_back({c == '"', text.substr(p + 1, stop - p - 1)});
      p = q == std::string::npos ? text.size() : q + 2;
      continue;
    }
    std::size_t q = p;
    while (q < text.size() && !(text[q] == '+' && q + 1 < text.size() && (text[q + 1] == '"' || text[q + 1] == '[')))
      ++q;
    parts.push_back({false, text.substr(p, q - p)});
    p = q + 1;
  }
  return parts;
}

}  // namespace

std::string item_value_text(const std::string& part, double value, KetaRule rule) {
  const std::string lower = words::lower(part);
  if (names_whole_number(lower, rule)) {
    // Only keta names choose their own width and round halves to even; other whole numbers go
    // through Roundoff with the common width.
    if (const int width = keta_width(lower, rule); width >= 0) return TForm1::Num_keta(nearest_even(value), width);
    return TForm1::Num_keta(TForm2::Roundoff(value), out_int_digits);
  }
  // A part of digits alone prints as a whole number: 10 does, 10. is formatted as a real.
  if (all_digits(part)) return TForm1::Num_keta(TForm2::Roundoff(value), out_int_digits);
  return TForm1::henkan_xxx_keta_e2(value, out_real_digits, out_exp_digits);
}

std::string TForm2::buf_to_buf_mama(int, const std::string& buf) {
  if (!use_p) return buf;
  std::string text;
  text.reserve(buf.size());
  for (std::size_t p = 0; p < buf.size();) {
    if (buf.compare(p, kJoinMark.size(), kJoinMark) == 0) {
      text += '+';
      p += kJoinMark.size();
    } else {
      text += buf[p++];
    }
  }
  return text;
}

std::string TForm2::buf_to_buf(int i, const std::string& buf) {
  const std::vector<TextPart> parts = cut_parts(replace_card_keywords(buf));
  const int count = static_cast<int>(parts.size());
  if (count > kMostParts) {
    Write_Message(i, ui_english ? "Error Error too long sentence k=" + words::num(count)
                                : J("エラー　１行が長過ぎます　区切って記述してみて下さい　K1=") + words::num(count));
    return {};
  }
  std::string text;
  for (const TextPart& part : parts) {
    if (part.literal) {
      text += part.text;
    } else if (!part.text.empty()) {
      text += item_value_text(part.text, Buf_To_Float(i, part.text), KetaRule::TextItem);
    }
  }
  // Markers are restored last. Done earlier, "a+e_num+b" inside quotes would show the keyword
  // between plus signs and have it replaced.
  return buf_to_buf_mama(i, text);
}

// Only reports: item 1 must be present and must not pass Floatcheck, and the cell is left
// unchanged.
void TForm2::Set_Moji(int i) {
  const std::string& text = scr_field[1];
  if (text.empty() || Floatcheck(text)) Write_Message(i, J("エラー、文字列を設定してください。"));
}

}  // namespace rv
