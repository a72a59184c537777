// What the heat-transfer card writers of the heat-exchanger model share: the refusal of a
// model without companion data or fin block (the save then fails with the reason, and no deck
// is written), card reals that never carry inf or NaN, rounding of companion counts, the deck's
// lines, the radiation blend of the fin film and the cells of the companion tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rv::hx {

// True (and the open deck failed with the reason) when the heat-transfer cards cannot be
// written: no companion data loaded, no fin block built, or a wall profile that is unusable.
bool heat_cards_refused(bool needs_wall_profiles);
// A real of a card in a field of `width` with `exp` exponent digits; a value that is not
// finite fails the open deck (naming the card) and gives "0".
std::string card_real(double x, int width, int exp, const char* card);
// Nearest integer, halves to the even neighbour, kept inside 32 bits; NaN gives 0.
std::int64_t round_count(double x);
// One line of the open deck.
void card_line(const std::string& text);
// The radiation blend of the fin film, clamped to 1 so that the convective share never turns
// negative.
double radiation_blend();
// Row r, column c of a companion table; 0 outside the table.
template <typename Rows>
double table_cell(const Rows& rows, std::int64_t r, std::int64_t c) {
  if (r < 0 || static_cast<std::size_t>(r) >= rows.size() || c < 0 || static_cast<std::size_t>(c) >= rows[0].size()) return 0;
  return rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

}  // namespace rv::hx
