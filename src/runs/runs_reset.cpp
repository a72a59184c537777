#include "runs/runs_reset.h"

#include "runs/batch_files.h"

namespace rv {

void reset_runs() { reset_batch_files(); }

}  // namespace rv
