// The labels over a contour picture: the legend (a swatch and level per colour level, the
// range arrows, layer and node/element choice, the item), the data-name label and the
// extreme-value mark with its leader line. Each is drawn into the back buffer as part of the
// picture, or straight onto the window (the _M / _m forms) while its box is dragged or the
// rank is stepped; there the boxes snap to each other.
#pragma once

#include <string>

namespace rv::TForm1 {

// Legend (while the draw button's bevel width is not 2) with the extreme-value mark, then
// always the data-name label; lred: legend frame and texts in green.
void Draw_conter_Scale(bool lred);
void Draw_conter_Scale_M(bool lred);
// Data-name label; LBlue: green instead of blue.
void draw_Fname(bool LBlue);
void draw_Fname_M(bool LBlue);
// Extreme-value mark of res_rank_shown; LBlue: green instead of red.
void Draw_max_min(bool LBlue);
void Draw_max_min_m(bool LBlue);
// Erases the window's mark of the rank in the panel's rank box.
void Draw_max_min_white_m();

// The texts of the labels (UTF-8), for the drawing and its checks.
std::string fname_text();
std::string max_min_text(int k, bool english);

}  // namespace rv::TForm1
