// The two one-line IF forms that act on the statement itself: the then-command form, which
// moves the command after "then" (or after "else") to the front of the statement for the
// dispatcher, and the provisional else value of the assignment form.
#pragma once

#include <string>

namespace rv::TForm3 {

// Evaluates the kx conditions (andx 1 all, 0 any), reports them and moves the chosen
// command into cells 0 onwards; true when the caller is to run the statement now held.
bool set_if_sonota(int i, int kx, int andx);

// The else assignment in cell kj + 1 (when cell kj reads "else") is applied at once as a
// silent variable command; jeq3 is the byte position of "=" in the then assignment (cell
// kj - 1). Returns the note for the caller's message, empty when nothing was set.
std::string set_if_temp_hensuu(int i, int kj, int jeq3);

}  // namespace rv::TForm3
