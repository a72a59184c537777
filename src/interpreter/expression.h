// The expression evaluator of script items: numbers, named values, variables, parameters,
// array elements, functions and operators over them, turned into a real or a whole number.
//
// Operators: + - * / (quotient), \ (remainder of whole numbers), ^ (power), > (larger of),
// < (smaller of). "^" binds most tightly, then "/", then "*"; the rest share the lowest
// level; equal levels group from the left. Every bracketed part is rounded to 15
// significant digits before the enclosing part uses it, so (1/3)*3 gives 0.999999999999999.
//
// Errors are run messages against the line index i (i = -1: no undefined-name message);
// they set scr_error_stop and the value returned is 0 or kNotFound as each routine says.
#pragma once

#include <cstdint>
#include <string>

namespace rv {

// The value of an operand that names nothing, and of a query that found nothing.
constexpr double kNotFound = -123456789.0;

}  // namespace rv

namespace rv::TForm2 {

// Value of the expression Buf: 0 for an empty text, a text beginning with "*", an
// unbalanced bracket and an error inside a bracket.
double Buf_To_Float(int i, const std::string& Buf);

// Buf_To_Float rounded to the nearest whole number, halves to the even neighbour. A value
// outside 32 bits is refused with a message naming Buf and the value (whole_numbers.h): 0.
std::int32_t Buf_to_Int(int i, const std::string& Buf);

// Flat left-to-right value of a text without round brackets (array indexes allowed).
double Buf_To_Float_2x(int i, const std::string& Buf);

// Buf with every recognised function call wrapped in one more pair of brackets.
std::string Buf_To_Buf_Sin(int i, const std::string& Buf);

// X rounded half away from zero, clamped to 32 bits (NaN gives 0).
std::int32_t Roundoff(double X);
// The same for a script value that is stored or used as a whole number: a value outside 32
// bits is refused with a message naming the item and the value, and gives 0.
std::int32_t Roundoff(int i, const std::string& item, double X);

}  // namespace rv::TForm2
