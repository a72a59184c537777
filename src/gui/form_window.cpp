#include "gui/form_window.h"

#include <FL/Fl.H>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "gui/fltk_style.h"
#include "gui/x_display.h"

namespace rv::gui {

namespace {

struct Place {
  int x = 0, y = 0;
  bool shown = true, active = true;
};

// The widget's place relative to the form's client area, and whether it and every widget it
// sits in are visible and enabled.
// A widget that lies wholly outside the panel it sits in is cut off, as the toolkit clips
// a panel's children to its client area.
Place place_of(const platform::Widget& w) {
  Place p;
  for (const platform::Widget* c = &w; c != nullptr; c = c->parent()) {
    p.x += c->Left;
    p.y += c->Top;
    p.shown = p.shown && c->Visible;
    p.active = p.active && c->Enabled;
    const platform::Widget* holder = c->parent();
    if (holder && holder->kind() == platform::WidgetKind::Panel &&
        (c->Left >= holder->Width || c->Top >= holder->Height || c->Left + c->Width <= 0 || c->Top + c->Height <= 0))
      p.shown = false;
  }
  return p;
}

// The form's widgets from back to front, as the toolkit stacks them: a panel's children lie on
// the panel, so they are in front of what was created before the panel and behind what was
// created after it, however late they were themselves created (the value list on its panel
// never covers the scale field created after that panel). A tool bar lies under the controls
// placed on it: it comes first.
std::vector<platform::Widget*> stacking_order(const platform::Form& form) {
  const std::vector<platform::Widget*>& all = form.widgets();
  const std::unordered_set<const platform::Widget*> on_form(all.begin(), all.end());
  std::unordered_map<const platform::Widget*, std::vector<platform::Widget*>> children;
  std::vector<platform::Widget*> roots;
  for (platform::Widget* w : all) {
    if (w->parent() && on_form.contains(w->parent()))
      children[w->parent()].push_back(w);
    else
      roots.push_back(w);
  }
  std::stable_partition(roots.begin(), roots.end(),
                        [](const platform::Widget* w) { return w->kind() == platform::WidgetKind::ToolBar; });
  std::vector<platform::Widget*> order;
  order.reserve(all.size());
  std::vector<platform::Widget*> pending(roots.rbegin(), roots.rend());
  while (!pending.empty()) {
    platform::Widget* w = pending.back();
    pending.pop_back();
    order.push_back(w);
    const auto inside = children.find(w);
    if (inside != children.end()) pending.insert(pending.end(), inside->second.rbegin(), inside->second.rend());
  }
  return order;
}

}  // namespace

FormWindow::FormWindow(platform::Form& form, bool main_form)
    : Fl_Double_Window(form.Width > 0 ? form.Width : 100,
                       form.Height > kFrameHeight ? form.Height - kFrameHeight : 100),
      form_(form),
      main_form_(main_form) {
  begin();
  for (platform::Widget* w : stacking_order(form)) {
    std::unique_ptr<Mirror> m = make_mirror(*w);
    if (!m) continue;
    if (w->kind() == platform::WidgetKind::MainMenu && !menu_) menu_ = m.get();
    mirrors_.push_back(std::move(m));
  }
  end();
  callback([](Fl_Widget* fl, void*) {
    // Escape does not close a window here; only the window's close button does, unless the
    // program greyed it.
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    static_cast<FormWindow*>(fl)->form().CloseByUser();
  });
}

bool FormWindow::wanted() const { return form_.Visible && !form_.closed(); }

Mirror* FormWindow::mirror_of(const platform::Widget& widget) const {
  for (const auto& m : mirrors_)
    if (&m->widget() == &widget) return m.get();
  return nullptr;
}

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
    take_place_given();
  } else if (!wanted() && shown()) {
    hide();
  }
}

// The toolkit keeps a new window's frame on the screen by creating it elsewhere than asked
// (a window at 0,0 opens one pixel right and a title bar's height down) and tells the window
// only when the server reports it. The window and its form take that place at once, so that
// what the program says of the window matches the screen from the moment it opens.
void FormWindow::take_place_given() {
  const std::optional<std::pair<int, int>> origin = x_window_origin(*this);
  if (!origin || (origin->first == x() && origin->second == y())) return;
  x(origin->first);
  y(origin->second);
  form_.Left = origin->first;
  form_.Top = origin->second;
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
    return;
  }
  // Widgets overlap (a mark over the editor): a changed widget is drawn again, and so is every
  // widget in front of it that it overlaps, so that a change never paints over what lies in
  // front of it.
  std::vector<const Fl_Widget*> drawn;
  const auto overlaps = [](const Fl_Widget& a, const Fl_Widget& b) {
    return a.x() < b.x() + b.w() && b.x() < a.x() + a.w() && a.y() < b.y() + b.h() && b.y() < a.y() + a.h();
  };
  for (int i = 0; i < children(); ++i) {
    Fl_Widget& c = *child(i);
    if (!c.visible()) continue;
    const bool again = c.damage() != 0 ||
                       std::any_of(drawn.begin(), drawn.end(), [&](const Fl_Widget* d) { return overlaps(c, *d); });
    if (!again) continue;
    draw_child(c);
    drawn.push_back(&c);
  }
}

int FormWindow::handle(int event) {
  const int taken = Fl_Double_Window::handle(event);
  if (taken) return taken;
  const bool mouse = event == FL_PUSH || event == FL_DRAG || event == FL_RELEASE ||
                     event == FL_MOVE || event == FL_ENTER;
  // The menu bar is not the form's client area: the pointer there is no mouse event of the
  // form (a drag that started below still follows the pointer).
  if (mouse && event != FL_DRAG && event != FL_RELEASE && Fl::event_y() < client_top()) return 0;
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
  // Whether the form still has the window's place and size: a place or size the program has
  // given the form since the last sync is not on the screen yet.
  const bool place_shown = form_.Left == this->x() && form_.Top == this->y();
  const bool size_shown = form_.Width == this->w() && form_.Height == this->h() + kFrameHeight;
  Fl_Double_Window::resize(x, y, w, h);
  if (syncing_) return;
  // Moved or resized by the user, the window manager or the toolkit (which keeps a new
  // window's border on the screen): the form follows. A place or size the program gave the
  // form meanwhile stays, and the next sync puts it on the screen.
  form_.SetBounds(place_shown ? x : form_.Left, place_shown ? y : form_.Top, size_shown ? w : form_.Width,
                  size_shown ? h + kFrameHeight : form_.Height);  // runs OnResize when the size changed
}

}  // namespace rv::gui
