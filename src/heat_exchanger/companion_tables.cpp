/*
 * Holds the storage behind the heat-exchanger design tables and the functions that reach into it.
 * The wall grid and the side blocks are private and reached through accessors that record which
 * entries were handed out, while the other tables are globals open to direct use.
 * clear_companion_tables relies on that record to zero just the part that can have changed.
 * reset_companion_tables runs the same clear and then restores the start value of the design note.
 */
#include "heat_exchanger/companion_tables.h"

#include <algorithm>
#include <cstring>

#include "heat_exchanger/hx_state.h"
#include "platform/memory_pages.h"
#include "shell/refill.h"
#include "shell/start_values.h"
#include "shell/zeroed_vector.h"

namespace rv {

// The + 1 in this and the similar sizes lets rows be addressed by their numbers from 1.
std::array<std::array<double, hx::kLineColumns>, hx::kLines + 1> hx_head_values{};
std::array<std::int32_t, hx::kLines + 1> hx_line_kind{};
double hx_calc_version = 0;
std::int32_t hx_calc_count = 0;
std::int32_t hx_skip_rows = 0, hx_skip_cols = 0, hx_wall_grid_rows = 0, hx_wall_grid_cols = 0;
std::array<std::array<std::int32_t, 6>, 10> hx_wall_rows{};
double hx_wall_origin_1 = 0, hx_wall_origin_2 = 0, hx_wall_factor = 0, hx_wall_value_1 = 0, hx_wall_value_2 = 0;
std::int32_t hx_wall_index_1 = 0, hx_wall_index_2 = 0;
std::array<std::array<hx::Pass, 5>, hx::kPasses + 1> hx_pass{};
std::array<std::int32_t, 4> hx_pipe_codes{};
std::array<std::array<double, 5>, hx::kFilmRows + 1> hx_film_rows{};
std::array<std::array<double, hx::kTempCols + 1>, hx::kTempRows + 1> hx_temp_rows{};
std::int32_t hx_elem_lines = 0;
float hx_mesh_factor = 0, hx_mesh_c38 = 0;
double hx_mesh_c48 = 0, hx_ref_kelvin = 0, hx_mesh_c68 = 0;
std::vector<std::array<float, 3>> hx_point_rows(hx::kPoints + 1);
std::vector<std::uint8_t> hx_point_flags(hx::kPoints + 1);
std::vector<std::array<std::int32_t, 4>> hx_quad_rows(hx::kQuads + 1);
std::vector<std::array<double, 3>> hx_quad_values(hx::kQuads + 1);
std::int32_t hx_quad_count = 0;
double hx_flow_1 = 0, hx_flow_eff_1 = 0, hx_water_temp_1 = 0, hx_flow_2 = 0, hx_flow_eff_2 = 0, hx_water_temp_2 = 0,
       hx_heat_input = 0;
std::string hx_design_note;

namespace {

const StartValues kCompanionTablesStart(hx_design_note);

// The two large tables are zero without being written: a page is touched only when a design
// fills it.
zeroed_vector<hx::WallRecord> wall_grid(static_cast<std::size_t>(hx::kGridRows + 1) * (hx::kGridCols + 1));
zeroed_vector<hx::WallRecord> side_blocks(static_cast<std::size_t>(2) * (hx::kSideGroups + 1) * (hx::kSideLines + 1));

// The entries of a table handed out (by hx_wall_grid or hx_side_blocks) since its last clear,
// as [first, end): only those can have been written, so a clear zeroes only them, and nothing
// at all after an input that had no design.
struct HandedOut {
  std::size_t first = static_cast<std::size_t>(-1), end = 0;
  // One range covers every noted index: after 5 and 900 it is [5, 901), so the entries between
  // them are zeroed as well.
  void note(std::size_t k) {
    first = std::min(first, k);
    end = std::max(end, k + 1);
  }
};
HandedOut wall_grid_out, side_blocks_out;

std::size_t noted(HandedOut& out, std::size_t k) {
  out.note(k);
  return k;
}

// Every entry of `table` handed out back to zero: a large part at the cost of the pages
// written, as zero_all does.
void zero_handed_out(zeroed_vector<hx::WallRecord>& table, HandedOut& out) {
  // With nothing handed out, first is the largest size_t and end is 0, so the test below fails and
  // the table is left alone.
  const std::size_t end = std::min(out.end, table.size());
  if (out.first < end) {
    if ((end - out.first) * sizeof(hx::WallRecord) >= platform::kZeroedPagesFrom) table.zero_all();
    else std::memset(static_cast<void*>(table.data() + out.first), 0, (end - out.first) * sizeof(hx::WallRecord));
  }
  // The record must start empty again, or the next clear would repeat this work.
  out = HandedOut{};
}

}  // namespace

// k = 13 gives row 2 + 1 = 3 and column 1. The last value inside the table is k = 1427, at row
// 120, column 11; from 1428 on the row is 121 and the result is 0.
double hx::sv(std::int64_t k) {
  if (k < 0) return 0;
  const std::int64_t row = 2 + k / kLineColumns;
  if (row > kLines) return 0;
  return hx_head_values[static_cast<std::size_t>(row)][static_cast<std::size_t>(k % kLineColumns)];
}

// Indexes are not checked here, so the caller must keep to the ranges in the header. Even a call
// that just reads widens the range to be cleared. Do not keep the reference across a clear: a
// later write through it would not be recorded.
hx::WallRecord& hx_wall_grid(int i, int j) {
  return wall_grid[noted(wall_grid_out, static_cast<std::size_t>(i) * (hx::kGridCols + 1) + static_cast<std::size_t>(j))];
}

hx::WallRecord& hx_side_blocks(int r, int a, int b) {
  // Row 8 takes blocks 0 .. 11 and row 9 takes 12 .. 23, so (9, 1, 1) is block 13 and entry 13 *
  // 819 + 1 = 10648.
  const std::size_t block = static_cast<std::size_t>(r - 8) * (hx::kSideGroups + 1) + static_cast<std::size_t>(a);
  return side_blocks[noted(side_blocks_out, block * (hx::kSideLines + 1) + static_cast<std::size_t>(b))];
}

double hx_exch_length() { return hx_head_values[25][0]; }
double hx_fin_count() { return hx_head_values[25][1]; }
double hx_fin_thickness() { return hx_head_values[25][2]; }
double hx_data_version() { return hx_head_values[1][2]; }

// Leaves hx_design_note as it is; reset_companion_tables is the call that restores it.
void clear_companion_tables() {
  zero_unless_zero(hx_head_values);
  zero_unless_zero(hx_line_kind);
  hx_calc_version = 0;
  hx_calc_count = 0;
  hx_skip_rows = hx_skip_cols = hx_wall_grid_rows = hx_wall_grid_cols = 0;
  zero_unless_zero(hx_wall_rows);
  hx_wall_origin_1 = hx_wall_origin_2 = hx_wall_factor = hx_wall_value_1 = hx_wall_value_2 = 0;
  hx_wall_index_1 = hx_wall_index_2 = 0;
  zero_unless_zero(hx_pass);
  zero_unless_zero(hx_pipe_codes);
  zero_unless_zero(hx_film_rows);
  zero_unless_zero(hx_temp_rows);
  hx_elem_lines = 0;
  hx_mesh_factor = hx_mesh_c38 = 0;
  hx_mesh_c48 = hx_ref_kelvin = hx_mesh_c68 = 0;
  zero_entries_unless_zero(hx_point_rows);
  zero_entries_unless_zero(hx_point_flags);
  zero_entries_unless_zero(hx_quad_rows);
  zero_entries_unless_zero(hx_quad_values);
  hx_quad_count = 0;
  zero_handed_out(wall_grid, wall_grid_out);
  zero_handed_out(side_blocks, side_blocks_out);
  hx_flow_1 = hx_flow_eff_1 = hx_water_temp_1 = hx_flow_2 = hx_flow_eff_2 = hx_water_temp_2 = hx_heat_input = 0;
  // These values are cleared with the tables because the fin commands use them as the sizes of the
  // mesh and pipe data.
  hx_node_base = hx_count_1 = hx_count_2 = 0;
  hx_section_values = {};
  hx_title_values = {};
}

void reset_companion_tables() {
  clear_companion_tables();
  kCompanionTablesStart.restore();
}

}  // namespace rv
