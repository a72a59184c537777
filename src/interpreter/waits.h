// Waits in 100 ms steps that keep the windows alive by processing pending window messages.
#pragma once

namespace rv::TForm4 {

// Waits |t| seconds. A positive t shows a countdown in the priority-script panel, a negative
// t waits silently. Processes window messages after every step; once ui_stop is set it
// sleeps no more, and hides the priority-script panel at the end.
void WaitTime(double t);

// WaitTime's countdown and message pumps without the time between them, for a program with
// no desktop where nobody watches the countdown and no event arrives while it idles.
void WaitTime_unwatched(double t);

// Waits |t| seconds, always the full time, ignoring ui_stop. Processes window messages (and
// shows the countdown for a positive t) once a second only.
void WaitTime_2(double t);

}  // namespace rv::TForm4
