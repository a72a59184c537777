// The looks of the main window's draw buttons, read from their bevels: a pressed (lowered)
// button takes the dark pressed colour with a white font, a raised one its normal colour.
#pragma once

namespace rv::TForm4 {

// Recolours the attribute, mesh and all-faces draw buttons and the red and blue draw buttons
// of the output-set and named-set rows by their bevels.
void all_font_panel_set();

}  // namespace rv::TForm4
