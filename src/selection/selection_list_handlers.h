// The events of the selection list window: its creation, closing, redisplay, order and item
// choices, the copy buttons and toggles, and the main window's menu item that opens it.
#pragma once

namespace rv::TForm6 {

// Wires the window's event slots (once, when the program is loaded).
void wire_selection_list();

void FormCreate();
// Redisplay: the button's feedback, the lists put back and filled again.
void Panel10Click();

}  // namespace rv::TForm6
