// The solver command: chooses the solver (res_kind), the deck name parts, the output file
// that the following output records belong to and the batch slot of the deck.
#pragma once

#include <string>

namespace rv {

// The solver code of solver word `item1` (lower case, without a leading "*"), before the
// "nyuury" sign and the CalculiX choice: 0 for an unknown word. The last letter of a FrontISTR
// word names the follow-up run.
double solver_code_of_word(const std::string& item1);

// The CalculiX solver choice of items 3 to 5: index 0 to 3 for the last item that begins with
// "ite", "cho", "spo" or "par", 4 (automatic) when none does. *item gets the item number of
// the match (0 when none).
int calculix_choice(const std::string& item3, const std::string& item4, const std::string& item5,
                    int* item);

// True while a backup run (a script read with the script-read command whose solver command
// names a backup deck) lets the program close without the exit question.
extern bool run_backup_mode;
// True when the FrontISTR solver command asked for the FrontISTR control files also for a
// ".msh" deck of another solver code ("auto" in item 5).
extern bool front_auto_control;

void reset_solver_command();

}  // namespace rv

namespace rv::TForm2 {
// Declared with the other command routines: void Define_Solver(int i);
}  // namespace rv::TForm2
