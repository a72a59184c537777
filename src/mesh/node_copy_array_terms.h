// Script-array terms in the position items of the node copy: "a[]" (or "-a[]") in one of
// cells 6 to 8 places the rows at the values of a one-dimensional script array.
#pragma once

#include <string>

namespace rv::TForm4 {

// Declared with the command routines: int hairetu_check_A(int i).

// Number of the one-dimensional script array the term in statement cell jk names ("name[]",
// optionally signed); 0 when the cell holds no array term, -1 (with an error message) when no
// one-dimensional array has that name.
int hairetu_check_k(int i, int jk);

}  // namespace rv::TForm4
