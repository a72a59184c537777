// The heat-exchanger edition on the desktop: with "rastovin" in the start-up file, a script
// that prepares the companion read runs, "Quelbarnデータ読込" reads a design and rebuilds the
// script, whose panel command shows the import panel; ticking its keep box keeps the body and
// shows the information strip beside it.
#include <algorithm>
#include <fstream>

#include "desktop_support.h"
#include "heat_exchanger/qui_fixture.h"
#include "platform/encoding.h"

namespace rv::desktop_test {
namespace {

using DesktopImportPanel = DesktopTest;

int pixels_of(const Bitmap& p, TColor colour) {
  return count_if_in(p, 0, 0, p.Width(), p.Height(), [colour](TColor c) { return c == colour; });
}

TEST_F(DesktopImportPanel, ReadingADesignShowsThePanelAndTheKeepBoxKeepsTheBody) {
  ASSERT_NO_FATAL_FAILURE(first_start_and_edit_start_up_file("\r\n", "\r\nrastovin\r\n"));
  write_lines("d.qui", qui_test::QuiDesign().lines());
  std::vector<std::string> script;
  for (const char* l : {"sk_kyori=10", "Quelbarn入力", "node,1,0,0,0", "node,2,10,0,0", "node,3,20,0,0", "node,4,0,16,0",
                        "node,5,10,16,0", "node,6,20,16,0", "elem,1,2,5,4", "elem,2,3,6,5", "dhaba=1", "UER=2", "ttx2=3",
                        "取込パネル,1", "end"})
    script.push_back(rv::platform::sjis(l));
  write_lines("12_half.kva", script);

  const fs::path shot = home_ / "panel.png";
  const fs::path actions = home_ / "actions.txt";
  std::ofstream(actions) << "click Form1 Capa_Start\n"
                         << "click Form1 macro_h\n"
                         << "move Form1 0 0\n"
                         << kToolWindowsAside
                         << "file " << (home_ / "12_half.kva").string() << "\n"
                         << "click Form2 open_btn\n"
                         << "click Form2 Sakusei_Start\n"
                         << "close Form2\n"
                         << "file " << (home_ / "d.qui").string() << "\n"
                         << "click Form1 Read_Quelbarn_GUI\n"
                         << "click Form1 CheckBox1\n"
                         << "screenshot " << shot.string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  Bitmap p;
  ASSERT_TRUE(load_picture(shot, p));
  // The panel's pipe-distance label (light green) and the information strip beside it, red
  // or blue by the fit of the two rows, are on the screen.
  EXPECT_GT(pixels_of(p, 0xDCFFD7), 200);  // label27, RGB 215,255,220
  // The panel stands in the tool row, below the window's top edge: the label, 15 below the
  // panel's top, is whole on the screen (the keep box's row above it too).
  int label_top = p.Height(), label_bottom = -1;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x)
      if (p.Canvas.Pixels(x, y) == 0xDCFFD7) {
        label_top = std::min(label_top, y);
        label_bottom = std::max(label_bottom, y);
      }
  EXPECT_GE(label_top, 15);
  EXPECT_EQ(label_bottom - label_top + 1, 16);  // the label, 18 high, inside its edge
  const int strip = pixels_of(p, 0xE6E6FF) + pixels_of(p, 0xFFFFE6) + pixels_of(p, 0xD2D2FF) + pixels_of(p, 0xFFFFD2);
  EXPECT_GT(strip, 300);  // StringGrid2 and the kept-body marker Fname_FT
  keep_when_failed(shot, "rv-desktop-import-panel.png");
}

}  // namespace
}  // namespace rv::desktop_test
