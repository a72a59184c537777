// The Nastran bulk-data reader: GRID nodes, the common element cards, property-to-material
// links of PSHELL / PSOLID / PBAR, coordinate systems of CORD2R / CORD2C / CORD2S, node and
// element sets from SPC, FORCE, PLOAD2 and PLOAD4 cards, and the material table of the
// program's own "$youpoaexp" comment block. Cards may be written in fixed 8-column fields or
// in free fields separated by commas (or blanks). It appends to the model as it stands.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "import/abaqus_deck_reader.h"

namespace rv {

// Young's modulus, Poisson's ratio and the linear expansion coefficient of materials 1 to 4
// (row 0 unused), from the last deck that carried the material block.
extern std::array<std::array<double, 3>, 5> you_poa_bou;
void reset_you_poa_bou();

}  // namespace rv

namespace rv::import {

// Reads the deck at a program path. node_only ends the read at the first element card
// (run_deck_node_count is then the number of GRID cards before it).
DeckReadResult read_nastran_deck(const std::string& path, bool node_only);

}  // namespace rv::import

namespace rv::TForm1 {

void Read_NEi_file(const std::string& NEiFile, bool node_only);

}  // namespace rv::TForm1

namespace rv::TForm3 {

// One line of the material block for material kx (1 to 4): fields between "#" marks, Young's
// modulus, Poisson's ratio and the expansion coefficient in fields 2 to 4; a line of 20
// characters or fewer clears the table.
void read_you_poa_bou(std::string_view buf, int kx);

}  // namespace rv::TForm3
