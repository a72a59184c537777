// The English texts of the main window: which component gets which text in English mode.
#pragma once

#include <span>

namespace rv::TForm1 {

// One replacement: the component's caption (or the text of an edit or list) when `entry` is
// kWholeText, else list entry `entry` (kLastEntry: the last one). Texts are UTF-8, exact.
struct EnglishText {
  static constexpr int kWholeText = -1;
  static constexpr int kLastEntry = -2;
  const char* name;
  int entry;
  const char* text;
};

// Every replacement, in the order they are applied.
std::span<const EnglishText> english_texts();

}  // namespace rv::TForm1
