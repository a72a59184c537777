// The draw, script-version and rapid-mode commands, and the quit number they set.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rv {

extern std::int32_t view_button_swap;  // digit code of swapped view-window button pairs
extern bool view_z_up;                 // the script declared the Z-up orientation
// Captions of the view window's buttons front, back, left, right, top, bottom (1 to 6) that
// the version command gave; empty: the built-in ones.
extern std::array<std::string, 7> view_button_caption;

void reset_view_run_commands();

}  // namespace rv

namespace rv::TForm2 {
// Declared with the other command routines: Set_Byouga, Set_version, Define_Kousoku.
// The quit number of provisional runs from a two-digit number.
void Set_quit(int n);
}  // namespace rv::TForm2
