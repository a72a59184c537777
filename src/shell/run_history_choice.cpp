#include "shell/run_history_choice.h"

namespace rv::TForm1 {

// The command processor's history wrapper (a PowerShell script that copies a run's console
// output into the history file) has no place here: the batch runner writes a run's output
// into the history file itself (runs/run_history), so the history can always be offered.
bool rireki_enable() { return true; }

}  // namespace rv::TForm1
