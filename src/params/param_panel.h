// The parameter table applied to the script parameters, and the parameter panel of the main
// window: the key combo, the ten value boxes of the chosen row and the window-mode entries.
#pragma once

#include <array>
#include <cstdint>

#include "platform/widgets.h"

namespace rv::TForm1 {

// The ten value boxes Edit1 .. Edit10 of the main window, by column 1..10 (slot 0 unused).
const std::array<platform::Edit*, 11>& value_boxes();

// Applies the table to the script parameters before a rerun: every named cell takes its
// parameter's present value, the parameter list is rebuilt from the table in row order (each
// name one slot, definition line 0 so that the rerun keeps the value) and out_title is made.
void Combo_jyousuu_Shoki(bool fint_read);
// Shows row i of the table in the value boxes (nothing with an empty table or in a series).
void Combo_set2(int i);
// Shows the row of the key combo's current item.
void Combo_set();
void para_comboClick();

// Window modes: with the main window's panel, window only, hidden.
void panel26_set();
void para_w_set();
void para_tomoClick();
void para_nomiClick();
void para_nashiClick();
void Panel26Click();
// The mouse over Panel26 brings the parameter window (or, with the post-processing panel,
// the picture window) forward.
void Panel26MouseMove();
// "パラメータ": brings the parameter picture window forward when it is shown.
void p_paramClick();
// Value box c clicked: column c of the parameter window's value grid, and the cell shown in
// the hint panel unless the box is the highlighted one.
void EditClick(int c);
// Double clicks on the hint panel's name and note: their first 12 bytes into the script
// window's search box.
void para_editDblClick();
void para_jyouhouDblClick();

// The tolerance box: a real number becomes node_tolerance.
void EditkClick();
// The drawing note of the current cell into the status bar.
void para_jyouhouClick();

}  // namespace rv::TForm1

namespace rv::TForm5 {
// Index of the last script parameter whose name equals the name of cell (row j, column k)
// without regard to case; 0 when none.
std::int32_t jk_to_i(int j, int k);
}  // namespace rv::TForm5

namespace rv::params {
// Shows boxes and comparison edits of the columns whose mask character is "1".
void show_columns(const std::string& mask);
}  // namespace rv::params
