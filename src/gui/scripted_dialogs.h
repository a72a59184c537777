// The dialogs of a scripted desktop session (the test actions): answers come from the queue
// the actions fill. A dialog shot armed by the actions shows the next message box on the
// screen as a user would see it, saves a picture of it and closes it.
#pragma once

#include <string>

#include "gui/dialog_backend.h"

namespace rv::gui {

class ScriptedDialogs : public platform::DialogBackend {
 public:
  explicit ScriptedDialogs(FltkDialogs& real) : real_(real) {}

  // The next message box is shown and saved as a PNG at `host_path`.
  static void arm_shot(std::string host_path);

  platform::MsgResult message(const std::string& text, const std::string& caption,
                              platform::MsgKind kind, platform::MsgButtons buttons) override;
  std::optional<std::string> open_file(const platform::FileDialogRequest& req) override;
  std::optional<std::string> save_file(const platform::FileDialogRequest& req) override;

 private:
  FltkDialogs& real_;
};

}  // namespace rv::gui
