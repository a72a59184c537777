/*
 * Colours the selection strip's controls and supplies the theme-dependent button fills. Four
 * tables hold one RGB triple for each of 15 themes; the lookups pass a triple to TForm1::RColor,
 * and RColor_P4 scales it first. The strip states build on each other: Pcolor_set runs all_white,
 * which runs all_white_18, so an earlier column mark is wiped before a new one is painted. Sample
 * colours are read from the colour dialog at the time of the call, so a changed sample shows at
 * the next repaint by these functions.
 */
#include "selection/strip_palettes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "launchers/prepost_strip.h"
#include "selection/selection_strip.h"
#include "shell/colour_set.h"
#include "view/colour_settings_window.h"
#include "view/element_colouring.h"
#include "view/main_window.h"
#include "view/view_state.h"

namespace rv::TForm4 {

namespace {

using Rgb = std::array<int, 3>;

constexpr std::array<Rgb, 15> kP = {{{0, 70, 0}, {30, 30, 0}, {50, 0, 0}, {0, 0, 50}, {0, 0, 0}, {0, 30, 30},
                                     {30, 30, 20}, {50, 20, 0}, {0, 0, 50}, {0, 0, 90}, {50, 0, 50}, {0, 40, 0},
                                     {40, 40, 0}, {40, 0, 0}, {60, 0, 0}}};
constexpr std::array<Rgb, 15> kP2 = {{{0, 70, 0}, {100, 70, 0}, {100, 30, 0}, {10, 30, 30}, {10, 50, 70},
                                      {20, 70, 70}, {80, 80, 50}, {80, 0, 50}, {0, 0, 50}, {30, 0, 60},
                                      {80, 0, 80}, {20, 50, 0}, {60, 60, 0}, {100, 0, 0}, {80, 0, 0}}};
constexpr std::array<Rgb, 15> kP3 = {{{0, 0, 155}, {70, 0, 0}, {70, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
                                      {65, 0, 0}, {65, 0, 0}, {0, 0, 55}, {0, 0, 55}, {20, 0, 50}, {0, 60, 0},
                                      {0, 60, 0}, {40, 0, 40}, {60, 0, 0}}};
constexpr std::array<Rgb, 15> kP4 = {{{40, 40, 40}, {80, 70, 10}, {90, 40, 10}, {30, 30, 30}, {50, 50, 50},
                                      {70, 70, 70}, {80, 60, 50}, {40, 30, 25}, {26, 50, 80}, {30, 60, 70},
                                      {80, 26, 80}, {25, 80, 25}, {60, 60, 10}, {80, 20, 28}, {80, 20, 25}}};

// A theme outside 0 to 14 falls back to {0, 70, 0} whatever the table. That equals entry 0 of kP
// and kP2 but not of kP3, whose entry 0 is {0, 0, 155}.
platform::TColor from(const std::array<Rgb, 15>& table, int k) {
  const Rgb c = k >= 0 && k <= 14 ? table[static_cast<std::size_t>(k)] : Rgb{0, 70, 0};
  return TForm1::RColor(c[0], c[1], c[2]);
}

// The column colours: the colour dialog's button samples 1 to 4, a fixed grey for column 5,
// the launch-panel sample for column 6.
platform::TColor column_colour(int k) {
  switch (k) {
    case 1: return TForm3::p_ve1.Color;
    case 2: return TForm3::p_ve2.Color;
    case 3: return TForm3::p_ve3.Color;
    case 4: return TForm3::p_ve4.Color;
    case 5: return platform::rgb(218, 218, 218);
    default: return TForm3::p_ve6.Color;
  }
}

// The members of StripColumn are references, so the const local still writes to the real controls.
// The button panel is not in this list; the callers colour it themselves.
void fill_column(int k, platform::TColor colour) {
  const StripColumn c = strip_column(k);
  for (platform::Widget* w : {static_cast<platform::Widget*>(&c.criterion), static_cast<platform::Widget*>(&c.sets),
                              static_cast<platform::Widget*>(&c.lower), static_cast<platform::Widget*>(&c.upper),
                              static_cast<platform::Widget*>(&c.step), static_cast<platform::Widget*>(&c.value_min),
                              static_cast<platform::Widget*>(&c.value_max), static_cast<platform::Widget*>(&c.mode)})
    w->Color = colour;
}

}  // namespace

platform::TColor RColor_P(int k) { return from(kP, k); }
platform::TColor RColor_P2(int k) { return from(kP2, k); }
platform::TColor RColor_P3(int k) { return from(kP3, k); }

platform::TColor RColor_P4(int k, double bai) {
  // Unlike the other lookups, a theme out of range takes the nearest entry: -1 uses entry 0 and 20
  // uses entry 14.
  const Rgb f = kP4[static_cast<std::size_t>(std::clamp(k, 0, 14))];
  std::array<int, 3> c{};
  for (std::size_t i = 0; i < 3; ++i) {
    c[i] = static_cast<int>(std::nearbyint(f[i] * bai));  // ties to even
    // With bai 8, a factor of 40 gives 320 and is cut to 253, 25 gives 200 and stays, and 20 gives
    // 160 and is raised to 180. Below 8 the product goes on unlimited.
    if (bai >= 8) c[i] = std::clamp(c[i], 180, 253);
  }
  return TForm1::RColor(c[0], c[1], c[2]);
}

void all_white_18() {
  for (int k = 1; k <= kStripColumns; ++k) {
    fill_column(k, platform::clWhite);
    strip_column(k).buttons.Color = TForm3::p_ve0.Color;
  }
  TForm1::Pro_button_low(false);
  TForm1::color_button_bevel(-1);
}

void all_white() {
  all_white_18();
  TForm1::taiseki_1.Visible = false;
  view_shade_mode = -1;
}

void Pcolor_set(int k) {
  all_white();
  if (TForm18::Form.Visible && k > 0) {
    // A column applied by hand: the routine strip's after-run choice waits for its own run.
    TForm18::button_ena(false);
    TForm18::panel_init_temp();
  }
  // A k outside the strip's columns, such as 0, ends here with every column white, which makes it
  // a way to clear the mark.
  if (k < 1 || k > kStripColumns) return;
  fill_column(k, column_colour(k));
  strip_column(k).buttons.Color = RColor_P(ui_color_theme);
}

}  // namespace rv::TForm4
