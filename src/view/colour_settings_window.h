// The colour settings dialog: colour items, themes and shading controls.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm3 {

extern platform::Form Form;
extern platform::Panel p_omo;                // item 1: shell faces
extern platform::Panel p_ura;                // item 2: shell faces seen from the back
extern platform::Panel p_sol;                // item 4: solid faces
extern platform::ComboBox shade_xyz;         // light axis "X", "Y", "Z", "なし"
extern platform::ComboBox shell_uColor_combo;  // "同色" / "別の色": colour of shell backs
extern platform::ListBox color_ListBox;      // the themes; item 0 the user's own colours
extern platform::Edit Edit5;                 // brightness of shell backs
extern platform::TrackBar con_bar;           // contrast of the shading, 0 to 100
extern platform::Label Label5;               // "シェーディングなし": shown while painting flat

}  // namespace rv::TForm3
