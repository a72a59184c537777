/*
 * Paints the Stop buttons and does the shared work of a press. The main window's button holds the
 * look and the other two are copied from it, so a change is made there first and copied
 * afterwards. Teisi_Push(true) ends with the raised look back but ui_stop still set, for the
 * running work to notice.
 */
#include "shell/stop_button.h"

#include "interpreter/waits.h"
#include "params/param_window.h"
#include "script_window/script_window.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::TForm4 {

namespace {

// The Stop buttons of the script and the parameter window look like the main one.
void copy_look_to_other_stop_buttons() {
  for (platform::Widget* other : {static_cast<platform::Widget*>(&TForm2::teisi),
                                  static_cast<platform::Widget*>(&TForm17::Teisi)}) {
    other->BevelOuter = TForm1::Teisi.BevelOuter;
    other->Color = TForm1::Teisi.Color;
    other->Font.Color = TForm1::Teisi.Font.Color;
  }
}

void raised_look() {
  TForm1::Teisi.BevelOuter = platform::Bevel::Raised;
  TForm1::Teisi.Color = platform::rgb(255, 220, 220);
  TForm1::Teisi.Font.Color = platform::clRed;
  copy_look_to_other_stop_buttons();
}

}  // namespace

void Teisi_Push(bool push) {
  if (!push) {
    raised_look();
    return;
  }
  TForm1::Teisi.BevelOuter = platform::Bevel::Lowered;
  TForm1::Teisi.Color = platform::rgb(105, 0, 0);
  TForm1::Teisi.Font.Color = platform::clWhite;
  TForm1::kpanel2.Font.Color = platform::clBlack;
  TForm1::Script_Demo.Checked = false;
  ui_stop = 1;
  for (platform::Widget* tick : {&TForm1::cdata_1, &TForm1::cdata_2, &TForm1::cdata_3, &TForm1::cdata_4,
                                 &TForm1::cdata_5, &TForm1::cdata_6, &TForm1::cdata_7, &TForm1::cdata_8})
    tick->Enabled = true;
  // The copy has to come before the wait, or the other two buttons would not look pressed while
  // the main one does.
  copy_look_to_other_stop_buttons();
  WaitTime_2(TForm1::BitBtn_ueue.Visible ? -0.2 : -0.8);
  raised_look();
}

}  // namespace rv::TForm4
