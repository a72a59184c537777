// Scripts of two hexahedra side by side (x from 0 to 2) that write a CalculiX deck ccx
// solves: a heat-transfer deck and a static deck. Shared by the tests that solve them, from
// the statement runner to the desktop.
#pragma once

#include <string>
#include <vector>

namespace rv {

// The twelve nodes and two elements, then the lines that write them into the CalculiX deck
// `deck` as elements of type `type`.
inline std::vector<std::string> two_brick_model(const std::string& deck, const std::string& type) {
  return {"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "node,5,0,0,1", "node,6,1,0,1",
          "node,7,1,1,1", "node,8,0,1,1", "node,9,2,0,0", "node,10,2,1,0", "node,11,2,0,1", "node,12,2,1,1",
          "elem,1,2,3,4,5,6,7,8", "elem,2,9,10,3,6,11,12,7",
          "solver,calculix," + deck,
          "output,\"*NODE, NSET=NALL\"", "nodesel,all", "output_node,calc",
          "output,\"*ELEMENT, TYPE=" + type + ", ELSET=EALL\"", "elemsel,all", "output_elem,calc"};
}

// The model held at 100 degrees at x = 0 and 20 at x = 2, steady heat transfer.
inline std::vector<std::string> two_brick_heat_script(const std::string& deck) {
  std::vector<std::string> lines = two_brick_model(deck, "DC3D8");
  lines.insert(lines.end(),
               {"output,\"*MATERIAL, NAME=STEEL\"", "output,\"*CONDUCTIVITY\"", "output,\"50.\"",
                "output,\"*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\"",
                "output,\"*NSET, NSET=HOT\"", "output,\"1, 4, 5, 8\"", "output,\"*NSET, NSET=COLD\"", "output,\"9, 10, 11, 12\"",
                "output,\"*STEP\"", "output,\"*HEAT TRANSFER, STEADY STATE\"", "output,\"*BOUNDARY\"",
                "output,\"HOT, 11, 11, 100.\"", "output,\"COLD, 11, 11, 20.\"", "output,\"*NODE FILE\"", "output,\"NT\"",
                "output,\"*END STEP\"", "end"});
  return lines;
}

// The model fixed at x = 0 and loaded at x = 2, a static step writing the displacements, and
// the element stresses too when `stresses` is set.
inline std::vector<std::string> two_block_ccx_script(const std::string& deck, bool stresses = false) {
  std::vector<std::string> lines = two_brick_model(deck, "C3D8");
  lines.insert(lines.end(),
               {"output,\"*MATERIAL, NAME=STEEL\"", "output,\"*ELASTIC\"", "output,\"210000., 0.3\"",
                "output,\"*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\"",
                "output,\"*BOUNDARY\"", "output,\"1, 1, 3\"", "output,\"4, 1, 3\"", "output,\"5, 1, 3\"", "output,\"8, 1, 3\"",
                "output,\"*STEP\"", "output,\"*STATIC\"", "output,\"*CLOAD\"",
                "output,\"9, 3, -10.\"", "output,\"10, 3, -10.\"", "output,\"11, 3, -10.\"", "output,\"12, 3, -10.\"",
                "output,\"*NODE FILE\"", "output,\"U\""});
  if (stresses) lines.insert(lines.end(), {"output,\"*EL FILE\"", "output,\"S\""});
  lines.insert(lines.end(), {"output,\"*END STEP\"", "end"});
  return lines;
}

}  // namespace rv
