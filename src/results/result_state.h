// What the program knows about the loaded result besides the result tables: the result file
// and its folder, the flags describing its contents, and the step tables of the post panel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "import/import_entry.h"  // path_data_file: the current result or data file
#include "results/frd_file.h"

namespace rv {

extern std::string path_result_folder;  // folder of the last result read, with its backslash
extern std::uint8_t res_shell_layers;   // 1: the result has separate shell surfaces
extern std::uint8_t res_has_principal;  // 1: the NISA static reader stored principal values

// Element families whose element results reached a node (ABAQUS and NEi Nastran results),
// by node slot: the display values of a stress item are taken per family.
inline constexpr std::uint8_t kShellResults = 1, kSolidResults = 2;
extern std::vector<std::uint8_t> res_node_family;
inline bool node_has_family(std::int32_t slot, std::uint8_t family) {
  return slot >= 0 && static_cast<std::size_t>(slot) < res_node_family.size() && (res_node_family[static_cast<std::size_t>(slot)] & family) != 0;
}

// Magnification of the deformed shape; whether the post panel's deformed-shape button
// "変形図" is lowered; whether a contour plot is on the view.
extern double res_deform_scale;
extern bool res_deform_button_down;
extern bool res_contour_shown;
// Rank of the extreme value marked on the view (0: none).
extern int res_rank_shown;

// Last reader refusal in both languages (UTF-8), empty after a successful read.
extern std::string res_last_error_english, res_last_error_japanese;

void reset_result_state();

}  // namespace rv

namespace rv::TForm11 {

// Step tables: data_iter[0] the number of steps kept side by side in the tables (always 0:
// one step at a time); data_iter[k] the line of the header that opens step k of a CalculiX
// result, and step_start[k] that line with its byte offset, so that a step is read again
// from there. Both grow with the steps of the file.
extern std::vector<std::int32_t> data_iter;
extern std::vector<results::FrdStepStart> step_start;
extern std::int32_t iter_before;  // the step whose values are in the tables
extern std::int32_t iter_current;  // the step chosen in the post panel (-1 after a read)
extern std::int32_t iter_previous;

}  // namespace rv::TForm11
