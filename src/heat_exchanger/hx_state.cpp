#include "heat_exchanger/hx_state.h"

namespace rv {

std::int32_t hx_data_loaded = 0;

void reset_hx_state() { hx_data_loaded = 0; }

}  // namespace rv
