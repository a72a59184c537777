#include "runs/batch_information.h"

#include "shell/colour_set.h"
#include "shell/window_colours.h"
#include "view/main_window.h"
#include "view/view_layout.h"

namespace rv::TForm1 {

namespace {

constexpr int kStartPanelItem = 14;

// The button pressed while the second panel is shown: the start panel's colour, darkened.
void show_pressed() {
  const auto component = [](int c) { return 0.2 * ui_color_rgb[static_cast<std::size_t>(3 * (kStartPanelItem - 1) + c)]; };
  batch_inf.BevelOuter = platform::Bevel::Lowered;
  batch_inf.Font.Color = platform::clWhite;
  batch_inf.Color = RColord(component(1), component(2), component(3));
}

void show_raised() {
  batch_inf.BevelOuter = platform::Bevel::Raised;
  batch_inf.Font.Color = platform::clBlack;
  batch_inf.Color = B_shokyo.Color;
}

}  // namespace

void CheckBox2Click() {
  if (!CheckBox2.Visible) return;
  Batch_Panel2.Visible = CheckBox2.Checked;
  if (Batch_Panel2.Visible) show_pressed();
  else show_raised();
  Form1_resize_je();
}

void batch_infClick() {
  if (!CheckBox2.Visible) return;
  Batch_Panel2.Visible = !Batch_Panel2.Visible;
  batch_inf.BevelOuter = Batch_Panel2.Visible ? platform::Bevel::Lowered : platform::Bevel::Raised;
  // Ticking the box runs its own handler, as a click on it would.
  if (CheckBox2.Checked != Batch_Panel2.Visible) {
    CheckBox2.Checked = Batch_Panel2.Visible;
    CheckBox2Click();
  }
  color_set();
}

void wire_batch_information() {
  CheckBox2.OnClick = [](platform::Widget&) { CheckBox2Click(); };
  batch_inf.OnClick = [](platform::Widget&) { batch_infClick(); };
}

}  // namespace rv::TForm1
