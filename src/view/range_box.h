// The main window's range box: a small bar of minimum, maximum and middle edits that the user
// drags left or right and whose values go to the selection strip's column it serves.
#pragma once

#include <array>
#include <cstdint>

#include "platform/widgets.h"

namespace rv {
// 0 while the box is not dragged; while it is, minus the x inside the box where the mouse went
// down.
extern std::int32_t ui_edit_box_drag;
// Start state of the box's drag and of the column it serves.
void reset_range_box();
}  // namespace rv

namespace rv::TForm4 {
// The selection-strip column the box serves (1 to 6) and its colours: [0] light, [1] plain,
// [2] dark. The strip sets them when it opens the box.
extern int j_edit_target;
extern std::array<platform::TColor, 3> selected_color;
// The box's minimum and maximum (and middle, while shown) into strip column j.
void edit_box_set_to(int j);
}  // namespace rv::TForm4

namespace rv::TForm1 {

extern platform::Panel nryk_hyojyo;  // "入力補助": the label left of the box
extern platform::Panel Edit_box;
extern platform::Panel Panel55;      // "消去": hides the box
extern platform::Edit Edit_min_D, edit_max_d, Edit_mid_d;
extern platform::Panel f4_edit_set;  // "設定": the values into the strip
extern platform::Panel Panel75;      // "左右・中央に移動可": shown while dragging

// Places and sizes the box by the layout dialog's length and place choice.
void edit_box_place_length();
// Dragging: a press right of the first 20 pixels starts it, moves follow, the release chooses
// the place nearest to where the box was dropped.
void Edit_boxMouseDown(int x);
void Edit_boxMouseMove(int x);
void Edit_boxMouseUp();
// "設定" and "消去" of the box.
void f4_edit_setClick();
void Panel55Click();

void wire_range_box();

}  // namespace rv::TForm1
