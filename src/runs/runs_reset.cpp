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
  run_start_tick = run_end_tick = 0;
  scr_total_time = 0;
  run_result_ext.clear();
  openfoam::reset_openfoam_environment();
  reset_solver_checks();
  for (auto& p : run_solver_other_path) p.clear();
}

}  // namespace rv
