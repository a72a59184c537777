/*
 * Stores the colour items as one flat array and the themes as a table with one column per theme,
 * and copies values between the two. c_set moves the current theme's column into seven items and
 * then calls color_set; c_set_rev moves the same seven items back into the column. Both use the
 * position lists kThemeItems and kThemeRows, so a change to one list needs the same change in the
 * other and in kThemeValues. The shoki functions write the built-in values, and RColor packs
 * components for the platform.
 */
#include "shell/colour_set.h"

#include <algorithm>
#include <cmath>

#include "shell/window_colours.h"

namespace rv {

std::array<std::int32_t, 46> ui_color_rgb{};
std::int32_t ui_color_theme = 4;
std::array<std::array<std::int32_t, 15>, 33> ui_theme_rgb{};
double view_back_shade = 0.4;

namespace {

using Rgb = std::array<std::int32_t, 3>;

// Entry k - 1 belongs to item k, so the first triple is item 1.
constexpr std::array<Rgb, 15> kStartItems = {{{255, 255, 255}, {60, 40, 95},   {255, 235, 220},
                                              {255, 255, 50},  {180, 205, 180}, {215, 175, 250},
                                              {200, 240, 255}, {248, 230, 255}, {220, 240, 230},
                                              {250, 230, 180}, {255, 205, 205}, {100, 100, 120},
                                              {180, 205, 180}, {230, 230, 230}, {225, 215, 195}}};

// The items a theme sets, in the order of its rows: 0-2, 3-5, 9-11, 21-23, 24-26, 27-29, 30-32.
constexpr std::array<int, 7> kThemeItems = {5, 6, 8, 12, 13, 14, 15};
// Paired by position with kThemeItems: place 2 is item 8, whose components are at 22 to 24 of
// ui_color_rgb and in rows 9 to 11 of ui_theme_rgb. Rows 6 to 8 and 12 to 20 belong to no theme
// item.
constexpr std::array<int, 7> kThemeRows = {0, 3, 9, 21, 24, 27, 30};

// Per theme 1..14 the colours of items 5, 6, 8, 12, 13, 14, 15.
constexpr std::array<std::array<Rgb, 7>, 14> kThemeValues = {{
    {{{255, 255, 170}, {255, 225, 120}, {255, 255, 130}, {180, 155, 100}, {255, 255, 140}, {245, 215, 200}, {255, 255, 205}}},
    {{{255, 240, 165}, {225, 225, 150}, {255, 210, 190}, {195, 125, 85}, {255, 195, 100}, {255, 205, 160}, {255, 255, 205}}},
    {{{180, 180, 200}, {195, 185, 175}, {210, 225, 215}, {90, 100, 110}, {185, 185, 175}, {195, 195, 185}, {215, 225, 235}}},
    {{{185, 195, 195}, {195, 185, 175}, {210, 215, 215}, {105, 105, 105}, {195, 195, 205}, {205, 205, 235}, {215, 225, 235}}},
    {{{215, 215, 215}, {195, 185, 175}, {205, 205, 205}, {150, 150, 150}, {195, 195, 205}, {185, 210, 245}, {215, 225, 235}}},
    {{{230, 215, 195}, {225, 205, 200}, {230, 230, 230}, {155, 145, 135}, {230, 215, 195}, {245, 190, 200}, {235, 225, 215}}},
    {{{225, 205, 160}, {205, 145, 105}, {255, 210, 185}, {125, 95, 85}, {215, 175, 120}, {225, 230, 205}, {235, 225, 215}}},
    {{{175, 187, 227}, {145, 145, 255}, {198, 195, 255}, {75, 105, 155}, {175, 195, 235}, {145, 185, 255}, {215, 205, 255}}},
    {{{195, 225, 235}, {145, 215, 255}, {190, 225, 255}, {95, 145, 165}, {195, 225, 235}, {155, 215, 255}, {235, 205, 255}}},
    {{{215, 185, 185}, {185, 155, 185}, {255, 200, 255}, {120, 95, 105}, {225, 185, 185}, {225, 195, 240}, {235, 205, 255}}},
    {{{195, 220, 220}, {155, 205, 195}, {220, 255, 195}, {45, 100, 65}, {180, 220, 190}, {165, 190, 155}, {215, 255, 215}}},
    {{{230, 200, 175}, {155, 205, 195}, {225, 255, 210}, {100, 125, 100}, {180, 220, 190}, {175, 190, 150}, {215, 255, 215}}},
    {{{215, 165, 160}, {225, 185, 135}, {255, 215, 200}, {155, 0, 0}, {215, 165, 160}, {220, 200, 190}, {255, 215, 235}}},
    {{{255, 230, 220}, {205, 195, 195}, {255, 210, 210}, {170, 0, 0}, {255, 195, 170}, {255, 200, 185}, {255, 215, 235}}},
}};

// Expects k from 1 to 15, with no check. Item 5 goes to indexes 13, 14 and 15, since 3 x 4 + 1 =
// 13.
void set_item(int k, const Rgb& c) {
  for (int j = 0; j < 3; ++j) ui_color_rgb[static_cast<std::size_t>(3 * (k - 1) + 1 + j)] = c[static_cast<std::size_t>(j)];
}

// Expects t from 1 to 14; the built-in table starts at 0, hence t - 1, while the column is t
// itself.
void write_theme(int t) {
  for (std::size_t i = 0; i < kThemeItems.size(); ++i)
    for (int j = 0; j < 3; ++j)
      ui_theme_rgb[static_cast<std::size_t>(kThemeRows[i] + j)][static_cast<std::size_t>(t)] =
          kThemeValues[static_cast<std::size_t>(t - 1)][i][static_cast<std::size_t>(j)];
}

int clamp255(int v) { return std::clamp(v, 0, 255); }

}  // namespace

platform::TColor colour_item(int k) {
  const auto at = [k](int c) { return ui_color_rgb[static_cast<std::size_t>(3 * (k - 1) + c)]; };
  return TForm1::RColor(at(1), at(2), at(3));
}

// The items get their start values here, not those of theme 4; a theme's column reaches the items
// only through c_set. The arrays are cleared first so that index 0, column 0 and the unused rows
// hold 0.
void reset_colour_set() {
  ui_color_rgb.fill(0);
  for (auto& row : ui_theme_rgb) row.fill(0);
  TForm1::shoki_color_rgb();
  TForm1::shoki_color(0);
  ui_color_theme = 4;
  view_back_shade = 0.4;
}

}  // namespace rv

