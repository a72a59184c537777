#include "shell/model_tables.h"

namespace rv {

std::vector<double> face_depth;
std::vector<std::int32_t> face_order;
std::vector<double> sort_key_buffer;
std::vector<std::int32_t> node_color_key;

void allocate_sort_arrays(std::size_t n) {
  face_depth.assign(n, 0.0);
  face_order.assign(n, 0);
  sort_key_buffer.assign(n, 0.0);
  node_color_key.assign(n, 0);
}

void reset_model_tables() {
  face_depth = {};
  face_order = {};
  sort_key_buffer = {};
  node_color_key = {};
}

}  // namespace rv
