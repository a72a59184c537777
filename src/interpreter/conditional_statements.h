// The IF line: up to four conditions, "then" and an action: a block ("begin" ... "endif"),
// a jump ("goto", label), an assignment (with an optional "else" assignment), a command
// (with an optional "else" command) or a file read. Set_If routes a dispatched IF line to
// its form; the run loop opens, skips and closes the blocks itself.
#pragma once

#include <string>

namespace rv::TForm2 {

// Declared with the other command routines:
//   bool Set_If(int i);                          true: scr_field now holds the command to run
//   bool Set_If_fread_and(int i, int kx, int andx);  the conditions of a file-read line hold

// Block test: the taken flag of level kif from the kx conditions (andx 1 all, 0 any).
void Set_If_begin_and(int i, int kif, int kx, int andx);
// Block test of the single condition in field 1, with its own messages.
void Set_If_begin(int i, int kif);
// Conditional jump to the label in field 2kx+2.
void Set_If_goto_and(int i, int kx, int andx);
// Conditional assignment of field 2kx+1; buf is the note of an else part.
void Set_If_then_and(int i, int kx, int andx, const std::string& buf);
// One-condition assignment of the node-move block: condition in field 1, assignment in
// field 3; a negative i is silent.
void Set_If_then(int i);

}  // namespace rv::TForm2
