/*
 * Puts each question to the installed backend or, when there is none, answers it from queues
 * filled beforehand. The backend pointer, both queues and the log sit in one shared state that
 * every call here goes through. Whichever side answers, the dialog is logged once its answer is
 * known. Queue answers before the dialog is shown: an empty queue gives the default at once and
 * does not wait.
 */
#include "platform/dialogs.h"

#include "platform/encoding.h"
#include "platform/paths.h"

namespace rv::platform {

namespace {

struct DialogState {
  // Not owned: the installer keeps the object alive until another backend or nullptr replaces it.
  DialogBackend* backend = nullptr;  // nullptr: headless
  std::deque<MsgResult> message_answers;
  std::deque<std::optional<std::string>> file_answers;
  std::vector<DialogRecord> log;
};

DialogState& state() {
  static DialogState s;
  return s;
}

const char* result_name(MsgResult r) {
  switch (r) {
    case MsgResult::OK: return "OK";
    case MsgResult::Cancel: return "Cancel";
    case MsgResult::Yes: return "Yes";
    case MsgResult::No: return "No";
  }
  return "?";
}

// The answer that does no harm: never Yes to a question nobody saw.
MsgResult safe_default(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OK: return MsgResult::OK;
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::OKCancel:
    case MsgButtons::YesNoCancel: return MsgResult::Cancel;
  }
  return MsgResult::Cancel;
}

constexpr const char* kDefaultAnswer = "(default)";
constexpr const char* kNoFile = "(none)";

// With a single Yes queued, two YesNo questions get Yes, then No logged as "(default)". A queued
// answer is not checked against the buttons.
MsgResult headless_message(MsgButtons buttons, std::string& answer_text) {
  auto& q = state().message_answers;
  if (q.empty()) {
    answer_text = kDefaultAnswer;
    return safe_default(buttons);
  }
  MsgResult r = q.front();
  q.pop_front();
  answer_text = result_name(r);
  return r;
}

// A queued nullopt and an empty queue both return no file; only the answer text, "(none)" or
// "(default)", tells them apart.
std::optional<std::string> headless_file(std::string& answer_text) {
  auto& q = state().file_answers;
  if (q.empty()) {
    answer_text = kDefaultAnswer;
    return std::nullopt;
  }
  // Moved out before pop_front, which destroys the element.
  std::optional<std::string> r = std::move(q.front());
  q.pop_front();
  answer_text = r ? *r : kNoFile;
  return r;
}

std::optional<std::string> file_dialog(DialogRecord::Kind kind, const FileDialogRequest& req) {
  std::string answer_text;
  std::optional<std::string> result;
  if (DialogBackend* b = state().backend) {
    result = kind == DialogRecord::Kind::Open ? b->open_file(req) : b->save_file(req);
    answer_text = result ? *result : kNoFile;
  } else {
    result = headless_file(answer_text);
  }
  state().log.push_back({kind, req.title, {}, answer_text});
  return result;
}

}  // namespace

HostDialogStart host_dialog_start(const FileDialogRequest& req) {
  HostDialogStart start;
  const std::string& name = req.initial_name;
  // A colon alone is enough, so "C:a.kva" is also resolved through host_path.
  const bool has_folder = name.find('\\') != std::string::npos || name.find(':') != std::string::npos;
  if (has_folder) {
    if (const auto host = host_path(name)) {
      start.folder = host->parent_path().string();
      start.name = host->filename().string();
      return start;
    }
  }
  if (!req.initial_dir.empty()) {
    if (const auto host = host_path(req.initial_dir)) start.folder = host->string();
  }
  // The request holds CP932, while the dialog wants UTF-8.
  start.name = cp932_to_utf8(name);
  return start;
}

// Does not log: a backend calling this from its message() has the result logged by message_box,
// which then records the plain answer, such as "No", even when the default was taken.
MsgResult next_queued_message_answer(MsgButtons buttons) {
  std::string unused;
  return headless_message(buttons, unused);
}

std::optional<std::string> next_queued_file_answer() {
  std::string unused;
  return headless_file(unused);
}

MsgResult message_box(const std::string& text, const std::string& caption, MsgKind kind,
                      MsgButtons buttons) {
  std::string answer_text;
  MsgResult result;
  if (DialogBackend* b = state().backend) {
    result = b->message(text, caption, kind, buttons);
    answer_text = result_name(result);
  } else {
    result = headless_message(buttons, answer_text);
  }
  state().log.push_back({DialogRecord::Kind::Message, text, caption, answer_text});
  return result;
}

std::optional<std::string> open_file_dialog(const FileDialogRequest& req) {
  return file_dialog(DialogRecord::Kind::Open, req);
}

std::optional<std::string> save_file_dialog(const FileDialogRequest& req) {
  return file_dialog(DialogRecord::Kind::Save, req);
}

void set_dialog_backend(DialogBackend* backend) { state().backend = backend; }

void queue_message_answer(MsgResult answer) { state().message_answers.push_back(answer); }

// Passing nullopt queues a cancelled dialog.
void queue_file_answer(std::optional<std::string> program_path) {
  state().file_answers.push_back(std::move(program_path));
}

// Leaves the log and the backend as they are.
void clear_dialog_queue() {
  state().message_answers.clear();
  state().file_answers.clear();
}

// This is the live log, not a copy: later dialogs add to it and may move its records, so don't
// hold references to them.
const std::vector<DialogRecord>& dialog_log() { return state().log; }

void clear_dialog_log() { state().log.clear(); }

}  // namespace rv::platform
