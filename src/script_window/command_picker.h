// The command picker of the input row: the command box with its two-letter shortcuts, the
// twelve input fields, the statement writer that puts the command word and the fields into
// the editor line of the caret, and the loading of a script line back into the row.
#pragma once

#include <string>

namespace rv::TForm2 {

// True when the word (CP932) is a command the picker knows. Writes no message.
bool Input_Check(const std::string& buf_combo);
// Marks input field i as the current one (0: none).
void Check_write(int i);
// The statement of the input row (UTF-8) as step 5 and 6 of the writer build it: the
// command word, a comma and the text of each visible field (a comma alone for a hidden one),
// a run of two or more trailing commas removed.
std::string statement_of_row();
// Builds the statement and, after the user's yes, writes it over the caret line.
void Add_Memo();
// Loads the caret line into the command box and the fields.
void memo_to_textbox();
// Colours and heights of the input row.
void edit_white();
// Handlers.
void script_comboChange();
void script_comboClick();
void Button1Click();
void EditClick(int k);
void memo_macroDblClick();
void cbuttonClick();
// Double click on field 1: for the file-input command, a file beside the script of slot 1
// chosen in the open dialog; other commands lay the row out again.
void Edit1DblClick();

}  // namespace rv::TForm2
