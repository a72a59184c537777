// Message boxes and file choosers on the desktop.
#pragma once

#include "platform/dialogs.h"

namespace rv::gui {

class FltkDialogs : public platform::DialogBackend {
 public:
  platform::MsgResult message(const std::string& text, const std::string& caption,
                              platform::MsgKind kind, platform::MsgButtons buttons) override;
  std::optional<std::string> open_file(const platform::FileDialogRequest& req) override;
  std::optional<std::string> save_file(const platform::FileDialogRequest& req) override;
};

}  // namespace rv::gui
