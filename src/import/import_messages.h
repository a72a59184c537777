// Where the readers of outside models report. A read chosen from the menus reports in message
// boxes (some only when the program was started without command-line arguments); a read of the
// script's file-input command reports as run messages of the command's line.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rv::import {

// While set, reports go to the run messages of script line `run_line`.
struct ReportTarget {
  bool run_messages = false;
  int run_line = 0;
};
extern ReportTarget report_target;

// Sets the target for one read and puts the old one back at the end of the scope.
class ReportToRun {
 public:
  explicit ReportToRun(int line);
  ~ReportToRun();
  ReportToRun(const ReportToRun&) = delete;
  ReportToRun& operator=(const ReportToRun&) = delete;

 private:
  ReportTarget saved_;
};

// True when the program was started without command-line arguments.
bool interactive_start();

// Reports the text (CP932) of the current language. `only_interactive`: as a message box it is
// shown only in a program started without command-line arguments. The text is also kept as
// the last report of the read.
void report(const std::string& english, const std::string& japanese, bool only_interactive = false);
// While a reader runs: where it has got to ("  (file F, line N)"), added to what it reports.
extern std::function<std::string()> report_place;

// A full table: the text to the run messages (line 0) and into the main window's message
// field, which is shown; kept as the last report.
void limit_message(const std::string& english, const std::string& japanese);

// The last text reported, cleared at the start of every read.
extern std::string last_report;

// Holds the reports of a read made ahead of the moment it is taken (a read that may still be
// dropped): while it lives, report and limit_message keep last_report as usual but show
// nothing; release() shows what was held, in its order, as it would have been shown then.
// Unreleased, the held reports are dropped and last_report is put back as it was.
class HeldReports {
 public:
  HeldReports();
  ~HeldReports();
  HeldReports(const HeldReports&) = delete;
  HeldReports& operator=(const HeldReports&) = delete;
  // Stops holding: reports made from now on are shown at once; the held ones stay held.
  void stop();
  // Shows the held reports (holding stops).
  void release();

 private:
  std::vector<std::function<void()>> held_;
  std::string last_report_before_;
  bool holding_ = true, released_ = false;
};

// The report of a read that ended (CP932): "Reading　Data file (F)　has finished" and its
// Japanese twin.
std::string read_finished_english(const std::string& file);
std::string read_finished_japanese(const std::string& file);
// The one of the two in the language of the desktop.
std::string read_finished(const std::string& file);

void reset_import_messages();

}  // namespace rv::import
