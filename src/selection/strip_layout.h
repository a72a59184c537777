// Geometry of the selection strip: the number of visible columns, the hover layout that
// widens the column under the mouse, the end fields and window width, the English geometry,
// and the docking of the view window, the post-processing panel and the main window to it.
#pragma once

#include <string>

namespace rv::TForm4 {

// Sets the number of visible columns (2 to 6, fewer on narrow screens): m below 100 adapts
// all columns, 100 + n hides the columns beyond n only, 200 + n adapts only the new column
// n; a count of 0 or less takes the ticked menu item.
void Panel_set(int m);
// One column more (mp 1) or fewer (mp -1), while the strip and the view window are shown.
void Panel_setmp(int mp);
// Lays the six columns out with column m widened; Panel_set_t also sizes the value lists.
void Panel_set_t(int m);
void Panel_set_t_jap(int m);
// The end fields after the last visible column, and the window width.
void hashi_set();
// Widens the column whose right-hand gap holds the window x coordinate i.
void form_Pick(int i);
// A mouse move over the strip: docks the view window and the post-processing panel to the
// strip, keeps the main window below it, and widens the column under the mouse.
void FormMouseMove(int x);
// The view window (and below it the post-processing panel) docked at the strip's left.
void dock_view_window();
// Brings up the strip and the view window at its left, as a model built or read does.
void show_with_view_window();
// English captions, fonts and fixed geometry.
void form4_eng_set();

// Whether a criterion text (CP932) takes a step edit.
bool mid_visible(const std::string& buf);

}  // namespace rv::TForm4
