// Save-time replay of the output list: one call per output file walks its records in order
// and turns each into deck lines through the writers of deck_writers.h.
#pragma once

#include <string>
#include <vector>

namespace rv {

// A deck staged through the work folder on its way to a network folder: copied to its deck
// name once the save has put the staging file in place.
struct StagedCopy {
  std::string staging;
  std::string deck;
};
extern std::vector<StagedCopy> replay_staged_copies;
// The name the last replay wrote into last (for the status line once the save is complete).
extern std::string replay_last_name;

}  // namespace rv

namespace rv::TForm16 {

// The file name of output file k when a file change came before anything was opened; empty
// otherwise. The save as registers it in the batch slot.
extern std::string replace;

// Replays records kaisi to owari of output file k into deck `dname`. The files go through
// out_text_file and are put in place by the save once every output file is done.
void Save_Output_data(int k, int kaisi, int owari, const std::string& dname);

}  // namespace rv::TForm16

namespace rv::TForm1 {
// The text line of a kind-0 record (out_text entry out_file_number); the first ten entries
// may set the solver code from an analysis keyword line.
void Save_Sengen();
}  // namespace rv::TForm1
