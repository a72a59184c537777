// The run history: with the switch on, each run of a batch slot keeps what its programs
// printed (the solver's own words, its errors included), each line the batch ran and why it
// failed in the work folder's "Rireki_<slot>.txt", made anew for every run. The batch runner
// writes the file itself; the switch is the main window's menu pair rireki_set_no /
// rireki_set_yes, mirrored by the layout dialog's Rireki_group.
#pragma once

#include <string>

namespace rv::runs {

bool history_on();                        // rireki_set_yes is checked
std::string history_file(int slot);       // path_work + "Rireki_<slot>.txt"
// The failure of slot k's run, with where its output can be read: the history file when the
// run kept one (`kept`), else, while the history is off, the switch that keeps it.
std::string failure_with_history(int slot, const std::string& failure, bool kept);
void wire_run_history();

}  // namespace rv::runs

namespace rv::TForm1 {

void rireki_set_yesClick();
void rireki_set_noClick();
void Rireki_groupClick();

}  // namespace rv::TForm1
