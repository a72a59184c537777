// The solver-parameter sweep of the solver command ("solver,parameter,NAME,10-.dat,..."): up
// to two swept script parameters, each with up to eight values and the file-name ending that
// goes with each value. The runs and studies that sweep a parameter read it.
#pragma once

#include <array>
#include <string>

namespace rv {

constexpr int kSweepSlots = 2;
constexpr int kSweepValues = 8;
constexpr int kSweepEntries = 2 * kSweepValues + kSweepSlots + 1;

// Entries 1 and 2: the number of values of sweep slot 1 and 2; entry 2j + s: value j of
// slot s. The run start clears entries 1 and 2.
extern std::array<double, kSweepEntries> param_sweep_count;
// Entries 1 and 2: the name of the swept parameter of slot 1 and 2; entry 2j + s: the label
// (file-name ending, for example ".dat") of value j of slot s.
extern std::array<std::string, kSweepEntries> param_sweep_name;

// Value j (1 to 8) of slot s (1 or 2) and its label.
double sweep_value(int s, int j);
const std::string& sweep_label(int s, int j);

// Program start: every entry empty. Run start: the counts and names of both slots.
void reset_solver_sweep();
void start_solver_sweep_run();

}  // namespace rv

namespace rv::TForm3 {

// Fills one sweep slot from the statement: the parameter name in cell i2, the value-label
// items after it (at most eight, up to cell 12); reports the slot or the first fault.
void Define_Solver_para(int i, int i2);

}  // namespace rv::TForm3
