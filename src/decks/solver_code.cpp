#include "decks/solver_code.h"

#include <cmath>

namespace rv {

double res_kind = 0;

int solver_number(double code) { return static_cast<int>(std::lround(std::fabs(code))); }

}  // namespace rv
