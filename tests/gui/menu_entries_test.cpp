// The main window's menus list each entry once: no menu shows two entries of the same
// caption, in either language, also while a parameter file is known (when the menu bar's own
// parameter entry shows).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shell/shell_test_env.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/view_layout_language.h"

namespace rv {
namespace menu_entries {

// A caption as the menu shows it: without "&" marks and the blanks around it.
std::string shown(const std::string& caption) {
  std::string s;
  for (char c : caption)
    if (c != '&') s += c;
  const std::size_t first = s.find_first_not_of(' '), last = s.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// The visible entries of each menu of the main window, by the caption they show.
using Entries = std::map<const platform::Widget*, std::map<std::string, std::vector<std::string>>>;
Entries visible_entries() {
  Entries entries;
  for (const platform::Widget* w : TForm1::Form.widgets()) {
    if (w->kind() != platform::WidgetKind::MenuItem || !w->Visible || w->Caption == "-") continue;
    entries[w->parent()][shown(w->Caption)].push_back(w->name());
  }
  return entries;
}

void expect_each_once(const Entries& entries) {
  for (const auto& [menu, captions] : entries)
    for (const auto& [caption, names] : captions)
      EXPECT_EQ(names.size(), 1u) << "menu " << (menu ? menu->name() : "?") << " lists \"" << caption << "\" as "
                                  << names.front() << " and " << names.back();
}

using MenuEntries = testing_env::ShellEnv;

TEST_F(MenuEntries, NoMenuShowsTheSameCaptionTwice) {
  in_program([] {
    // A parameter file is known: the read entries are enabled and the menu bar's own
    // parameter entry shows, as the release of the controls after a run leaves them.
    TForm1::Read_para_Kivun.Enabled = true;
    TForm1::Read_Para.Visible = true;
    {
      SCOPED_TRACE("Japanese");
      expect_each_once(visible_entries());
    }
    SCOPED_TRACE("English");
    ui_english = 1;
    TForm1::Eng_set();
    expect_each_once(visible_entries());
  });
}

}  // namespace menu_entries
}  // namespace rv
