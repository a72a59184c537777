// The numbered versions of the settings file: every save writes a new version, the loader
// reads the newest over the one before it, and old versions are removed.
#pragma once

#include <string>

namespace rv::TForm4 {

// Base name B (ending in ".ini"); version 0 is B, version i is B less ".ini" + "_i.ini".
// mode <= 0: the name of the newest version moved by mode (0 newest, -1 the one before ...),
// after the wrap-around at version 1000 (999 and 1000 become 1 and 2).
// mode > 0: the name of the next version; versions older than the two newest are removed.
// A save is never given a number that no read looks for.
std::string Define_Setf2(const std::string& base, int mode);

}  // namespace rv::TForm4

namespace rv::settings {

// The name of version i of base (0: the base itself).
std::string version_name(const std::string& base, int i);
// After version `written` was saved: the hundred copy of every hundredth version, and the
// removal of the copy of a hundred before it.
void hundred_copy(const std::string& base, const std::string& written);

}  // namespace rv::settings
