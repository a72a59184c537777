// Model capacities: the limits that size the shared model tables, their built-in values, the
// model-scale presets, and the table lengths that follow from them.
//
// The capacities are fixed once per process, before the tables are allocated. Lengths are
// computed in 64 bits, so that a capacity whose tables would not fit the 32-bit indexes of
// the program is refused with a message instead of wrapping around.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace rv {

extern std::int32_t cap_count;         // nodes and elements, each
extern std::int32_t cap_node_label;    // highest node number
extern std::int32_t cap_result;        // rows of the per-node result tables
extern std::int32_t cap_face;          // -(faces per element x cap_count) once set up
extern std::int32_t cap_set;           // named sets
extern std::int32_t cap_out_set;       // output sets (output statements per run)
extern std::int32_t cap_param;         // script parameters
extern std::int32_t cap_var;           // script variables
extern std::int32_t cap_script_array;  // script arrays
extern std::int32_t cap_out_file;      // output files one run may describe
extern std::int32_t elem_conn_width;   // node slots per connectivity row

// One model-scale preset: node and element capacity, highest node number, result rows, a
// fourth value that is stored only, named-set capacity, output-set capacity. field[k - 1]
// holds field k.
struct CapacityPreset {
  std::array<std::int32_t, 6> field{};
  bool operator==(const CapacityPreset&) const = default;
};

// Rows 1 to 5 (row 0 unused): row 1 the built-in values of the build, rows 2 to 4 from the
// start-up file.
extern std::array<CapacityPreset, 6> cap_preset;

// Built-in capacities of the standard or the large build, and preset row 1 made from them.
void set_builtin_capacities(bool large_build);

// Applies preset row `row` (1 to 3) with `faces` faces per element (1 to 6). Refuses, with
// a message text in the current language, a preset whose face capacity would not fit
// 32 bits; the capacities are then left as they were.
std::optional<std::string> apply_capacity_preset(int row, int faces);

// The lengths of the model tables for the current capacities. All in 64 bits.
struct TableSizes {
  std::int64_t N = 0;  // node and element slots: cap_count + 1
  std::int64_t F = 0;  // face capacity |cap_face|
  std::int64_t R = 0;  // result rows: cap_result + 1
  std::int64_t L = 0;  // shell layers: max(res_layer_top, res_layer_bottom) + 1
  std::int64_t S = 0;  // named sets: cap_set
  std::int64_t O = 0;  // output sets: cap_out_set
  std::int64_t P = 0;  // progress step: min(N, F) / 3, at least 1
  std::int64_t labels = 0;  // node-number index: cap_node_label + 1
};
TableSizes table_sizes(std::int32_t layer_top, std::int32_t layer_bottom);

// Why the tables of these sizes cannot be indexed with 32 bits, in the current language, or
// nullopt when they can.
std::optional<std::string> table_sizes_problem(const TableSizes& sizes);

// Start values (the standard build's built-in capacities and the fixed limits).
void reset_capacities();

}  // namespace rv
