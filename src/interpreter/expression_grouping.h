// Precedence made explicit: the operand pair of every "^", then of every "/", then of every
// "*" is put in a bracket of its own, left to right. The text is held as a linked list of
// bytes while the brackets go in, so each operator costs only the scan round it and a long
// line stays linear.
#pragma once

#include <string>

namespace rv::expr {

// The text with the operand pairs of '^', '/' and '*' bracketed, in that order.
std::string group_operators(const std::string& text);

}  // namespace rv::expr
