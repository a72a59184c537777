// Whether the run history (each solver run's output kept in the work folder's
// "Rireki_<slot>.txt") can be offered.
#pragma once

namespace rv::TForm1 {

// Always true: the batch runner keeps a run's output itself (runs/run_history); the choice of
// the main window is never greyed.
bool rireki_enable();

}  // namespace rv::TForm1
