// A click on the main window's output-card list: the set's script line in the script window
// and its members shown on the view.
#pragma once

namespace rv::TForm1 {

// Entry i of Combo_OUT stands for output set i + 1.
void Combo_OUTClick();

void wire_output_card_list();

}  // namespace rv::TForm1
