// The ABAQUS and CalculiX input deck reader: nodes, elements with their kind markers, named
// node and element sets, node sets of concentrated loads and boundary conditions, and face
// sets of surfaces and distributed loads. It follows include lines and ends at the first
// *END STEP. It appends to the model as it stands; the caller clears and draws it.
#pragma once

#include <cstdint>
#include <string>

namespace rv::import {

// How a read ended.
struct DeckReadResult {
  bool completed = false;  // read to its end (or to the end of the first node block with node_only)
  std::string message;     // why it ended early: the report, naming the file and line
  std::string file;        // the file and line where it ended early
  std::int64_t line = 0;
};

// Reads the deck at a program path into the model tables (headless; reports as
// import::report does). node_only ends the read with the first node block. The model tables
// must be allocated (TForm1::Set_array); otherwise the read ends at once with a message.
DeckReadResult read_abaqus_deck(const std::string& path, bool node_only);

// How the last read ended.
const DeckReadResult& last_deck_read();

}  // namespace rv::import

namespace rv::TForm1 {

// Reads the ABAQUS or CalculiX deck NISAFile into the model (see import::read_abaqus_deck).
void Read_aba_file(const std::string& NISAFile, bool node_only);

}  // namespace rv::TForm1
