// Small services of the script window that the interpreter shares: the wide fields of the
// input row, the pick panel's match, the two-digit quit number and the refusal to save under
// a protected programs folder.
#pragma once

#include <string>

namespace rv::TForm3 {

// The input fields (digits 1 to 9, ascending; 0 for field 10) after which the input row
// leaves a gap for a command word (CP932).
int define_dd(const std::string& buf);
// Joins the pick panel's two words and looks the result up in the command box's list (any
// case): the index of the last equal entry, or -1. Colours and lays out the pick panel.
int pick_check();
// Steps the two-digit quit number down (-1), up (1), or back to 1 (other j); never below 1.
void quit_up_doun(int j);
// True when a script may not be saved at `buf` because it lies under the programs folder of
// a system with user-account control. No such system runs this program, so always false.
bool progra_check(const std::string& buf);
// The path test of progra_check: at least 15 characters and "program files" (any case)
// starting at the third, fourth or fifth character.
bool programs_folder_path(const std::string& buf);

}  // namespace rv::TForm3
