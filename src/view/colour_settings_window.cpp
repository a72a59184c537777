#include "view/colour_settings_window.h"

namespace rv::TForm3 {

platform::Form Form{"Form3", {.Caption = "カラー設定", .Width = 640, .Height = 480}};

}  // namespace rv::TForm3
