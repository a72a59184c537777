// The run sequence of the batch panel: the start button runs every ticked slot from 1 to 8
// (and with "2 Task" again from 8 to 1); each slot's batch is written, started through the
// batch runner and awaited until its completion marker exists, its run fails or a Stop.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rv {

extern std::int32_t run_active;  // a solver batch runs
// [0] highest node number, [1] highest node or element count seen during the series.
extern std::array<std::int32_t, 2> run_label_max;

// How the run of one slot ended.
enum class SlotRun { Finished, Refused, Failed, Stopped };

void reset_run_sequence();

}  // namespace rv

namespace rv::TForm1 {

void B_StartClick();
bool teisi_kenti();             // false, with a message, while the Stop button is shown
void batch_Start(bool rev);     // one pass over the slots (rev: 8 to 1, reverse batch)
bool solver_ex_check(double code);
SlotRun keisan(int k, bool rev);  // runs slot k and waits for its end

}  // namespace rv::TForm1