namespace rv::TForm1 {

platform::TColor RColor(int red, int green, int blue) {
  // Without the clamp a component above 255 would spill into the bits of the next colour.
  return platform::rgb(clamp255(red), clamp255(green), clamp255(blue));
}

platform::TColor RColord(double red, double green, double blue) {
  const auto component = [](double v) {
    // Written as a negated comparison so that a NaN also gives 0. Both bounds are tested before
    // the cast, because converting a double outside the range of int is undefined.
    if (!(v > 0)) return 0;
    if (v > 255) return 255;
    // For example 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::nearbyint(v));  // the default rounding mode: halves to even
  };
  return RColor(component(red), component(green), component(blue));
}

// Overwrites whatever c_set_rev has kept in the column, but leaves the current items as they are.
void shoki_color(int kk) {
  if (kk == 0) {
    for (int t = 1; t <= kThemes; ++t) write_theme(t);
  } else if (kk >= 1 && kk <= kThemes) {
    write_theme(kk);
  }
}

void shoki_color_rgb() {
  for (int k = 1; k <= kColourItems; ++k) set_item(k, kStartItems[static_cast<std::size_t>(k - 1)]);
}

void shoki_color_rgb_no_all() {
  // Items 1, 2 and 4 keep their present colours.
  for (int k = 3; k <= kColourItems; ++k) {
    if (k == 4) continue;
    set_item(k, kStartItems[static_cast<std::size_t>(k - 1)]);
  }
  // Has to follow the loop, which has just given items 6 and 8 their start values; blue of item 6
  // goes from 250 to 185 and green of item 8 from 230 to 225.
  set_item(6, {215, 175, 185});
  set_item(8, {248, 225, 255});
}

}  // namespace rv::TForm1

namespace rv::TForm3 {

// With theme 4, item 5 takes rows 0 to 2 of column 4, which are 185, 195, 195 while the built-in
// values stand.
void c_set() {
  const int t = ui_color_theme;
  if (t >= 1 && t <= kThemes) {
    for (std::size_t i = 0; i < kThemeItems.size(); ++i)
      for (int j = 0; j < 3; ++j)
        ui_color_rgb[static_cast<std::size_t>(3 * (kThemeItems[i] - 1) + 1 + j)] =
            ui_theme_rgb[static_cast<std::size_t>(kThemeRows[i] + j)][static_cast<std::size_t>(t)];
  }
  // Called for theme 0 too, where the items stay as the user set them.
  TForm1::color_set();
}

void c_set_rev() {
  const int t = ui_color_theme;
  // Theme 0 has no column to keep the colours in, so nothing is written.
  if (t < 1 || t > kThemes) return;
  for (std::size_t i = 0; i < kThemeItems.size(); ++i)
    for (int j = 0; j < 3; ++j)
      ui_theme_rgb[static_cast<std::size_t>(kThemeRows[i] + j)][static_cast<std::size_t>(t)] =
          ui_color_rgb[static_cast<std::size_t>(3 * (kThemeItems[i] - 1) + 1 + j)];
}

}  // namespace rv::TForm3
