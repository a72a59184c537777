// The parameter picture window: the legend picture saved beside a deck, shown when its result
// or data file is read.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/widgets.h"

namespace rv::TForm14 {

extern platform::Form Form;
extern platform::Image Image1;  // the picture
extern platform::Bitmap Picture;  // what Image1 shows

// The picture of a result or data file: the path with its extension replaced by ".jpg", or,
// when that does not exist, the base of a FrontISTR result, of a "_f", "_h", "_s" deck or of
// a NEi thermal-stress deck; empty when no rule gives one.
std::string picture_of(const std::string& path);
// Finds and shows the picture of path_data_file; a missing one is named in a message only
// when the program was started without arguments. A file whose parameter file records no
// legend rows (its deck was saved without parameters) has no picture: nothing is shown.
void show_parametor_picture();
void caption_set(const std::string& buf);
void FormCreate();

}  // namespace rv::TForm14
