/*
 * Builds the flat, null-terminated item arrays that FLTK menus read, from plain texts or from a
 * tree of widgets. set_tree() first reduces the tree to a signature string and rebuilds only when
 * that differs from the last one. The items point into texts_, so the two containers are cleared
 * and filled together.
 */
#include "gui/menu_items.h"

#include "gui/fltk_style.h"

namespace rv::gui {

namespace {
Fl_Menu_Item item(const char* text, int flags, void* data) {
  Fl_Menu_Item m{};
  m.text = text;
  m.flags = flags;
  m.user_data_ = data;
  return m;
}
}  // namespace

void MenuItems::set_plain(const std::vector<std::string>& texts) {
  texts_.assign(texts.begin(), texts.end());
  items_.clear();
  for (const std::string& t : texts_) items_.push_back(item(t.c_str(), 0, nullptr));
  // An item without text ends the array.
  items_.push_back(Fl_Menu_Item{});
}

// Indexes the menu items of the whole form by parent, in the form's widget order; done once, on
// the first set_tree().
void MenuItems::build_children(const platform::Widget& root) {
  for (platform::Widget* w : root.form().widgets()) {
    if (w->kind() == platform::WidgetKind::MenuItem && w->parent()) children_[w->parent()].push_back(w);
  }
  children_built_ = true;
}

std::string MenuItems::signature(const platform::Widget* parent) const {
  std::string sig;
  auto it = children_.find(parent);
  if (it == children_.end()) return sig;
  for (const platform::Widget* w : it->second) {
    sig += w->Caption;
    // The three states pack into one digit: visible and enabled is '3', checked as well is '7'.
    // The braces keep nesting apart, so moving an entry into a submenu changes the signature.
    sig += static_cast<char>('0' + (w->Visible ? 1 : 0) + (w->Enabled ? 2 : 0) + (w->Checked ? 4 : 0));
    sig += '{' + signature(w) + '}';
  }
  return sig;
}

void MenuItems::add_children(const platform::Widget* parent) {
  auto it = children_.find(parent);
  if (it == children_.end()) return;
  for (platform::Widget* w : it->second) {
    if (w->Caption == "-") {
      // A separator gets no entry of its own: FLTK draws the line below an item that carries this
      // flag.
      if (!items_.empty() && items_.back().text) items_.back().flags |= FL_MENU_DIVIDER;
      continue;
    }
    const bool submenu = children_.count(w) > 0;
    int flags = 0;
    if (!w->Visible) flags |= FL_MENU_INVISIBLE;
    // An entry that does nothing when picked is greyed rather than live and silent.
    if (!w->Enabled || (!submenu && !w->OnClick)) flags |= FL_MENU_INACTIVE;
    if (w->Checked) flags |= FL_MENU_TOGGLE | FL_MENU_VALUE;
    if (submenu) flags |= FL_SUBMENU;
    texts_.push_back(fl_caption_text(w->Caption, true));
    // The deque does not move its strings as it grows, so label pointers stored earlier stay good.
    items_.push_back(item(texts_.back().c_str(), flags, w));
    if (submenu) {
      add_children(w);
      // Each submenu level needs its own terminator, after which FLTK continues with the parent's
      // entries.
      items_.push_back(Fl_Menu_Item{});
    }
  }
}

bool MenuItems::set_tree(const platform::Widget& root) {
  if (!children_built_) build_children(root);
  std::string sig = signature(&root);
  if (sig == signature_) return false;
  signature_ = std::move(sig);
  texts_.clear();
  items_.clear();
  add_children(&root);
  items_.push_back(Fl_Menu_Item{});
  return true;
}

}  // namespace rv::gui
