/*
 * Prepares the texts that output commands write and the names of the files they write to.
 * shutu_buf_to_buf substitutes variables first and title keywords second, then either takes a lone
 * quoted text literally or evaluates an expression. bufcheck is a separate check of the quotes,
 * and Change_output_name works out a new file name from the current one.
 */
#include "params/output_item_text.h"

#include "params/param_title_line.h"

#include <algorithm>
#include <charconv>

#include "interpreter/card_templates.h"
#include "interpreter/command_routines.h"
#include "interpreter/run_messages.h"
#include "interpreter/text_items.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "shell/file_names.h"
#include "shell/start_values.h"

namespace rv {

std::string out_title;
std::string path_data_name = "Missttei";

namespace {

// Stands below the two texts because they must be initialised before it is.
const StartValues kOutputTextsStart(out_title, path_data_name);

}  // namespace

void reset_output_texts() { kOutputTextsStart.restore(); }

namespace {

using words::J;
using words::lower;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Replaces "mtitle", "rv_tit" and "data_name" outside quotes, from the end backwards.
std::string replace_title_keywords(std::string text) {
  const std::size_t n = text.size();
  if (n < 6) return text;
  // Going backwards leaves the positions still to be visited unchanged by a replacement, and an
  // inserted title that itself contains a keyword is not replaced again.
  for (std::size_t p = n - 6 + 1; p-- > 0;) {
    const std::string t6 = lower(text.substr(p, 6));
    const char before = p == 0 ? text[0] : text[p - 1];
    if (before == '"') continue;
    if (t6 == "mtitle") {
      text.replace(p, 6, quoted(out_title));
    } else if (t6 == "rv_tit") {
      text.replace(p, 6, quoted(TForm1::Title_quelbarn()));
    } else if (t6 == "data_n" && p + 9 <= text.size() && lower(text.substr(p, 9)) == "data_name") {
      text.replace(p, 9, quoted(path_data_name));
    }
  }
  return text;
}

}  // namespace

// An exclamation mark outside quotes ends the check, so quotes behind it do not count; one inside
// quotes is ordinary text.
bool TForm4::bufcheck(int i, const std::string& text) {
  int quotes = 0;
  for (char c : text) {
    if (c == '!' && quotes % 2 == 0) break;
    if (c == '"') ++quotes;
  }
  if (quotes % 2 == 0) return true;
  TForm2::Write_Message(i, "ERROR ERROR No sentence!  " + text, J("エラー、　　出力記述が不適切です。 ") + text);
  return false;
}

std::string TForm4::Change_output_name(const std::string& deck, const std::string& entry) {
  if (entry.size() < 3) return deck;
  const std::string spec = entry.substr(0, entry.size() - 3);
  std::string code_text = entry.substr(entry.size() - 3);
  // from_chars does not skip blanks, so a code padded on the left, such as " -1", would otherwise
  // fail. Three blanks leave an empty text, which fails to parse and keeps the deck name.
  code_text.erase(0, code_text.find_first_not_of(' '));
  int code = 0;
  if (std::from_chars(code_text.data(), code_text.data() + code_text.size(), code).ec != std::errc())
    return deck;
  if (spec.size() >= 3 && spec.compare(1, 2, ":\\") == 0) return spec;
  if (code >= -10 && code <= 10) {
    // The code says how many characters of the new name are added beyond the replaced tail. For
    // deck C:\d\job.dat (12 characters) and the name _2.dat (6), code 2 keeps 8 and gives
    // C:\d\job_2.dat, while code 0 keeps 6 and gives C:\d\j_2.dat. Capping it at the name's length
    // stops keep from passing the end of the deck name.
    const long long b = std::min<long long>(code, static_cast<long long>(spec.size()));
    // A prefix length below 0 keeps nothing of the deck name but its folder, so that the
    // new file never lands outside the deck's folder.
    long long keep = static_cast<long long>(deck.size()) - static_cast<long long>(spec.size()) + b;
    const long long folder = static_cast<long long>(TForm2::Dname_path_ya(deck).size());
    keep = std::clamp<long long>(keep, folder, static_cast<long long>(deck.size()));
    return deck.substr(0, static_cast<std::size_t>(keep)) + spec;
  }
  if (code == 99 || code == 999) return TForm2::Dname_path_ya(deck) + spec;
  return deck;
}

std::string TForm5::shutu_buf_to_buf(int i, const std::string& buf) {
  const std::string text = replace_title_keywords(TForm3::henkan_buf2_card(i, buf));
  // q counts quotes and its parity tells whether the scan is inside them; plus counts the plus
  // signs outside.
  int q = 0, plus = 0;
  std::size_t first = std::string::npos, last = std::string::npos;
  const std::string bang = J("！");
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '"') {
      ++q;
      if (first == std::string::npos) first = k;
      last = k;
      continue;
    }
    // Something follows the first quoted text, so this is no lone literal. Adding ten keeps the
    // count even and the parity test valid, but the final q == 2 no longer holds: "a" + b is
    // evaluated as an expression.
    if (q == 2 && c != ' ') q = 12;
    if (q % 2 == 1) continue;
    if (text.compare(k, bang.size(), bang) == 0) {
      TForm2::Write_Message(i, "ERROR ERRR at Input 1st item",
                            J("エラー（出力）　ダブルクオテーションが不適切です  「！」は利用できません"));
      return {};
    }
    if (c == '+') ++plus;
  }
  if (q % 2 == 1 || text.empty()) {
    TForm2::Write_Message(i, "ERROR ERRR at Input 1st item",
                          J("エラー　（出力）ダブルクオテーションが不適切です  または　出力未記載  k0=") + words::num(q));
    return {};
  }
  // Exactly two quotes and no plus sign outside them: the characters between go on without being
  // evaluated, so a plus sign inside stays text.
  if (q == 2 && plus == 0) return TForm2::buf_to_buf_mama(i, text.substr(first + 1, last - first - 1));
  return TForm2::buf_to_buf(i, text);
}

}  // namespace rv
