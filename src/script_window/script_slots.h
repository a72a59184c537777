// Registered script slots 1 to 6 and the run mode: registering a file in a slot, switching
// the editor between slots, removing slots, the list of slots and the list of files of the
// last run.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace rv {

extern std::uint8_t scr_run_continuous;  // the continuous run mode was chosen
// Per launch entry 1 .. 30 the two scripts run as slots 2 and 3 after it.
extern std::array<std::array<std::string, 2>, 31> scr_launch_chain;
extern std::int32_t scr_launch_current;  // launch entry last run (1 .. 30)

}  // namespace rv

namespace rv::TForm2 {

// Register a file chosen in the open dialog in slot k.
void touroku_macro(int k);
// The selection strip's columns that select by node or element number get the range 0 to 0,
// so that a newly registered script starts from unnarrowed columns.
void Edit_max_set();
// The open dialog of script files, as registering prepares it.
std::optional<std::string> choose_script_file();
// Make slot k current and load its file.
void Kirikae_macro(int k);
// Remove slot k; remove all slots without loading anything.
void Sakujyo_macro(int k);
void Sakujyo_macro_all();
// Run mode: 1 slot 1, 3 slots 1 to 3, 6 slot 6, -1 the remembered mode.
void Renzoku_c(int m);
// Click handlers of the slot list and of the list of files of the last run.
void List_fileClick();
void List_Shori_FileClick();
// A user's choice of slot k from the switch menu (asks before unsaved edits are dropped).
void macrokClick(int k);

// Puts `path` into slot k, ticks its register item and enables its switch item.
void register_slot(int k, const std::string& path);
// Shows the filled slots in the slot list (row k-1 selected) and enables the run buttons.
void refresh_slot_list(int k);

void reset_script_slots();

}  // namespace rv::TForm2
