// FLTK menu item arrays built from item texts or from a tree of MenuItem widgets.
#pragma once

#include <FL/Fl_Menu_Item.H>

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/widgets.h"

namespace rv::gui {

class MenuItems {
 public:
  // Plain items (a combo box's list). Texts are shown as they are.
  void set_plain(const std::vector<std::string>& texts);
  // The items under `root` (a MainMenu or PopupMenu), each a MenuItem widget whose callback
  // data is the widget. A caption "-" is a separator; an entry without a click handler and
  // without entries of its own is greyed. True when anything changed.
  bool set_tree(const platform::Widget& root);
  const Fl_Menu_Item* items() const { return items_.data(); }
  // Makes the next set_tree() rebuild: FLTK flips a toggle item's mark itself when it is
  // picked, while the widget's Checked decides.
  void invalidate() { signature_ = "\x01"; }

 private:
  void add_children(const platform::Widget* parent);
  void build_children(const platform::Widget& root);
  std::string signature(const platform::Widget* parent) const;

  std::deque<std::string> texts_;  // stable storage for the item labels
  std::vector<Fl_Menu_Item> items_{Fl_Menu_Item{}};
  std::unordered_map<const platform::Widget*, std::vector<platform::Widget*>> children_;
  bool children_built_ = false;
  std::string signature_{"\x01"};
};

}  // namespace rv::gui
