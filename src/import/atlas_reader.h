// The Atlas mesh reader: a node block headed "grid" and an element block headed "conc", each
// header carrying a Fortran format, each block ended by a data line whose first value is -1.
#pragma once

#include <string>

#include "import/abaqus_deck_reader.h"

namespace rv::import {

// Reads the Atlas file at a program path into the model; elements of a record may go on over
// several lines. Only the elements of this read get their final form.
DeckReadResult read_atlas_mesh(const std::string& path);

}  // namespace rv::import

namespace rv::TForm3 {

// True when the "grid" and "conc" lines among the first ten lines of the file hold exactly
// one "(" and one ")" between them.
bool check_atlas(const std::string& path);
void Read_atlas_file(const std::string& path);

}  // namespace rv::TForm3
