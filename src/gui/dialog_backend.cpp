/*
 * Shows message boxes and file choosers through FLTK and turns the outcome into the platform
 * layer's result types. message() sets the font and title, then picks the FLTK call by button set.
 * open_file() and save_file() differ only in the chooser type they hand to choose(), which works
 * with host paths and converts the picked one back to a program path. A cancelled or failed choice
 * comes back as an empty optional.
 */
#include "gui/dialog_backend.h"

#include <FL/Fl_Native_File_Chooser.H>
#include <FL/fl_ask.H>

#include "gui/fltk_style.h"
#include "platform/chooser_filter.h"
#include "platform/encoding.h"
#include "platform/paths.h"

namespace rv::gui {

using platform::MsgButtons;
using platform::MsgResult;

namespace {

// In points: fl_size_of() makes this 10 * 96 / 72 = 13 pixels.
constexpr int kMessagePoints = 10;

// Message boxes write in the program's own font, which holds the Japanese glyphs.
void use_program_font() {
  platform::FontSpec font;
  font.Size = kMessagePoints;
  fl_message_font(fl_font_of(font), fl_size_of(font));
}

}  // namespace

platform::MsgResult FltkDialogs::message(const std::string& text, const std::string& caption,
                                         platform::MsgKind kind, platform::MsgButtons buttons) {
  use_program_font();
  fl_message_title(caption.empty() ? "RodarUvur" : caption.c_str());
  // The text goes in as an argument, never as the format: it may hold '%'.
  switch (buttons) {
    case MsgButtons::OK:
      // The kind matters only for this one-button box; the boxes that offer a choice ignore it.
      if (kind == platform::MsgKind::Error || kind == platform::MsgKind::Warning) fl_alert("%s", text.c_str());
      else fl_message("%s", text.c_str());
      return MsgResult::OK;
    case MsgButtons::OKCancel:
      // fl_choice() returns the button's position, and 0 also when the user presses Escape. The
      // refusing answer therefore comes first here and in the cases below, so that dismissing a
      // box never counts as consent.
      return fl_choice("%s", fl_cancel, fl_ok, nullptr, text.c_str()) == 1 ? MsgResult::OK : MsgResult::Cancel;
    case MsgButtons::YesNo:
      return fl_choice("%s", fl_no, fl_yes, nullptr, text.c_str()) == 1 ? MsgResult::Yes : MsgResult::No;
    case MsgButtons::YesNoCancel:
      switch (fl_choice("%s", fl_cancel, fl_yes, fl_no, text.c_str())) {
        case 1: return MsgResult::Yes;
        case 2: return MsgResult::No;
        default: return MsgResult::Cancel;
      }
  }
  return MsgResult::Cancel;
}

namespace {

std::optional<std::string> choose(const platform::FileDialogRequest& req, int type) {
  Fl_Native_File_Chooser chooser(type);
  chooser.title(req.title.c_str());
  const std::string filter = platform::chooser_filter(req.filters);
  if (!filter.empty()) chooser.filter(filter.c_str());
  // The host chooser takes a host folder and a bare name, never a program path.
  const platform::HostDialogStart start = platform::host_dialog_start(req);
  if (!start.folder.empty()) chooser.directory(start.folder.c_str());
  if (!start.name.empty()) chooser.preset_file(start.name.c_str());
  // show() gives 0 only for a pick; 1 is a cancel and -1 an error, and both end without a message.
  if (chooser.show() != 0 || chooser.filename() == nullptr || *chooser.filename() == '\0')
    return std::nullopt;
  std::string error;
  auto program = platform::program_path(chooser.filename(), &error);
  if (!program) {
    // The error text is in CP932, while FLTK draws UTF-8.
    fl_alert("%s", platform::cp932_to_utf8(error).c_str());
    return std::nullopt;
  }
  return program;
}

}  // namespace

std::optional<std::string> FltkDialogs::open_file(const platform::FileDialogRequest& req) {
  return choose(req, Fl_Native_File_Chooser::BROWSE_FILE);
}

std::optional<std::string> FltkDialogs::save_file(const platform::FileDialogRequest& req) {
  return choose(req, Fl_Native_File_Chooser::BROWSE_SAVE_FILE);
}

}  // namespace rv::gui
