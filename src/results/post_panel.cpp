#include "results/post_panel.h"

namespace rv::TForm11 {

platform::Form Form{"Form11", {.Caption = "ポスト処理パネル", .Width = 640, .Height = 480}};
platform::ComboBox post_koumoku_combo{Form, "post_koumoku_combo"};

}  // namespace rv::TForm11
