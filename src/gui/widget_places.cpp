#include "gui/widget_places.h"

#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Item.H>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "gui/x_display.h"

namespace rv::gui {

namespace {

// Where the toolkit's menu bar puts its entries: from 6 pixels in, each as wide as its
// text and 16 pixels.
constexpr int kBarIndent = 6;
constexpr int kBarEntryPadding = 16;

void add_place(std::string& out, const std::string& form, const std::string& name, int x, int y, int w, int h,
               bool enabled = true) {
  out += form + ' ' + name + ' ' + std::to_string(x) + ' ' + std::to_string(y) + ' ' + std::to_string(w) + ' ' +
         std::to_string(h) + (enabled ? "\n" : " disabled\n");
}

const platform::Widget* widget_of(const Fl_Menu_Item& item) {
  return static_cast<const platform::Widget*>(item.user_data());
}

// The entries of the pull-down that `menu` opens, each with the presses of the down key that
// reach it (the key passes over entries that cannot be picked); nested pull-downs likewise.
void add_pull_down(std::string& out, const std::string& form, const Fl_Menu_Item& menu) {
  const platform::Widget* parent = widget_of(menu);
  int downs = 0;
  // first() passes over hidden entries (next() from a hidden entry would skip one more).
  for (const Fl_Menu_Item* entry = (&menu + 1)->first(); entry && entry->text; entry = entry->next()) {
    if (!entry->activevisible()) continue;
    ++downs;
    const platform::Widget* w = widget_of(*entry);
    if (w && parent) out += form + ' ' + w->name() + " in " + parent->name() + ' ' + std::to_string(downs) + '\n';
    if (entry->submenu()) add_pull_down(out, form, *entry);
  }
}

void add_menu_bar(std::string& out, const FormWindow& window, Fl_Menu_Bar& bar) {
  const std::string& form = window.form().name();
  const Fl_Menu_Item* first = bar.menu() ? bar.menu()->first() : nullptr;
  int x = window.x() + bar.x() + kBarIndent;
  for (const Fl_Menu_Item* entry = first; entry && entry->text; entry = entry->next()) {
    const int width = entry->measure(nullptr, &bar) + kBarEntryPadding;
    const platform::Widget* w = widget_of(*entry);
    if (w && entry->active()) {
      add_place(out, form, w->name(), x, window.y() + bar.y(), width, bar.h());
      if (entry->submenu()) add_pull_down(out, form, *entry);
    }
    x += width;
  }
}

std::string places_of(const std::vector<std::unique_ptr<FormWindow>>& windows) {
  std::string out;
  for (const auto& window : windows) {
    if (!window->visible() || !x_window_viewable(*window)) continue;
    const std::string& form = window->form().name();
    add_place(out, form, "-", window->x(), window->y(), window->w(), window->h());
    for (const auto& mirror : window->mirrors()) {
      Fl_Widget& fl = mirror->fl();
      if (!fl.visible_r()) continue;
      if (auto* bar = dynamic_cast<Fl_Menu_Bar*>(&fl)) {
        add_menu_bar(out, *window, *bar);
        continue;
      }
      add_place(out, form, mirror->widget().name(), window->x() + fl.x(), window->y() + fl.y(), fl.w(), fl.h(),
                fl.active_r() != 0);
    }
  }
  return out;
}

}  // namespace

std::optional<WidgetPlaces> WidgetPlaces::from_environment() {
  const char* path = std::getenv("RV_WIDGET_PLACES");
  if (!path || !*path) return std::nullopt;
  WidgetPlaces places;
  places.host_path_ = path;
  return places;
}

void WidgetPlaces::update(const std::vector<std::unique_ptr<FormWindow>>& windows) {
  std::string text = places_of(windows);
  if (text == written_) return;
  written_ = std::move(text);  // a failed write is told once, not at every pass
  // Written beside and renamed over the file, so that a reader never meets half of it.
  const std::string temporary = host_path_ + ".new";
  bool written = false;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << written_;
    written = static_cast<bool>(out);
  }
  if (!written || std::rename(temporary.c_str(), host_path_.c_str()) != 0)
    std::fprintf(stderr, "rodaruvur: widget places not written to '%s'\n", host_path_.c_str());
}

}  // namespace rv::gui
