// The reader of the settings file, shared by the files of its two blocks of lines.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "shell/settings_file.h"

namespace rv::settings {

class SettingsReader {
 public:
  SettingsReader(std::vector<std::string> lines, int mode) : lines_(std::move(lines)), mode_(mode) {}

  // Reads every line in order; false when a line stopped the reading.
  bool run(ReadReport& report);

 private:
  // The next line; false (and a stop) when the file ended early.
  bool next(std::string& line);
  bool stop(const std::string& reason);
  bool first_copy() const { return mode_ > 0; }

  // First block.
  bool header();
  bool colours();
  bool window();
  bool marker();
  bool flags();
  bool move_drawing();
  // Second block.
  bool folders();
  bool search();
  bool counts();
  bool views();
  bool launches();
  bool view_steps();
  bool overlay();
  bool strip();
  bool solvers();
  bool model_values();
  bool panel();
  void launch_check();
  void chains();

  std::vector<std::string> lines_;
  std::size_t at_ = 0;
  int mode_;
  ReadReport* report_ = nullptr;
  double version_ = 0;
  int view_count_ = 0;
  int launch_count_ = 0;
  int strip_rows_ = 0;
  int solver_pairs_ = 0;
  bool model_line_whole_ = false;
};

}  // namespace rv::settings
