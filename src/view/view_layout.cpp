#include "view/view_layout.h"

#include "view/main_window.h"
#include "view/view_state.h"

namespace rv::TForm1 {

namespace {
constexpr int kFrameHeight = 47;  // title bar, menu bar and borders
}  // namespace

int client_height() { return Form.Height - kFrameHeight; }

void Form1_resize_je() {
  const int W = Form.Width;
  BakBMP.SetSize(W, Form.Height - kFrameHeight);
  view_offset_x = W / 2 + 10;
  view_offset_y = client_height() / 2 + ToolBar1.Height - Macro_Panel.Height + 20;
}

}  // namespace rv::TForm1
