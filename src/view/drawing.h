// The drawing driver of the model view: depth keys and orientation of every face, the depth
// sort while the order is stale, the painter, the overlays, the copy to the window and the
// status text; and the redraw entries the whole program calls.
#pragma once

#include <string>

namespace rv::TForm1 {

// Face drawing (the argument has no effect).
void Byouga_e(bool yaji);
// The standard redraw after a view change, by the drawing choice of the main menu.
void byouga_x();
// Redraw by view_mode.
void byouga_all();
// Direction marks of hexahedra.
void byouga_men_vec();

}  // namespace rv::TForm1
