// One FLTK widget standing for one platform widget.
//
// sync() copies the platform state (place, visibility, colours, font, caption and the kind's
// content) into the FLTK widget, touching FLTK only where something changed. FLTK events go
// back into the platform widget: the new value is written into the widget first, then its
// event slot fires.
#pragma once

#include <FL/Fl_Widget.H>

#include <memory>
#include <string>

#include "platform/widgets.h"

namespace rv::gui {

class Mirror {
 public:
  explicit Mirror(platform::Widget& widget) : widget_(widget) {}
  virtual ~Mirror() = default;
  Mirror(const Mirror&) = delete;
  Mirror& operator=(const Mirror&) = delete;

  platform::Widget& widget() const { return widget_; }
  virtual Fl_Widget& fl() = 0;

  // (x, y, w, h): the widget's place in window coordinates; shown/active: the widget and all
  // the widgets it sits in are visible / enabled.
  void sync(int x, int y, int w, int h, bool shown, bool active);
  // A user's pick of entry `index` (from 0) of the widget's list: a row of a list box, an
  // entry of a combo box's drop-down. False when the widget is not on the screen, is
  // disabled, has no such entry or is no list.
  bool pick(int index);

 protected:
  // The kind's own content (text, items, lines, position ...).
  virtual void sync_content() {}
  // Fonts of text-holding widgets; the default sets the label font.
  virtual void apply_font(Fl_Font font, int size, Fl_Color colour);
  // Widgets that show text on a white field treat the generic face colour as white.
  virtual bool text_field() const { return false; }
  // Whether the caption is the FLTK label.
  virtual bool caption_is_label() const { return true; }
  // Whether the FLTK widget reads "&" shortcut marks in its label itself.
  virtual bool toolkit_reads_marks() const { return false; }
  // The kind's pick of entry `index` (the widget is shown and enabled, its content synced).
  virtual bool pick_entry(int /*index*/) { return false; }

 private:
  platform::Widget& widget_;
  struct Shown {
    int x = -1, y = -1, w = -1, h = -1;
    int shown = -1, active = -1;
    platform::TColor colour = 0xFFFFFFFFu;
    platform::FontSpec font{.Name = "\x01"};
    std::string caption{"\x01"};
  } last_;
};

// Mouse and key events of a widget passed to its slots. Returns true when the event was taken
// (a press is taken when the widget has a mouse slot, so that drags and releases follow).
bool forward_event(platform::Widget& widget, Fl_Widget& fl, int event);
// The same with the widget's origin given in window coordinates (for a window's own events).
bool forward_event_at(platform::Widget& widget, int event, int origin_x, int origin_y);

// The mirror of a widget of any kind but MenuItem/MainMenu (those belong to a menu bar).
std::unique_ptr<Mirror> make_mirror(platform::Widget& widget);

}  // namespace rv::gui
