/*
 * Holds the heat-exchanger variables shared with the rest of the program and returns them to their
 * start values. reset_hx_state restores the listed variables first and then calls the resets of
 * the modules that keep their own state.
 */
#include "heat_exchanger/hx_state.h"

#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/fin_block.h"
#include "heat_exchanger/model_halves.h"
#include "heat_exchanger/import_panel.h"
#include "heat_exchanger/temperature_sensors.h"
#include "shell/start_values.h"

namespace rv {

std::int32_t hx_data_loaded = 0;

double hx_title_v0 = 0, hx_fin_elem_base = 0, hx_fin_no = 0, hx_count_1 = 0, hx_count_2 = 0, hx_node_base = 0;
std::array<double, 8> hx_title_values{}, hx_section_values{};
std::string hx_stress_deck_path;
double hx_title_v5 = 20.0, hx_model_spare = 0, hx_ref_temp = 0;
double hx_heat_solver = 4.0, hx_heat_solver_ref = 4.0;

namespace {

// Has to stand below the variables, because objects of one file are initialised in order. A new
// variable is restored only if it is listed here.
const StartValues kHxStateStart(hx_data_loaded, hx_title_v0, hx_fin_elem_base, hx_fin_no,
                                hx_count_1, hx_count_2, hx_node_base, hx_title_values,
                                hx_section_values, hx_stress_deck_path, hx_title_v5,
                                hx_model_spare, hx_ref_temp, hx_heat_solver, hx_heat_solver_ref);

}  // namespace

void reset_hx_state() {
  kHxStateStart.restore();
  reset_companion_tables();
  reset_fin_block_state();
  reset_model_halves();
  reset_import_panel();
  hx::reset_sensor_title_values();
}

}  // namespace rv
