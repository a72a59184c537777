// Values a heat-exchanger command reads from the running script when the script may not have
// set them: a script variable of the name, else a script parameter of the name.
#pragma once

#include <optional>

namespace rv::hx {

// The variable of that name, else the parameter of that name; nothing when neither exists.
std::optional<double> script_value_if_set(const char* name);
// The same, 0 when neither exists.
double script_value(const char* name);
// The variable of that name only; nothing without it.
std::optional<double> script_variable(const char* name);

}  // namespace rv::hx
