// Whether the run history (each solver run's output kept through the command processor's
// history wrapper) can be offered.
#pragma once

namespace rv::TForm1 {

// True when the history wrapper exists under the root of the work folder's drive; otherwise
// the history choice of the main window is greyed and disabled.
bool rireki_enable();

}  // namespace rv::TForm1
