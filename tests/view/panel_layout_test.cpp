// The main window's top input row follows the window's size as the user resizes it.
#include "view/panel_layout.h"

#include "view/main_window.h"
#include "view_test_support.h"

namespace rv::view_test {
namespace {

using namespace TForm1;

int right_of(const platform::Widget& w) { return w.Left + w.Width; }

class PanelLayout : public ViewTest {
 protected:
  static void window(int w, int h) {
    Form.Width = w;
    Form.Height = h;
  }
};

TEST_F(PanelLayout, TopInputRowSizesTheValueEditsByTheWindowWidth) {
  struct Case {
    int width;
    bool label;
    int key_list, edit;  // the key list's and each value edit's width
  };
  // The key list is as wide as the progress bar (at least 150); the edits share what it has
  // beyond 170 in twentieths, rounded to the even neighbour at a half (900: 2.5 gives 2).
  const Case cases[] = {{780, false, 220, 34}, {900, true, 220, 34}, {1000, true, 250, 36}, {1280, true, 285, 38}};
  for (const Case& c : cases) {
    window(c.width, 700);
    EXPECT_EQ(Panel26.Visible, c.label) << c.width;
    EXPECT_EQ(para_combo.Left, c.label ? right_of(Panel26) + 1 : Panel26.Left + 1) << c.width;
    EXPECT_EQ(para_combo.Width, c.key_list) << c.width;
    const platform::Edit* edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10};
    int left = right_of(para_combo);
    for (const platform::Edit* e : edits) {
      EXPECT_EQ(e->Width, c.edit) << c.width << " " << e->name();
      EXPECT_EQ(e->Left, left) << c.width << " " << e->name();
      left += c.edit;
    }
    EXPECT_EQ(Button8.Left, right_of(Edit10) + 8);
    EXPECT_EQ(Button4.Left, right_of(Button8));
    EXPECT_EQ(Button1.Left, right_of(Button4));
    EXPECT_EQ(renzoku.Left, right_of(Button1) + 7);
  }
  // With only the first edit in use the buttons follow it at 30.
  for (platform::Edit* e : {&Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10}) e->Hide();
  window(1000, 700);
  EXPECT_EQ(Button8.Left, right_of(Edit1) + 30);
}

}  // namespace
}  // namespace rv::view_test
