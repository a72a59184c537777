// The example script plate.kva of the examples folder, line by line (CR LF taken off): the
// model the parameter-study and run tests work on.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace rv {

inline std::vector<std::string> plate_script() {
  std::ifstream in(std::string(RV_FIXTURES) + "/../../examples/plate.kva", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

}  // namespace rv
