// Repainting every window from the colour set.
#pragma once

namespace rv::TForm1 {

// Gives the windows and their panels the colours of the colour set and the current theme.
void color_set();
// The main window's theme combo and the colour dialog's list show theme t.
void show_theme(int t);

}  // namespace rv::TForm1
