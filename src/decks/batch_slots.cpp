/*
 * Keeps the batch slot tables as globals: registering fills one slot, and a reset restores them
 * through one StartValues object.
 */
#include "decks/batch_slots.h"

#include "shell/start_values.h"

namespace rv {

std::int32_t run_slot_count = 0;
std::int32_t run_slot_last = 0;
std::array<double, kBatchSlots + 1> run_solver_code{};
std::array<std::array<std::string, 6>, kBatchSlots + 1> run_slot_file;
std::array<std::string, kBatchSlots + 1> run_batch_make_file;
std::array<std::array<std::string, 3>, kBatchSlots + 1> run_extra_out_file;
std::array<bool, kBatchSlots + 1> run_slot_ticked{};
std::string path_batch_make;
std::int32_t out_last_save_count = 0;
bool out_saved = false;

void register_batch_slot(std::int32_t k, const std::string& path, double code) {
  // Slot 0, 9 or a negative one is ignored before it indexes an array.
  if (!batch_slot_exists(k)) return;
  run_slot_file[k][1] = path;
  run_slot_ticked[k] = true;
  // A positive code already there wins: 3 stays 3 when 5 is registered.
  if (run_solver_code[k] <= 0) run_solver_code[k] = code;
}

namespace {

// Defined after the tables, since one file's globals are constructed in order.
const StartValues kBatchSlotsStart(run_slot_count, run_slot_last, run_solver_code, run_slot_file,
                                   run_batch_make_file, run_extra_out_file, run_slot_ticked,
                                   path_batch_make, out_last_save_count, out_saved);

}  // namespace

void reset_batch_slots() { kBatchSlotsStart.restore(); }

}  // namespace rv
