/*
 * Reads one statement into a Contour, checks it, and lets Set_Node_Fill_Nsou do the fill. An empty
 * field for the first number, the step or the ratio gets a default. The checks come before the
 * fill, and the first and last numbers go to script variables at the very end, because that
 * overwrites the statement's first two fields.
 */
#include "mesh/contour_fill.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "selection/node_definition.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "mesh/row_fill.h"
#include "shell/capacities.h"

namespace rv {

namespace {

using mesh::num;
using mesh::say;
using words::J;

struct Contour {
  std::int32_t nm1, nm2, n, nstart, zoub;
  double rm;
  // Start 101, n = 3 and step 2 give 101 + 4 * 2 = 109, n + 2 numbers with both ends; 64 bits keep
  // a large product from wrapping before the range check.
  std::int64_t nlast() const { return nstart + (static_cast<std::int64_t>(n) + 1) * zoub; }
};

bool contour_checks(int i, const Contour& c) {
  struct Check {
    bool bad;
    const char* english;
    const char* japanese;
  };
  const Check checks[] = {
      {c.nm1 <= 0, "ERROR ERROR  Value of the 1st input is not acceptable", "エラー　入力①番目に問題があります"},
      {c.nm2 <= 0, "ERROR ERROR  Value of the 2nd input is not acceptable", "エラー　入力②番目に問題があります"},
      {c.n <= 0, "ERROR ERROR  Value of the 3rd input is not acceptable", "エラー　入力③番目に問題があります"},
      {c.nstart <= 0, "ERROR ERROR  Value of the  4th input is not acceptable", "エラー　入力④番目に問題があります"},
      {c.rm == 0 || !std::isfinite(c.rm), "ERROR ERROR  Value of the 6th input 0 is not acceptable",
       "エラー　間隔比率は、０より大きい値でないといけません。"},
      {c.zoub == 0, "ERROR ERROR  Value of the 5th input 0 is not acceptable", "エラー　⑤増分は、１以上の値でないといけません。"},
  };
  for (const Check& k : checks)
    if (k.bad) {
      say(i, k.english, J(k.japanese));
      return false;
    }
  return true;
}

// Defines the variable named in cell `cell` with `value`; adds to the report.
void hand_over(int i, int cell, int number, std::int64_t value, std::string& report) {
  const std::string name = scr_field[cell];
  if (name.empty()) return;
  // Fields 1 and 2 are reused as name and value for Set_hensuu, so the inputs must have been read
  // by now.
  scr_field[1] = name;
  scr_field[2] = num(value);
  TForm4::set_node_string(i, static_cast<int>(value), 5, name);
  TForm2::Set_hensuu(-i);
  report += (mesh::en() ? std::string("  Temporary-") : J("  変数-")) + num(number) + " " + name + "=" + num(value);
}

}  // namespace

void TForm3::Set_Node_Fill_Rinkaku(int i) {
  Contour c{};
  c.nm1 = TForm2::Buf_to_Int(i, scr_field[1]);
  c.nm2 = TForm2::Buf_to_Int(i, scr_field[2]);
  c.n = TForm2::Buf_to_Int(i, scr_field[3]);
  c.nstart = scr_field[4].empty() ? mesh::highest_node_label() + 1 : TForm2::Buf_to_Int(i, scr_field[4]);
  c.zoub = scr_field[5].empty() ? 1 : TForm2::Buf_to_Int(i, scr_field[5]);
  c.rm = scr_field[6].empty() ? 1.0 : TForm2::Buf_To_Float(i, scr_field[6]);
  if (scr_error_stop || !contour_checks(i, c)) return;
  const std::int64_t nlast = c.nlast();
  if (!mesh::label_in_range(nlast)) {
    mesh::say_node_number_range(i);
    return;
  }
  // The fill gets the smaller node number first. With the ends swapped, the row is numbered
  // backwards from nlast and the ratio inverted, so each position keeps its number: 9 to 4,
  // numbers 101 to 109 by 2 and ratio 2 become 4 to 9, from 109 by -2 and ratio 0.5.
  if (std::abs(c.nm1) < std::abs(c.nm2)) {
    TForm2::Set_Node_Fill_Nsou(i, c.nm1, c.nm2, c.n, c.nstart, c.zoub, c.rm);
  } else {
    TForm2::Set_Node_Fill_Nsou(i, c.nm2, c.nm1, c.n, static_cast<int>(nlast), -c.zoub, 1.0 / c.rm);
  }
  std::string report;
  hand_over(i, 10, 1, c.nstart, report);
  hand_over(i, 11, 2, nlast, report);
  if (!report.empty()) TForm2::Write_Message(i, report);
}

}  // namespace rv
