// The program's main block: creation of the windows and the reset of all program state.
#pragma once

namespace rv {

// Creates every window in the fixed start-up order: Form1, Form2, Form3, Form4, Form5,
// Form6, Form7, Form8, Form9, Form10, Form11, Form13, Form14, HELP, Form16, Form17, Form18.
void create_windows();

// Puts every window's widgets and every program-wide variable back to its start value, so
// that a test (or a new run of the main block) starts fresh.
void reset_program();

}  // namespace rv
