#include "interpreter/run_state.h"

#include "interpreter/command_line.h"

namespace rv {

std::int32_t scr_error_stop = 0;
std::int32_t scr_error_written = 0;
std::int32_t scr_rapid_mode = 0;
std::int32_t scr_interp_shortest = 0;
std::int32_t scr_file_input_used = 0;
std::int32_t scr_side_block_mode = 0;
std::int32_t scr_save_run = 0;
std::int32_t scr_reverse_new = 0;

std::int32_t scr_if_depth = 0;
std::array<std::int32_t, kIfLevels + 1> scr_if_open{};
std::array<std::int32_t, kIfLevels + 1> scr_if_taken{};

std::array<bool, 11> scr_loop_active{};
std::array<std::int32_t, kLoopLevels + 1> scr_loop_first{};
std::array<std::int32_t, kLoopLevels + 1> scr_loop_last{};
std::array<std::int32_t, kLoopLevels + 1> scr_loop_line{};
std::array<std::int32_t, kLoopLevels + 1> scr_loop_passes{};
std::array<std::int32_t, kLoopLevels + 1> scr_loop_counter{};
std::array<std::int32_t, kLoopLevels + 1> scr_loop_step{};
std::array<std::int32_t, kLoopLevels + 1> scr_loop_base{};
std::array<bool, kLoopLevels + 1> scr_loop_var_flag{};
std::array<std::string, kLoopLevels + 1> scr_loop_name;

std::string scr_goto_label;
std::array<std::int32_t, 2> scr_quit_count{};
std::int32_t scr_provisional = 0;

std::int32_t scr_file_count = 0;
std::int32_t scr_slot = 1;
std::array<std::string, 7> scr_slot_path;
std::string path_script;
std::string path_script_folder;
std::string path_read_script;
std::int32_t scr_text_changed = 0;

double scr_version = 0.0;
std::string scr_start_time_text;
std::string scr_end_time_text;
std::int64_t scr_start_tick = 0;
std::array<std::int64_t, 6> scr_phase_time{};

std::array<std::string, 31> scr_launch_path;
std::array<std::string, 3> out_file_name;

namespace TForm2 {
bool skip_m = false;
std::array<std::int32_t, 2001> eq_n{};
std::array<std::string, 202> Vname;
}  // namespace TForm2

bool any_loop_active() {
  for (int k = 1; k <= kLoopLevels; ++k)
    if (scr_loop_active[k]) return true;
  return false;
}

void reset_run_state() {
  scr_error_stop = scr_error_written = scr_rapid_mode = 0;
  scr_interp_shortest = scr_file_input_used = scr_side_block_mode = 0;
  scr_save_run = scr_reverse_new = 0;
  scr_if_depth = 0;
  scr_if_open.fill(0);
  scr_if_taken.fill(1);
  scr_loop_active.fill(false);
  scr_loop_first.fill(1);
  scr_loop_last.fill(1);
  scr_loop_line.fill(0);
  scr_loop_passes.fill(0);
  scr_loop_counter.fill(0);
  scr_loop_step.fill(1);
  scr_loop_base.fill(0);
  scr_loop_var_flag.fill(false);
  for (auto& n : scr_loop_name) n.clear();
  scr_goto_label = "aa";
  scr_quit_count = {0, 1};
  scr_provisional = 0;
  scr_file_count = 0;
  scr_slot = 1;
  for (auto& p : scr_slot_path) p.clear();
  path_script.clear();
  path_script_folder.clear();
  path_read_script.clear();
  scr_text_changed = 0;
  scr_version = 0.0;
  scr_start_time_text.clear();
  scr_end_time_text.clear();
  scr_start_tick = 0;
  scr_phase_time.fill(0);
  TForm2::skip_m = false;
  TForm2::eq_n.fill(0);
  for (auto& v : TForm2::Vname) v.clear();
}

}  // namespace rv
