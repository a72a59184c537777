// The heat-exchanger edition on the desktop: with "rastovin" in the start-up file, a script
// that prepares the companion read runs, "Quelbarnデータ読込" reads a design and rebuilds the
// script, whose panel command shows the import panel; ticking its keep box keeps the body and
// shows the information strip beside it.
#include <fstream>

#include "desktop_support.h"
#include "heat_exchanger/qui_fixture.h"
#include "platform/encoding.h"

namespace rv::desktop_test {
namespace {

using DesktopImportPanel = DesktopTest;

int pixels_of(const Bitmap& p, TColor colour) {
  int n = 0;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x) n += (p.Canvas.Pixels(x, y) & 0xFFFFFF) == colour ? 1 : 0;
  return n;
}

TEST_F(DesktopImportPanel, ReadingADesignShowsThePanelAndTheKeepBoxKeepsTheBody) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  const fs::path ini = home_ / "data" / "rodaruvur" / "c" / "VEVUDUVID" / "RodarUvur" / "RodarUvur_32H.ini";
  std::string text = read_text(ini);
  const std::size_t first_line = text.find("\r\n");
  ASSERT_NE(first_line, std::string::npos) << ini;
  text.insert(first_line + 2, "rastovin\r\n");
  std::ofstream(ini, std::ios::binary) << text;

  qui_test::QuiDesign design;
  std::ofstream qui(home_ / "d.qui", std::ios::binary);
  for (const std::string& l : design.lines()) qui << l << "\r\n";
  qui.close();
  std::ofstream script(home_ / "12_half.kva", std::ios::binary);
  for (const char* l : {"sk_kyori=10", "Quelbarn入力", "node,1,0,0,0", "node,2,10,0,0", "node,3,20,0,0", "node,4,0,16,0",
                        "node,5,10,16,0", "node,6,20,16,0", "elem,1,2,5,4", "elem,2,3,6,5", "dhaba=1", "UER=2", "ttx2=3",
                        "取込パネル,1", "end"})
    script << rv::platform::sjis(l) << "\r\n";
  script.close();

  const fs::path shot = home_ / "panel.png";
  const fs::path actions = home_ / "actions.txt";
  std::ofstream(actions) << "click Form1 Capa_Start\n"
                         << "click Form1 macro_h\n"
                         << "move Form1 0 0\n"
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
  std::string error;
  const auto program = rv::platform::program_path(shot);
  ASSERT_TRUE(program && rv::platform::load_png(*program, p, &error)) << error;
  // The panel's pipe-distance label (light green) and the information strip beside it, red
  // or blue by the fit of the two rows, are on the screen.
  EXPECT_GT(pixels_of(p, 0xDCFFD7), 200);  // label27, RGB 215,255,220
  const int strip = pixels_of(p, 0xE6E6FF) + pixels_of(p, 0xFFFFE6) + pixels_of(p, 0xD2D2FF) + pixels_of(p, 0xFFFFD2);
  EXPECT_GT(strip, 300);  // StringGrid2 and the kept-body marker Fname_FT
  if (HasFailure()) {
    std::error_code ec;
    fs::copy_file(shot, fs::temp_directory_path() / "rv-desktop-import-panel.png", fs::copy_options::overwrite_existing, ec);
  }
}

}  // namespace
}  // namespace rv::desktop_test
