#include "params/param_picture_window.h"

namespace rv::TForm14 {

platform::Form Form{"Form14", {.Width = 640, .Height = 480}};
platform::Image Image1{Form, "Image1", {.Left = 0, .Top = 0, .Width = 400, .Height = 300}};

}  // namespace rv::TForm14
