// Node lines of the solver decks: the node output format of five pieces around the node
// number and the three coordinates, and the built-in formats the node output command offers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rv::decks {

// Piece 0 before the number, 1 between number and x, 2 between x and y, 3 between y and z,
// 4 after z.
using NodeFormat = std::array<std::string, 5>;

// One node line: the number right-aligned in eight characters when out_int_digits is 0, else
// in the integer width; the coordinates (already divided by out_coord_scale) in the real
// widths of the digit settings.
std::string node_line(const NodeFormat& format, std::int32_t number, double x, double y, double z);

// Built-in formats of the node output command.
NodeFormat elf_node_format(bool shell);                 // MGR2 (shell) or MGR1 (solid)
NodeFormat nisa_node_format();
NodeFormat nastran_node_format(bool fixed, std::int32_t csys);
NodeFormat ansys_node_format();
NodeFormat separated_node_format(const std::string& separator);  // FrontISTR, ABAQUS, CalculiX

}  // namespace rv::decks
