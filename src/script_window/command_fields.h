// The command field table of the input row: which of the twelve input fields a command word
// uses, and the layout of the row for them (equal shares of the room, narrow slots for hidden
// fields before the last one, gaps and numbered markers between field groups).
#pragma once

#include <string>

namespace rv::TForm2 {

// What the table gives a command word.
struct FieldChoice {
  bool matched = false;
  std::string pattern;  // twelve characters "1" (field shown) or "0"
  bool elf = false;     // the word ends in "ELF": field 1 as the three ELF boxes
  bool comment = false; // "コメント": one wide field
};
// The choice for a command word (CP932).
FieldChoice command_fields(const std::string& word);

// Shows the fields of the command in the command box; a word the table does not know leaves
// the row as it is.
void Text_Box_set();
// Lays the row out for `pattern` (twelve characters "1"/"0") and writes " " + buf into the
// status bar.
void Text_Set(const std::string& pattern, const std::string& buf);

}  // namespace rv::TForm2
