// The main window's ways into the script window: the menu item that shows it at the
// remembered line, and the message field that jumps to the script line of the last error.
#pragma once

namespace rv::TForm1 {

// "スクリプト表示": shows the script window (kept on the screen) at the line of its line field
// when it was already shown, else at the first line, and marks the parameter window's key.
void Macro_hClick();
// Goes to the script line of the last run message when a run stopped on an error or warning
// (the message field is yellow) or when the element check failed with the window shown.
void Editt_click();
// A click on the message field: the jump, unless the field is read-only.
void Edit11Click();

// Wires the menu item and the message field's click and double click.
void wire_script_window_jumps();

}  // namespace rv::TForm1
