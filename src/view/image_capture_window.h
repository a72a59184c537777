// The image capture window: a red rectangle on the main view whose corners the mouse or
// eight nudge buttons move, copied to the clipboard or saved as a BMP or JPEG picture.
#pragma once

#include <string>

#include "platform/widgets.h"

namespace rv {

// Folder of the pictures last saved.
extern std::string path_picture_folder;
// Puts the picture folder back to its start value.
void reset_image_capture();

}  // namespace rv

namespace rv::TForm8 {

extern platform::Form Form;
extern platform::Edit Edit1, Edit2;  // first corner x1, y1
extern platform::Edit Edit3, Edit4;  // second corner x2, y2
extern platform::Edit Edit5, Edit6;  // width, height
extern platform::Panel Panel1;
// Nudges of the first corner (left, right, up, down) and of the second corner.
extern platform::Button x_minus, x_plus, y_Plus, y_minus;
extern platform::Button THaba_Minus, Thaba_plus, Ttaka_plus, Ttaka_minus;
extern platform::MainMenu MainMenu1;
extern platform::MenuItem Close1, N1, BMP1, N3, Jpeg2, N4, N2;

// Orders and clamps view_capture_rect, shows it in the fields and draws it on the main
// view's window picture (the back buffer is left as it is).
void Edit_set();
// Nudge k of the table: 1 x1 - 1, 2 x1 + 1, 3 y1 - 1, 4 y1 + 1, 5 x2 - 1, 6 x2 + 1,
// 7 y2 - 1, 8 y2 + 1.
void nudge(int k);
void FormShow();
void FormClose();
// Wires the window's handlers; the start-up sequence calls it before the windows are created,
// resets keep them.
void wire_capture_window();

}  // namespace rv::TForm8

namespace rv::TForm1 {

// The rectangle as a bitmap on the clipboard (only while the capture window is shown).
void BMP_Copy();
// The rectangle saved through the save-picture dialog as BMP or JPEG.
void bmp_save();
void jpeg_save();
// Menu item "画像のコピー 保存": closes the capture window when shown, else shows it.
void gcopyClick();

}  // namespace rv::TForm1
