// The main window's close: whether to ask, the clean-up of the run files in the work folder
// and the user's end batch.
#pragma once

namespace rv {
// Wires the main window's close handler.
void wire_exit_cleanup();
}  // namespace rv

namespace rv::TForm1 {

// The close handler; can_close false cancels the close (the user answered No).
void FormClose(bool& can_close);
bool mihozon_x();   // a placeholder field holds an asterisk
void Delete_temp(); // deletes the run files of the work folder; never those of a running batch

}  // namespace rv::TForm1
