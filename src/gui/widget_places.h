// A test hook of the desktop: with $RV_WIDGET_PLACES naming a file (a host path), the desktop
// keeps in it where its shown windows, widgets and menu entries are on the screen, so that a
// test can drive the program with real pointer and key events, as a user does, and meet the
// real dialogs. The file is replaced whole whenever a place changes; one line each:
//
//   FORM - LEFT TOP WIDTH HEIGHT      a window on the screen: its area below the title bar
//   FORM NAME LEFT TOP WIDTH HEIGHT   a shown widget, or an entry of a window's menu bar
//                                     that can be picked; " disabled" follows a widget that
//                                     takes no input
//   FORM NAME in MENU DOWNS           an entry of the pull-down of the menu-bar entry MENU,
//                                     reached by DOWNS presses of the down key after the
//                                     pull-down opens (only entries that can be picked)
//
// Places are screen pixels; FORM and NAME are the names the program gives its windows and
// widgets ("Form2 open_btn").
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/form_window.h"

namespace rv::gui {

class WidgetPlaces {
 public:
  // The hook when $RV_WIDGET_PLACES names a file, else nothing.
  static std::optional<WidgetPlaces> from_environment();

  // Writes the places of the windows' shown parts when they differ from the last written.
  void update(const std::vector<std::unique_ptr<FormWindow>>& windows);

 private:
  std::string host_path_;
  std::string written_;
};

}  // namespace rv::gui
