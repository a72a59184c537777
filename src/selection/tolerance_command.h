// The tolerance command: the coordinate tolerance of selections, the divisor of written node
// coordinates, the temp mark and the compatibility level.
#pragma once

#include <string>

namespace rv::TForm4 {
// Chooses entry j of the main window's compatibility-level box.
void Set_gokan(int j);
// The text of the coordinate divisor in the strip's field Edit2.
std::string scale_field_text(double scale);
}  // namespace rv::TForm4

// TForm2::Set_kyoyou(int i) is declared with the command routines.
