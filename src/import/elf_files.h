// The files of the ELF magnetic-field solver: the model ".meg" (two element layouts), the
// result ".mag" (the mesh again, fixed columns, and one vector per node) and the run log
// ".mao". ELF numbers its nodes in two groups that may share numbers; when they do, the
// second group's numbers, and the node numbers of the elements that name that group, are
// raised past the first group's.
#pragma once

#include <string>
#include <string_view>

#include "import/abaqus_deck_reader.h"

namespace rv::import {

// Reads a ".meg" model into the model (a file in the older element layout is read in that
// layout).
DeckReadResult read_elf_meg(const std::string& path);
// Reads a ".mag" result: its mesh, scaled by the "mgsc" line of the ".meg" beside it (1000
// without one), its node vectors into res_node_vec, and the run time of the ".mao" beside it.
DeckReadResult read_elf_mag_file(const std::string& path);

}  // namespace rv::import

namespace rv::TForm3 {

void Read_meg_file(const std::string& path);
void Read_meg_file_old(const std::string& path);

}  // namespace rv::TForm3

namespace rv::TForm5 {

void read_elf_mag(const std::string& path);
// Writes the run time between the first and the last time line of the log into the
// information window.
void read_elf_mao(const std::string& path);
// The type code of a record name: the fourth character's digit when the first is "M" (0
// otherwise), negated when the second is "C". "MMB8" gives 8, "MCO4" -4, "M3GB" 0.
int elf_elem_type(std::string_view name);

}  // namespace rv::TForm5
