// The batch slots that saved decks are registered in (slots 1 to 8): the solver code and the
// files of each slot, the batch-making file and the extra output files the solver command
// chose for it, and the slot of the last save. The batch panel that shows them belongs to
// the solver runs; saving only records them here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rv {

constexpr int kBatchSlots = 8;
extern std::int32_t run_slot_count;  // slot of the last registered deck; negative while an
                                     // overwrite save re-runs the script
extern std::int32_t run_slot_last;   // run_slot_count at the start of the last save as
extern std::array<double, kBatchSlots + 1> run_solver_code;  // SolverCode per slot
// Five file paths per slot, field 1 the input deck.
extern std::array<std::array<std::string, 6>, kBatchSlots + 1> run_slot_file;
extern std::array<std::string, kBatchSlots + 1> run_batch_make_file;
// Entries 1 and 2: extra output-file names of the slot's second-stage batch.
extern std::array<std::array<std::string, 3>, kBatchSlots + 1> run_extra_out_file;
extern std::array<bool, kBatchSlots + 1> run_slot_ticked;  // the slot's tick box
extern std::string path_batch_make;  // batch-making file of the chosen solver
extern std::int32_t out_last_save_count;  // out_file_count at the end of the last save as
extern bool out_saved;                    // the deck writer wrote decks (until a save ends)

// True for a slot number the tables hold (1 to 8).
inline bool batch_slot_exists(std::int32_t k) { return k >= 1 && k <= kBatchSlots; }

// Registers deck `path` with `code` in slot k (the panel itself comes with the solver runs).
void register_batch_slot(std::int32_t k, const std::string& path, double code);

void reset_batch_slots();

}  // namespace rv
