/*
 * Turns a reference text such as t[2][k] into the value or the flat position of one array element.
 * Both entry points take the same path: read_indexes cuts out and evaluates the bracketed texts,
 * check_groups compares them with the declaration, and position_of computes the position only once
 * that check has passed. They differ in how an index is evaluated and in the wording of their
 * messages. A failed check is reported once, for the first fault found, and gives 0.
 */
#include "interpreter/array_elements.h"

#include <array>
#include <cmath>
#include <limits>

#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/script_arrays.h"
#include "interpreter/words.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"

namespace rv {

namespace {

using words::J;
using words::num;

// The index groups of a reference text; only the first three values are held.
struct IndexGroups {
  // Goes on counting past three, which is how check_groups learns that there are too many groups.
  int count = 0;
  std::array<std::int32_t, 3> value{};
};

template <typename Evaluate>
IndexGroups read_indexes(const std::string& text, Evaluate evaluate) {
  IndexGroups groups;
  std::ptrdiff_t start = -1, end = -1;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '[') start = static_cast<std::ptrdiff_t>(k) + 1;
    if (text[k] == ']') end = static_cast<std::ptrdiff_t>(k) - 1;
    // In t[2][k] the first pair gives start 2 and end 2, hence the text "2". An empty pair leaves
    // end below start and is not counted.
    if (start >= 0 && end >= start) {
      const std::int32_t v = evaluate(text.substr(start, end - start + 1));
      if (groups.count < 3) groups.value[groups.count] = v;
      ++groups.count;
      // Without this reset the test would hold again at the next character and count the same
      // group twice.
      start = end = -1;
    }
  }
  return groups;
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. NaN becomes 0, which check_groups
// refuses as below one. Values beyond the 32-bit range are held to its limits, since casting them
// would be undefined.
std::int32_t to_index(double v) {
  const double r = round_half_even(v);
  if (std::isnan(r)) return 0;
  if (r <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  if (r >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(r);
}

const ScriptArrayDims& dims_of(std::int32_t jhh) {
  // Static because a reference is returned; it stands in for a number outside the array table,
  // which is then not read.
  static const ScriptArrayDims none;
  return jhh >= 1 && jhh <= std::min<std::int32_t>(var_array_count, kMaxScriptArrays) ? var_array_dims[jhh] : none;
}

// The first failed check of the index groups against the declaration of an array.
struct Check {
  enum Kind { Ok, NoIndex, TooMany, CountDiffers, BelowOne, AboveSize } kind = Ok;
  int k = 0;  // 1-based position of the failing index
};

// The count is settled before the values, so the loop sees at most three groups, all of them
// filled. Note that size counts from 1 and value from 0. For an array declared [3][4], the
// reference [3][5] gives AboveSize with k = 2.
Check check_groups(std::int32_t jhh, const IndexGroups& g) {
  if (g.count == 0) return {Check::NoIndex};
  if (g.count >= 4) return {Check::TooMany};
  const ScriptArrayDims& d = dims_of(jhh);
  if (g.count != d.dims) return {Check::CountDiffers};
  for (int k = 1; k <= g.count; ++k) {
    if (g.value[k - 1] < 1) return {Check::BelowOne, k};
    if (g.value[k - 1] > d.size[k]) return {Check::AboveSize, k};
  }
  return {};
}

// Call only with groups that check_groups has accepted. Indexes the reference does not have are
// passed as 0.
std::int32_t position_of(std::int32_t jhh, const IndexGroups& g) {
  return TForm4::set_hairetu_j(jhh, g.count, g.value[0], g.value[1], g.value[2]);
}

// c.k is set only for BelowOne and AboveSize; in the other cases it is 0 and must not be used to
// reach into g.value.
void report_value_check(int i, const Check& c, const IndexGroups& g, const std::string& text) {
  const bool en = ui_english;
  std::string m;
  switch (c.kind) {
    case Check::NoIndex:
      m = en ? J("ERROR、Wrong array definition") : J("エラー、配列に問題があります。ディメンジョンが、０です。");
      break;
    case Check::TooMany:
      m = en ? J("ERROR、Wrong array definition  Number of array exceed limitation.")
             : J("エラー、配列に問題があります。ディメンジョンが、４以上です。");
      break;
    case Check::CountDiffers:
      m = en ? J("ERROR、Wrong array definition") : J("エラー、配列に問題があります。定義された配列数と不一致です。");
      break;
    case Check::BelowOne:
      m = (en ? J("ERROR、Wrong array definition") : J("エラー、配列に問題があります。")) + num(g.value[c.k - 1]) + text;
      break;
    case Check::AboveSize:
      m = en ? J("ERROR、Wrong array definition Number of array exceed limitation.")
             : J("エラー、配列に問題があります。定義した容量を越えています。k,jdim=") + num(c.k) + "," + num(g.count) +
                   " " + text;
      break;
    case Check::Ok: return;
  }
  TForm2::Write_Message(i, m);
}

// The counterpart for positions: it needs jhh as well, because its message for AboveSize names the
// declared size next to the index used.
void report_position_check(int i, std::int32_t jhh, const Check& c, const IndexGroups& g,
                           const std::string& text) {
  const bool en = ui_english;
  std::string m;
  switch (c.kind) {
    case Check::NoIndex:
    case Check::TooMany:
      m = (en ? std::string("ERROR ERROR Wrong dimention ") : J("エラー、配列に問題があります。")) + text;
      break;
    case Check::CountDiffers:
      m = en ? std::string("ERROR ERROR Wrong dimention ") : J("エラー、配列に問題があります。定義された配列数と不一致です。");
      break;
    case Check::BelowOne:
      m = (en ? std::string("ERROR ERROR Wrong dimention Dimention=") : J("エラー、配列に問題があります。配列数＝")) +
          num(g.value[c.k - 1]);
      break;
    case Check::AboveSize: {
      const std::string size = num(dims_of(jhh).size[c.k]);
      const std::string index = num(g.value[c.k - 1]);
      m = en ? "ERROR ERROR Wrong dimention Dimention=" + size + " Dimention=" + index
             : J("エラー、配列数が不足です。宣言数＝") + size + J(" 使用配列数＝") + index;
      break;
    }
    case Check::Ok: return;
  }
  TForm2::Write_Message(i, m);
}

}  // namespace

double TForm2::Hai_to_Float(int i, std::int32_t jhh, const std::string& Buf) {
  // The evaluator gives a real number here, hence to_index; Hai_to_Floatj gets whole numbers from
  // Buf_to_Int and needs no such step.
  const IndexGroups g = read_indexes(Buf, [i](const std::string& t) { return to_index(Buf_To_Float_2x(i, t)); });
  const Check c = check_groups(jhh, g);
  if (c.kind != Check::Ok) {
    report_value_check(i, c, g, Buf);
    return 0.0;
  }
  return array_element(jhh, position_of(jhh, g));
}

std::int32_t TForm2::Hai_to_Floatj(int i, std::int32_t jhh, const std::string& Buf) {
  const IndexGroups g = read_indexes(Buf, [i](const std::string& t) { return Buf_to_Int(i, t); });
  const Check c = check_groups(jhh, g);
  if (c.kind != Check::Ok) {
    report_position_check(i, jhh, c, g, Buf);
    return 0;
  }
  return position_of(jhh, g);
}

}  // namespace rv
