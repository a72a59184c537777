// How the heat-exchanger commands speak to the user: message boxes of program text (CP932).
#pragma once

#include <string>

namespace rv::hx {

// A message box with the program text.
void show_message(const std::string& program_text);
// The same, left out in a command-line run (a batch run shows no message box).
void tell(const std::string& program_text);

}  // namespace rv::hx
