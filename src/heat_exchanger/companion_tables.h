// The companion tables: the heat-exchanger design read from a companion ".qui" file (see
// qui_reader.h), kept for the fin, pipe and wall commands and the heat-exchanger decks.
// Every table is sized once; the reader checks each count of a file against these sizes
// before it writes a row.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rv {

namespace hx {

constexpr int kLines = 120;          // rows 1 .. 120 of the line table
constexpr int kLineColumns = 12;
constexpr int kGridRows = 442;       // wall grid rows 1 .. 442
constexpr int kGridCols = 330;       // wall grid columns 1 .. 330
constexpr int kSideGroups = 11;      // side-block groups 1 .. 11 of rows 8 and 9
constexpr int kSideLines = 818;      // lines 1 .. 818 of a side-block group
constexpr int kPasses = 49;          // passes 1 .. 49 of each kind
constexpr int kFilmRows = 50;        // film rows 1 .. 50
constexpr int kTempRows = 50;        // temperature rows 0 .. 50
constexpr int kTempCols = 50;        // temperature columns 0 .. 50
constexpr int kPoints = 2999;        // mesh points 1 .. 2999
constexpr int kQuads = 2999;         // quadrilaterals 1 .. 2999

// A wall-grid or side-block record: temperature in degrees Celsius, two scaled coordinates.
using WallRecord = std::array<float, 4>;

// A pass record: column a and row b of the pipe value the pass takes, and the pass that names
// the pipe of this number (written by the fin command).
struct Pass {
  std::int32_t column = 0, row = 0, inverse = 0;
};

// The companion value k read flat from row 2 of the line table ([2 + k div 12][k mod 12]);
// 0 outside the table.
double sv(std::int64_t k);

}  // namespace hx

extern std::array<std::array<double, hx::kLineColumns>, hx::kLines + 1> hx_head_values;
extern std::array<std::int32_t, hx::kLines + 1> hx_line_kind;
extern double hx_calc_version;
extern std::int32_t hx_calc_count;

extern std::int32_t hx_skip_rows, hx_skip_cols, hx_wall_grid_rows, hx_wall_grid_cols;
// Rows 1 .. 9: [0] count n, [2] count m, [3] extra value; [1], [4], [5] owned by other Parts.
extern std::array<std::array<std::int32_t, 6>, 10> hx_wall_rows;
extern double hx_wall_origin_1, hx_wall_origin_2, hx_wall_factor, hx_wall_value_1, hx_wall_value_2;
extern std::int32_t hx_wall_index_1, hx_wall_index_2;

// hx_wall_grid(i, j), i = 1 .. 442, j = 1 .. 330.
hx::WallRecord& hx_wall_grid(int i, int j);
// hx_side_blocks(r, a, b), r = 8 or 9, a = 1 .. 11, b = 1 .. 818.
hx::WallRecord& hx_side_blocks(int r, int a, int b);

// hx_pass[k][m]: pass k (1 .. 49) of kind m (3 or 4).
extern std::array<std::array<hx::Pass, 5>, hx::kPasses + 1> hx_pass;
extern std::array<std::int32_t, 4> hx_pipe_codes;
extern std::array<std::array<double, 5>, hx::kFilmRows + 1> hx_film_rows;
extern std::array<std::array<double, hx::kTempCols + 1>, hx::kTempRows + 1> hx_temp_rows;

extern std::int32_t hx_elem_lines;
extern float hx_mesh_factor, hx_mesh_c38;
extern double hx_mesh_c48, hx_ref_kelvin, hx_mesh_c68;
extern std::vector<std::array<float, 3>> hx_point_rows;   // points 1 .. 2999: x, y, z
extern std::vector<std::uint8_t> hx_point_flags;
extern std::vector<std::array<std::int32_t, 4>> hx_quad_rows;
extern std::vector<std::array<double, 3>> hx_quad_values;
extern std::int32_t hx_quad_count;

// Water-side values derived at the end of a read.
extern double hx_flow_1, hx_flow_eff_1, hx_water_temp_1, hx_flow_2, hx_flow_eff_2, hx_water_temp_2, hx_heat_input;

extern std::string hx_design_note;    // the text of line 5 from column 73 (shown beside the model)

// Named cells of the line table.
double hx_exch_length();    // [25][0]
double hx_fin_count();      // [25][1]
double hx_fin_thickness();  // [25][2]
double hx_data_version();   // [1][2]

// Empties every companion table (all 120 rows of the line table included).
void clear_companion_tables();
void reset_companion_tables();

}  // namespace rv
