// Frames round a selection: the axis-parallel box of the selected nodes (or of the nodes of
// the selected elements) as twelve edge records that the model view draws.
#pragma once

namespace rv::TForm3 {
// m = 0: all nodes, into the first box; 1: the selected nodes, added after the boxes there;
// -1: the same, with the frame hidden. i is the script line of messages.
void make_waku(int i, int m);
// The same over the nodes of the elements from the element floor.
void make_waku_e(int i, int m);
}  // namespace rv::TForm3
