// The import panel of the heat-exchanger edition: the command that shows it and keeps the
// current model, the keeping of a body ("取込"), its placement right or left of the current
// body and the undo, the separate-bodies combination and the combustion-region warning.
#pragma once

#include <string>

namespace rv {

// The panel's state, which the desktop shows: shown and enabled, the wide layout (scripts
// named "12..."), the keep box, the active placement (0 none, 1 right, 2 left).
struct ImportPanelState {
  bool shown = false, enabled = false, wide = false, kept = false;
  int placement = 0;
  std::string kept_file;  // file-name field of the kept body
};
extern ImportPanelState hx_import_panel;

void reset_import_panel();

namespace hx {
// Ticks (true) or unticks the keep box: the body is kept or released. False when refused.
bool keep_body(bool tick);
// Presses the placement button right (true) or left; pressed again it undoes. False when
// the placement was refused.
bool press_placement(bool right);
}  // namespace hx

}  // namespace rv

namespace rv::TForm2 {
void torikomi(int i);
}  // namespace rv::TForm2

namespace rv::TForm1 {
bool Buffa_Out(bool migi, int i);
}  // namespace rv::TForm1

namespace rv::TForm4 {
// The join of the two halves in one body (combined_mesh.cpp).
bool Buffa_out_ittai(bool migi, int i);
}  // namespace rv::TForm4

namespace rv::TForm5 {
std::string keikoku_nenshou_ryouiki();
}  // namespace rv::TForm5
