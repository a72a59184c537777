/*
 * Builds the compact title line from the hx_ state and from script parameters read by name. Some
 * fields are dropped together with their comma when their selector is out of range, so a field's
 * position in the line is not fixed.
 */
#include "params/param_title_line.h"

#include <cmath>
#include <cstdlib>

#include "decks/command_line_run.h"
#include "heat_exchanger/hx_state.h"
#include "interpreter/expression.h"
#include "interpreter/words.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "shell/number_text.h"

namespace rv {

namespace {

using words::J;

double value_of(const char* name) { return TForm2::Buf_To_Float(0, name); }
// Rounds to the nearest whole number; infinite or NaN input gives 0.
long long whole(double v) { return std::isfinite(v) ? static_cast<long long>(std::nearbyint(v)) : 0; }
std::string real(double v) { return general_real_text(v); }

// 1..26: "A".."Z", 27..36: "a".."j".
std::string letter(long long n) {
  if (n >= 1 && n <= 26) return std::string(1, static_cast<char>('A' + n - 1));
  if (n >= 27 && n <= 36) return std::string(1, static_cast<char>('a' + n - 27));
  return {};
}

}  // namespace

std::string TForm1::Title_quelbarn() {
  const double node_s1 = value_of("node_s1");
  const long long base = whole(hx_title_v0);
  // With node_s1 = 2001 and a base of 5000 the block is (5000 - 2000) / 1000 = 3, and the line
  // starts with "5C,". A block outside 1 to 36 gives "$" without a comma, whether or not the
  // message is shown.
  const long long block = (base - whole(node_s1 - 1)) / 1000;
  if (hx_data_loaded == 1 && (block > 36 || block < 1) && !command_line_run())
    platform::message_box(platform::cp932_to_utf8(J("制限オーバーでタイトル設定不可　J=") + std::to_string(block) +
                                                  " Node_S1=" + std::to_string(whole(node_s1 - 1)) +
                                                  " Nsel[5]=" + std::to_string(base)));
  std::string text = block >= 1 && block <= 36 ? std::to_string(base / 1000) + letter(block) + "," : "$";
  text += std::to_string(whole(hx_fin_elem_base) / 100) + ",";
  const long long section = whole(hx_section_values[0]);
  // Outside 1 to 12 this field stays empty, but its comma is still written.
  if (section >= 1 && section <= 12) text += real(hx_title_values[0]) + letter(section);
  text += "," + std::to_string(whole(value_of("nd4")));
  text += "," + std::to_string(whole(value_of("k_tai")) / 100);
  text += "," + real(value_of("sui_atu_qqb"));
  text += "," + real(value_of("shoki_ondo_qb"));
  // The sign is ignored, so -2 gives the letter B just as 2 does.
  const long long fin = std::llabs(whole(hx_fin_no));
  if (fin >= 1 && fin <= 4) text += "," + std::to_string(whole(hx_count_1 + hx_count_2)) + static_cast<char>('A' + fin - 1);
  text += "," + real(value_of("young") / 100);
  text += "," + real(value_of("bouch") * 10000000.0);
  // Scaled so that a small ratio is written without decimals: 0.3 becomes 300.
  text += "," + real(value_of("poason") * 1000);
  text += "," + std::to_string(whole(hx_node_base));
  const long long mpa = whole(value_of("MPA"));
  if (mpa >= 1 && mpa <= 3) text += "," + real(value_of("agousei")) + static_cast<char>('A' + mpa - 1);
  const long long jondo2 = whole(value_of("jondo_2"));
  const char* letters[] = {"A", "B", "C", "D", "E"};
  // Parallel to letters: jondo_2 = 12 with jondo_1 = 2000 adds ",2C", and a value not listed adds
  // nothing.
  const long long steps[] = {4, 8, 12, 16, 32};
  for (int k = 0; k < 5; ++k)
    if (jondo2 == steps[k]) text += "," + std::to_string(whole(value_of("jondo_1")) / 1000) + letters[k];
  return " Xq," + text + ",";
}

}  // namespace rv
