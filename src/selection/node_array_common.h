// What the exchanges between script arrays and the selected nodes share: the array named by
// the statement, the selected nodes sorted by a key, the value texts of the reports and the
// range checks of array positions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rv::selection {

// A one-dimensional script array.
struct NodeArray {
  std::int32_t number = 0;  // array number, 0 when the lookup failed (its error written)
  std::string name;         // as the statement writes it, lower case
  std::int32_t size = 0;    // declared size of the dimension
  bool integer = false;     // integer array (name beginning i, j, k, m or n)
  double at(std::int64_t element) const;
  // Elements first .. last lie inside the array (1 .. size, and the storage); otherwise
  // writes the error of line i naming the array, the elements and the size.
  bool holds(int i, std::int64_t first, std::int64_t last) const;
};

// The last array of that name; an error of line i when there is none or it has more than one
// dimension.
NodeArray one_dimensional_array(int i, const std::string& name);

// A selected node with its sort key.
struct KeyedNode {
  double key;
  std::int32_t slot;
};

// The selected nodes (byte [2] of node_flag) in slot order.
std::vector<std::int32_t> selected_node_slots();

// Sorts ascending by key; equal keys keep their slot order.
void sort_by_key(std::vector<KeyedNode>& nodes);

// Global coordinate axis (1 .. 3) of node slot s.
double node_coordinate(std::int32_t s, int axis);
void set_node_coordinate(std::int32_t s, int axis, double value);

// A value in a report: width 5 (6 when negative) without exponent.
std::string report_value(double v);

// "x" / "+x" 1, "-x" -1, likewise y, z; 0 for any other word.
int signed_axis(const std::string& lower);

// The count item of the counted form: "-100" or "-101".
bool counted_form(const std::string& lower);

}  // namespace rv::selection
