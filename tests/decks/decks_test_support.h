// Shared set-up of the solver-deck tests: the selection tests' small model tables and
// statement runner, with helpers to read the output list and written decks.
#pragma once

#include <string>
#include <vector>

#include "decks/output_list.h"
#include "decks/solver_code.h"
#include "platform/files.h"
#include "selection/selection_test_support.h"

namespace rv {

class DecksTest : public SelectionTest {
 protected:
  // Kinds of records 1 .. out_count.
  static std::vector<int> kinds() {
    std::vector<int> v;
    for (int r = 1; r <= out_count; ++r) v.push_back(out_list[r].kind);
    return v;
  }
  // A program-path file's bytes, or "<missing>".
  static std::string bytes_of(const std::string& path) {
    const auto b = platform::read_bytes_file(path);
    return b ? *b : std::string("<missing>");
  }
  // The program-path text file's lines (CP932 as UTF-8).
  static std::vector<std::string> lines_of(const std::string& path) {
    std::vector<std::string> out;
    for (const std::string& l : platform::read_text_lines(path).lines) out.push_back(platform::cp932_to_utf8(l));
    return out;
  }
};

// A script of two hexahedra side by side (x from 0 to 2), fixed at x = 0 and loaded at x = 2,
// that writes a CalculiX deck named `deck` which ccx solves.
inline std::vector<std::string> two_block_ccx_script(const std::string& deck) {
  return {"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "node,5,0,0,1", "node,6,1,0,1",
          "node,7,1,1,1", "node,8,0,1,1", "node,9,2,0,0", "node,10,2,1,0", "node,11,2,0,1", "node,12,2,1,1",
          "elem,1,2,3,4,5,6,7,8", "elem,2,9,10,3,6,11,12,7",
          "solver,calculix," + deck,
          "output,\"*NODE, NSET=NALL\"", "nodesel,all", "output_node,calc",
          "output,\"*ELEMENT, TYPE=C3D8, ELSET=EALL\"", "elemsel,all", "output_elem,calc",
          "output,\"*MATERIAL, NAME=STEEL\"", "output,\"*ELASTIC\"", "output,\"210000., 0.3\"",
          "output,\"*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\"",
          "output,\"*BOUNDARY\"", "output,\"1, 1, 3\"", "output,\"4, 1, 3\"", "output,\"5, 1, 3\"", "output,\"8, 1, 3\"",
          "output,\"*STEP\"", "output,\"*STATIC\"", "output,\"*CLOAD\"",
          "output,\"9, 3, -10.\"", "output,\"10, 3, -10.\"", "output,\"11, 3, -10.\"", "output,\"12, 3, -10.\"",
          "output,\"*NODE FILE\"", "output,\"U\"", "output,\"*END STEP\"",
          "end"};
}

}  // namespace rv
