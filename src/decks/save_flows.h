// Saving the solver decks: the deck writer, save as, overwrite save and the deck-name check.
#pragma once

#include <string>

namespace rv {

extern std::string path_data_folder;  // folder of the current model data file

// Why the last deck writer wrote nothing (empty after a successful save).
extern std::string save_failure;

// Names the decks of output files 2 and on after the first, in its folder: its path with the
// first stem exchanged for theirs when it ends in the first stem and the extension, else
// their stems and the extension alone.
void name_further_output_files();

}  // namespace rv

namespace rv::TForm1 {

// Writes the decks of all output files. Every deck is replayed into a temporary beside it and
// the temporaries are put in place only when all are complete; on a stop, an error of the
// run or a write failure nothing is replaced and a message box says so. True when the decks
// were written.
bool hozon();
// Save as (uwagaki is false for every caller): asks for the deck name, re-runs the script and
// writes and registers the decks.
void save_rename(bool uwagaki);
// Overwrite save: re-runs the script and writes the decks again under the last names.
void save_rewrite();
// The main menu's "save output under a name".
void Output_2Click();
// True when the deck of output file i is the input deck of the current batch slot.
bool bcheck(const std::string& name);

}  // namespace rv::TForm1

namespace rv::TForm2 {
// True when `name` may be a deck name of the current solver command (its stem and extension);
// otherwise shows why and returns false. Always true in a command-line run.
bool kakuchousi_check(const std::string& name);
}  // namespace rv::TForm2
