// Pictures of the model view written without a dialog: the parameter-table picture beside
// each saved deck and the whole view for the script's draw command.
#pragma once

#include <string>

namespace rv::TForm1 {

// The name of the picture beside a deck: the deck's path with its extension (a point and
// three characters) replaced by "_temp.jpg", or followed by it when the deck's file name has
// no such extension. Always in the deck's folder.
std::string deck_picture_name(const std::string& deck);

// The parameter table's box on the view as a JPEG beside output file k (deck_picture_name).
// False (nothing written) when that name cannot be made or written; the reason goes to
// *error when given, else to a message box.
bool jpeg_Save_para(int k, std::string* error = nullptr);

// The whole back buffer as a JPEG under the program path `name` (CP932). On failure the
// reason goes to *error when given, else to a message box.
bool jpeg_Save_all(const std::string& name, std::string* error = nullptr);

}  // namespace rv::TForm1
