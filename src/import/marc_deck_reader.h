// The Marc input deck reader: nodes of the coordinates block, elements with their Marc
// element type from the connectivity block, named node and element sets and face sets from
// the define-set blocks, and the material number of the elements of the first isotropic
// material set. Blocks may be written in fixed columns or with commas. It appends to the
// model and its sets as they stand.
#pragma once

#include <string>
#include <string_view>

#include "import/abaqus_deck_reader.h"

namespace rv::import {

DeckReadResult read_marc_deck(const std::string& path);

}  // namespace rv::import

namespace rv::TForm5 {

// True when at least four of the first 25 lines begin with "alloc", "sizin", "eleme" or
// "solve" (any case).
bool check_Marc(const std::string& data);

}  // namespace rv::TForm5

namespace rv::TForm1 {

void Read_Marc_file(const std::string& MarcFile);

}  // namespace rv::TForm1

namespace rv::TForm3 {

// True when the text holds a digit.
bool exist0_9(std::string_view buf);

}  // namespace rv::TForm3
