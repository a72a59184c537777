#include "selection/selection_strip.h"

namespace rv::TForm4 {

platform::Form Form{"Form4", {.Caption = "Selection", .Width = 60, .Height = 600}};
platform::Panel Teisi{Form, "Teisi", {.Caption = "停止", .Left = 4, .Top = 4, .Width = 45,
                                      .Height = 25}};
platform::Edit Edit1{Form, "Edit1", {.Text = "0.01", .Enabled = false, .Left = 4, .Top = 540,
                                     .Width = 50, .Height = 21}};
platform::Label e_scale{Form, "e_scale", {.Caption = "Scale", .Left = 4, .Top = 562, .Width = 50,
                                          .Height = 13}};
platform::Edit Edit2{Form, "Edit2", {.Text = "1.00", .Enabled = false, .Left = 4, .Top = 576,
                                     .Width = 50, .Height = 21}};

std::string buf_atai;

}  // namespace rv::TForm4
