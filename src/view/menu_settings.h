// The main window's small settings entries: redraw interval, font size, the process bar's
// mode, saving the settings now, the fixed script; and the element-draw button's raised look.
#pragma once

namespace rv {
void wire_menu_settings();
}  // namespace rv

namespace rv::TForm1 {
// Unless drawing while moving shows the elements, the element-draw button looks raised again.
void ipanel_3_up();
// The settings menu's "現在の状態を保存&": writes the settings now.
void N38Click();
// The font-size notice's "設定保存": saves when the settings are saved on request.
void Panel50Click();
}  // namespace rv::TForm1

namespace rv::TForm4 {
// Process bar mode k (1 always shown, 2 never, 3 while a script runs): that entry alone is
// checked and the bar is shown (1, above it the launch panel 10 above the status bars) or
// hidden (2, 3) now.
void s_set(int k);
// The checked process bar mode.
int get_statusbar3_set();
// The process bar at the start of a script run (unless it is never shown) and at its end
// (in modes 2 and 3, unless a series of parameter runs goes on).
void statusbar3_top_set();
void statusbar3_end_set();
}  // namespace rv::TForm4
