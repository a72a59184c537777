// Built-in names of the expression evaluator that read the companion design data: names
// ending in "_quelbarn", "qread", "r_a_s_t_o_v_i_n" and "upipe_xy_qb[j][k]".
#pragma once

#include <optional>
#include <string_view>

namespace rv::hx {

// True when `lower` (lower case) is a companion name.
bool is_companion_name(std::string_view lower);
// Its value for script line i; 0 while no companion data are loaded ("r_a_s_t_o_v_i_n" gives
// the edition switch whatever the data).
std::optional<double> companion_value(int i, std::string_view lower);
// False for a name that reads the companion data while none are loaded: the name is then the
// script's own (a variable or parameter of that name is read when the script has one).
bool companion_name_in_force(std::string_view lower);

}  // namespace rv::hx
