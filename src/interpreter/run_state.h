// State of script runs: stop flags, IF and loop levels, jumps, quit counts, the script
// files of a run and the output-independent run settings. The run reset puts it back to
// its start values at every run start.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rv {

// ---- stopping ----
extern std::int32_t scr_error_stop;     // an error or warning was written: the run ends
extern std::int32_t scr_error_written;  // the run wrote an error or warning
extern std::int32_t scr_rapid_mode;     // rapid mode: only errors and warnings are listed
extern std::int32_t scr_interp_shortest;
extern std::int32_t scr_file_input_used;
extern std::int32_t scr_side_block_mode;  // copy of selected nodes in side-block mode
extern std::int32_t scr_save_run;         // the script is re-run by a save
extern std::int32_t scr_reverse_new;      // elements made next are reversed

// ---- IF levels 1 to 30 ----
constexpr int kIfLevels = 30;
extern std::int32_t scr_if_depth;
extern std::array<std::int32_t, kIfLevels + 1> scr_if_open;   // opened by then,begin
extern std::array<std::int32_t, kIfLevels + 1> scr_if_taken;  // 0: the level's lines are skipped

// ---- loop levels 1 to 5 (the open flags reach to 10) ----
constexpr int kLoopLevels = 5;
extern std::array<bool, 11> scr_loop_active;
extern std::array<std::int32_t, kLoopLevels + 1> scr_loop_first;
extern std::array<std::int32_t, kLoopLevels + 1> scr_loop_last;
extern std::array<std::int32_t, kLoopLevels + 1> scr_loop_line;
extern std::array<std::int32_t, kLoopLevels + 1> scr_loop_passes;
extern std::array<std::int32_t, kLoopLevels + 1> scr_loop_counter;
extern std::array<std::int32_t, kLoopLevels + 1> scr_loop_step;
extern std::array<std::int32_t, kLoopLevels + 1> scr_loop_base;
extern std::array<bool, kLoopLevels + 1> scr_loop_var_flag;
extern std::array<std::string, kLoopLevels + 1> scr_loop_name;
bool any_loop_active();  // one of the levels 1 to 5 is open

// ---- jumps and quit lines ----
extern std::string scr_goto_label;
extern std::array<std::int32_t, 2> scr_quit_count;  // [0] quit lines passed, [1] quit limit
extern std::int32_t scr_provisional;                // the run stops at the quit limit

// ---- script files of a run ----
constexpr int kMaxFileReads = 200;   // script files a run may start
constexpr int kScriptFiles = 201;    // file numbers tracked: 1 to 201
extern std::int32_t scr_file_count;  // number of the script file being run
extern std::int32_t scr_slot;        // registered script slot being run
extern std::array<std::string, 7> scr_slot_path;  // ScriptSlot paths, slots 1 to 6 (0: last run)
extern std::string path_script;         // the script the editor holds
extern std::string path_script_folder;  // its folder
extern std::string path_read_script;    // the script last read for a provisional run
extern std::int32_t scr_text_changed;   // the editor text changed since read or saved

// ---- run settings and times ----
extern double scr_version;
extern std::string scr_start_time_text;
extern std::string scr_end_time_text;
extern std::int64_t scr_start_tick;
extern bool scr_run_refused;  // the last run found no script in slot 1 and ran nothing
extern std::array<std::int64_t, 6> scr_phase_time;

// Start values of everything above, as the main window's creation sets them.
void reset_run_state();

}  // namespace rv

namespace rv::TForm2 {

extern bool skip_m;                         // a jump is pending
extern std::array<std::int32_t, 2001> eq_n;  // loop-line cache, lines 0 to 2000
extern std::array<std::string, 202> Vname;  // path of script file k, k = 1 to 201

}  // namespace rv::TForm2
