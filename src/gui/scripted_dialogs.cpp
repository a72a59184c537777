/*
 * Answers dialogs from a queue instead of asking a user. When a shot is armed, message() first
 * opens the real box, and a timer running inside that box's event loop captures and closes it. The
 * box's own result is dropped, and the queue still supplies the answer.
 */
#include "gui/scripted_dialogs.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <cstdio>
#include <utility>

#include "gui/window_capture.h"
#include "gui/x_display.h"
#include "platform/image_io.h"
#include "platform/paths.h"

namespace rv::gui {

namespace {

constexpr double kShotPoll = 0.1;  // seconds between looks for the drawn dialog
// With a look each 0.1 seconds, waiting ends after about 5 seconds.
constexpr int kShotTries = 50;

std::string& armed_shot() {
  static std::string path;
  return path;
}

struct Shot {
  std::string host_path;
  int tries = 0;
};

void save_shot(Fl_Window& window, const std::string& host_path) {
  const platform::Bitmap picture = capture_windows({&window});
  std::string error;
  const auto program = platform::program_path(host_path, &error);
  // error is filled by whichever of the two steps fails; a failure is only printed, and the
  // session goes on.
  if (!program || !platform::save_png(picture, *program, &error))
    std::fprintf(stderr, "rodaruvur: dialog picture not saved: %s\n", error.c_str());
}

// Waits until the modal dialog is on the screen and drawn, saves it and closes it.
void take_shot(void* data) {
  auto* shot = static_cast<Shot*>(data);
  Fl_Window* dialog = Fl::modal();
  // Remaining damage means that FLTK still has parts of the dialog to paint.
  const bool drawn = dialog && dialog->shown() && dialog->visible() && !dialog->damage();
  if (!drawn && ++shot->tries < kShotTries) {
    Fl::repeat_timeout(kShotPoll, take_shot, data);
    return;
  }
  // After the last try, a dialog that is open is saved and closed even if it never counted as
  // drawn.
  if (dialog) {
    Fl::flush();
    x_sync();
    save_shot(*dialog, shot->host_path);
    // Hiding the box ends its modal loop, which lets real_.message() return.
    dialog->hide();
  }
}

}  // namespace

void ScriptedDialogs::arm_shot(std::string host_path) { armed_shot() = std::move(host_path); }

platform::MsgResult ScriptedDialogs::message(const std::string& text, const std::string& caption,
                                             platform::MsgKind kind, platform::MsgButtons buttons) {
  if (!armed_shot().empty()) {
    // The exchange empties the armed path, so one arming serves one box.
    Shot shot{std::exchange(armed_shot(), {})};
    Fl::add_timeout(kShotPoll, take_shot, &shot);
    real_.message(text, caption, kind, buttons);
    // The timer holds a pointer to the local shot, so it must be gone before this block ends, also
    // when the box was closed before the timer fired.
    Fl::remove_timeout(take_shot, &shot);
  }
  return platform::next_queued_message_answer(buttons);
}

std::optional<std::string> ScriptedDialogs::open_file(const platform::FileDialogRequest&) {
  return platform::next_queued_file_answer();
}

std::optional<std::string> ScriptedDialogs::save_file(const platform::FileDialogRequest&) {
  return platform::next_queued_file_answer();
}

}  // namespace rv::gui
