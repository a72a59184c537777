// The current-file field of the script window: the script's name, coloured by whether the
// last run ran it (red), ran a script of the same name from another folder (green) or not
// (blue); pre/post routine scripts in black.
#pragma once

namespace rv::TForm4 {

void edit10check();

}  // namespace rv::TForm4
