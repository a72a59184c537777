/*
 * Looks a name up in the interpreter's variables first and its parameters second, where index 0
 * from either search means not found.
 */
#include "heat_exchanger/script_values.h"

#include <cstddef>
#include <cstdint>

#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"

namespace rv::hx {

std::optional<double> script_value_if_set(const char* name) {
  if (const std::optional<double> v = script_variable(name)) return v;
  if (const std::int32_t k = find_parameter(name)) return param_value[static_cast<std::size_t>(k)];
  return std::nullopt;
}

// An absent name and a stored 0 look alike here; script_value_if_set tells them apart.
double script_value(const char* name) { return script_value_if_set(name).value_or(0); }

std::optional<double> script_variable(const char* name) {
  if (const std::int32_t k = find_variable(name)) return var_value[static_cast<std::size_t>(k)];
  return std::nullopt;
}

}  // namespace rv::hx
