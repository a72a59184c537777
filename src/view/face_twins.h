// Twin faces: the pairs of solid-face entries of the face list that have the same corners
// (the face between two solid elements), found once per change of the evaluation region and
// kept by position, since every face builder produces the faces in the same order.
#pragma once

#include <cstdint>

namespace rv::TForm2 {
// Number of elements in the evaluation region; searches the twins again when it changed,
// unless the twins are unwatched.
std::int32_t count_en_2();
// Set by the command-line mode for the display that follows its final save: that display is
// never seen and the program ends after it, so nothing can read twins searched for it.
extern bool twins_unwatched;
}  // namespace rv::TForm2

namespace rv::TForm3 {
// Rebuilds the face list with every face and writes each solid face's partner into its
// twin field (0 for none).
void men_ura_omo_taiou();
// Room in the twin search's work lists for a list of `faces` entries over `nodes` nodes, taken
// when the tables are sized: the room costs no memory until a search writes it.
void reserve_twin_search(std::int32_t faces, std::int32_t nodes);
// The pages of the work lists that a search over up to `faces` entries and `nodes` nodes
// writes, within the room reserved, mapped by a helper before the search (view_tables_ahead.h).
void prepare_twin_search(std::int32_t faces, std::int32_t nodes);
}  // namespace rv::TForm3
