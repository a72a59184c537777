/*
 * Guesses the solver code of a deck from its extension and its first lines. Input_type passes the
 * lines one by one to recognise_line, whose tests run in a fixed order until one decides; the
 * Recognition record carries findings from line to line, so an earlier line can change what a
 * later one means. The outcome is then reported unless the run came from the command line.
 * Input_type_cmtstartup is a separate scan for a version number.
 */
#include "decks/deck_recognition.h"

#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "decks/command_line_run.h"
#include "interpreter/words.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {

namespace {

using words::begins;
using words::ends;
using words::J;
using words::lower;

constexpr std::size_t kLinesRead = 60;
constexpr int kStartupLines = 12;

std::string without_blanks(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

// A start past the end gives an empty piece, where substr alone would throw.
std::string_view piece(std::string_view s, std::size_t from, std::size_t n) {
  return from < s.size() ? s.substr(from, n) : std::string_view();
}

double node_code() { return TForm1::Rsol_ABAQ.Checked ? 30 : 40; }

// Rule 2: a word inside a line of a ".msh" or ".inp" deck (`low`, the line in lower case):
// the code of the word that starts leftmost, a word that ends the line not taken; 0 when none.
double word_inside(std::string_view low, bool msh) {
  struct Word {
    std::string_view text;
    double code;  // -1: the node code of the solver chosen
  };
  static constexpr Word kMshWords[] = {{"pardi", 57.3}, {"spool", 57.2}, {"chole", 57.1}, {"nastr", 58}};
  static constexpr Word kInpWords[] = {{"spool", 40.2}, {"chole", 40.1}, {"*node", -1}};
  if (low.empty()) return 0;
  // Without its last character the line cannot match a word that ends it. A bare "*node" is
  // therefore not found here and is left to the later test in recognise_line, while "*node,
  // nset=a" is.
  const std::string_view searched = low.substr(0, low.size() - 1);
  std::size_t first = std::string_view::npos;
  double code = 0;
  for (const Word& w : msh ? std::span<const Word>(kMshWords) : std::span<const Word>(kInpWords)) {
    const std::size_t at = searched.find(w.text);
    // A word not found gives npos, which is never below first. With "pardiso" at 7 and "spooles"
    // at 15 the code is 57.3, whatever the order in the table.
    if (at < first) {
      first = at;
      code = w.code;
    }
  }
  return code < 0 ? node_code() : code;
}

double front_code() {
  const platform::TColor c = TForm1::E_Front.Font.Color;
  if (c == platform::clBlack) return 55;
  if (c == platform::clBlue) return 57;
  if (c == platform::clRed) return 58;
  return 56;
}

struct Recognition {
  std::string ext;
  double result = 0;
  bool gpst = false;
};

// The tests of one line in their order; true when they decided (reading stops).
bool recognise_line(Recognition& r, std::string_view raw) {
  // Blanks are removed so that keywords match however they are spaced; tests that depend on a
  // blank or on the end of the line use low_raw.
  const std::string compact = lower(without_blanks(raw));
  const std::string_view head = std::string_view(compact).substr(0, 4);
  const std::string low_raw = lower(raw);
  if (r.ext == ".nas" && low_raw.find("analy") != std::string::npos && low_raw.find("heat") != std::string::npos) {
    r.result = 12;
    return true;
  }
  if (r.ext == ".msh" || r.ext == ".inp") {
    if (const double code = word_inside(low_raw, r.ext == ".msh")) {
      r.result = code;
      return true;
    }
  }
  if (r.ext == ".dat" && (begins(compact, "coordinates") || begins(compact, "elements") || begins(compact, "connectivity"))) {
    r.result = 20;
    return true;
  }
  if (begins(compact, "n,") || head == "/pre") {
    r.result = 50;
    return true;
  }
  // Only noted, and reading goes on; report() uses it for result 11, so it counts only when it
  // comes before the deciding line.
  if (head == "gpst") r.gpst = true;
  if (head == "!nod") {
    // A code set by an earlier line, such as 3 from a heat analysis, is kept.
    if (r.result == 0) r.result = front_code();
    return true;
  }
  if (r.ext == ".inp") {
    // Looks one and two characters in, past comment marks: "** CalculiX" becomes "**calculix",
    // whose piece from offset 2 is "calc", giving 40.
    const std::string_view c2 = piece(compact, 1, 4), c3 = piece(compact, 2, 4);
    if (head == "calc" || c2 == "calc" || c3 == "calc") {
      r.result = 40;
      return true;
    }
    if (head == "abac" || c2 == "abaq" || c3 == "abaq") {
      r.result = 30;
      return true;
    }
    if (begins(compact, "*node")) {
      r.result = node_code();
      return true;
    }
    if (begins(compact, "*include")) {
      r.result = node_code();
      // Input_type sets this colour to black before reading, so blue afterwards tells that an
      // include line decided.
      TForm1::bch_wait.Font.Color = platform::clBlue;
      return true;
    }
  }
  if (head == "book" || head == "mgsc") {
    r.result = 25;
    return true;
  }
  if (begins(compact, "sizing") || begins(compact, "alloc") || begins(compact, "table")) {
    r.result = 20;
    return true;
  }
  if (head == "anal") {
    if (ends(low_raw, "tatic")) {
      r.result = 1;
      return true;
    }
    // Has to come before the "heat" test, which such a line would also pass.
    if (ends(low_raw, "sheat")) {
      r.result = 2;
      return true;
    }
    // Does not stop the reading: a later "begin b" turns the 3 into 12, and without one the 3
    // stands unless another test overrides it.
    if (ends(low_raw, "heat")) r.result = 3;
  }
  for (std::size_t p = 0; p < 5; ++p) {
    // Tried at offsets 0 to 4, so up to four characters may stand before it. It needs the raw
    // line, since the compact one has lost the blank.
    if (piece(low_raw, p, 7) == "begin b") {
      r.result = r.result == 3 ? 12 : 11;
      return true;
    }
  }
  return false;
}

void report(const Recognition& r, const std::string& path) {
  if (command_line_run()) return;
  if (r.result == 0) {
    const std::string text = ui_english ? std::string("Cannot recognize File format")
                                        : J("入力ファイル特定化ができません　NASTRAN形式の場合　begin bulk　が記載されていない可能性があります。　ファイル=") + path;
    platform::message_box(platform::cp932_to_utf8(text));
  } else if (r.result == 11 && !r.gpst) {
    const std::string text = ui_english ? "Write Down GPSTRESS To File " + path
                                        : J("GPSTRESS　記述願います。RJ=") + "11" + J("　ファイル=") + path;
    platform::message_box(platform::cp932_to_utf8(text));
  }
}

}  // namespace

double TForm2::Input_type(const std::string& path) {
  Recognition r;
  r.ext = lower(path.size() >= 4 ? path.substr(path.size() - 4) : path);
  // These two are decided by the extension alone; the content is not read.
  if (r.ext == ".meg" || r.ext == ".mai") return platform::file_exists(path) ? 25 : 0;
  // A file that reads exists; only a failed read asks whether there is a file at all, so the
  // usual case looks the path up once.
  const platform::TextReadResult file = platform::read_text_lines(path, kLinesRead);
  // A missing file returns 0 without a message, whereas one that exists but cannot be read goes on
  // to report() as not recognised.
  if (!file.ok && !platform::file_exists(path)) return 0;
  TForm1::bch_wait.Font.Color = platform::clBlack;
  if (file.ok) {
    for (std::size_t n = 0; n < kLinesRead; ++n) {
      if (recognise_line(r, n < file.lines.size() ? std::string_view(file.lines[n]) : std::string_view())) break;
    }
  }
  report(r, path);
  return r.result;
}

double TForm2::Input_type_cmtstartup(const std::string& path) {
  const platform::TextReadResult file = platform::read_text_lines(path, kStartupLines);
  if (!file.ok) return 1.0;
  const std::size_t lines = std::min<std::size_t>(file.lines.size(), kStartupLines);
  for (std::size_t n = 0; n < lines; ++n) {
    const std::string& s = file.lines[n];
    for (std::size_t p = 0; p + 2 < s.size(); ++p) {
      const auto digit = [&](std::size_t k, char lo) { return k < s.size() && s[k] >= lo && s[k] <= '9'; };
      // "2.1" needs one more digit, so "ccx_2.17" gives 2.17. Other versions need a digit from 5
      // to 9 after the point: "2.8" gives 2.8, but "2.3" or a bare "2.1" is passed over. The first
      // match in reading order wins.
      if (s.compare(p, 3, "2.1") == 0 && digit(p + 3, '0')) return std::strtod(s.substr(p, 4).c_str(), nullptr);
      if (s.compare(p, 2, "2.") == 0 && digit(p + 2, '5')) return std::strtod(s.substr(p, 3).c_str(), nullptr);
    }
  }
  return 1.0;
}

}  // namespace rv
