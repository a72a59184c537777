// State of the heat-exchanger edition shared with the rest of the program.
#pragma once

#include <cstdint>

namespace rv {

extern std::int32_t hx_data_loaded;  // 1 while the model comes from the companion design data

void reset_hx_state();

}  // namespace rv
