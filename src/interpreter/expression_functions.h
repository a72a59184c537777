// The value functions of expressions: a three-letter name directly followed by "(".
#pragma once

#include <string_view>

namespace rv::expr {

enum class Function {
  None, Sin, Cos, Tan, Cot, Asin, Acos, Atan, Sgn, Abs, Floor, Ceil, Fraction,
  NodeX, NodeY, NodeZ, NodeGX, NodeGY, NodeGZ, ElemX, ElemY, ElemZ
};

// The function whose name (three letters, any case) stands in name3; None for no function.
Function function_named(std::string_view name3);

// The function applied to v for line index i; refusals write their message and give 0.
double apply_function(int i, Function f, double v);

}  // namespace rv::expr
