// The node command: one node by number and three coordinates in the current input system,
// a node on top of an existing node, or a node at the intersection of two lines through
// existing nodes. A node line (second number in field 5) goes to the selection subsystem.
#pragma once

namespace rv::TForm2 {

// Declared with the command routines: void Set_setten(int i);

}  // namespace rv::TForm2
