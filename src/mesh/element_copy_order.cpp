/*
 * Splits the first field of a copy statement into a count or order word and a one-digit order
 * code, and turns that code into a table of source slots. nnnn_set is the entry: it restores the
 * starting state, then passes shell words and values of zero or more to nrer_set for a rotation,
 * and dashed words and negative values to nrev_set for a reversal. Both rewrite scr_field[1]
 * without the code, so a second run on the same field would find no code and fall back to 0. The
 * order to apply ends up in scr_copy_perm in either case.
 */
#include "mesh/element_copy_order.h"

#include <cmath>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "shell/start_values.h"

namespace rv {

namespace {

constexpr std::array<std::int32_t, 11> plain_order() {
  std::array<std::int32_t, 11> p{};
  for (int k = 1; k <= 10; ++k) p[k] = k;
  return p;
}

}  // namespace

std::array<std::int32_t, 11> scr_copy_perm = plain_order();
std::array<std::int32_t, 11> scr_copy_perm_rev = plain_order();
std::int32_t scr_copy_order = 0;
std::int32_t scr_copy_order_shell = 0;

namespace {

// Has to stand below the four variables, because objects in one source file are initialised in the
// order of their definitions and this one refers to their starting values.
const StartValues kCopyOrderStart(scr_copy_perm, scr_copy_perm_rev, scr_copy_order,
                                  scr_copy_order_shell);

using words::begins;
using words::lower;

// The code of a ".1" to ".5" ending of cell 1, which is then cut off; 0 without one.
int cut_suffix_code() {
  // Works on the text, not the value: "shell.3" gives 3 and leaves "shell", while an ending of
  // ".0" or ".7" gives 0 and stays in the cell.
  std::string& cell = scr_field[1];
  if (cell.size() < 2 || cell[cell.size() - 2] != '.') return 0;
  const char d = cell.back();
  if (d < '1' || d > '5') return 0;
  cell.resize(cell.size() - 2);
  return d - '0';
}

// Value of cell 1 times ten, rounded half to even; false when it is no usable number.
bool tenfold_value(int i, double& v) {
  // Rounding removes the binary error of the decimal, so 5.3 gives exactly 53. The bound of 9.0e15
  // stays below 2 to the 53rd, where a double still holds each whole number exactly.
  v = std::nearbyint(TForm2::Buf_To_Float(i, scr_field[1]) * 10.0);
  return std::isfinite(v) && std::fabs(v) < 9.0e15;
}

std::string whole_text(double v) { return words::num(static_cast<long long>(v)); }

}  // namespace

void reset_element_copy_order() { kCopyOrderStart.restore(); }

std::array<std::int32_t, 11> mesh::copy_order_table(int code, bool reversed) {
  static constexpr std::int32_t kRotation[6][4] = {{1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2},
                                                   {4, 1, 2, 3}, {1, 2, 3, 4}, {8, 7, 6, 5}};
  static constexpr std::int32_t kReversal[6][4] = {{4, 3, 2, 1}, {1, 4, 3, 2}, {2, 1, 4, 3},
                                                   {3, 2, 1, 4}, {4, 3, 2, 1}, {5, 6, 7, 8}};
  if (code < 0 || code > 5) code = 0;
  const auto& first = reversed ? kReversal[code] : kRotation[code];
  // Starting from the plain order leaves slots 9 and 10 in place. Code 1 rotated gives 2 3 4 1 and
  // 6 7 8 5; code 5 rotated gives 8 7 6 5 and 4 3 2 1, so it also exchanges the two faces.
  std::array<std::int32_t, 11> p = plain_order();
  for (int k = 0; k < 4; ++k) {
    p[k + 1] = first[k];
    p[k + 5] = code == 5 ? first[k] - 4 : first[k] + 4;  // the other face follows the first
  }
  return p;
}

void TForm16::nrer_set(int i) {
  int code = 0;
  if (begins(lower(scr_field[1]), "shell")) {
    code = cut_suffix_code();
    if (code == 0) return;
  } else {
    if (begins(scr_field[1], "-")) return;
    double v = 0;
    if (!tenfold_value(i, v)) return;
    // For 5.3, v is 53, the digit 3 becomes the code and the cell is rewritten as "5". Digits 6 to
    // 9 are cut off as well but count as code 0 below.
    const double digit = std::fmod(v, 10.0);
    code = static_cast<int>(digit);
    scr_field[1] = whole_text(std::nearbyint((v - digit) / 10.0));
  }
  scr_copy_order_shell = code <= 5 ? code : 0;
  scr_copy_perm = mesh::copy_order_table(scr_copy_order_shell, false);
}

void TForm16::nrev_set(int i) {
  const std::string cell = lower(scr_field[1]);
  int code = 0;
  if (begins(cell, "shift")) return;
  if (begins(cell, "--shel")) {
    // Only the first dash is removed, so "--shell" reaches the copy as "-shell" with code 5.
    code = 5;
    scr_field[1].erase(0, 1);
  } else if (begins(cell, "-")) {
    code = cut_suffix_code();
  } else {
    double v = 0;
    // Reached by a negative value whose text does not start with a dash, such as an expression.
    // From -0.9 upwards there is no whole count left, so the cell and the order stay as they are.
    if (!tenfold_value(i, v) || v >= -9) return;
    v = -v;
    const double digit = std::fmod(v, 10.0);
    code = static_cast<int>(digit);
    scr_field[1] = "-" + whole_text(std::nearbyint((v - digit) / 10.0));
  }
  scr_copy_order = code <= 5 ? code : 0;
  scr_copy_perm_rev = mesh::copy_order_table(scr_copy_order, true);
  // The reversal is also made the order in use, since a reader of scr_copy_perm does not ask which
  // kind was built.
  scr_copy_order_shell = scr_copy_order;
  scr_copy_perm = scr_copy_perm_rev;
}

void TForm16::nnnn_set(int i) {
  // Comes before any return, so an order code from an earlier statement cannot leak into this one.
  reset_element_copy_order();
  const std::string cell = lower(scr_field[1]);
  if (cell.size() >= 6 && cell.compare(1, 5, "shift") == 0) return;
  if (begins(cell, "shell")) {
    nrer_set(i);
    return;
  }
  // A leading "-shell" and the second dash of "--shells" are order words, not expressions.
  if (begins(cell, "-shell") || begins(cell, "--shel")) {
    nrev_set(i);
    return;
  }
  // The value is needed just for its sign here; the called routine works out the code from the
  // cell again.
  const double value = TForm2::Buf_To_Float(i, scr_field[1]);
  if (scr_error_stop) return;
  if (value >= 0) {
    nrer_set(i);
  } else {
    nrev_set(i);
  }
}

}  // namespace rv
