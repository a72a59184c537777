// The place of the main window's top input row, computed from the window's size.
#pragma once

namespace rv::TForm1 {

// The parameter key list, the ten value edits and the model-building buttons of the top row.
void edit_button_location();

}  // namespace rv::TForm1
