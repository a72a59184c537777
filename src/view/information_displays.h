// The main window's information displays: the version and capacity display in the
// information window, and the reset of the selection strip's number limits after results
// were read.
#pragma once

namespace rv::TForm1 {

// Fills and shows the information window with the version and the capacities.
void V_info_show();
// The main menu's "バージョン情報/スクリプト情報": the display with the first priority-job
// script.
void V_infoClick();
// The start-up settings menu's "バージョン情報&": the display, without the solver-output block.
void Version_information_StartClick();
// After results were read: the upper limit of the strip's first three columns that choose by
// element or node number becomes "0".
void form4init();

}  // namespace rv::TForm1
