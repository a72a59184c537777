// The colour states of the selection strip's controls and the button palettes by colour
// theme that every window uses to fill panels acting as buttons.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm4 {

// Dark fill of an active filter column and of the node-number toggle (theme k, 0 to 14).
platform::TColor RColor_P(int k);
// Dark fill of pressed buttons of the main and view windows.
platform::TColor RColor_P2(int k);
// Fill of the size panels.
platform::TColor RColor_P3(int k);
// The theme's factors times bai, to the nearest whole number; from bai 8 on each component is
// kept within 180 to 253 (light fills).
platform::TColor RColor_P4(int k, double bai);

// Every column's lists and edits white, the button panels in the selection-button colour;
// the main window's draw buttons raised, its volume panel hidden, plain faces.
void all_white();
// The same without the main window's volume panel and face mode.
void all_white_18();
// Marks column k as the one just applied: its controls take the column colour and its button
// panel the theme's dark fill.
void Pcolor_set(int k);

}  // namespace rv::TForm4
