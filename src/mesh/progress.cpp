/*
 * Drives the main window's progress bar; progress_start sets the maximum at which later positions
 * are capped.
 */
#include "mesh/progress.h"

#include <algorithm>

#include "platform/application.h"
#include "view/main_window.h"

namespace rv::mesh {

namespace {
// Bar values are int, so 3000000000 becomes 2147483647 and -5 becomes 0.
int clamp_int(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, 2147483647)); }
}  // namespace

void progress_start(std::int64_t maximum) {
  TForm1::ProgressBar1.Max = clamp_int(std::max<std::int64_t>(maximum, 1));
  TForm1::ProgressBar1.Position = 0;
  TForm1::ProgressBar1.Show();
}

void progress_at(std::int64_t position) {
  TForm1::ProgressBar1.Position = std::min(clamp_int(position), TForm1::ProgressBar1.Max);
}

void progress_pump(std::int64_t position) {
  // The position is set first, so the events handled next can already draw it.
  progress_at(position);
  platform::ProcessMessages();
}

void progress_end() {
  TForm1::ProgressBar1.Position = 1;
  TForm1::ProgressBar1.Hide();
}

}  // namespace rv::mesh
