// File-input lines: a script continues in another script file, plainly or under an IF
// condition. These routines tell the run loop whether a line is such a line and whether the
// file is to be read; the reading itself is the run loop's.
#pragma once

#include <string>

namespace rv {

// True for the file-input word: "ファイル入力", or "inputfile" / "input_file" in any case.
bool is_file_input_word(const std::string& word);
// False when file_input_line_check is sure to give -1 without a message: the line's command
// word (given lower-cased) is neither "if" nor the file-input word.
bool may_be_file_input_line(const std::string& word);

}  // namespace rv

namespace rv::TForm3 {

// 0 for a plain file-input line, 1 to 3 for an IF line with that many conditions whose
// action is a file input, -1 for any other line.
int file_input_line_check(int i);
// Whether the file of a line of form kx is to be read; may put the else name in its place.
bool fread_hantei(int i, int kx);

}  // namespace rv::TForm3
