/*
 * Finds the next job script in the lettered job folders, claims it for one run and settles what is
 * left of it afterwards. The calls follow an order: next_job picks a path, claim_job makes the
 * working folders and renames the script, the caller stores the result with set_current_job, and
 * job_ran deletes or keeps the script once the run has ended. The claim record and the outcome of
 * the last run are two variables that these calls share.
 */
#include "launchers/priority_jobs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <vector>

#include "interpreter/run_loop.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "script_window/script_window.h"
#include "shell/file_names.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"

namespace rv::launchers {

namespace {

constexpr int kMaxJobNumber = 1000;
std::optional<FoundJob> job_in_progress;
bool last_job_ok = false;

const StartValues kPriorityJobsStart(job_in_progress, last_job_ok);

// The job number of a name "Start_<n>.kva" (form 0) or "Start-<n>.kva" (form 1), else 0.
int job_number(const std::string& name, int& form) {
  const std::string low = words::lower(name);
  // Eleven characters is the shortest name that fits: "start_" (6), one digit and ".kva" (4).
  if (!low.starts_with("start") || !low.ends_with(".kva") || low.size() < 11) return 0;
  const char mark = low[5];
  if (mark != '_' && mark != '-') return 0;
  form = mark == '_' ? 0 : 1;
  // "start_12.kva" has 12 characters, so this takes 2 from position 6: "12". The claimed name
  // "start_12.running.kva" gives "12.running", which the length test below refuses, so a claimed
  // job is not found again.
  const std::string_view digits = std::string_view(low).substr(6, low.size() - 10);
  if (digits.empty() || digits.size() > 4 || digits.front() == '0') return 0;
  int n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
  return n >= 1 && n <= kMaxJobNumber ? n : 0;
}

std::string folder_of_letter(char letter) { return path_work + "START_" + std::string(1, letter); }

// The first error message of the run that just ended.
std::string first_error() {
  const auto& items = TForm2::ListBox_Process.Items;
  for (const std::string& line : items)
    if (is_error_text(platform::utf8_to_cp932(line))) return platform::utf8_to_cp932(line);
  return "the run stopped before its end line";
}

}  // namespace

bool job_path_safe(const std::string& program_path, bool folder, std::string* why) {
  const auto host = platform::host_path(program_path);
  const auto fail = [why](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  if (!host) return fail("outside the mapped drives");
  // lstat describes a link itself; stat would follow it and the link test below could never apply.
  struct stat st {};
  if (::lstat(host->c_str(), &st) != 0) return fail("cannot be read");
  if (S_ISLNK(st.st_mode)) return fail("is a symbolic link");
  if (folder ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode)) return fail(folder ? "is not a folder" : "is not a plain file");
  if (st.st_uid != ::geteuid()) return fail("belongs to another user");
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return fail("may be changed by other users");
  return true;
}

std::optional<std::string> next_job(std::string* refused) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string folder = folder_of_letter(letter);
    if (!platform::dir_exists(folder)) continue;
    std::string why;
    if (!job_path_safe(folder, true, &why)) {
      if (refused) *refused = folder + ": " + why;
      continue;
    }
    const auto entries = platform::list_dir(folder);
    if (!entries) continue;
    std::vector<std::pair<int, std::string>> jobs;  // number * 2 + form, path
    for (const platform::DirEntry& e : *entries) {
      int form = 0;
      const int n = e.is_dir ? 0 : job_number(e.name, form);
      if (n == 0) continue;
      const std::string path = folder + "\\" + e.name;
      if (!job_path_safe(path, false, &why)) {
        if (refused) *refused = path + ": " + why;
        continue;
      }
      // Doubling leaves room for the form: Start_3 sorts as 6, Start-3 as 7 and Start_4 as 8.
      jobs.emplace_back(2 * n + form, path);
    }
    // The first folder with a usable job wins, so job 900 in START_A runs before job 1 in START_B.
    if (!jobs.empty()) return std::min_element(jobs.begin(), jobs.end())->second;
  }
  return std::nullopt;
}

std::optional<FoundJob> claim_job(const std::string& job, std::string* why) {
  FoundJob found;
  found.job = job;
  found.working = job.substr(0, job.size() - 4) + "\\";
  // The working folder comes first because the other three lie inside it. Folders that already
  // exist are reused, after the same check.
  for (const std::string& folder : {found.working, found.working + "Gazou", found.working + "Files", found.working + "Script"}) {
    if (!platform::dir_exists(folder) && !platform::make_dir(folder, why)) return std::nullopt;
    if (!job_path_safe(folder, true, why)) {
      if (why) *why = folder + ": " + *why;
      return std::nullopt;
    }
  }
  found.claimed = job.substr(0, job.size() - 4) + ".running.kva";
  // The rename is the claim itself and comes last, so a folder that cannot be made leaves the job
  // under its own name for a later scan.
  if (!platform::rename_file(job, found.claimed, why)) return std::nullopt;
  return found;
}

const std::optional<FoundJob>& current_job() { return job_in_progress; }
void set_current_job(std::optional<FoundJob> job) { job_in_progress = std::move(job); }

void job_ran(const std::string& S) {
  // Set before the test for a claimed job, so job_succeeded also answers for runs that were no
  // job.
  last_job_ok = scr_end_reached && !scr_error_written && !scr_error_stop && !ui_stop;
  if (!job_in_progress || job_in_progress->claimed != S) return;
  if (last_job_ok) {
    platform::remove_file(S);
    return;
  }
  const std::string name = TForm2::Aname_A(job_in_progress->job);
  platform::rename_file(S, job_in_progress->working + name + ".failed");
  platform::write_text_file(job_in_progress->working + "error.txt", {first_error()});
}

bool job_succeeded() { return last_job_ok; }

void reset_priority_jobs() { kPriorityJobsStart.restore(); }

}  // namespace rv::launchers
