#include "launchers/prepost_strip.h"

#include "selection/strip_region.h"

namespace rv::TForm18 {

platform::Form Form{"Form18", {.Width = 640, .Height = 480}};
platform::Panel Checkbox10{Form, "Checkbox10", {.Color = platform::clRed, .Visible = false, .Left = 4, .Top = 86,
                                                 .Width = 14, .Height = 12}};
platform::Panel label10{Form, "label10", {.Visible = false, .Left = 4, .Top = 100, .Width = 14, .Height = 12}};

namespace {

// The box always, the label only while the box is shown, make the strip's step the region.
void wire_region_box() {
  Checkbox10.OnClick = [](platform::Widget&) { TForm4::E_Check(10); };
  label10.OnClick = [](platform::Widget&) {
    if (Checkbox10.Visible) TForm4::E_Check(10);
  };
}

const bool kWired = (wire_region_box(), true);

}  // namespace

}  // namespace rv::TForm18
