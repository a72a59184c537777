// Element temperatures of a heat result: the exchange file that carries them from a heat run
// to the second-stage thermal-stress run ("ktemp_te.tmp" in the work folder, or a name derived
// from the result), and the element-temperature lines of output record kind 56.
//
// The file: line 1 the source name and a second text; line 2 the element count; then one
// line per element, ascending by element number: the number (7 digits), then the temperature
// of each of its 4 nodes (8 when node slots 7 and 8 both hold a node) in 9 characters, every
// field ended by ",". A line is 48 or 88 characters long, never shorter.
#pragma once

#include <string>
#include <vector>

#include "decks/card_sink.h"

namespace rv::hx {

// The exchange file of result name d (both directions; the reader also leaves out the stress
// name's prefix for a result ending in "_s.out" or ".frd").
std::string exchange_file_name(const std::string& d, bool reading);
// The line of element slot e: false (and why) when one of its nodes does not exist or its
// temperature is not a number, so that no short or broken line is ever written.
bool element_temperature_line(std::int32_t e, std::string& line, std::string& why);

}  // namespace rv::hx

namespace rv::TForm2 {

// Writes the exchange file for result name `data`, with `text` as the second field of line
// 1. False, with nothing written and why set, when an element names a node that does not
// exist or the file cannot be written.
bool Output_elem_temp(const std::string& data, const std::string& text, std::string* why = nullptr);
// Reads the exchange file back into the node temperatures (res_node_vec [4]). An element
// count that differs from the model's is refused before any value is stored.
void Read_elem_temperature(const std::string& data);

}  // namespace rv::TForm2
