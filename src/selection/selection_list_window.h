// The list of selected nodes and elements.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm6 {

extern platform::Form Form;
extern platform::Panel pk;                     // caption of the result item
extern platform::Panel Panel20;                // the same caption
extern platform::ComboBox post_koumoku_combo;  // display item
extern platform::ComboBox Combo_nxyz;          // data order of the listed values
extern platform::StatusBar StatusBar1;         // panels 0 and 1

}  // namespace rv::TForm6
