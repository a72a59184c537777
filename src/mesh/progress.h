// The main window's progress bar while a mesh command walks many nodes.
#pragma once

#include <cstdint>

namespace rv::mesh {

// Shows the bar with the given maximum, moves it, and hides it again at position 1.
void progress_start(std::int64_t maximum);
void progress_at(std::int64_t position);
void progress_end();
// Moves the bar and runs pending window events, so that the window shows it.
void progress_pump(std::int64_t position);

// Shows the bar while it lives: progress_start when made, progress_end on every way out of
// the scope, early returns included.
class ProgressShown {
 public:
  explicit ProgressShown(std::int64_t maximum) { progress_start(maximum); }
  ~ProgressShown() { progress_end(); }
  ProgressShown(const ProgressShown&) = delete;
  ProgressShown& operator=(const ProgressShown&) = delete;
};

}  // namespace rv::mesh
