// Built-in names an expression operand may be (nsel, e_text_x1, e_kariset ...): each gives
// a number from the model, the selection, the output card being written, the
// routine-processing strip or a setting.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rv {

// The whole number the names n_tempj and n_mpj give; 1 at run start.
extern std::int32_t scr_n_tempj;

// The value of the built-in name `lower` (already in lower case) for line index i, or
// nullopt when it is no built-in name.
std::optional<double> named_value(int i, std::string_view lower);

// True when `lower` is one of the built-in names.
bool is_named_value(std::string_view lower);

}  // namespace rv
