// Values a routine-processing script reads from its button on the routine-processing strip:
// the two item choices, the three text boxes and the provisional-run number.
#pragma once

#include <array>
#include <cstdint>

#include "platform/widgets.h"

namespace rv {

// The components of one strip button; null for a component the strip does not have.
struct StripButtonItems {
  std::array<platform::ComboBox*, 2> item{};  // choices A, B
  std::array<platform::Edit*, 3> text{};      // text boxes A, B, C
};
// Buttons 1 to 15, registered by the strip window when it builds them.
extern std::array<StripButtonItems, 16> strip_button_items;

}  // namespace rv

namespace rv::TForm4 {

// kk 1, 2: chosen item of choice A, B from 1 (0: none); kk 11, 12: its number of items.
std::int32_t e_item_x1(int i, int kk);
// kk 1, 2: the text shown by choice A, B as an expression.
double e_item_d1(int i, int kk);
// kk 1, 2, 3: text box A, B, C as an expression.
double e_text_x1(int i, int kk);
// The provisional-run number: -1000 in a save re-run, the quit number in a provisional run,
// else 0.
std::int32_t kari_settei();

}  // namespace rv::TForm4
