// NISA convection cards of the heat-exchanger model (TForm1::Save_Dennetu_Nisa): a "*CONVBC"
// block with two faces of every fin quadrilateral row over the fin layers of the output set,
// then the fin-pipe blocks of every pass row and the pipe blocks that the script names.
#include <algorithm>
#include <cmath>
#include <string>

#include "decks/deck_file.h"
#include "decks/deck_writers.h"
#include "decks/output_list.h"
#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/element_regions.h"
#include "heat_exchanger/fin_block.h"
#include "heat_exchanger/heat_cards_common.h"
#include "heat_exchanger/hx_state.h"
#include "interpreter/expression.h"
#include "interpreter/words.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using std::int64_t;

using hx::card_line;
using hx::radiation_blend;
using hx::table_cell;
using words::num;
std::string convbc_real(double x) { return hx::card_real(x, out_real_digits, out_exp_digits, "*CONVBC"); }

// First and last fin layer (its first quadrilateral) whose first node is in the output set.
std::pair<int64_t, int64_t> layer_range(int64_t n, int64_t q) {
  // Zero means that no layer has been found yet; element numbers start at 1.
  int64_t first = 0, last = 0;
  for (int64_t k = 0; k < n; ++k) {
    const int64_t e = hx_first_fin_elem + k * q;
    // Layers lie at rising element numbers, so the first one past the model ends the search.
    if (e > elem_count) break;
    if (!hx::corner_in_set(e, 1, out_set_count)) continue;
    if (first == 0) first = e;
    last = e;
  }
  return {first, last};
}

void fin_rows(int64_t n, int64_t q) {
  const double e = radiation_blend(), c = 0.0007;
  // The divisor is held at 1 or more, so a missing reference temperature cannot divide by zero.
  const double a = (1 - e) * c * hx_mesh_factor, b = c * e * hx_mesh_factor / std::max(1.0, hx_ref_kelvin);
  // Both bounds refer to row 1. The loop header moves them on with r, so they stay right for rows
  // that continue skips.
  auto [first, last] = layer_range(n, q);
  for (int64_t r = 1; r <= q && static_cast<std::size_t>(r) < hx_quad_values.size() && !out_text_file.failed();
       ++r, ++first, ++last) {
    const auto& v = hx_quad_values[static_cast<std::size_t>(r)];
    const double big_r = std::hypot(v[0], v[1]);
    if (!(big_r > 1e-9)) continue;
    const double h = ((v[2] + 273) * b + a) * (0.5 * big_r + 0.3);
    for (int j = 1; j <= 2; ++j) {
      // One line covers a row through all its layers, with q as the step. With q = 4 and layers
      // from 101 to 121, row 2 runs from 102 to 122. The loop writes it for faces 1 and 2.
      card_line(num(first) + "," + num(last) + "," + num(q) + "," + num(j) + ",-1,0,0,0,");
      card_line(convbc_real(h) + "," + convbc_real(v[2]));
    }
  }
}

// The blocks of the second group go on where the first ended, as first, last and the script's
// positions are not reset between groups.
void pipe_blocks(int line_no, int64_t n, int64_t q) {
  const int64_t step = 16 * (n - 1);
  int64_t first = hx_first_fin_elem + q * n, last = first + step - 1;
  int64_t s1 = TForm2::Buf_to_Int(line_no, "nb_h1"), s2 = TForm2::Buf_to_Int(line_no, "nb_h2");
  const int64_t e2 = TForm2::Buf_to_Int(line_no, "nb_h2"), e3 = TForm2::Buf_to_Int(line_no, "nb_h3");
  const std::string tail = ",  1,   1,-1,0,0,0,";
  for (int g = 3; g <= 4; ++g) {
    const int64_t rows = std::min<int64_t>(hx::round_count(g == 3 ? hx_count_1 : hx_count_2), hx::kFilmRows);
    for (int64_t k = 1; k <= rows && !out_text_file.failed(); ++k, first += step, last += step) {
      card_line(num(first) + "," + num(last) + tail);
      card_line(convbc_real(0.1 * table_cell(hx_film_rows, k, g)) + "," + convbc_real(table_cell(hx_temp_rows, k, 16 + g)));
      const double t2 = table_cell(hx_temp_rows, k, 13 + g), h2 = 0.1 * table_cell(hx_film_rows, k, g - 2);
      // Odd passes use the elements from nb_h2 to nb_h3, even ones those from nb_h1 to nb_h2. The
      // reference lets the position move on for the next pass of the same parity.
      int64_t& s = k % 2 == 1 ? s2 : s1;
      const int64_t end = k % 2 == 1 ? e3 : e2;
      // Only a full block of 432 elements is written: a start at 1001 needs an end of at least
      // 1432, and the next block begins at 1433.
      if (s + 431 <= end) {
        card_line(num(s) + "," + num(s + 431) + tail);
        card_line(convbc_real(h2) + "," + convbc_real(t2));
        s += 432;
      }
    }
  }
}

}  // namespace

void TForm1::Save_Dennetu_Nisa(int line_no) {
  if (hx::heat_cards_refused(false)) return;
  const int64_t n = hx::round_count(hx_fin_count()), q = hx_quad_count;
  card_line("*CONVBC,");
  fin_rows(n, q);
  pipe_blocks(line_no, n, q);
}

}  // namespace rv
