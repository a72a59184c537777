// Guide sentences: for each command word one sentence that names its input items in field
// order, separated by half-width commas, followed by remarks on its use. The script window
// shows it in its status bar with a red dot under each of the first eight commas, and the
// help window lays it out over the lines of its explanation memo.
#pragma once

#include <string>
#include <vector>

namespace rv::TForm2 {

// The guide sentence of a command word (both UTF-8); empty when no rule knows the word.
std::string guide_sentence(const std::string& word);
// The horizontal places of the dots: one for each of the first eight half-width commas of a
// sentence, at its character position p (from 1) times 10 less 26, at most `limit`.
std::vector<int> guide_dot_places(const std::string& sentence, int limit);
// The help memo lines of a word and its sentence: line 0 the word (with the bracketed remark
// and the notes of some words), then one line per piece of the sentence between "。"; the
// note of "節点出力カード" on line 4 is the memo's own.
std::vector<std::string> guide_memo_lines(const std::string& word, const std::string& sentence);

// Writes the guide sentence of command word buf (CP932) into the first status panel and
// places the dots.
void Panel_set_only(const std::string& buf);
// The same, then the sentence into the help window's explanation memo while the help item
// is checked.
void Panel_set(const std::string& buf);

}  // namespace rv::TForm2
