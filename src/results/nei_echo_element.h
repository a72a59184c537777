// The node fields of an element line in the model echo of the NEi Nastran listings.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace rv::results {

// Reads the corner nodes of an echoed element line into nodes and sets type 2 for a solid.
// Columns 26-35 and 39-48 hold the first two nodes, 52-61 and 65-74 the next two (a triangle
// repeats its third); a line with fields up to column 100 but shorter than 110 is a wedge
// (its six corners spread over the eight slots), one with fields up to column 126 a
// hexahedron. read_node(l, first, last, node) reads one field and reports its own error;
// present(l, column) is the listing's digit test for an optional field.
template <class ReadNode, class Present>
bool read_echo_element_nodes(std::string_view l, std::array<std::int32_t, 8>& nodes, std::int32_t& type, ReadNode read_node,
                             Present present) {
  if (!read_node(l, 26, 35, nodes[0]) || !read_node(l, 39, 48, nodes[1])) return false;
  if (present(l, 61) && !read_node(l, 52, 61, nodes[2])) return false;
  if (present(l, 74)) {
    if (!read_node(l, 65, 74, nodes[3])) return false;
  } else {
    nodes[3] = nodes[2];
  }
  if (l.size() > 99 && present(l, 87) && present(l, 100)) {
    if (l.size() < 110) {
      type = 2;
      if (!read_node(l, 78, 87, nodes[5]) || !read_node(l, 91, 100, nodes[6])) return false;
      nodes[4] = nodes[3];
      nodes[7] = nodes[6];
      nodes[3] = nodes[2];
    } else if (l.size() > 124 && present(l, 126)) {
      type = 2;
      if (!read_node(l, 78, 87, nodes[4]) || !read_node(l, 91, 100, nodes[5]) || !read_node(l, 104, 113, nodes[6]) ||
          !read_node(l, 117, 126, nodes[7]))
        return false;
    }
  }
  return true;
}

}  // namespace rv::results
