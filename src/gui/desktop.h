// The desktop: FLTK windows for the program's forms, the real dialogs, the message pump and
// the clipboard, and the message loop of the desktop program.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "gui/dialog_backend.h"
#include "gui/form_window.h"
#include "gui/scripted_dialogs.h"
#include "gui/widget_places.h"
#include "platform/canvas.h"
#include "platform/widgets.h"

namespace rv::gui {

// True when an X display can be opened ($DISPLAY set and answering).
bool display_available();

class Desktop {
 public:
  // Builds a window for every form and installs the desktop's dialogs, pump and clipboard.
  explicit Desktop(platform::Form& main_form);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // Shows `picture` in `widget` (a form: under its widgets at the client origin).
  void show_picture(const platform::Widget& widget, const platform::Bitmap* picture);
  // Shows the picture `source` gives when `widget` is drawn.
  void show_picture(const platform::Widget& widget, std::function<const platform::Bitmap*()> source);

  // Runs FLTK's events until the main form closes. With $RV_SCREENSHOT set (a test hook), it
  // saves a PNG of the windows at that host path after they are first drawn and returns.
  void run();

 private:
  void sync_all();
  void pump();
  void settle();
  bool all_drawn() const;
  void take_screenshot(const char* host_path);

  platform::Form& main_form_;
  std::vector<std::unique_ptr<FormWindow>> windows_;
  FltkDialogs dialogs_;
  ScriptedDialogs scripted_dialogs_{dialogs_};
  std::chrono::steady_clock::time_point last_sync_{};
  std::optional<WidgetPlaces> places_ = WidgetPlaces::from_environment();
};

}  // namespace rv::gui
