/*
 * Judges card statements: whether the flagged elements may share one card, and which constraint a
 * node card template describes. The element check gives each element a family and an order,
 * gathers the families as bits and the extremes of node count and order, and weighs them against
 * the requested family and the mix named in cell 5. The constraint code comes from scanning the
 * template for the pattern of the current solver. A refused element check writes a message, while
 * a template without a match just gives 0.
 */
#include "decks/card_template_checks.h"

#include <cmath>
#include <cstdlib>

#include "decks/output_list.h"
#include "decks/solver_code.h"
#include "interpreter/run_messages.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/model_counts.h"

namespace rv {

namespace {

using words::J;

// Powers of two, so that the families met can be gathered in one mask.
enum Family : unsigned { kBar = 1, kShell = 2, kSolid = 4 };

struct Shape {
  unsigned family = 0;  // 0: none (ten-node elements)
  int order = 1;
};

// Node counts 4, 6 and 8 are ambiguous and a sign decides: four nodes are a shell with property >=
// 0 and a solid otherwise; six or eight are a solid with type >= 0 and a second order shell
// otherwise.
Shape shape_of(std::int32_t e) {
  const int n = TForm1::define_nm(e);
  const ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
  switch (n) {
    case 2: return {kBar, 1};
    case 4: return {r.property >= 0 ? kShell : kSolid, 1};
    case 6:
    case 8: return r.type >= 0 ? Shape{kSolid, 1} : Shape{kShell, 2};
    default: return {0, 2};
  }
}

// Smallest and largest value with the element where each was first met.
struct Extremes {
  int low = 100, high = -100;
  std::int32_t low_at = 0, high_at = 0;
  void take(int v, std::int32_t e) {
    if (v < low) { low = v; low_at = e; }
    if (v > high) { high = v; high_at = e; }
  }
  bool differ() const { return low != high; }
  std::string japanese() const {
    return words::num(low) + J("-要素番号") + words::num(low_at) + "-" + words::num(high) + J("-要素番号") +
           words::num(high_at);
  }
};

// Equality, not a bit test: a mask of two families, such as 3 for bars with shells, passes no
// case.
bool family_passes(int k, unsigned families) {
  switch (std::abs(k)) {
    case 1: return families == kBar;
    case 2: return families == kShell;
    case 3: return families == kSolid;
    default: return families == kBar || families == kShell || families == kSolid;
  }
}

std::string family_word(int k) {
  switch (std::abs(k)) {
    case 1: return " (Bar)";
    case 2: return " (Shell)";
    case 3: return " (Solid)";
    default: return " (All_Type)";
  }
}

bool cell5_ends(const char* tail) { return words::ends(words::lower(scr_field[5]), tail); }

}  // namespace

bool TForm3::shell_solid_check(int i, int k) {
  if (k == -100) return true;
  if (k == 0) k = 100;
  const std::size_t column = k >= 1 ? 2 : 1;
  unsigned families = 0;
  Extremes counts, orders;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (!elem_flag.at(static_cast<std::size_t>(e), column)) continue;
    const Shape s = shape_of(e);
    families |= s.family;
    counts.take(TForm1::define_nm(e), e);
    orders.take(s.order, e);
  }
  bool ok = family_passes(k, families);
  std::string text = family_word(k);
  if (counts.differ()) {
    const bool wedges_with_hexahedra = counts.low == 6 && counts.high == 8;
    // The verdict is set anew: 6 and 8 nodes pass when cell 5 ends in 68, any other change of
    // count fails here.
    ok = wedges_with_hexahedra && cell5_ends("68");
    text += ui_english ? std::string(" number of the elements nodes change  set 4th item to shell34 or solid68")
                       : J(" 構成節点数変動　最小-最大=") + counts.japanese() + J(" ⑤を ") +
                             (wedges_with_hexahedra ? "Solid68" : "") + J(" -100(未処理) で回避可能");
  }
  if (orders.differ()) {
    // This test comes last and overrides the one above: shells of 4 and 8 nodes fail there by
    // count, yet pass here when cell 5 ends in 12.
    ok = cell5_ends("12");
    const char* tag = (families & kSolid) ? "Solid12" : ((families & kShell) ? "shell12" : "");
    text += ui_english ? std::string(" number of the elements nodes change set 4th item to shell12 solid12")
                       : J(" 次数変動　最小-最大=") + words::num(orders.low) + "-" + words::num(orders.low_at) + "-" +
                             words::num(orders.high) + "-" + words::num(orders.high_at) + J(" ⑤を ") + tag +
                             J(" -100(未処理) で回避可能");
  }
  if (ok) return true;
  int occurring = 0;
  const std::pair<unsigned, std::pair<const char*, const char*>> names[] = {
      {kBar, {"(Bar)", "(バー)"}}, {kShell, {"(Shell)", "(シェル)"}}, {kSolid, {"(Solid)", "(ソリッド)"}}};
  for (const auto& [family, name] : names) {
    if (!(families & family)) continue;
    ++occurring;
    text += ui_english ? std::string(name.first) : J(name.second);
  }
  // Two family bits or more turn the message into one about mixing.
  if (occurring >= 2) text = ui_english ? " Mixing of " + text : " " + text + J(" 混在");
  TForm2::Write_Message(i, "ERROR Elements has checked and operation has stopped due to error. " + text,
                        J("エラー 要素タイプ混在 ") + text);
  return false;
}

