/*
 * Puts the state of the solver runs back to its start values by having each module restore the
 * variables it owns.
 */
#include "runs/runs_reset.h"

#include "runs/openfoam_environment.h"

#include "runs/after_run.h"
#include "runs/batch_files.h"
#include "runs/run_sequence.h"
#include "runs/solver_checks.h"
#include "runs/solver_settings.h"

namespace rv {

void reset_runs() {
  reset_batch_files();
  reset_run_sequence();
  reset_after_run();
  openfoam::reset_openfoam_environment();
  reset_solver_checks();
  reset_solver_settings();
}

}  // namespace rv
