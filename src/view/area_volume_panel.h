// The main window's area, volume and weight panel: the total area of one face number or the
// total volume (and weight) of the elements the selection strip shows, scaled by a dimension
// factor.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm1 {

extern platform::Panel taiseki_2;           // inner panel of taiseki_1
extern platform::ComboBox taiseki_panel;    // mode: "面積" and, with the face row shown, "体積"
extern platform::Panel keisan_voL;          // "計算"
extern platform::Label taiseki_label_1;     // heading of the two fields below
extern platform::Edit Edit_sunpouhi;        // dimension scale (an expression)
extern platform::Edit edit_Hijyuu;          // specific weight (an expression), volume mode
extern platform::ComboBox men_panel;        // face number "1" to "6", area mode
extern platform::Edit taiseki_hyouji;       // the area or volume
extern platform::Panel omosa_panel;         // "重量"
extern platform::Edit Omosa_hyouji;         // the weight

// Computes the area or the volume and weight of the shown elements.
void keisan_voLClick();
// true: marks the panel as showing a result; false: arranges it for the current mode and
// clears it.
void taiseki_on(bool onn);
void taiseki_panelClick();
void men_panelClick();
// Refills the mode list: area, and volume while the face row is shown; the first is chosen.
void taiseki_modes_set();

void wire_area_volume_panel();

}  // namespace rv::TForm1
