// The Japanese captions that the main window's menu items get when the window is created.
#pragma once

namespace rv::TForm1 {

// Captions the main window's menu items in Japanese, in the fixed order of the window's
// creation. Items the window does not have (yet) are passed over.
void set_japanese_menu_captions();

}  // namespace rv::TForm1
