/*
 * Decides whether a text may serve as a name, by comparing it with a fixed word list and scanning
 * its characters. Dame_name_buf lower-cases the text for the word tests, then runs the reserved,
 * sign and number tests in that order, and the first failure writes its numbered message.
 * Bufcheck_e is a separate, looser test that does not depend on the script window. The two answer
 * in opposite senses: true from dame_name_buf means refused, true from bufcheck_e means usable.
 */
#include "interpreter/name_checks.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <unordered_set>

#include "interpreter/run_messages.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "script_window/script_window.h"
#include "shell/ui_flags.h"

namespace rv {

namespace {

using words::J;

// Entries must be in lower case, since they are looked up with the lower-cased name; one with a
// capital would never match.
constexpr std::string_view kReservedNames[] = {
    "surface_e", "volume_e", "nkyori", "ndis", "digi_n", "e_version", "e_scriptv", "i_radio", "if", "then",
    "endif", "end", "yomikomi", "n_num", "n_xyz", "n_temp", "n_tempj", "n_tmp", "n_tmpj", "nbxyz", "nmxyz",
    "quit", "xxn", "yyn", "zzn", "xxj", "yyj", "zzj", "xxe", "yye", "zze", "xyzn", "real", "kais", "e",
    "ccx_check", "xsel", "ysel", "zsel", "nsel", "esel", "e_num", "e_mat", "e_real", "e_typ", "e_type",
    "e_ccx_chk", "e_kariset", "e_text_x1", "e_text_x2", "e_item_x1", "e_item_x2", "e_item_d1", "e_item_d2",
    "nmaxmin_s", "nminmax_s", "xmaxmin_s", "xminmax_s", "ymaxmin_s", "yminmax_s", "zmaxmin_s", "zminmax_s",
    "xmax_s", "ymax_s", "zmax_s", "xmai_s", "ymai_s", "zmai_s", "xmin_s", "ymin_s", "zmin_s", "realmax_s",
    "matmax_s", "typemax_s", "realmin_s", "matmin_s", "typemin_s", "xmot", "ymot", "zmot", "node",
    "nodemax_s", "nodemaxmin_s", "nodeminmax_s", "nodemin_s", "nodemax_v", "nodemin_v", "nodemax", "nodemin",
    "nodes", "nodex", "nodey", "nodez", "nodeux", "nodeuy", "nodeuz", "nodett", "nodesx", "nodesy", "nodesz",
    "nodesm", "nodest", "elemx", "elemy", "elemz", "elems", "elemm", "elemn", "elemb", "elemmax", "elemmin",
    "near", "nearx", "neary", "nearz", "snear", "snearx", "sneary", "snearz", "sall", "salln", "salln1",
    "salln4", "zahyox", "zahyoy", "zahyoz", "kyori", "kyorix", "kyoriy", "kyoriz", "kouten", "kouten_y",
    "kouten_rx", "kouten_ry", "sessen", "sessen_x", "sessen_y", "sessen_rx", "sessen_ry", "sessen_px",
    "sessen_py", "kowten", "kowten_y", "kowten_rx", "kowten_ry"};
// The count has to be changed together with the list, or the build stops here.
static_assert(std::size(kReservedNames) == 145);

using platform::is_ascii_digit;

// The set is built once, on the first call, and its views point at string literals, which last for
// the whole run. An empty name counts as reserved, so it is refused under rule (1).
bool is_reserved(const std::string& lower) {
  static const std::unordered_set<std::string_view> reserved(std::begin(kReservedNames), std::end(kReservedNames));
  return lower.empty() || reserved.contains(lower);
}

// True when buf holds, outside square brackets, one of `outside`, or anywhere one of
// `anywhere`. Bytes are examined one by one: a "[" counts as inside, a "]" as outside.
bool has_sign(std::string_view buf, std::string_view outside, std::string_view anywhere) {
  // A flag, not a nesting depth: in "a[b[1]+2]" the first "]" ends the inside state, so the "+"
  // after it counts as outside.
  bool inside = false;
  for (char c : buf) {
    if (c == '[') inside = true;
    if (anywhere.find(c) != std::string_view::npos) return true;
    if (!inside && outside.find(c) != std::string_view::npos) return true;
    if (c == ']') inside = false;
  }
  return false;
}

// One digit from 1 to 8 must follow the stem directly: "elm8" and "elem3" match, "elem9" and
// "elem12" do not.
bool is_element_node_name(const std::string& lower) {
  auto numbered = [&](std::string_view stem) {
    return lower.size() == stem.size() + 1 && lower.compare(0, stem.size(), stem) == 0 &&
           lower.back() >= '1' && lower.back() <= '8';
  };
  return numbered("elm") || numbered("elem");
}

// Looks at the first character and the last two, not at those between: "12e" and "3ab4E" match,
// "ab4e" does not. The size test keeps n - 2 within the text.
bool number_like(const std::string& buf) {
  const std::size_t n = buf.size();
  return n >= 2 && (buf[n - 1] == 'e' || buf[n - 1] == 'E') && is_ascii_digit(buf[0]) && is_ascii_digit(buf[n - 2]);
}

// A lone "e" or "E" matches as well, because the loop then has no character to reject. "e12"
// matches and "e1x" does not.
bool exponent_like(const std::string& buf) {
  if (buf.empty() || (buf[0] != 'e' && buf[0] != 'E')) return false;
  for (std::size_t k = 1; k < buf.size(); ++k)
    if (!is_ascii_digit(buf[k])) return false;
  return true;
}

// Taking the absolute value lets callers pass a negative line index and still have the message
// land on that line.
void refuse_name(int i, const std::string& buf, const char* rule, const std::string& japanese_tail) {
  const std::string text = ui_english ? "Error " + buf + " is not acceptable name " + rule + buf
                                      : J("エラー ") + buf + japanese_tail;
  TForm2::Write_Message(std::abs(i), text);
}

}  // namespace

bool script_window_shown() { return TForm2::Form.Visible; }

bool TForm2::dame_name_buf(const std::string& buf, int i) {
  if (!script_window_shown()) return false;
  const std::string lower = words::lower(buf);
  if (is_reserved(lower)) {
    refuse_name(i, buf, "(1)", J(" 　は　不適切な名称です (1)") + buf);
    return true;
  }
  // An index expression may contain arithmetic, so "a[i+1]" passes and "a+1" is refused; "a[i=1]"
  // is refused because "=" is forbidden inside brackets too.
  if (is_element_node_name(lower) || has_sign(buf, "+\\><-*/", "\"#$%&^=~!?")) {
    refuse_name(i, buf, "(2)", J(" 　は　不適切な名称です (2)") + buf);
    return true;
  }
  if (number_like(buf)) {
    refuse_name(i, buf, "(3)", J(" 　は　不適切な名称です。 (整数)+(最後文字eとE)の組合わせは利用できません"));
    return true;
  }
  return false;
}

bool TForm2::dame_name(int i) { return dame_name_buf(scr_field[1], i); }

bool TForm2::bufcheck_e(const std::string& buf, int i) {
  if (exponent_like(buf)) {
    Write_Message(i, J("エラー ") + buf + J(" 　は、  利用できません。（Eと整数の組み合わせ）"));
    return false;
  }
  // The same bracket rule as for names, with other sign sets: "a[i-1]" may be used, "a-1" and
  // "a=b" may not.
  if (has_sign(buf, "\\-+*/", "^\"=:;&%$#?><")) {
    Write_Message(i, J("エラー ") + buf + J(" 　は、  利用できません。（記号の利用）"));
    return false;
  }
  return true;
}

}  // namespace rv
