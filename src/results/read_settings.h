// Settings that follow the model size after a result or deck read: the node tolerance and
// the move step of the view.
#pragma once

namespace rv::TForm3 {

// Node tolerance from the extents of the model (0.01 down to 1e-11), shown in the strip's and
// the main window's tolerance boxes; the move step then follows the largest extent.
void define_Tolerance_idou_post();
// Move step for a model of extent dami: the largest power of ten from 10000 down to 1e-11
// that is at most dami / 10 (no change below that).
void idou_auto_set(double dami);

}  // namespace rv::TForm3
