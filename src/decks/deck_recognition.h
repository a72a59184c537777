// Recognition of a solver input deck on disk: the solver code the program would have set for
// it, from its extension and keywords in its first lines.
#pragma once

#include <string>

namespace rv::TForm2 {

// The recognised code of the deck (0 when the file is missing or not recognised). Outside a
// command-line run an unrecognised deck, and a NEi Nastran deck without GPSTRESS, are
// reported in a message box.
double Input_type(const std::string& path);

// The CalculiX version named in the first 12 lines of a start-up batch file; 1.0 when none.
double Input_type_cmtstartup(const std::string& path);

}  // namespace rv::TForm2
