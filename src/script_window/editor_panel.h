// The main window's editor panel as the script window serves it: the current script handed
// to the panel, the panel's line numbers, and its two writers (the plain one and the one for
// an OpenFOAM controlDict, which switches the "startFrom" entry).
#pragma once

#include <string>
#include <vector>

namespace rv {

extern std::string path_editor_file;  // the file shown in the editor panel (program path)

// The lines the controlDict writer writes for the panel lines `lines` (UTF-8): lines 0 to the
// last with two characters, each "startFrom" line switched to "startTime" when `whole` (a
// calculation from the beginning) and to "latestTime" otherwise. `replaced` receives the
// index of the last switched line, or -1.
std::vector<std::string> control_dict_lines(const std::vector<std::string>& lines, bool whole, int* replaced);

}  // namespace rv

namespace rv::TForm1 {

// Line numbers of the panel on or off, as the script window shows them.
void auto_num_2();
// Writes the panel to path_editor_file.
void Save_macro_2();
// Writes the panel to the controlDict at `path` (a trailing "*" is dropped), switching its
// "startFrom" entry by the restart toggle.
void Save_macro_2Con(const std::string& path);

}  // namespace rv::TForm1

namespace rv::TForm2 {

// "現在のスクリプトを第２エディタに": the saved current script into the editor panel.
void trans_form1Click();

void reset_editor_panel();

}  // namespace rv::TForm2

namespace rv::TForm1 {
// The start-up file, when it exists, into the editor panel as the panel's file.
void Read_s_set();
}  // namespace rv::TForm1

namespace rv::TForm4 {
// True shows the list of a series' decks in the editor panel in place of the editor (and
// disables the panel's close button); false shows the editor again.
void List_renzoku_show(bool show);
}  // namespace rv::TForm4
