// The checks of the widths typed in the main window's size-settings panel.
#pragma once

namespace rv::TForm1 {

// Launch, routine-processing and parameter-item widths from their fields, clamped.
void haba_Size_c();
// The selection-strip widths and the routine panel width, clamped and rounded to 4.
void Edit20_21_Check();
// The parameter panel and table widths.
void panel_size_check();

}  // namespace rv::TForm1

namespace rv::TForm5 {

// The arrow-head style: 100 stores the radio choice, -10 asks (1 filled, 0 outlined), 0 checks
// the radio button of the stored style.
int zen_set(int kx);
// Applies the X-axis colouring of the axis dialog.
void jiku_color();

}  // namespace rv::TForm5