namespace {

bool digit_in(char c, char low, char high) { return c >= low && c <= high; }

// NISA: ",ux," ",uy," ",uz,".
std::int32_t nisa_code(const std::string& t) {
  std::int32_t code = 0;
  // In n_num+",uy,0" the letter y lies one after x, which gives 2.
  for (std::size_t p = 0; p + 4 <= t.size(); ++p)
    if (t[p] == ',' && t[p + 1] == 'u' && digit_in(t[p + 2], 'x', 'z') && t[p + 3] == ',') code = t[p + 2] - 'x' + 1;
  return code;
}

// ABAQUS: "\",i,j": the degrees of freedom i to j.
std::int32_t abaqus_code(const std::string& t) {
  std::int32_t code = 0;
  for (std::size_t p = 0; p + 5 <= t.size(); ++p) {
    if (t[p] != '"' || t[p + 1] != ',' || !digit_in(t[p + 2], '1', '3') || t[p + 3] != ',' ||
        !digit_in(t[p + 4], '1', '3'))
      continue;
    code = 0;
    // The pair 1,3 gives 123 and the pair 2,2 gives 2.
    for (int d = t[p + 2] - '0'; d <= t[p + 4] - '0'; ++d) code = code * 10 + d;
  }
  return code;
}

// NEi Nastran: "\",c,d", c from 1 to 321, d from 0 to 3.
std::int32_t nastran_code(const std::string& t) {
  std::int32_t code = 0;
  for (std::size_t p = 0; p + 2 < t.size(); ++p) {
    if (t[p] != '"' || t[p + 1] != ',') continue;
    std::size_t q = p + 2;
    std::int32_t c = 0;
    while (q < t.size() && q < p + 5 && digit_in(t[q], '0', '9')) c = c * 10 + (t[q++] - '0');
    // At most three digits are read, so a fourth one stands where the comma must be and the match
    // is dropped. The length test guards the two reads after it.
    if (q == p + 2 || c < 1 || c > 321 || q + 1 >= t.size() || t[q] != ',' || !digit_in(t[q + 1], '0', '3')) continue;
    const std::int32_t d = t[q + 1] - '0';
    // c 1 with d 3 gives 31; c 2 with d 2 gives 2.
    code = c == d ? c : 10 * d + c;
  }
  return code;
}

}  // namespace

std::int32_t TForm4::define_ux_buf(const std::string& buf) {
  std::string t;
  for (const char c : buf)
    if (c != ' ') t += c;
  // Blanks and case are removed first, so the patterns below need a single spelling.
  t = words::lower(t);
  const long solver = std::lround(std::fabs(static_cast<double>(res_kind)));
  if (solver <= 5 && words::begins(t, "n_num")) return nisa_code(t);
  if (solver == 30 && out_after_boundary == 1 && words::begins(t, "n_num")) return abaqus_code(t);
  if (solver >= 10 && solver <= 15 && words::begins(t, "\"spc")) return nastran_code(t);
  return 0;
}

}  // namespace rv
