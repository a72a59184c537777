// The redraw interval of script runs: how many statements run between two intermediate
// redraws, kept as the checked entry of the menu "描画間隔" and mirrored in the size-settings
// panel's combo.
#pragma once

namespace rv::TForm1 {

// Checks the menu entry of k (none when k is not one of its numbers) and shows k in the combo.
void kankaku_set(int k);
// The combo's change: a whole number checks its entry (none for another number).
void kankaku_set_c();
// The number of the checked entry; 50 when no entry is checked, so it is never 0.
int Get_kankaku();

}  // namespace rv::TForm1
