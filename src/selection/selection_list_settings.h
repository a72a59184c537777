// What the fills and the copies of the selection list window share: the display settings read
// at the start of each, the text of a node line and of an element line, and the button rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/widgets.h"

namespace rv::TForm6 {

struct ListSettings {
  int node_digits = 0;
  int elem_digits = 0;
  int real_width = 10;
  int exp_digits = 2;
  int limit = 1000;
  std::string separator = ",";  // CP932
  int kind = 0;                 // input coordinate system: 0 Cartesian, 11 cylindrical
};

// The settings of the boxes, each box that holds no plain digits replaced by its default.
ListSettings read_settings();
// A box's number: a non-empty run of the digits 0 to 9 that fits 32 bits, else `fallback`.
int setting_number(const std::string& text, int fallback);

// Number, x, y, z (or r, θ, z) of node slot s; the display value after ", " when asked. CP932.
std::string node_line(std::int32_t s, const ListSettings& set, bool with_value);
// The listed coordinate k (1 .. 3) of node slot s.
double listed_coordinate(std::int32_t s, int k, int kind);
// A real in the list's format.
std::string list_real(double v, const ListSettings& set);
// Number, property, material, type and node numbers, each followed by the separator. CP932.
std::string element_line(std::int32_t e, const ListSettings& set);
// The node numbers an element line lists.
std::vector<std::int32_t> listed_element_nodes(std::int32_t e);

// The node slots of the node list in list order, as the last fill left them.
extern std::vector<std::int32_t> node_list_slots;

// The toggles of the multi-column copies: k = 1 .. 5.
platform::Panel& node_toggle(int k);
platform::Panel& elem_toggle(int k);
bool is_pressed(const platform::Panel& p);

}  // namespace rv::TForm6
