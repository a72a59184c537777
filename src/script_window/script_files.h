// Script files: reading a ".kva" script into the editor, the rules by which the editor is
// written back, the overwrite, the save button and the save under a new name, and the
// question before unsaved edits would be replaced.
#pragma once

#include <string>
#include <vector>

namespace rv::TForm2 {

// The lines a save writes for the editor lines `editor` (UTF-8): lines 0 to the last with at
// least two characters (10 when none has), without a leading "@" or, while line numbers are
// shown, without the number prefix; an empty line after a last line "end".
std::vector<std::string> script_file_lines(const std::vector<std::string>& editor, bool numbers_shown);
// The prefix of a numbered editor line: four digits of the index and "| ".
std::string line_number_prefix(int index);
// Index of the last line a save writes: the last with at least two characters; 10 when no
// line has two.
int last_saved_line(const std::vector<std::string>& editor);
// A numbered line (its 5th and 6th characters "| ") from its 7th character; others whole.
std::string without_number_prefix(const std::string& line);
// Whether the editor shows line numbers.
bool line_numbers_shown();

// Writes the UTF-8 lines `lines` to the file at `path` (program path) in CP932; on a failure
// shows the error (naming the file) and returns false, the old file left as it was.
bool write_script_lines(const std::string& path, const std::vector<std::string>& lines);

// Loads path_script into the editor with one blank line added.
void Read_macrof();
// Writes the editor to path_script; false when nothing was written.
bool Save_macro();
// Menu "上書き保存": asks, then saves.
void Save2Click();
// Menu "名前変更して保存": chooses a name, saves and registers the file.
void Save1Click();
// The save button: saves a changed script at once, asks for an unchanged one.
void Macro_Save_Keikoku();
// True when a script is loaded; otherwise tells the user how to start one.
bool keikoku_jikkou_read_para();

// Before the editor text is replaced by another file: while it holds unsaved edits the user
// chooses to save them, to drop them, or to cancel. True when the text may be replaced.
bool may_replace_editor();

// An edit in the editor: the script counts as changed.
void memo_macroChange();

}  // namespace rv::TForm2
