// A window's layout as the screen shows it: the shown widgets that leave the panel or the window
// they sit in, and those that lie over one another.
#pragma once

#include <string>
#include <vector>

#include "platform/widgets.h"

namespace rv::window_layout {

// Shown on the window: it and every panel it sits in are visible.
inline bool shown(const platform::Widget& w) {
  for (const platform::Widget* p = &w; p != nullptr; p = p->parent())
    if (!p->Visible) return false;
  return true;
}

inline bool overlap(const platform::Widget& a, const platform::Widget& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height && b.Top < a.Top + a.Height;
}

// The shown widgets of `form` but the form itself and its menus.
inline std::vector<const platform::Widget*> shown_widgets(const platform::Form& form) {
  std::vector<const platform::Widget*> out;
  for (const platform::Widget* w : form.widgets()) {
    const platform::WidgetKind k = w->kind();
    if (w == &form || k == platform::WidgetKind::MainMenu || k == platform::WidgetKind::PopupMenu ||
        k == platform::WidgetKind::MenuItem)
      continue;
    if (shown(*w)) out.push_back(w);
  }
  return out;
}

// "NAME outside PARENT" for each shown widget not wholly inside its panel, or inside the
// window's client area when it sits on the window, or without a size.
inline std::vector<std::string> outside_faults(const platform::Form& form) {
  std::vector<std::string> faults;
  for (const platform::Widget* w : shown_widgets(form)) {
    const platform::Widget* p = w->parent();
    const int width = p ? static_cast<int>(p->Width) : static_cast<int>(form.Width);
    const int height = p ? static_cast<int>(p->Height) : form.ClientHeight();
    if (w->Width < 2 || w->Height < 2) faults.push_back(w->name() + " without a size");
    else if (w->Left < 0 || w->Top < 0 || w->Left + w->Width > width || w->Top + w->Height > height)
      faults.push_back(w->name() + " outside " + (p ? p->name() : std::string("the window")));
  }
  return faults;
}

// "A over B" for each two shown widgets of the same panel (or both on the window) that overlap.
inline std::vector<std::string> overlap_faults(const platform::Form& form) {
  const std::vector<const platform::Widget*> fields = shown_widgets(form);
  std::vector<std::string> faults;
  for (const platform::Widget* w : fields)
    for (const platform::Widget* v : fields)
      if (v < w && v->parent() == w->parent() && overlap(*v, *w)) faults.push_back(v->name() + " over " + w->name());
  return faults;
}

}  // namespace rv::window_layout
