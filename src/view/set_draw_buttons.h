// The draw buttons of the main window's set rows: the output sets of the last run (Combo_OUT
// with out_BT_Blue / Out_BT_Red), the named sets (Combo_NE) and the face sets (Combo_men);
// a pressed button is lowered and filled, the others go back to their light raised looks.
#pragma once

namespace rv::TForm1 {

// Shows the output set chosen in Combo_OUT: its elements as faces or its nodes, blue or red.
void out_BT_BlueClick();
void Out_BT_RedClick();
// Both output-set buttons raised in their light colours (also when another set is chosen).
void rireki_up();
// Both named-set buttons raised in their light colours, Combo_NE white while enabled, the
// weight button back to its look.
void mesh_set_up();
// A face set chosen: a gravity set ("..._GRAV") is shown as elements.
void Combo_menClick();
// The face-set list Combo_men made again from face set `first` on: one item per face set 1 to
// face_set_count, named as face_set_name names it. A reader calls it for each face set it
// makes or renames, so the list grows as the sets do.
void refill_face_set_list(int first = 1);
// The output-set, named-set and face-set buttons all raised (the face-set display is off).
void reset_set_draw_buttons();
// Wires the buttons and lists above (at the main window's creation).
void wire_set_draw_buttons();

}  // namespace rv::TForm1
