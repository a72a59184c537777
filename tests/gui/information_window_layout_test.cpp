// The version information window as its menu entries open it: every shown field has a place
// of its own inside its panel and inside the window; none lies over another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/information_window.h"
#include "shell/shell_test_env.h"
#include "view/main_window.h"

namespace rv {
namespace information_layout {

// Shown on the window: it and every panel it sits in are visible.
bool shown(const platform::Widget& w) {
  for (const platform::Widget* p = &w; p != nullptr; p = p->parent())
    if (!p->Visible) return false;
  return true;
}

bool overlap(const platform::Widget& a, const platform::Widget& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height && b.Top < a.Top + a.Height;
}

// The failures of the window's layout: fields over one another, fields outside their panel or
// the window (whose client height is its height less the title bar and borders).
std::vector<std::string> layout_faults() {
  constexpr int kTitleAndBorders = 27;
  std::vector<const platform::Widget*> fields;
  for (const platform::Widget* w : TForm13::Form.widgets())
    if (w != &TForm13::Form && shown(*w)) fields.push_back(w);
  std::vector<std::string> faults;
  for (const platform::Widget* w : fields) {
    const platform::Widget* p = w->parent();
    const int width = p ? static_cast<int>(p->Width) : static_cast<int>(TForm13::Form.Width);
    const int height = p ? static_cast<int>(p->Height) : TForm13::Form.Height - kTitleAndBorders;
    if (w->Left < 0 || w->Top < 0 || w->Left + w->Width > width || w->Top + w->Height > height)
      faults.push_back(w->name() + " outside " + (p ? p->name() : std::string("the window")));
    for (const platform::Widget* v : fields)
      if (v < w && v->parent() == p && overlap(*v, *w)) faults.push_back(v->name() + " over " + w->name());
  }
  return faults;
}

using InformationWindowLayout = testing_env::ShellEnv;

TEST_F(InformationWindowLayout, EveryShownFieldHasAPlaceOfItsOwn) {
  in_program([] {
    for (platform::MenuItem* entry : {&TForm1::V_info, &TForm1::Version_information_Start}) {
      SCOPED_TRACE(entry->name());
      TForm1::Version_information_Start.Visible = TForm1::Version_info.Visible = true;
      ASSERT_TRUE(entry->Click());
      ASSERT_TRUE(TForm13::Form.Visible);
      EXPECT_EQ(layout_faults(), std::vector<std::string>{});
      TForm13::Form.Close();
    }
  });
}

}  // namespace information_layout
}  // namespace rv
