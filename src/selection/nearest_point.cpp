/*
 * Reads only the coordinate items that the ending of the word calls for, so an item left out is
 * never evaluated and cannot stop the run with an error.
 */
#include "selection/nearest_point.h"

#include "interpreter/expression.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"

namespace rv::selection {

std::array<double, 3> nearest_point(int i, const std::string& word) {
  std::array<double, 3> p{kAbsentCoordinate, kAbsentCoordinate, kAbsentCoordinate};
  const bool whole = words::ends(word, "near");
  for (int k = 0; k < 3; ++k)
    if (whole || words::ends(word, std::string("near") + "xyz"[k]))
      p[static_cast<std::size_t>(k)] = TForm2::Buf_To_Float(i, scr_field[static_cast<std::size_t>(3 + k)]);
  return p;
}

}  // namespace rv::selection
