// A help page as numbered memo lines, and its writer.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace rv::THELP {

using PageLines = std::vector<std::pair<int, std::string>>;

// Writes each line at its index (the memo grows as needed).
void write_page(const PageLines& lines);

// The two-letter shortcuts of the script guide, memo lines 5 to 17.
const PageLines& guide_shortcut_lines();

// The English explanation of the draw command: its four patterns, memo lines 2 to 7.
const PageLines& english_draw_lines();

}  // namespace rv::THELP
