// Message boxes and file dialogs behind one interface.
//
// The desktop backend installs real dialogs. Headless (tests, the command-line mode) answers
// come from a queue that tests fill; a question nobody answers takes the safe default
// (No / Cancel / no file) and every dialog shown is logged. Texts are UTF-8; file names
// returned are program paths (CP932, drive form).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace rv::platform {

enum class MsgKind { Information, Warning, Error, Confirmation };
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgResult { OK, Cancel, Yes, No };

struct FileDialogRequest {
  std::string title;                 // UTF-8
  std::string initial_dir;           // program path
  std::string initial_name;          // program text
  std::vector<std::string> filters;  // "Script (*.kva)|*.kva" style, UTF-8
};

// What the user of a dialog saw: kept for tests and for the log of headless runs.
struct DialogRecord {
  enum class Kind { Message, Open, Save } kind;
  std::string text;     // message text or dialog title, UTF-8
  std::string caption;  // message caption, UTF-8
  std::string answer;   // "OK", "Yes", a file name, "(none)" for a cancelled file dialog,
                        // "(default)" when nobody answered (the safe default was taken)
};

class DialogBackend {
 public:
  virtual ~DialogBackend() = default;
  virtual MsgResult message(const std::string& text, const std::string& caption, MsgKind kind,
                            MsgButtons buttons) = 0;
  virtual std::optional<std::string> open_file(const FileDialogRequest& req) = 0;
  virtual std::optional<std::string> save_file(const FileDialogRequest& req) = 0;
};

// Where a host file dialog opens for a request: the host folder (UTF-8; empty: the dialog's
// own choice) and the bare file name (UTF-8). A proposed name that carries a folder opens
// in that folder; a bare name in the request's initial folder.
struct HostDialogStart {
  std::string folder;
  std::string name;
};
HostDialogStart host_dialog_start(const FileDialogRequest& req);

// The next queued answers, taken as a headless dialog takes them (the safe default, or no
// file, when none is queued). For dialog backends that play a scripted session.
MsgResult next_queued_message_answer(MsgButtons buttons);
std::optional<std::string> next_queued_file_answer();

MsgResult message_box(const std::string& text, const std::string& caption = {},
                      MsgKind kind = MsgKind::Information, MsgButtons buttons = MsgButtons::OK);
std::optional<std::string> open_file_dialog(const FileDialogRequest& req);
std::optional<std::string> save_file_dialog(const FileDialogRequest& req);

// nullptr restores the headless backend.
void set_dialog_backend(DialogBackend* backend);

// Headless answers, taken in order by the next dialogs.
void queue_message_answer(MsgResult answer);
void queue_file_answer(std::optional<std::string> program_path);
void clear_dialog_queue();
const std::vector<DialogRecord>& dialog_log();
void clear_dialog_log();

}  // namespace rv::platform
