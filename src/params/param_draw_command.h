// The parameter drawing command ("パラメータ図示", "draw_para"); TForm17::Set_Combo_zu is
// declared with the command routines.
#pragma once

#include <string>

namespace rv::params {
// Item code of an extraction text ("x-y" 12, "x-x" 11, "elem-real" 64, "node1" 8), one digit
// per item, the first item most significant; coordinate is set when x, y or z occurs.
double draw_item_code(const std::string& items, bool& coordinate);
}  // namespace rv::params
