// State of the heat-exchanger edition shared with the rest of the program.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rv {

extern std::int32_t hx_data_loaded;  // 1 while the model comes from the companion design data

// Values of the fin and companion data that the parameter title line states: base node label
// of the fin block, numbering base of the fin command, title and section values, fin number,
// the two companion-data counts and the companion mesh's node count.
extern double hx_title_v0, hx_fin_elem_base, hx_fin_no, hx_count_1, hx_count_2, hx_node_base;
extern std::array<double, 8> hx_title_values, hx_section_values;

// Model values of the heat-exchanger chain that the settings file keeps: the fifth title
// value, a spare, the reference temperature, and the heat solver and its reference.
extern double hx_title_v5, hx_model_spare, hx_ref_temp, hx_heat_solver, hx_heat_solver_ref;

// Path of the thermal-stress deck the thermal-stress save wrote last (empty: none).
extern std::string hx_stress_deck_path;

void reset_hx_state();

}  // namespace rv
