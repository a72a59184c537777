#include "gui/form_window.h"

#include <FL/Fl.H>

#include <algorithm>

#include "gui/fltk_style.h"

namespace rv::gui {

namespace {

struct Place {
  int x = 0, y = 0;
  bool shown = true, active = true;
};

// The widget's place relative to the form's client area, and whether it and every widget it
// sits in are visible and enabled.
Place place_of(const platform::Widget& w) {
  Place p;
  for (const platform::Widget* c = &w; c != nullptr; c = c->parent()) {
    p.x += c->Left;
    p.y += c->Top;
    p.shown = p.shown && c->Visible;
    p.active = p.active && c->Enabled;
  }
  return p;
}

}  // namespace

FormWindow::FormWindow(platform::Form& form, bool main_form)
    : Fl_Double_Window(form.Width > 0 ? form.Width : 100,
                       form.Height > kFrameHeight ? form.Height - kFrameHeight : 100),
      form_(form),
      main_form_(main_form) {
  begin();
  for (platform::Widget* w : form.widgets()) {
    std::unique_ptr<Mirror> m = make_mirror(*w);
    if (!m) continue;
    if (w->kind() == platform::WidgetKind::MainMenu && !menu_) menu_ = m.get();
    mirrors_.push_back(std::move(m));
  }
  end();
  callback([](Fl_Widget* fl, void*) {
    // Escape does not close a window here; only the window's close button does.
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    static_cast<FormWindow*>(fl)->form().Close();
  });
}

bool FormWindow::wanted() const { return form_.Visible && !form_.closed(); }

void FormWindow::sync() {
  syncing_ = true;
  sync_window();
  if (wanted()) sync_widgets();
  syncing_ = false;
}

void FormWindow::sync_window() {
  if (form_.Caption != caption_) {
    caption_ = form_.Caption;
    copy_label(caption_.c_str());
  }
  if (form_.Color != colour_) {
    colour_ = form_.Color;
    color(fl_colour(colour_));
    redraw();
  }
  const int w = form_.Width > 0 ? form_.Width : 100;
  const int h = form_.Height > kFrameHeight ? form_.Height - kFrameHeight : 100;
  if (w != this->w() || h != this->h() || (shown() && (form_.Left != x() || form_.Top != y())))
    Fl_Double_Window::resize(form_.Left, form_.Top, w, h);
  if (picture_.refresh(picture_of(form_))) redraw();
  if (wanted() && !shown()) {
    position(form_.Left, form_.Top);
    show();
  } else if (!wanted() && shown()) {
    hide();
  }
}

void FormWindow::sync_widgets() {
  for (const auto& m : mirrors_) {
    const platform::Widget& w = m->widget();
    const Place p = place_of(w);
    if (m.get() == menu_) {
      m->sync(0, 0, this->w(), kMenuHeight, p.shown, p.active);
    } else {
      m->sync(p.x, p.y + client_top(), w.Width, w.Height, p.shown, p.active);
    }
  }
}

void FormWindow::draw() {
  if (damage() & ~FL_DAMAGE_CHILD) {
    draw_box(FL_FLAT_BOX, 0, 0, w(), h(), color());
    picture_.draw(0, client_top(), w(), h() - client_top());
    draw_children();
  } else {
    Fl_Double_Window::draw();
  }
}

int FormWindow::handle(int event) {
  const int taken = Fl_Double_Window::handle(event);
  if (taken) return taken;
  const bool mouse = event == FL_PUSH || event == FL_DRAG || event == FL_RELEASE ||
                     event == FL_MOVE || event == FL_ENTER;
  if (mouse || event == FL_KEYBOARD) return forward_event_at(form_, event, 0, client_top()) ? 1 : 0;
  return 0;
}

void FormWindow::resize(int x, int y, int w, int h) {
  if (!syncing_ && form_.OnCanResize && (w != this->w() || h != this->h())) {
    // The form may adjust the size the user proposes (its limits).
    int width = w, height = h + kFrameHeight;
    form_.OnCanResize(width, height);
    w = std::max(width, 1);
    h = std::max(height - kFrameHeight, 1);
  }
  Fl_Double_Window::resize(x, y, w, h);
  if (syncing_) return;
  // Moved or resized by the user: the form's place follows.
  const bool resized = form_.Width != w || form_.Height != h + kFrameHeight;
  form_.Left = x, form_.Top = y;
  form_.Width = w, form_.Height = h + kFrameHeight;
  if (resized && form_.OnResize) form_.OnResize();
}

}  // namespace rv::gui
