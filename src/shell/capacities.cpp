/*
 * Keeps the model capacities as plain globals and derives the 64-bit lengths of the model tables
 * from them. apply_capacity_preset copies a preset row into the globals, table_sizes turns them
 * into lengths, and table_sizes_problem tests those lengths. Both tests go through first_too_long,
 * so the limit and the wording of the message agree. The built-in row has to be chosen before a
 * preset is applied, and the preset applied before the lengths are computed.
 */
#include "shell/capacities.h"

#include <algorithm>
#include <limits>

#include "shell/start_values.h"
#include "shell/ui_flags.h"

namespace rv {

namespace {

// The built-in capacities (preset row 1) of the standard and of the large build: node and
// element capacity, highest node number, result rows, the stored fourth value, named sets,
// output sets.
constexpr CapacityPreset kStandardBuild{{500000, 1000000, 500000, 500000, 100, 200}};
constexpr CapacityPreset kLargeBuild{{1000000, 3000000, 1000000, 1000000, 200, 200}};
constexpr std::int32_t kFacesPerElement = 4;

}  // namespace

// The start values are the standard build's.
std::int32_t cap_count = kStandardBuild.field[0];
std::int32_t cap_node_label = kStandardBuild.field[1];
std::int32_t cap_result = kStandardBuild.field[2];
// Kept negative: the start value is -4 x 500000 = -2000000, and table_sizes takes the magnitude.
std::int32_t cap_face = -kFacesPerElement * kStandardBuild.field[0];
std::int32_t cap_set = kStandardBuild.field[4];
std::int32_t cap_out_set = kStandardBuild.field[5];
std::int32_t cap_param = 780;
std::int32_t cap_var = 2500;
std::int32_t cap_script_array = 5;
std::int32_t cap_out_file = 25000;
std::int32_t elem_conn_width = 10;

// Row 0 unused; rows 2 to 5 hold the built-in row until the start-up file gives its presets.
std::array<CapacityPreset, 6> cap_preset{CapacityPreset{}, kStandardBuild, kStandardBuild,
                                         kStandardBuild, kStandardBuild, kStandardBuild};

namespace {

// A variable missing from this list would keep its last value after reset_capacities. The object
// stands below the definitions it names because globals in one source file are initialised from
// top to bottom.
const StartValues kCapacitiesStart(cap_count, cap_node_label, cap_result, cap_face, cap_set, cap_out_set,
                                    cap_param, cap_var, cap_script_array, cap_out_file, elem_conn_width,
                                    cap_preset);

constexpr std::int64_t kIndexMax = std::numeric_limits<std::int32_t>::max();

// The first length that does not fit a 32-bit index, as a message (UTF-8), or nullopt.
struct NamedLength {
  const char* english;
  const char* japanese;
  std::int64_t length;
};

std::optional<std::string> first_too_long(std::initializer_list<NamedLength> lengths) {
  for (const NamedLength& l : lengths) {
    // A negative length is refused like one above the limit, and the first offender in list order
    // is the one reported.
    if (l.length >= 0 && l.length <= kIndexMax) continue;
    const std::string value = std::to_string(l.length);
    if (ui_english)
      return std::string("The model limit is too large: ") + l.english + " = " + value +
             " (at most 2147483647).";
    return std::string("モデルの上限が大きすぎます: ") + l.japanese + " = " + value +
           " (最大 2147483647)";
  }
  return std::nullopt;
}

}  // namespace

// Leaves cap_face alone, because the number of faces per element is not known here;
// apply_capacity_preset sets it.
void set_builtin_capacities(bool large_build) {
  const CapacityPreset& built_in = large_build ? kLargeBuild : kStandardBuild;
  cap_count = built_in.field[0];
  cap_node_label = built_in.field[1];
  cap_result = built_in.field[2];
  cap_set = built_in.field[4];
  cap_out_set = built_in.field[5];
  cap_preset[1] = built_in;
}

std::optional<std::string> apply_capacity_preset(int row, int faces) {
  // A row outside 1 to 5 is pulled to the nearest one, so 0 reads row 1 and 9 reads row 5.
  const CapacityPreset& p = cap_preset[static_cast<std::size_t>(std::clamp(row, 1, 5))];
  const std::int64_t count = p.field[0];
  // A 64-bit product: 500000000 x 6 gives 3000000000, which would wrap in 32 bits but is seen at
  // its true size by the check below.
  const std::int64_t face = count * faces;
  // The check comes before the first assignment, so a refused preset leaves the capacities
  // untouched.
  if (auto problem = first_too_long({
          {"faces (nodes and elements x faces per element)", "要素面数 (節点要素数 x 面数)", face},
          {"nodes and elements + 1", "節点要素数 + 1", count + 1},
          {"node number + 1", "節点番号 + 1", std::int64_t{p.field[1]} + 1},
          {"data + 1", "データ数 + 1", std::int64_t{p.field[2]} + 1},
          {"sets + 2", "セット数 + 2", std::int64_t{p.field[4]} + 2},
          {"outputs + 1", "出力数 + 1", std::int64_t{p.field[5]} + 1},
      }))
    return problem;
  cap_count = p.field[0];
  cap_node_label = p.field[1];
  cap_result = p.field[2];
  cap_face = static_cast<std::int32_t>(-face);
  cap_set = p.field[4];
  cap_out_set = p.field[5];
  return std::nullopt;
}

TableSizes table_sizes(std::int32_t layer_top, std::int32_t layer_bottom) {
  TableSizes s;
  s.N = std::int64_t{cap_count} + 1;
  s.F = cap_face < 0 ? -std::int64_t{cap_face} : std::int64_t{cap_face};
  s.R = std::int64_t{cap_result} + 1;
  s.L = std::int64_t{std::max(layer_top, layer_bottom)} + 1;
  s.S = cap_set;
  s.O = cap_out_set;
  // With the start values N is 500001 and F is 2000000, so P is 166667. The lower bound keeps the
  // step from becoming 0 when N or F is below 3.
  s.P = std::max<std::int64_t>(std::min(s.N, s.F) / 3, 1);
  s.labels = std::int64_t{cap_node_label} + 1;
  return s;
}

std::optional<std::string> table_sizes_problem(const TableSizes& s) {
  return first_too_long({
      {"nodes and elements + 1", "節点要素数 + 1", s.N},
      {"faces", "要素面数", s.F},
      {"data + 1", "データ数 + 1", s.R},
      {"node number + 1", "節点番号 + 1", s.labels},
      {"shell layers", "シェル層数", s.L},
      {"sets + 2", "セット数 + 2", s.S + 2},
      {"outputs + 1", "出力数 + 1", s.O + 1},
  });
}

void reset_capacities() { kCapacitiesStart.restore(); }

}  // namespace rv
