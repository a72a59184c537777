// NEi Nastran free-field element cards: CQUAD4, CQUADR, CTETRA (4 and 10 nodes), CHEXA (8 and
// 20 nodes) and CPENTA (6 and 15 nodes). Continuation lines begin with a comma.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "decks/card_sink.h"

namespace rv::decks {

enum class NastranCard { CQuad4, CQuadr, CTetra4, CTetra10, CHexa8, CHexa20, CPenta6, CPenta15 };

// The card of an element output record kind (15 to 29), or false for any other kind.
bool nastran_card_of_kind(std::int32_t kind, NastranCard* card);

// The element number the card writes: the element's label, but its slot index on the
// first-order solids (CTETRA 4, CHEXA 8, CPENTA 6).
std::int32_t nastran_element_number(NastranCard card, std::int32_t e);

// The lines of element slot e as that card, integers in the width of out_int_digits. The
// mid-side nodes of the 20-node CHEXA and the 15-node CPENTA come from the element's row of
// res_elem_stress (values 1 to 12, or 1 to 9), each written as the nearest integer.
std::vector<std::string> nastran_element_lines(NastranCard card, std::int32_t e);

}  // namespace rv::decks

namespace rv::decks {

// The writer of the NEi Nastran element records: the elements of output set `set` in slot
// order as that card. An empty set shows "出力要素がありません。" with the set number.
void save_nastran_elements(CardSink& out, std::int32_t set, NastranCard card);

}  // namespace rv::decks
