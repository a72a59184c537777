// The node move: every selected node gets new coordinates from three expressions in which
// its present coordinates are the variables xsel, ysel, zsel (or xmot, ymot, zmot). A block
// form runs variable assignments and one-line if statements for each node first.
#pragma once

namespace rv::TForm2 {

// Declared with the command routines: int set_node_movem(int i), which returns the line
// after which the run continues (the block's end line, otherwise i).

// The one-line form: fields 1 to 3 are the x, y, z expressions.
void set_node_move_1(int i);
// The block body, lines first .. last; the last line holds the x, y, z expressions.
void set_node_move(int i, int first, int last);

}  // namespace rv::TForm2
