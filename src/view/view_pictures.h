// Pictures of the model view written without a dialog: the parameter-table picture beside
// each saved deck and the whole view for the script's draw command.
#pragma once

#include <string>

namespace rv::TForm1 {

// The parameter table's box on the view as a JPEG named after output file k with its last
// four characters replaced by "_temp.jpg". False (nothing written) when that name cannot be
// made or written.
bool jpeg_Save_para(int k);

// The whole back buffer as a JPEG under the program path `name` (CP932).
bool jpeg_Save_all(const std::string& name);

}  // namespace rv::TForm1
