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

// Shows field number |k| in the field-number markers: k > 0 from the field view row under
// the editor, k < 0 from the input row.
void e_check_c(int k);
// A click on the line box selects the line it names.
void Edit_NumClick();
// True when the block words balance and no line holds the reserved join marker.
bool Auto_Indent_check();
// Indents the script by its loop and IF blocks.
void Auto_Indent();
// Menu "オートインデント".
void a_indentClick();

// A CP932 line as the numbering leaves it: line n numbered (an old prefix replaced), or the
// prefix taken away.
std::string numbered_line(int n, const std::string& cp932);
std::string unnumbered_line(const std::string& cp932);

}  // namespace rv::TForm2
