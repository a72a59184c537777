// The launch table's runs: the run of launch entry j, the start-up run, registration and
// unregistration of entries with their questions, the compatibility level taken from a
// script's name, the pan step of the current entry, the main window's script read with its
// provisional run and the command that opens the priority-script monitor.
#pragma once

#include <string>

namespace rv::TForm1 {

void kidou_jikkou_j(int j);  // runs launch entry j (1 .. 30)
// The start-up run of the selected entry (the highest lowered button, else entry 1). A run
// started with command-line arguments is the command-line mode's, which runs, saves and ends
// with its exit status itself: here nothing is done for it.
void kidou_jikkou();
void kidou_touroku(int j);   // registers a script chosen in the open dialog on entry j
void k_sakujyo(int j);       // unregisters entry j after a question
// Compatibility level 0 for a script named "連鋳ノ...", else 1 (0 while the heat-exchanger
// edition is on).
void gokan_ren_set(const std::string& script);
void ReadClick();            // chooses a script and runs it provisionally
void Kari_jikkou();          // provisional run of the current script
void yusenClick();           // opens the priority-script monitor after a question
void gokan_setClick();       // the layout dialog with the compatibility list

// The selected launch entry: the highest lowered button, 0 when none is lowered.
int lowered_launch_entry();

// Wires the launch buttons, the register and unregister items, the script display panel and
// the jumps into the script window.
void wire_launch_panel();

}  // namespace rv::TForm1
