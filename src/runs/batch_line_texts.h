// Paths and names put into the lines of run batch files.
//
// A batch line is read as the command processor reads it: blanks separate arguments and a
// pair of double quotes keeps what stands between them as one argument. A path that a line
// writes without quotes therefore gets them when it holds a blank or a character the command
// processor takes for an operator, and a path that cannot be written into a line at all (it
// holds a double quote or a control character, which would end the quotes or the line) stops
// the writer before it writes anything.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace rv::runs {

// The path for a place where the line writes it bare: unchanged when it consists of letters,
// digits, CP932 characters and the path characters \ : . _ - + @ # ~ / alone, else inside
// double quotes.
std::string bare_arg(const std::string& path);

// True when every text can stand inside the double quotes of a batch line. Otherwise shows a
// message naming the first text that cannot (only in a desktop session) and returns false.
bool batch_texts_fit(std::initializer_list<std::string_view> texts);

// The texts with their last n bytes dropped (empty when they are not longer than n).
std::string drop_tail(const std::string& s, std::size_t n);

}  // namespace rv::runs
