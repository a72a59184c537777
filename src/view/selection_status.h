// The selection texts of the main window's processing status bar.
#pragma once

#include <cstdint>
#include <string>

namespace rv::TForm1 {

// Writes " " and the text (CP932) into panel 0 of StatusBar3 when that panel is at least 100
// pixels wide, else into panel 1.
void sel_info(const std::string& buf);
// Puts " 選択節点数=" nnn and " 選択要素数=" nne (each left out for a negative count) into
// panel 1 of StatusBar3, behind its text when panel 0 is at most 100 pixels wide.
void node_elem_sel_info(std::int32_t nnn, std::int32_t nne);

}  // namespace rv::TForm1
