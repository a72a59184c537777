// The main window: model view, message field, Stop panel, the priority-script panel and the
// capacity settings.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm1 {

extern platform::Form Form;
extern platform::Panel Teisi;           // "停止": user stop
extern platform::Edit Edit11;           // the message field
extern platform::ComboBox bch_wait;     // wait after a copy
extern platform::Panel yusen_panel;     // the priority-script panel
extern platform::Edit Edit32;           // priority-script range
extern platform::Edit Edit34;
extern platform::Edit Edit35;           // priority-script countdown
extern platform::Panel Capa_set_panel;  // capacity settings
extern platform::Button BitBtn_ueue;
extern platform::Panel Panel44;         // "2次要素": second-order elements in the output
extern platform::MainMenu MainMenu1;
extern platform::MenuItem Output;       // the output menu
extern platform::MenuItem Output_2;     // save under an output file name
extern platform::ComboBox gokan_c;      // compatibility level
extern platform::StatusBar StatusBar3;  // the processing status bar

}  // namespace rv::TForm1
