// From run messages to script lines and back: a click on a message selects its slot, loads
// its script file and puts the caret on its line; a caret line selects the message it wrote
// last. Also the line-start table of the editor, the run menu entry and the quit controls.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rv {

// Per editor line the offset of its first character (UTF-16 units, line breaks counting two):
// column 0 for the script editor, column 1 for the main window's editor panel. It has an
// entry for every editor line plus one.
extern std::vector<std::array<std::int32_t, 2>> scr_editor_line_start;

}  // namespace rv

namespace rv::TForm2 {

extern std::int32_t jjfile;  // file number chosen last through the lists; 0 after a run start
extern std::int32_t jmemo;   // line last placed by memo_macro_focus

// Length of a UTF-8 text in UTF-16 code units, the units of editor offsets.
std::int32_t utf16_length(const std::string& utf8);
// True when two program paths name the same script (Latin letters folded to lower case).
bool same_script(const std::string& a, const std::string& b);

// The ordinal of the output statement named in a run message (CP932): the number after
// "出力記述回数=【"; 0 when the message names none.
int output_card_number(const std::string& message);

void memo_macro_selset_form2();
void memo_macro_focus(int jx);
void Memo_pick(int j);
void list_click();
void list_click_i(int i);
void ListBox_ProcessClick();
// The run menu's "スクリプト実行".
void Trace_drawClick();
// The Start button, as the run entry needs it from this window.
void start_run();
// Quit-number controls.
void quit_comboChange();
void quit_upClick();
void quit_downClick();
// The caret placed on an editor line by the user.
void memo_macroMouseDown();
// Index of the editor line that holds the caret.
int caret_line();
// Focuses the editor and selects its caret line from its first character.
void select_caret_line();

void reset_run_navigation();

}  // namespace rv::TForm2
