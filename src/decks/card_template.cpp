/*
 * Builds the text of a node or element card straight from its template, without the expression
 * evaluator. Variable names are first replaced by values from the shared out_card_ and
 * scr_csys_out globals, all but n_num wrapped in quotes; the pieces are then joined and the joins
 * dropped. Those globals must hold the wanted node or element before buf_to_bufn or buf_to_bufe is
 * called. The other routines work on the card text itself: join marks, the Marc continuation
 * letter, quotes and blanks.
 */
#include "decks/card_template.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "decks/element_cards.h"
#include "decks/output_list.h"
#include "interpreter/run_messages.h"
#include "interpreter/text_items.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "platform/encoding.h"

namespace rv::decks {

namespace {

using words::J;

// Character starts of a CP932 text: a trail byte is never the start of a variable name.
std::vector<bool> character_starts(const std::string& text) {
  std::vector<bool> starts(text.size(), false);
  for (std::size_t k = 0; k < text.size();) {
    starts[k] = true;
    // A lead byte at the very end of the text has no partner and counts as one character.
    const bool pair = platform::is_cp932_lead(static_cast<unsigned char>(text[k])) && k + 1 < text.size();
    k += pair ? 2 : 1;
  }
  return starts;
}

std::string quoted(const std::string& value) { return "\"" + value + "\""; }

std::string coordinates(const char* separator) {
  return card_real(scr_csys_out[1]) + separator + card_real(scr_csys_out[2]) + separator + card_real(scr_csys_out[3]);
}

// The value of the node variable that `lower` begins with, quoted except n_num; its length in
// *length, 0 for none.
std::string node_variable(std::string_view lower, std::size_t* length) {
  *length = 6;
  // substr clips at the end of the text, so a name cut short there matches nothing.
  const std::string_view six = lower.substr(0, 6);
  for (int k = 1; k <= 3; ++k) {
    const char axis = static_cast<char>('x' + k - 1);
    if (six == std::string("nodeu") + axis) return quoted(card_real(out_card_disp[k]));
    if (six == std::string("nodeh") + axis) return quoted(card_real(scr_csys_out[k] + out_card_disp[k]));
  }
  *length = 5;
  const std::string_view five = lower.substr(0, 5);
  if (five == "n_num") return card_int(out_card_node);
  for (int k = 1; k <= 3; ++k)
    if (five == std::string("node") + static_cast<char>('x' + k - 1)) return quoted(card_real(scr_csys_out[k]));
  if (five == "n_xyz") return quoted(coordinates(","));
  if (five == "nmxyz") return quoted(coordinates(""));
  if (five == "nbxyz") return quoted(coordinates(" "));
  if (five == "n_tmp") return quoted(card_real(out_card_temp));
  *length = 0;
  return {};
}

std::string element_nodes(const char* separator) {
  std::string text;
  const int last = std::min<int>(out_card_nodes, static_cast<int>(out_card_elem_nodes.size()) - 1);
  for (int k = 1; k <= last; ++k) text += (k > 1 ? separator : "") + card_int(out_card_elem_nodes[k]);
  return text;
}

// The value of the element variable that `lower` begins with, quoted; its length in *length,
// 0 for none.
std::string element_variable(std::string_view lower, std::size_t* length) {
  *length = 6;
  const std::string_view six = lower.substr(0, 6);
  if (six == "e_real") return quoted(card_int(out_card_prop));
  if (six == "e_type") return quoted(card_int(out_card_type));
  *length = 5;
  const std::string_view five = lower.substr(0, 5);
  if (five == "elemn") return quoted(element_nodes(","));
  if (five == "elemb") return quoted(element_nodes(" "));
  if (five == "elemm") return quoted(element_nodes(""));
  if (five == "e_num") return quoted(card_int(out_card_elem));
  if (five == "e_mat") return quoted(card_int(out_card_mat));
  *length = 4;
  const std::string_view four = lower.substr(0, 4);
  // The digit is the index itself: elm3 gives entry 3. The size test comes first because a shorter
  // view has no fourth character.
  if (four.size() == 4 && four.substr(0, 3) == "elm" && four[3] >= '1' && four[3] <= '8')
    return quoted(card_int(out_card_elem_nodes[static_cast<std::size_t>(four[3] - '0')]));
  *length = 0;
  return {};
}

// A name in the middle of a word, such as the e_num in xe_num, is left alone because the character
// before it is not a joining one.
bool element_variable_may_start(const std::string& text, std::size_t p) {
  return p == 0 || text[p - 1] == '+' || text[p - 1] == '[' || text[p - 1] == '(';
}

// Replaces the variables from the end towards the start, so that no inserted value is
// scanned again.
template <class Lookup, class MayStart>
std::string replace_variables(std::string text, Lookup lookup, MayStart may_start) {
  const std::vector<bool> starts = character_starts(text);
  // Going backwards, a replacement changes the text from p on only, so the flags in starts and the
  // characters before p stay right even where the value is longer than the name.
  for (std::size_t p = text.size(); p-- > 0;) {
    if (!starts[p] || !may_start(text, p)) continue;
    const std::string lower = words::lower(std::string_view(text).substr(p, 6));
    std::size_t length = 0;
    const std::string value = lookup(lower, &length);
    if (length > 0) text.replace(p, length, value);
  }
  return text;
}

}  // namespace

std::string assemble_card(const std::string& text) {
  std::string card;
  card.reserve(text.size());
  bool inside = false;
  // With "AB,"+"12" the first quote is dropped, AB, is copied, the quote before + ends the piece,
  // + and the quote after it open the next, 12 is copied and the last quote ends the loop: AB,12.
  for (std::size_t p = 0; p < text.size(); ++p) {
    const char c = text[p];
    const char next = p + 1 < text.size() ? text[p + 1] : '\0';
    if (c == '"' && next == '+') {
      inside = false;  // the "+" is read again as the start of the next pair or a join
    } else if (c == '+' && next == '"') {
      inside = true;
      ++p;
    } else if (c == '"' && p + 1 == text.size()) {
      break;
    } else if (inside || (c != '"' && c != '+')) {
      // Inside a piece opened by + and a quote, a lone quote or plus belongs to the text and is
      // kept.
      card += c;
    }
  }
  return card;
}

std::string join_marks_to_plus(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  const std::string_view mark = kJoinMark;
  for (std::size_t p = 0; p < text.size();) {
    // Near the end compare sees fewer characters than the mark has and finds no match, so a
    // partial mark is copied as it is.
    if (text.compare(p, mark.size(), mark) == 0) {
      out += '+';
      p += mark.size();
    } else {
      out += text[p++];
    }
  }
  return out;
}

}  // namespace rv::decks

namespace rv {

std::string TForm1::buf_to_bufn(const std::string& buf) {
  return decks::assemble_card(
      decks::replace_variables(buf, decks::node_variable, [](const std::string&, std::size_t) { return true; }));
}

std::string TForm1::buf_to_bufe(const std::string& buf) {
  return decks::assemble_card(
      decks::replace_variables(buf, decks::element_variable, decks::element_variable_may_start));
}

std::string TForm1::c_jyokyo(int i, const std::string& line) {
  if (line.empty() || (line.back() | 0x20) != 'c') {
    TForm2::Write_Message(i, "Error last character must be c.", words::J("最後は　Cで終わる必要があります."));
    return line;
  }
  const std::string body = line.substr(0, line.size() - 1);
  const std::size_t last = body.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : body.substr(0, last + 1);
}

std::string TForm2::blunk(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // Going byte by byte is enough: neither a quote nor a blank can be the trail byte of a CP932
  // character.
  for (const char c : text)
    if (c != '"' && c != ' ') out += c;
  return out;
}

}  // namespace rv
