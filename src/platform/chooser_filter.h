// The filter text of the toolkit's file chooser, made from a dialog's filters.
#pragma once

#include <string>
#include <vector>

namespace rv::platform {

// Each filter holds one or more "name|pattern" pairs ("Script (*.kva)|*.kva", patterns
// separated by ';'); each pair becomes a line "name\tpattern" of the chooser's filter. The
// choosers show a line as "name(pattern)" and read the pattern back from between the
// parentheses, the native one from the first '(' to the next ')', the toolkit's own from the
// first '(' to the last ')': so a name's own "(pattern)" is left out (the chooser shows the
// pattern it applies), other parentheses of a name become brackets, "*.*" becomes "*" and
// several patterns become one "{a,b}".
std::string chooser_filter(const std::vector<std::string>& filters);

}  // namespace rv::platform
