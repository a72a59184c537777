// Repeated runs: storing the repeat setting of a cell, the series that runs the script once per
// combination of the variable cells of each chosen pattern (saving the decks of every step, or
// only listing their names), and the small handlers of the parameter window around it.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace rv::params {

// One nesting level of a pattern: its cell, number of values, first and last value.
struct SeriesLevel {
  int row = 0, column = 0;
  int count = 0;
  double first = 0, last = 0;
  // Value of index i (1..count), interpolated between the first and the last value.
  double value(int i) const;
};
// The levels of pattern p (level 1 outermost), from the basic values and repeat settings.
std::vector<SeriesLevel> series_levels(int p, int columns);
// The level values of every step of a pattern, innermost level fastest; a[1..levels].
std::vector<std::array<double, 6>> series_steps(const std::vector<SeriesLevel>& levels);
// The deck names of a saving series over patterns first..last differ from each other: else
// the message that names the first step whose decks would overwrite an earlier step's.
std::string series_collision(int first, int last, int columns);

}  // namespace rv::params

namespace rv::TForm17 {

// "設定": the repeat setting of the current cell for the shown pattern, from the strip.
void panel_to_grid();
// A series over the patterns of ComboBox3..ComboBox4; hozon saves the decks of every step,
// otherwise only their names are listed (pre-check).
void renzoku_hozon(bool hozon);
void ComboBox3Click();
void ComboBox4Click();
// "連続処理" of the parameter window.
void renzokuClick();
// The emergency button: the main window's controls back, or everything stopped.
void kinkyuu_panel_3Click();

}  // namespace rv::TForm17

namespace rv::TForm1 {
// "連続処理" of the main window.
void renzokuClick();
// Saving under a name allowed by the continuous run: the output menu entries and the
// parameter window's save panels.
void ren_check();
}  // namespace rv::TForm1
