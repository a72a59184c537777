// The column count of the selection strip as the main window keeps it: the check marks of the
// hidden menu entries Pane_1 to pane_6 and the two small buttons that add or remove a column.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm1 {

extern platform::MenuItem FsetPre;  // never shown: its entries keep the count as check marks
extern platform::MenuItem Pane_1, Pane_2, Pane_3, Pane_4, Pane_5, pane_6;

// The number (1 to 6) of the checked entry, the highest when several are, 0 when none is.
int panel_set_num();
// One more or one fewer column, while the strip and the view window are shown.
void Panel_UPClick();
void Panel_DNClick();

void wire_strip_columns();

}  // namespace rv::TForm1
