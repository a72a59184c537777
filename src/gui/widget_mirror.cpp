/*
 * Keeps an FLTK widget in step with its platform widget and carries input the other way. Going
 * out, sync() compares the wanted state with last_, the record of what FLTK was last given, and
 * applies the differences; the kind's own content follows through the virtual sync_content().
 * Coming back, forward_event() reduces to forward_event_at(), which turns the current FLTK event
 * into slot calls with widget-relative coordinates and tells the caller whether the event was
 * taken.
 */
#include "gui/widget_mirror.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include "gui/fltk_style.h"

namespace rv::gui {

void Mirror::apply_font(Fl_Font font, int size, Fl_Color colour) {
  fl().labelfont(font);
  fl().labelsize(size);
  fl().labelcolor(colour);
}

void Mirror::sync(int x, int y, int width, int height, bool shown, bool active) {
  Fl_Widget& f = fl();
  const platform::Widget& w = widget_;
  bool damaged = false;
  if (x != last_.x || y != last_.y || width != last_.w || height != last_.h) {
    // FLTK gets at least 1 by 1, while last_ keeps the size asked for; a width of 0 therefore
    // compares equal on the next pass and causes no second resize.
    f.resize(x, y, width > 0 ? width : 1, height > 0 ? height : 1);
    last_.x = x, last_.y = y, last_.w = width, last_.h = height;
    // The whole window is redrawn, since the area the widget has left must be painted again too.
    if (f.window()) f.window()->redraw();
  }
  // last_.shown and last_.active start at -1, which equals neither 0 nor 1, so the first pass sets
  // both.
  if (static_cast<int>(shown) != last_.shown) {
    shown ? f.show() : f.hide();
    last_.shown = shown;
    if (f.window()) f.window()->redraw();
  }
  if (static_cast<int>(active) != last_.active) {
    active ? f.activate() : f.deactivate();
    last_.active = active;
  }
  if (w.Color != last_.colour) {
    const bool white = text_field() && w.Color == platform::clBtnFace;
    f.color(white ? FL_WHITE : fl_colour(w.Color));
    last_.colour = w.Color;
    damaged = true;
  }
  if (!(w.Font == last_.font)) {
    apply_font(fl_font_of(w.Font), fl_size_of(w.Font), fl_colour(w.Font.Color));
    last_.font = w.Font;
    damaged = true;
  }
  if (caption_is_label() && w.Caption != last_.caption) {
    // copy_label() makes FLTK keep its own copy; the string built here is gone after this
    // statement.
    f.copy_label(fl_caption_text(w.Caption, toolkit_reads_marks()).c_str());
    last_.caption = w.Caption;
    damaged = true;
  }
  // Content waits while the widget is hidden; the pass that shows it again brings it up to date.
  if (!shown) return;
  sync_content();
  if (damaged) f.redraw();
}

bool Mirror::pick(int index) {
  Fl_Widget& f = fl();
  if (!f.visible_r() || !f.active_r()) return false;
  // Syncing first makes the index count in the list as the platform widget holds it now.
  sync_content();
  return pick_entry(index);
}

namespace {

platform::ShiftState shift_state() {
  const int s = Fl::event_state();
  return {.shift = (s & FL_SHIFT) != 0, .ctrl = (s & FL_CTRL) != 0, .alt = (s & FL_ALT) != 0};
}

platform::MouseButton mouse_button() {
  switch (Fl::event_button()) {
    case FL_RIGHT_MOUSE: return platform::MouseButton::Right;
    case FL_MIDDLE_MOUSE: return platform::MouseButton::Middle;
    default: return platform::MouseButton::Left;
  }
}

bool has_mouse_slot(const platform::Widget& w) {
  return w.OnMouseDown || w.OnMouseUp || w.OnMouseMove || w.OnClick || w.OnDblClick;
}

// The desktop's virtual-key numbers for the keys the program looks at.
int virtual_key(int fl_key) {
  if (fl_key >= 'a' && fl_key <= 'z') return fl_key - 'a' + 'A';
  if ((fl_key >= '0' && fl_key <= '9') || fl_key == ' ') return fl_key;
  // F1 gives 112 and F5 gives 116.
  if (fl_key >= FL_F + 1 && fl_key <= FL_F + 12) return 112 + (fl_key - FL_F - 1);
  switch (fl_key) {
    case FL_BackSpace: return 8;
    case FL_Tab: return 9;
    case FL_Enter: case FL_KP_Enter: return 13;
    case FL_Escape: return 27;
    case FL_Page_Up: return 33;
    case FL_Page_Down: return 34;
    case FL_End: return 35;
    case FL_Home: return 36;
    case FL_Left: return 37;
    case FL_Up: return 38;
    case FL_Right: return 39;
    case FL_Down: return 40;
    case FL_Delete: return 46;
    default: return fl_key;
  }
}

// OnKeyDown, then OnKeyPress with the typed character. False when a slot swallowed the key.
bool forward_key(platform::Widget& w) {
  if (w.OnKeyDown) {
    int key = virtual_key(Fl::event_key());
    // The slot can change key; setting it to 0 swallows the key and OnKeyPress is not called.
    w.OnKeyDown(w, key, shift_state());
    if (key == 0) return false;
  }
  if (w.OnKeyPress) {
    const char* text = Fl::event_text();
    char key = 0;
    if (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter) key = 13;
    else if (Fl::event_key() == FL_Escape) key = 27;
    else if (Fl::event_key() == FL_BackSpace) key = 8;
    else if (Fl::event_length() == 1) key = text[0];
    if (key != 0) {
      w.OnKeyPress(w, key);
      if (key == 0) return false;
    }
  }
  return true;
}

}  // namespace

bool forward_event(platform::Widget& w, Fl_Widget& fl, int event) {
  return forward_event_at(w, event, fl.x(), fl.y());
}

bool forward_event_at(platform::Widget& w, int event, int origin_x, int origin_y) {
  const int x = Fl::event_x() - origin_x;
  const int y = Fl::event_y() - origin_y;
  switch (event) {
    case FL_PUSH:
      if (!has_mouse_slot(w) || !w.reachable()) return false;
      if (w.OnMouseDown) w.OnMouseDown(w, mouse_button(), shift_state(), x, y);
      // event_clicks() is above 0 from the second press of a quick series, so OnMouseDown runs
      // before the double click.
      if (Fl::event_clicks() > 0 && w.OnDblClick) w.DblClick();
      return true;
    case FL_DRAG:
    case FL_MOVE:
      if (w.OnMouseMove && w.reachable()) w.OnMouseMove(w, shift_state(), x, y);
      return w.OnMouseMove != nullptr;
    case FL_RELEASE:
      if (!w.reachable()) return false;
      if (w.OnMouseUp) w.OnMouseUp(w, mouse_button(), shift_state(), x, y);
      return true;
    case FL_ENTER:
      // FLTK sends FL_MOVE to a widget that accepted FL_ENTER, so refusing here would stop
      // OnMouseMove.
      return w.OnMouseMove != nullptr;
    case FL_KEYBOARD:
      return !forward_key(w);  // a swallowed key counts as taken
    default:
      return false;
  }
}

}  // namespace rv::gui
