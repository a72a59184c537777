// The start-up file: its default text and the reading of its lines.
//
// The start-up file holds the interface language, the user mode, the model-scale presets,
// the start mode, the faces-per-element choice, the permission of a second copy, the
// main-window size for the priority scripts and a work folder on another drive. Reading
// collects what the lines set into a StartupIniState; the caller applies it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/capacities.h"

namespace rv {

// A value of a preset line that could not be taken although it is a run of digits: it does
// not fit 32 bits.
struct StartupIniProblem {
  int line = 0;       // 1-based line number
  std::string value;  // the value text as cleaned (program text)
};

struct StartupIniState {
  // In: the values before reading; out: after.
  std::uint8_t english = 0;
  std::int32_t user_mode = 2;
  std::int32_t task_state = 1;
  int start_mode = 1;
  std::string work_folder;               // path_work, with a trailing backslash
  std::string window_size = "900-600";   // main-window size for the priority scripts
  std::array<CapacityPreset, 6> presets{};  // rows 1 to 5 (row 0 unused)
  // Out only.
  int faces_item = -1;           // chosen item of the faces-per-element list; -1: no choice
  bool parametric = false;       // the file offers presets
  std::array<int, 6> taken{};    // values taken per preset field (field k at [k - 1])
  bool presets_ticked = false;   // at least one preset value was taken
  bool edition_hx = false;       // a "rastovin" line turns the heat-exchanger edition on
  std::vector<StartupIniProblem> problems;
};

// Language acceptance: whether the example folders of a language exist.
struct LanguageChecks {
  std::function<bool()> english;
  std::function<bool()> japanese;
};

// Reads the lines (program text, without line ends) by the start-up file's rules.
void read_startup_ini(const std::vector<std::string>& lines, const LanguageChecks& checks,
                      StartupIniState& state);

// The cleaned text of a line: up to the first "!", without blanks and commas, A-Z lowered.
std::string clean_startup_line(const std::string& line);

// The default start-up file (program text, one entry a line) for a user mode and build.
std::vector<std::string> default_startup_ini(std::int32_t user_mode, bool large_build);

}  // namespace rv
