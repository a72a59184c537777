/*
 * Keeps the model's solver code, its reset and its rounding to a solver number: -57.3 gives 57.
 */
#include "decks/solver_code.h"

#include <cmath>

#include "shell/start_values.h"

namespace rv {

double res_kind = 0;

namespace {

const StartValues kSolverCodeStart(res_kind);

}  // namespace

void reset_solver_code() { kSolverCodeStart.restore(); }

int solver_number(double code) { return static_cast<int>(std::lround(std::fabs(code))); }

}  // namespace rv
