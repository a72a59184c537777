#include "selection/selection_list_window.h"

namespace rv::TForm6 {

platform::Form Form{"Form6", {.Width = 640, .Height = 480}};

}  // namespace rv::TForm6
