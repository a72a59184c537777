// The deck of a bar of hexahedra that ccx solves, as large as a test needs: shared by the tests
// that read its result, from the reader to the desktop.
#pragma once

#include <string>

namespace rv {

// A bar of 20 x 20 x z hexahedra held at its foot and pulled sideways at its top, its nodes
// `spacing` apart: node (i, j, k) is numbered 1 + i + 21 j + 441 k. With `steps` above 1, each
// further load step pulls harder.
inline std::string bar_deck(int z, int spacing = 1, int steps = 1) {
  const int a = 21, plane = a * a;
  std::string deck = "*HEADING\nbar\n*NODE, NSET=NALL\n";
  for (int k = 0; k <= z; ++k)
    for (int j = 0; j < a; ++j)
      for (int i = 0; i < a; ++i)
        deck += std::to_string(1 + i + a * j + plane * k) + ", " + std::to_string(spacing * i) + ", " +
                std::to_string(spacing * j) + ", " + std::to_string(spacing * k) + "\n";
  deck += "*ELEMENT, TYPE=C3D8, ELSET=EALL\n";
  int e = 0;
  for (int k = 0; k < z; ++k)
    for (int j = 0; j < 20; ++j)
      for (int i = 0; i < 20; ++i) {
        const int n = 1 + i + a * j + plane * k;
        deck += std::to_string(++e) + ", " + std::to_string(n) + ", " + std::to_string(n + 1) + ", " +
                std::to_string(n + 1 + a) + ", " + std::to_string(n + a) + ", " + std::to_string(n + plane) + ", " +
                std::to_string(n + 1 + plane) + ", " + std::to_string(n + 1 + a + plane) + ", " +
                std::to_string(n + a + plane) + "\n";
      }
  deck += "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n";
  deck += "*NSET, NSET=NFIX, GENERATE\n1, " + std::to_string(plane) + ", 1\n";
  deck += "*NSET, NSET=NTOP, GENERATE\n" + std::to_string(plane * z + 1) + ", " + std::to_string(plane * (z + 1)) + ", 1\n";
  deck += "*BOUNDARY\nNFIX, 1, 3\n";
  for (int step = 1; step <= steps; ++step)
    deck += "*STEP\n*STATIC, SOLVER=ITERATIVE CHOLESKY\n*CLOAD\nNTOP, 1, " + std::to_string(step) +
            ".\n*NODE FILE\nU\n*EL FILE\nS\n*END STEP\n";
  return deck;
}

}  // namespace rv
