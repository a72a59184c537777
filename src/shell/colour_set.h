// The user's colour set and the built-in colour themes: fifteen colour items of red, green
// and blue from which every window takes its colours, and fourteen themes, each of which
// replaces seven of the items at once.
#pragma once

#include <array>
#include <cstdint>

#include "platform/widgets.h"

namespace rv {

// Component c (1 red, 2 green, 3 blue) of item k (1..15) is at 3 (k - 1) + c; index 0 unused.
extern std::array<std::int32_t, 46> ui_color_rgb;
// 0: the user's own colours, 1..14: a built-in theme.
extern std::int32_t ui_color_theme;
// Rows 0..32 by theme columns 0..14 (column 0 belongs to no theme).
extern std::array<std::array<std::int32_t, 15>, 33> ui_theme_rgb;
// Brightness of the back faces of shells against their front faces.
extern double view_back_shade;

constexpr int kColourItems = 15;
constexpr int kThemes = 14;

// The colour of item k (1..15).
platform::TColor colour_item(int k);

void reset_colour_set();

}  // namespace rv

namespace rv::TForm1 {

// Components clamped to 0..255 and packed red | green << 8 | blue << 16.
platform::TColor RColor(int red, int green, int blue);
// Reals clamped to 0..255 and rounded, halves to the even neighbour.
platform::TColor RColord(double red, double green, double blue);

// The built-in values of theme kk into its column; 0 writes all fourteen, others nothing.
void shoki_color(int kk);
// All fifteen items to their start values.
void shoki_color_rgb();
// Items 3 and 5 to 15 to the colours of the user's own set.
void shoki_color_rgb_no_all();

}  // namespace rv::TForm1

namespace rv::TForm3 {

// Applies the current theme: the seven theme items take the values of its column.
void c_set();
// Keeps the seven theme items as the values of the current theme's column.
void c_set_rev();

}  // namespace rv::TForm3
