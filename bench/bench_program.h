// The start of the program that the benchmarks share: a fresh program with the model tables a
// benchmark needs, a private C: drive, and a script loaded as a run starts it.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "interpreter/run_reset.h"
#include "interpreter/run_state.h"
#include "platform/application.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "script_window/script_window.h"
#include "shell/capacities.h"
#include "shell/program_main.h"
#include "shell/table_allocation.h"
#include "shell/ui_flags.h"
#include "../tests/scratch_folder.h"

namespace rv::bench {

// Room of the model tables (see shell/capacities.h).
struct Tables {
  std::int32_t rows = 0;        // nodes and elements
  std::int32_t node_label = 0;  // node numbers below this
  std::int32_t result = 0;      // result rows
  std::int32_t face = 0;        // faces (negative: a count)
  std::int32_t sets = 0;        // sets (0: as the program starts)
};

// Model tables of the given room for the program as it is.
inline void allocate_tables(const Tables& t) {
  cap_count = t.rows;
  cap_node_label = t.node_label;
  cap_result = t.result;
  cap_face = t.face;
  if (t.sets > 0) cap_set = t.sets;
  TForm1::Set_array();
}

// Every table and variable back to its start value, messages in English, then the tables.
inline void fresh_tables(const Tables& t) {
  reset_program();
  ui_english = 1;
  allocate_tables(t);
}

// A fresh program on a private C: drive (a temporary folder of this process, named after
// `name`, emptied at each call), headless and in English, its run messages cleared.
inline void fresh_program(const std::string& name) {
  static const std::filesystem::path home = [&name] {
    auto p = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    remove_when_process_ends(p);
    return p;
  }();
  std::filesystem::remove_all(home / "rodaruvur");
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  ::setenv("HOME", home.c_str(), 1);
  reset_program();
  platform::reset_paths();
  platform::set_headless(true);
  ui_english = 1;
  TForm2::Trace_Shokica(true);
}

// The script at `path` (a program path in a folder of C:) as the Start button finds it: the
// file holds `file_lines`, the editor shows `editor_lines`, slot 1 is that file.
inline void load_script(const std::string& path, const std::vector<std::string>& file_lines,
                        const std::vector<std::string>& editor_lines) {
  const std::string folder = path.substr(0, path.rfind('\\'));
  platform::make_dir(folder);
  platform::write_text_file(path, file_lines);
  TForm2::Trace_Shokica(true);
  scr_slot = 1;
  scr_slot_path[1] = path;
  path_script = path;
  path_script_folder = folder;
  TForm2::memo_macro.Lines = editor_lines;
}

}  // namespace rv::bench
