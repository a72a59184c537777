// Program-wide model tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rv {

// Work arrays of the shared sort, indexed from 0, one entry per face of the face list.
extern std::vector<double> face_depth;          // sort keys
extern std::vector<std::int32_t> face_order;     // payload moved with its key
extern std::vector<double> sort_key_buffer;      // scratch for keys during a merge
extern std::vector<std::int32_t> node_color_key; // scratch for payloads during a merge

// Sizes each of the four sort arrays to n entries (zero-filled).
void allocate_sort_arrays(std::size_t n);

// Empties every model table.
void reset_model_tables();

}  // namespace rv
