/*
 * Repaints the draw buttons from their current bevels and changes no bevel itself, so a caller has
 * to set the bevels first and call all_font_panel_set afterwards.
 */
#include "selection/draw_button_looks.h"

#include "platform/widgets.h"
#include "selection/named_set_display.h"
#include "shell/settings_controls.h"
#include "view/main_window.h"

namespace rv::TForm4 {

namespace {

void look(platform::Panel& button, platform::TColor raised_fill, platform::TColor raised_font) {
  if (button.BevelOuter == platform::Bevel::Lowered) {
    // The pressed fill is read from the settings at each call, so a changed setting shows at the
    // next repaint.
    button.Color = settings::ctl("Form1", "j_panel4").Color;
    button.Font.Color = platform::clWhite;
  } else {
    button.Color = raised_fill;
    button.Font.Color = raised_font;
  }
}

}  // namespace

void all_font_panel_set() {
  const platform::TColor neutral = settings::ctl("Form1", "j_panel2").Color;
  // These three share the neutral fill and black font when raised; the coloured pairs below have
  // fills and fonts of their own.
  for (platform::Panel* b : {&TForm1::i_Panel_3, &TForm1::mesh_but, &TForm1::me_all}) look(*b, neutral, platform::clBlack);
  for (platform::Panel* b : {&TForm1::Out_BT_Red, &TForm1::NE_set_byouga_but_Red}) look(*b, TForm1::btn_red, platform::clRed);
  for (platform::Panel* b : {&TForm1::out_BT_Blue, &TForm1::NE_set_byouga_but_blue})
    look(*b, TForm1::Btn_ble, platform::clBlue);
}

}  // namespace rv::TForm4
