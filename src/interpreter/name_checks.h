// Checks of the names a script gives to variables, parameters and arrays: not a number,
// not one of the interpreter's own words, not an expression.
#pragma once

#include <string>

namespace rv {

// Name and value checks of the value commands run only while the script window is shown.
bool script_window_shown();

}  // namespace rv

namespace rv::TForm2 {

// True (after its message under |i|) when buf is refused: reserved names, forbidden
// characters, number-like endings. Accepts every name while the script window is hidden.
bool dame_name_buf(const std::string& buf, int i);
// dame_name_buf of field 1 of the statement.
bool dame_name(int i);
// True when buf may be used; false after its message under i: exponent-like names and
// operator signs.
bool bufcheck_e(const std::string& buf, int i);

}  // namespace rv::TForm2
