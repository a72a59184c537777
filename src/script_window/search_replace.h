// Search and replace in the script editor: the search box with its history, the downward and
// upward search from the line in the line box, the replacement of every occurrence after a
// confirmation, and the Edit menu's copy, paste and select all. Words are compared with the
// Latin letters A to Z folded to lower case; while line numbers are shown the number prefix
// of each line is never searched.
#pragma once

#include <string>

namespace rv::TForm2 {

void Search_DOWN();
void Search_UP();
void Replace_ALL();
// The search buttons ("検索↓", "検索↑"): search, keep the word in the history, and start
// again from the end after a second press that found nothing further.
void ken_b2Click();
void ken_b1Click();
// Shows the replace button once both boxes hold usable text.
void tikan_visible();
// The replace button: asks, then replaces every occurrence.
void Replace_bClick();
void Copy1Click();
void paste1Click();
void sel_allClick();

// Byte position (UTF-8) of the first match of `word` in `line` at or after character
// `first_char` (0-based), with A to Z folded; npos when none.
std::size_t find_word(const std::string& line, const std::string& word, std::size_t first_char);

void reset_search_replace();

}  // namespace rv::TForm2
