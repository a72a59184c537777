// The pick panel of the script window: an object word and an action word that together make
// a command word for the command box; and the pruning of the command box's list.
#pragma once

namespace rv::TForm2 {

// Places the pick panel by the editor.
void pick_panel_locate();
// "設定": puts the matching command word into the command box.
void Pick_buttonClick();
// Removes the words the picker does not offer from the command box's list.
void Combo_refine();

}  // namespace rv::TForm2
