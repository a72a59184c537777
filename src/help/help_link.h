// The help window's side of the link with the script window and the menu entries that open it.
#pragma once

namespace rv::THELP {

// The script window's command picker was clicked.
void script_picker_clicked();
// A line of the script editor was clicked (its index).
void script_line_clicked(int line);
// The script editor was double-clicked (the caret line is in the input row).
void script_line_double_clicked();
// One of the script window's input boxes was clicked.
void script_input_clicked();
// The script window's HELP entry, the main window's script-help and examples entries.
void HELP1Click();
void SHELPClick();
void HELP_EXClick();

}  // namespace rv::THELP
