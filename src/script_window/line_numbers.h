// Line numbers of the script editor: the toggle panels and the four-digit number prefix put
// in front of every line and taken away again. While numbers are shown the editor and the
// main window's editor panel are read-only; adding or removing them never counts as a change
// of the script.
#pragma once

#include <string>

namespace rv::TForm2 {

// The look of the two toggle panels for numbers shown or hidden.
void num_hyouji(bool shown);
// Adds or removes the number prefixes of lines `first` to the last line with text, as the
// toggle panels say.
void Auto_Num(int first);
// "行番号表示" and "行番号非表示".
void ghyoujiClick();
void hihyoujiClick();

// A CP932 line as the numbering leaves it: line n numbered (an old prefix replaced), or the
// prefix taken away.
std::string numbered_line(int n, const std::string& cp932);
std::string unnumbered_line(const std::string& cp932);

}  // namespace rv::TForm2
