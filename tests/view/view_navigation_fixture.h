// A fresh program whose main window is shown with no capture window, no result and no
// parameter table over the view, and the mouse events of its surface as the desktop passes them.
#pragma once

#include "results/post_panel.h"
#include "view/image_capture_window.h"
#include "view/main_window.h"
#include "view_test_support.h"

namespace rv::view_test {

class NavigationTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    TForm1::Form.Show();
    TForm8::Form.Hide();
    TForm11::Form.Hide();
    TForm1::para_combo.Hide();
  }
  static void press(int x, int y) { TForm1::Form.OnMouseDown(TForm1::Form, platform::MouseButton::Left, {}, x, y); }
  static void move(int x, int y) { TForm1::Form.OnMouseMove(TForm1::Form, {}, x, y); }
  static void release(int x, int y) { TForm1::Form.OnMouseUp(TForm1::Form, platform::MouseButton::Left, {}, x, y); }
  // A drag through the midpoint.
  static void drag(int x0, int y0, int x1, int y1) {
    press(x0, y0);
    move((x0 + x1) / 2, (y0 + y1) / 2);
    move(x1, y1);
    release(x1, y1);
  }
};

}  // namespace rv::view_test
