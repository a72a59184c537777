// What the information window does: its creation and English captions, the Windows
// generation, the main-window size text of the priority scripts, the saved-data kind, the
// data information of a read deck, the parameter-file test and closing.
#pragma once

#include <string>

namespace rv::TForm13 {

extern bool vista;       // the system counts as Vista or later
extern int Etaka;        // button height of the launch-panel design, taken at creation
extern int file_lines;   // script lines of the last run

void FormCreate();
void eng_set();
bool vista_check();
int vista_check_2();
int haba_takasa(bool yokox);
// Stacks the blocks of Panel1 (folders, solver files when shown, run times) under each other,
// the saved data file under Panel1 when there is one, and gives the window the height of what it shows.
void stack_blocks();
void edit_save_set(const std::string& kaku);
void show_info_Predata(const std::string& data);
bool param_1_check();
void sver_infDblClick();
void Panel3Click();
void FormClose();

// Start values of the window's fields.
void reset_information_window();

// Wires the window's creation, close and click handlers.
void wire_information_window();

}  // namespace rv::TForm13
