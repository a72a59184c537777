// Shared set-up of the solver-deck tests: the selection tests' small model tables and
// statement runner, with helpers to read the output list and written decks.
#pragma once

#include <string>
#include <vector>

#include "decks/output_list.h"
#include "decks/solver_code.h"
#include "platform/files.h"
#include "selection/selection_test_support.h"
#include "two_brick_scripts.h"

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

}  // namespace rv
