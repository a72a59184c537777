#include "view/image_capture_window.h"

namespace rv::TForm8 {

platform::Form Form{"Form8", {.Width = 640, .Height = 480}};

}  // namespace rv::TForm8
