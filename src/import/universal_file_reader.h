// The I-DEAS universal file reader: nodes of dataset 2411, elements of the supported
// families of dataset 2412, element groups of dataset 2467 as element sets and restraint
// sets of dataset 791 as node sets (one per combination of restrained directions). It
// appends to the model as it stands.
#pragma once

#include <string>

#include "import/abaqus_deck_reader.h"

namespace rv::import {

DeckReadResult read_universal_file(const std::string& path);

}  // namespace rv::import

namespace rv::TForm3 {

void Read_Univ_file(const std::string& path);

}  // namespace rv::TForm3
