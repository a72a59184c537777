// The pictures of the help window's picture area, read from the folder "help_pictures"
// beside the program: one PNG per picture, named after it ("Rcover.png"). The project makes
// them with scripts/make_help_pictures.sh from the program's own windows and models.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace rv::THELP {

// The picture shown by the picture widget of that name; empty until the help window is
// created, and empty when its file is missing or cannot be read. A picture is read on its
// first use after the window's creation. The address stays the same for the life of the
// program.
const platform::Bitmap* help_picture_bitmap(const std::string& name);
// Names the pictures to read from the program folder: each is read on its first use, fitted
// into its widget's size of this moment on white with its proportions kept.
void load_help_pictures();

}  // namespace rv::THELP
