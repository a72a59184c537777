// The heat-transfer lines of ANSYS decks (TForm3::save_dennetu_ansys, declared with the deck
// writers) and the routines the heat-transfer writers share: the element ranges of the
// combustion region whose nodes belong to the current output set, and the casing kind.
//
// Element indexes that the writers compute from script values can fall outside the model:
// such an element has no nodes (it is in no set, and its node height reads 0).
#pragma once

#include <array>
#include <cstdint>

namespace rv::TForm3 {

// Slots 1 to 4: first and last member element index of the fin positions 1 .. fmai, and
// their positions. Also left in scr_csys_out[1..4].
std::array<double, 9> define_nenshou_ryouiki_12e(std::int32_t fmai);
// Slots 1 to 8: element ranges of the two side walls (element indexes) and of the two end
// walls (positions). Also left in scr_csys_out[1..8].
std::array<double, 9> define_nenshou_ryouiki_18(std::int32_t fmai5, std::int32_t ihaba, std::int32_t nd4);
// True when the casing is of the stainless kind (its property-3 part is more than 10 wider
// than its property-4 part between heights -7 and 25).
bool sus_kantai_check();

}  // namespace rv::TForm3
