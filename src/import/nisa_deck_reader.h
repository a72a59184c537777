// The NISA input deck reader: the element-type table, the nodes of *NODES and the elements
// of *ELEMENTS (two lines each), up to the material data. Its counting mode only counts the
// nodes and elements of a deck (the batch panel before a run). It appends to the model as it
// stands; the caller clears and draws it.
#pragma once

#include <cstdint>
#include <string>

#include "import/abaqus_deck_reader.h"

namespace rv::import {

// Reads (node_only false) or counts (node_only true) the deck at a program path. Counting
// leaves the model tables untouched, sets run_deck_node_count and reports both counts in
// the status bars.
DeckReadResult read_nisa_deck(const std::string& path, bool node_only);

}  // namespace rv::import

namespace rv::TForm1 {

void Read_nisa_file(const std::string& NISAFile, bool node_only);

}  // namespace rv::TForm1
