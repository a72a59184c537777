// The FrontISTR mesh reader: nodes, elements (in the program's element forms), named node and
// element groups, face groups and the shell and solid sections of a ".msh" file, following
// the files its header lines name by "input=". It appends to the model as it stands; the
// caller clears and draws it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/abaqus_deck_reader.h"

namespace rv {

// Sections of the last FrontISTR mesh read, from its !SECTION lines: per section s (1 ..
// section_count) the property number and the section class (5, 6, 100, 201 or 1).
extern std::int32_t section_count;
extern std::vector<std::array<std::int32_t, 2>> section_list;
// Scratch values of the read: entry s the thickness of shell section s, entry 1000 + s 1.0
// for solid section s (entries 1 .. 2000).
extern std::vector<float> work_value;

void reset_frontistr_sections();

}  // namespace rv

namespace rv::import {

// Reads the FrontISTR mesh at a program path into the model tables (headless; reports as
// import::report does). node_only ends the read with the first node block and leaves its node
// count in run_deck_node_count.
DeckReadResult read_frontistr_mesh(const std::string& path, bool node_only);

// Nodes per element line of a FrontISTR element type (361 gives 8), 0 for a type it does not
// know.
int frontistr_type_nodes(int type);

}  // namespace rv::import

namespace rv::TForm4 {

// Reads the FrontISTR mesh MshFile into the model (see import::read_frontistr_mesh).
void Read_frontistr_inFile(const std::string& MshFile, bool node_only);

// kx 1: the property number a section line names ("shell_<n>" positive, "solid_<n>"
// negative, the last one in the line), kx 2: its material number ("mat_<n>" or "mat<n>");
// 0 when the line names none, and for any other kx.
int shell_section(std::string_view buf, int kx);

// "File <name> does not exiist." for an include file that is missing.
void keikoku_file(const std::string& bt_file);

}  // namespace rv::TForm4
