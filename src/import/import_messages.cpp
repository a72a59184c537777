/*
 * Builds each report text at once in the current language, with the reader's place appended, and
 * wraps its display in a closure. The closure runs straight away, or waits in the list of the
 * HeldReports now in force. Because it carries its own text and target, a report released later
 * still goes where it was headed when made. last_report is written both when a report is made and
 * when it is shown.
 */
#include "import/import_messages.h"

#include "decks/command_line_run.h"
#include "interpreter/run_messages.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::import {

ReportTarget report_target;
std::string last_report;
std::function<std::string()> report_place;

namespace {

const StartValues kImportMessagesStart(report_target, last_report, report_place);

}  // namespace

ReportToRun::ReportToRun(int line) : saved_(report_target) { report_target = {true, line}; }
ReportToRun::~ReportToRun() { report_target = saved_; }

bool interactive_start() { return !command_line_run(); }

namespace {

// The reports held now, or null.
std::vector<std::function<void()>>* held_reports = nullptr;

// Shows a report at once, or keeps it for later while reports are held.
void show(std::function<void()> shown) {
  if (held_reports) held_reports->push_back(std::move(shown));
  else shown();
}

}  // namespace

HeldReports::HeldReports() : last_report_before_(last_report) { held_reports = &held_; }

HeldReports::~HeldReports() {
  stop();
  if (!released_) last_report = last_report_before_;
}

void HeldReports::stop() {
  // Holding is switched off only while this object's list is the current one, so stopping twice or
  // stopping late cannot cut off another holder.
  if (holding_ && held_reports == &held_) held_reports = nullptr;
  holding_ = false;
}

void HeldReports::release() {
  // Holding ends before the loop, so a report made while the held ones run is shown and not
  // appended to the list being walked.
  stop();
  released_ = true;
  for (const auto& shown : held_) shown();
  held_.clear();
}

void report(const std::string& english, const std::string& japanese, bool only_interactive) {
  const std::string text = (ui_english ? english : japanese) + (report_place ? report_place() : std::string());
  last_report = text;
  show([text, only_interactive, target = report_target] {
    // Other reports may have been made between holding and release, so the text is stored again as
    // it is shown.
    last_report = text;
    if (target.run_messages) {
      TForm2::Write_Message(target.run_line, text);
      return;
    }
    if (!only_interactive || interactive_start()) platform::message_box(platform::cp932_to_utf8(text));
  });
}

void limit_message(const std::string& english, const std::string& japanese) {
  const std::string place = report_place ? report_place() : std::string();
  const std::string text = (ui_english ? english : japanese) + place;
  last_report = text;
  // Both languages are kept because the run messages take the pair, while the message field gets
  // only the chosen text.
  show([english = english + place, japanese = japanese + place, text] {
    TForm2::Write_Message(0, english, japanese);
    last_report = text;
    TForm1::Edit11.Text = platform::cp932_to_utf8(text);
    TForm1::Edit11.Visible = true;
  });
}

std::string read_finished_english(const std::string& file) {
  return platform::sjis("Reading　Data file (") + file + platform::sjis(")　has finished");
}

std::string read_finished_japanese(const std::string& file) {
  return platform::sjis("ファイル　　") + file + platform::sjis("　を、読込みました。");
}

std::string read_finished(const std::string& file) {
  return ui_english ? read_finished_english(file) : read_finished_japanese(file);
}

void reset_import_messages() { kImportMessagesStart.restore(); }

}  // namespace rv::import
