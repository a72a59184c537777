// The line tokenizer: one script line in CP932 becomes the command word and up to twenty
// items. Scans walk whole characters, so the second byte of a double-byte character is
// never taken for a blank, a comma mark or a "|".
#include "interpreter/statement_fields.h"

#include <vector>

#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "shell/ui_flags.h"
#include "shell/start_values.h"

namespace rv {

StatementFields scr_field;

std::string field_lower(int c) { return words::lower(scr_field[c]); }

namespace TForm2 {

bool use_p = false;
std::array<std::int32_t, kFieldCells> len_buf{};

}  // namespace TForm2

namespace {

const StartValues kStatementFieldsStart(scr_field, TForm2::use_p, TForm2::len_buf);

}  // namespace

void reset_statement_fields() { kStatementFieldsStart.restore(); }

namespace {

using words::J;

bool is_full_width_blank(const std::string& s, std::size_t k, std::size_t len) {
  return len == 2 && static_cast<unsigned char>(s[k]) == 0x81 &&
         static_cast<unsigned char>(s[k + 1]) == 0x40;
}

// Step 1: blanks outside quotes dropped, "+" inside quotes turned into the join marker.
std::string compact(const std::string& line, bool& use_p) {
  std::string out;
  out.reserve(line.size());
  int quotes = 0;
  bool comment = false;  // a "!" outside quotes has been met
  for (std::size_t k = 0; k < line.size();) {
    const unsigned char b = static_cast<unsigned char>(line[k]);
    const std::size_t len = platform::cp932_char_length(line, k);
    if (b == '"') {
      ++quotes;
      out += '"';
    } else if (quotes % 2 == 1) {
      if (b == '+') {
        out += "}${";
        use_p = true;
      } else {
        out.append(line, k, len);
      }
    } else if (b == ' ' || b == '\t') {
      // layout blank
    } else if (is_full_width_blank(line, k, len) && !comment) {
      // full-width layout blank
    } else {
      if (b == '!') comment = true;
      out.append(line, k, len);
    }
    k += len;
  }
  return out;
}

// Pairs "<<"/">>" (n) and "==" (m) outside quotes in front of the first "!" outside quotes;
// each pair is taken as a unit.
void count_pairs(const std::string& s, int& n, int& m) {
  n = m = 0;
  int quotes = 0;
  for (std::size_t k = 0; k < s.size();) {
    const char b = s[k];
    if (b == '"') {
      ++quotes;
      ++k;
      continue;
    }
    if (quotes % 2 == 0) {
      if (b == '!') return;
      if (k + 1 < s.size() && s[k + 1] == b && (b == '<' || b == '>')) {
        ++n;
        k += 2;
        continue;
      }
      if (k + 1 < s.size() && b == '=' && s[k + 1] == '=') {
        ++m;
        k += 2;
        continue;
      }
    }
    k += platform::cp932_char_length(s, k);
  }
}

struct Statement {
  std::string text;       // statement part, quoted commas held as "|"
  bool quoted = false;    // it holds a double quote
  int l = 0;              // number of "="
  int p = 0;              // commas outside quotes in front of the last "="
  std::size_t e = 0;      // 1-based position of the last "=" with no comma in front, or 0
};

// Step 3: cut the comment and protect quoted commas.
Statement statement_part(const std::string& s) {
  Statement st;
  int quotes = 0;
  int commas = 0;
  for (std::size_t k = 0; k < s.size();) {
    const char b = s[k];
    const std::size_t len = platform::cp932_char_length(s, k);
    const bool inside = quotes % 2 == 1;
    if (b == '"') {
      ++quotes;
      st.quoted = true;
    } else if (inside && b == ',') {
      st.text += '|';
      k += len;
      continue;
    } else if (!inside && b == '!') {
      break;
    } else if (b == '=') {
      ++st.l;
      st.p = commas;
      if (commas == 0) st.e = st.text.size() + 1;
    } else if (!inside && b == ',') {
      ++commas;
    }
    st.text.append(s, k, len);
    k += len;
  }
  return st;
}

bool contains_value_function(const std::string& text) {
  const std::string low = words::lower(text);
  return low.find("koute") != std::string::npos || low.find("kowte") != std::string::npos ||
         low.find("sesse") != std::string::npos;
}

// Step 4: a=b, a==b and a<<b become the variable, parameter and parameter-warning commands.
void rewrite_shorthand(Statement& st, int n, int m) {
  int l = st.l;
  if ((l == 1 || l == 2) && contains_value_function(st.text)) {
    if (l == 1 && st.p == 6) l = 0;
    else if (l == 2 && (st.p == 4 || st.p == 1)) l = 1;
  }
  const std::string& s = st.text;
  const bool en = ui_english != 0;
  std::string prefix, left, right;
  if (l == 0 && n == 1) {
    std::size_t a = s.rfind("<<"), b = s.rfind(">>");
    std::size_t pos = a == std::string::npos ? b : (b == std::string::npos ? a : std::max(a, b));
    if (pos == std::string::npos) return;
    prefix = en ? "changed_para," : J("パラメーター警告,");
    left = s.substr(0, pos);
    right = s.substr(pos + 2);
  } else if (l == 1) {
    prefix = en ? "temp," : J("変数,");
    if (st.e == 0) {
      right = s;
    } else {
      left = s.substr(0, st.e - 1);
      right = s.substr(st.e);
    }
  } else if (l == 2 && m == 1) {
    prefix = en ? "para," : J("パラメータ,");
    if (st.e == 0) {
      right = s;
    } else {
      left = s.substr(0, st.e >= 2 ? st.e - 2 : 0);
      right = s.substr(st.e);
    }
  } else {
    return;
  }
  st.text = prefix + left + "," + right;
}

bool shorthand_allowed(int i, const Statement& st, int n) {
  if (i < 0 || st.quoted || !(n == 1 || st.l >= 1)) return false;
  if (words::begins(st.text, J("変"))) return false;
  const std::string low = words::lower(st.text.substr(0, 5));
  return !words::begins(low, "temp,") && !words::begins(low, "if,");
}

// Step 5 and 8: split at commas into cells 0 to 20; the rest of an overlong line is dropped.
void split(const std::string& s) {
  for (auto& cell : scr_field) cell.clear();
  int cur = 0;
  for (char b : s) {
    if (b == ',') {
      if (cur == kFieldCells - 1) return;
      ++cur;
      continue;
    }
    scr_field[cur] += b;
  }
}

// Step 6: quoted commas back from "|" in cells 1 to 20; the last byte of a cell and the
// second byte of every double-byte character stay as they are.
void restore_commas() {
  for (int c = 1; c < kFieldCells; ++c) {
    std::string& cell = scr_field[c];
    for (std::size_t k = 0; k + 1 < cell.size();) {
      const std::size_t len = platform::cp932_char_length(cell, k);
      if (len == 1 && cell[k] == '|') cell[k] = ',';
      k += len;
    }
  }
}

// Step 7: "節点の移動" reads as "節点移動", "定数設定" as "パラメータ".
void fix_command_word(bool quoted) {
  std::string& w = scr_field[0];
  TForm2::len_buf[0] = static_cast<std::int32_t>(w.size());
  if (!quoted) {
    const std::string head = w.substr(0, 4);
    if (head == J("部位") || head == J("パラ") || head == J("エラ") || head == J("ファ") ||
        words::lower(head) == "inpu")
      return;
  }
  if (w.size() < 8) return;
  std::size_t k = 0;
  while (k < 4) k += platform::cp932_char_length(w, k);
  if (k == 4 && w.compare(4, 2, J("の")) == 0) w.erase(4, 2);
  if (w == J("定数設定")) w = J("パラメータ");
  TForm2::len_buf[0] = static_cast<std::int32_t>(w.size());
}

// What the tokenizer made of one line: a loop runs the same lines again and again, so each
// line's cells are kept beside the text they came from and copied out while it is the same.
struct TokenisedLine {
  bool made = false;
  std::string text;
  bool english = false;
  bool negative = false;  // made for a negative line index (no shorthand)
  bool comment = false;   // a "!" line: only cells 0 and 1 were set
  bool use_p = false;
  std::int32_t command_length = 0;
  int cells = 0;  // cells up to the last one that is not empty
  StatementFields fields;
  std::string word_lower;  // cell 0 in lower case
};

// Cell 0 and its lower case as the tokenizer last gave them (null after a line it keeps no
// copy of): the run loop and the dispatchers ask for the lower-case word of every line.
const std::string* g_word = nullptr;
const std::string* g_word_lower = nullptr;

constexpr int kTokenisedLines = 100000;

std::vector<TokenisedLine>& tokenised_lines() {
  static std::vector<TokenisedLine> lines;
  return lines;
}

// Tokenizes the line into the cells; true for a comment line, which sets cells 0 and 1 only.
bool tokenise(int i, const std::string& line) {
  TForm2::use_p = false;
  const std::string compacted = compact(line, TForm2::use_p);
  if (!compacted.empty() && compacted[0] == '!') {
    scr_field[0] = "!";
    scr_field[1] = compacted.substr(1);
    return true;
  }
  int n = 0, m = 0;
  count_pairs(compacted, n, m);
  Statement st = statement_part(compacted);
  if (shorthand_allowed(i, st, n)) rewrite_shorthand(st, n, m);
  split(st.text);
  if (st.quoted) restore_commas();
  fix_command_word(st.quoted);
  return false;
}

}  // namespace

void TForm2::Define_buf2x(int i, const std::string& Line_Ansistring) {
  g_word = g_word_lower = nullptr;
  if (i <= -kTokenisedLines || i >= kTokenisedLines) {
    tokenise(i, Line_Ansistring);
    return;
  }
  std::vector<TokenisedLine>& lines = tokenised_lines();
  const auto k = static_cast<std::size_t>(i < 0 ? -i : i);
  if (lines.size() <= k) lines.resize(k + 1);
  TokenisedLine& t = lines[k];
  const bool english = ui_english != 0;
  if (t.made && t.text == Line_Ansistring && t.english == english && t.negative == (i < 0)) {
    use_p = t.use_p;
    g_word = &t.fields[0];
    g_word_lower = &t.word_lower;
    if (t.comment) {
      scr_field[0] = t.fields[0];
      scr_field[1] = t.fields[1];
      return;
    }
    // Only the cells the line fills are copied; the others are emptied if a command wrote them.
    for (int c = 0; c < kFieldCells; ++c) {
      if (c < t.cells) scr_field[c] = t.fields[c];
      else if (!scr_field[c].empty()) scr_field[c].clear();
    }
    len_buf[0] = t.command_length;
    return;
  }
  t.comment = tokenise(i, Line_Ansistring);
  t.made = true;
  t.text = Line_Ansistring;
  t.english = english;
  t.negative = i < 0;
  t.use_p = use_p;
  t.command_length = len_buf[0];
  t.fields = scr_field;
  t.word_lower = words::lower(t.fields[0]);
  t.cells = kFieldCells;
  while (t.cells > 0 && t.fields[t.cells - 1].empty()) --t.cells;
  g_word = &t.fields[0];
  g_word_lower = &t.word_lower;
}

const std::string& TForm2::command_word_lower() {
  if (g_word && *g_word == scr_field[0]) return *g_word_lower;
  static std::string other;
  other = words::lower(scr_field[0]);
  return other;
}

bool TForm2::Line_check(int i, const std::string& Line_Ansistring) {
  const std::string& line = Line_Ansistring;
  if (line.size() <= 2) return true;
  const std::size_t bang = line.find('!');
  const std::size_t q = bang == std::string::npos ? line.size() : bang + 1;
  const std::size_t at = line.find("}${");
  if (at == std::string::npos || at + 3 > q) return true;
  Write_Message(i, J("エラー　}${　は利用できません。") + words::num(i));
  scr_error_stop = 1;
  return false;
}

}  // namespace rv
