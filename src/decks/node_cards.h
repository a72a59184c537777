// Node lines of the solver decks: the node output format of five pieces around the node
// number and the three coordinates, and the built-in formats the node output command offers.
#pragma once

#include <cstdint>
#include <string>

#include "decks/card_sink.h"
#include "decks/output_list.h"

namespace rv::decks {

// One node line: the number right-aligned in eight characters when out_int_digits is 0, else
// in the integer width; the coordinates (already divided by out_coord_scale) in the real
// widths of the digit settings.
std::string node_line(const NodeFormat& format, std::int32_t number, double x, double y, double z);
// The same line appended to `line` (the writers reuse one text for every line).
void append_node_line(std::string& line, const NodeFormat& format, std::int32_t number, double x, double y, double z);

// Built-in formats of the node output command.
NodeFormat elf_node_format(bool shell);                 // MGR2 (shell) or MGR1 (solid)
NodeFormat nisa_node_format();
NodeFormat nastran_node_format(bool fixed, std::int32_t csys);
NodeFormat ansys_node_format();
NodeFormat separated_node_format(const std::string& separator);  // FrontISTR, ABAQUS, CalculiX

// The writer of node output records: the nodes of output set `set` in its format, one line
// each, by node number unless a named node set exists (then in slot order); coordinates
// divided by out_coord_scale. With out_zero_below above 0 every coordinate of the model
// whose absolute value is below it becomes 0 first, in the model as well.
void save_nodes(CardSink& out, std::int32_t set);

// True when a named node set is in use.
bool named_node_set_exists();

}  // namespace rv::decks
