#include "selection/selection_strip.h"

namespace rv::TForm4 {

platform::Form Form{"Form4", {.Caption = "Selection", .Width = 60, .Height = 600}};
platform::Panel Teisi{Form, "Teisi", {.Caption = "停止", .Left = 4, .Top = 4, .Width = 45,
                                      .Height = 25}};

}  // namespace rv::TForm4
