// Priority jobs: job scripts "Start_<n>.kva" or "Start-<n>.kva" (n 1 .. 1000) dropped into
// the job folders START_A .. START_Z of the work folder. A job is taken only when it and its
// folder belong to the user, nobody else may write them and neither is a symbolic link; it is
// claimed by renaming it before it runs, so that no second copy of the program runs it too.
// A job that ran well is deleted; a failed one is kept beside its working folder's files as
// "<name>.failed" with its first error in "error.txt".
#pragma once

#include <optional>
#include <string>

namespace rv::launchers {

struct FoundJob {
  std::string job;       // the job script as found (program path)
  std::string claimed;   // where it was renamed to while it runs
  std::string working;   // its working folder, with a final backslash
};

// Whether a job folder or job script may be run: the user's own, not writable by group or
// others, not a symbolic link (a script must be a regular file). `why` tells what is wrong.
bool job_path_safe(const std::string& program_path, bool folder, std::string* why = nullptr);

// The job script that the scan takes next, or nothing: folders A to Z, numbers 1 to 1000,
// "_" before "-". Unsafe jobs are skipped and reported through `refused`.
std::optional<std::string> next_job(std::string* refused = nullptr);

// Makes the working folder with Gazou, Files and Script and claims the job by a rename.
// Nothing when another run took it first or a folder cannot be made (`why` says which).
std::optional<FoundJob> claim_job(const std::string& job, std::string* why = nullptr);

// The job record of the run in progress (empty when none).
const std::optional<FoundJob>& current_job();
void set_current_job(std::optional<FoundJob> job);

// After the start-up run ran the claimed job script S: a job that ended well is deleted, a
// failed one kept with its first error.
void job_ran(const std::string& S);
// True when the last job ran to its end without an error (its output may be saved).
bool job_succeeded();

void reset_priority_jobs();

}  // namespace rv::launchers
