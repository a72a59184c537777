// The FLTK window of one form: its widgets' mirrors at their absolute places, the form's
// picture under them, and the menu bar on top.
#pragma once

#include <FL/Fl_Double_Window.H>

#include <memory>
#include <vector>

#include "gui/picture_view.h"
#include "gui/widget_mirror.h"
#include "platform/widgets.h"

namespace rv::gui {

class FormWindow : public Fl_Double_Window {
 public:
  // A form is on the screen while it is visible and not closed.
  FormWindow(platform::Form& form, bool main_form);

  platform::Form& form() const { return form_; }
  // Mirrors the form's state into the window and its widgets.
  void sync();
  // Whether the window should be on the screen now.
  bool wanted() const;
  // The mirror of a widget of the form, or nullptr.
  Mirror* mirror_of(const platform::Widget& widget) const;
  // The mirrors of the form's widgets (a menu bar's among them).
  const std::vector<std::unique_ptr<Mirror>>& mirrors() const { return mirrors_; }

  int handle(int event) override;
  void draw() override;
  void resize(int x, int y, int w, int h) override;

  // Height of title bar and borders that a form's Height includes.
  static constexpr int kFrameHeight = platform::Form::kFrameHeight;
  static constexpr int kMenuHeight = 20;

 private:
  int client_top() const { return menu_ ? kMenuHeight : 0; }
  void sync_window();
  void take_place_given();
  void sync_widgets();

  platform::Form& form_;
  bool main_form_;
  bool syncing_ = false;
  Mirror* menu_ = nullptr;
  std::vector<std::unique_ptr<Mirror>> mirrors_;
  PictureCopy picture_;
  std::string caption_{"\x01"};
  platform::TColor colour_ = 0xFFFFFFFFu;
};

}  // namespace rv::gui
