// Named sets shown without a script: the main window's set panel (the set list Combo_NE and
// its blue and red draw buttons) shows a set's nodes or elements, and a set picked in a column
// of the selection strip narrows what the column's filters show, by the selection mode.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm1 {
// The normal fills of the blue and red draw buttons of the set panel.
extern platform::TColor Btn_ble, btn_red;
}  // namespace rv::TForm1

namespace rv::TForm4 {

// Shows the set named in Combo_NE: bbtype 1 from the blue, 2 from the red draw button; 0 only
// puts the buttons back.
void NE_SET_Click(int bbtype);
// Colours Combo_NE after a pick: blue-grey for a node set, pink for an element set.
void NE_SET_Click_2();
// Colours a strip column's set list after a pick; its font then tells the column's filters
// the kind of the set (blue nodes, red elements).
void NE_SET_Click_2m(platform::ComboBox& column_sets);

}  // namespace rv::TForm4

namespace rv::TForm5 {

// The set step of a strip column's node or element filter over the column's set list: 0 when
// the list holds no set of that kind (nothing changes), 1 node set applied, 2 element set
// applied to the shown flags, combined with them by sel_mode.
int ne_set_click_n(platform::ComboBox& column_sets, int bbtype);
int ne_set_click_e(platform::ComboBox& column_sets, int bbtype);

}  // namespace rv::TForm5

namespace rv::selection {
// Wires the set panel's list and draw buttons.
void wire_set_panel();
}  // namespace rv::selection
