// The ADVENTURE mesh reader (an element count, element lines of node indices counted from 0,
// a node count, node lines of coordinates), and the test that tells ADVENTURE, FrontISTR and
// ABAQUS mesh files apart by their first lines.
#pragma once

#include <string>
#include <string_view>

#include "import/abaqus_deck_reader.h"

namespace rv::import {

// Reads the mesh at a program path into the model. Its nodes are numbered 1, 2, ... in file
// order and its elements likewise, after the largest numbers the model holds already, so a
// mesh added to a model never takes the numbers of its nodes and elements.
DeckReadResult read_adventure_mesh(const std::string& path);

}  // namespace rv::import

namespace rv::TForm5 {

void Read_Adventure_inFile(const std::string& MshFile);

// 3 for a line beginning "*node" (any case), 2 for "!node", 1 for a line of 1 to 12 digits,
// else 0.
int adv_Line_check(std::string_view bline);
// The first answer of adv_Line_check that is not 0 over the first jj lines of the file (1
// ADVENTURE, 2 FrontISTR, 3 ABAQUS or CalculiX), or 0.
int adv_check(const std::string& data, int jj);

}  // namespace rv::TForm5
