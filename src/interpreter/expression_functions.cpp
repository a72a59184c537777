/*
 * Evaluates the functions that can stand before a bracket in an expression. function_named turns a
 * three-byte name into a Function once, and apply_function later computes the result from the
 * bracket's value, so a compiled expression can run again without a name lookup. Angles go in and
 * come out in degrees. Refused arguments and missing elements are reported against line index i,
 * and evaluation still goes on with a number.
 */
#include "interpreter/expression_functions.h"

#include <cmath>

#include "interpreter/coordinate_queries.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/words.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "platform/letter_case.h"

namespace rv::expr {

namespace {

using words::J;

constexpr long double kPi = 3.1415926535897932385L;

// The angle stays in long double through sin, cos and tan and is narrowed to double only in
// apply_function, which limits rounding where long double is the wider type.
long double radians(double degrees) { return static_cast<long double>(degrees) / 180.0L * kPi; }

// tan and cot are refused at +-90 and +-270 degrees modulo 360 (within 0.005 degrees); cot
// also at multiples of 180 degrees, where the tangent is 0.
bool tangent_refused(int i, double v, bool cot) {
  // Rounding to whole hundredths of a degree makes the comparisons below exact: 89.996 becomes
  // 9000 and is refused, 89.99 becomes 8999 and passes. Negative angles fold onto positive ones,
  // so -450 gives 45000, then 9000 after fmod.
  const double hundredths = std::fmod(round_half_even(std::fabs(v * 100.0)), 36000.0);
  bool refused = hundredths == 9000.0 || hundredths == 27000.0;
  if (cot && (hundredths == 0.0 || hundredths == 18000.0)) refused = true;
  if (!refused) return false;
  const std::string t = general_real_text(v);
  TForm2::Write_Message(i, ui_english ? "Error    tan(" + t + ")is not accetable"
                                      : J("エラー   tan(") + t + J(")は、範囲外で算出できません"));
  return true;
}

bool arc_refused(int i, double v) {
  // Written as an accepting test, so a NaN, for which the comparison is false, is refused as well;
  // exactly 1 and -1 pass.
  if (std::fabs(v) <= 1.0) return false;
  TForm2::Write_Message(i, ui_english ? std::string("Error Less than -1 or greater than 1 is not acceptable")
                                      : J("エラー   -1より小さい値 または　1より大きい値　です。"));
  return true;
}

// Fractional part of |v|, read from the decimal text of v where it has up to three decimals.
double fraction(double v) {
  double f = std::fabs(v) - std::trunc(std::fabs(v));
  const std::string t = general_real_text(v);
  const std::size_t n = t.size();
  for (std::size_t d = 1; d <= 3; ++d) {
    // For the text 2.25, d = 2 finds the point and 25 / 100 gives 0.25. Reading the digits avoids
    // the binary residue of the subtraction, where 2.3 - 2 falls slightly below 0.3.
    if (n > d && t[n - d - 1] == '.') f = std::stod(t.substr(n - d)) / std::pow(10.0, static_cast<double>(d));
  }
  return f;
}

// Coordinate c of node number v, or of the centre of element v. The node query reports a
// missing node itself (it is asked for -v); a missing element is reported here, so that no
// expression computes on the sentinel without a word.
double node_function(int i, double v, int c, bool element) {
  const double r = round_half_even(v);
  // The range test comes before the cast because converting a double outside the int32 range is
  // undefined. Magnitudes from 2e9 up, and NaN, become number 0.
  const std::int32_t k = std::fabs(r) < 2e9 ? static_cast<std::int32_t>(r) : 0;
  if (!element) return TForm4::zahyou_getn(i, -k, -k, 1, c);
  const double value = TForm4::zahyou_gete(i, -k, -k, 1, c);
  if (value == kNotFound)
    TForm2::Write_Message(i, ui_english ? "Error  Elem " + words::num(k) + " is not defined"
                                        : words::J("エラー　要素") + words::num(k) + words::J("が定義されていません。"));
  return value;
}

}  // namespace

Function function_named(std::string_view name3) {
  if (name3.size() != 3) return Function::None;
  const char n[3] = {platform::lower_letter(name3[0]), platform::lower_letter(name3[1]), platform::lower_letter(name3[2])};
  const std::string_view s(n, 3);
  static constexpr struct {
    std::string_view name;
    Function f;
  } table[] = {{"sin", Function::Sin},   {"cos", Function::Cos},      {"tan", Function::Tan},
               {"cot", Function::Cot},   {"asi", Function::Asin},     {"aco", Function::Acos},
               {"ata", Function::Atan},  {"sgn", Function::Sgn},      {"abs", Function::Abs},
               {"inx", Function::Floor}, {"inz", Function::Ceil},     {"flx", Function::Fraction},
               {"ffn", Function::Fraction}, {"xxn", Function::NodeX}, {"yyn", Function::NodeY},
               {"zzn", Function::NodeZ}, {"xxj", Function::NodeGX},   {"yyj", Function::NodeGY},
               {"zzj", Function::NodeGZ}, {"xxe", Function::ElemX},   {"yye", Function::ElemY},
               {"zze", Function::ElemZ}};
  for (const auto& e : table)
    if (e.name == s) return e.f;
  return Function::None;
}

double apply_function(int i, Function f, double v) {
  switch (f) {
    case Function::Sin: return static_cast<double>(std::sin(radians(v)));
    case Function::Cos: return static_cast<double>(std::cos(radians(v)));
    case Function::Tan:
      return tangent_refused(i, v, false) ? 0.0 : static_cast<double>(std::tan(radians(v)));
    case Function::Cot:
      return tangent_refused(i, v, true) ? 0.0 : static_cast<double>(1.0L / std::tan(radians(v)));
    case Function::Asin:
      // The arc sine of 0.5 is kPi / 6, which the scaling turns into 30 degrees.
      return arc_refused(i, v) ? 0.0 : static_cast<double>(std::asin(static_cast<long double>(v)) / kPi * 180.0L);
    case Function::Acos:
      return arc_refused(i, v) ? 0.0 : static_cast<double>(std::acos(static_cast<long double>(v)) / kPi * 180.0L);
    case Function::Atan: return static_cast<double>(std::atan(static_cast<long double>(v)) / kPi * 180.0L);
    case Function::Sgn: return TForm1::Sgn(v);
    case Function::Abs: return std::fabs(v);
    // Rounds towards minus infinity: inx of -2.5 is -3, while inz gives -2.
    case Function::Floor: return std::floor(v);
    case Function::Ceil: return std::ceil(v);
    case Function::Fraction: return fraction(v);
    case Function::NodeX: return node_function(i, v, 1, false);
    case Function::NodeY: return node_function(i, v, 2, false);
    case Function::NodeZ: return node_function(i, v, 3, false);
    case Function::NodeGX: return node_function(i, v, -1, false);
    case Function::NodeGY: return node_function(i, v, -2, false);
    case Function::NodeGZ: return node_function(i, v, -3, false);
    case Function::ElemX: return node_function(i, v, 1, true);
    case Function::ElemY: return node_function(i, v, 2, true);
    case Function::ElemZ: return node_function(i, v, 3, true);
    // A bracket with no function name before it keeps its value unchanged.
    case Function::None: break;
  }
  return v;
}

}  // namespace rv::expr
