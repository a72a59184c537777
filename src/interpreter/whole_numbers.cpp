/*
 * Range-checks a rounded real before casting it to 32 bits; the test has to come first, because
 * casting an out-of-range double or a NaN is undefined in C++.
 */
#include "interpreter/whole_numbers.h"

#include <cmath>

#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "shell/number_text.h"

namespace rv::whole {

namespace {

using words::J;

}  // namespace

bool fits(double rounded) {
  // A double holds both limits exactly, so 2147483647 passes and 2147483648 does not.
  return std::isfinite(rounded) && rounded >= static_cast<double>(kMin) && rounded <= static_cast<double>(kMax);
}

void refuse(int i, const std::string& item, double value) {
  const std::string v = general_real_text(value);
  TForm2::Write_Message(i,
                        "ERROR ERROR  " + item + " = " + v + "  is outside the whole-number range -2147483647 to 2147483647",
                        J("エラー　") + item + " = " + v + J("　は整数の範囲 -2147483647～2147483647 を超えています"));
  // Set here rather than in checked, so a direct call of refuse stops the run too.
  scr_error_stop = 1;
}

std::int32_t checked(int i, const std::string& item, double rounded) {
  if (fits(rounded)) return static_cast<std::int32_t>(rounded);
  refuse(i, item, rounded);
  return 0;
}

}  // namespace rv::whole
