// Reading a result from the batch panel on the desktop: a script's deck is saved into slot 1,
// the start button has the real ccx solve it, and a double click on the finished slot's size
// field reads the result and opens the post-processing panel.
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace {

using DesktopResults = DesktopTest;

// Two hexahedra side by side, fixed at x = 0 and loaded at x = 2, saved as a CalculiX deck.
const char* const kBlock[] = {
    "node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "node,5,0,0,1", "node,6,1,0,1",
    "node,7,1,1,1", "node,8,0,1,1", "node,9,2,0,0", "node,10,2,1,0", "node,11,2,0,1", "node,12,2,1,1",
    "elem,1,2,3,4,5,6,7,8", "elem,2,9,10,3,6,11,12,7", "solver,calculix,beam.inp",
    "output,\"*NODE, NSET=NALL\"", "nodesel,all", "output_node,calc",
    "output,\"*ELEMENT, TYPE=C3D8, ELSET=EALL\"", "elemsel,all", "output_elem,calc",
    "output,\"*MATERIAL, NAME=STEEL\"", "output,\"*ELASTIC\"", "output,\"210000., 0.3\"",
    "output,\"*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\"", "output,\"*BOUNDARY\"", "output,\"1, 1, 3\"",
    "output,\"4, 1, 3\"", "output,\"5, 1, 3\"", "output,\"8, 1, 3\"", "output,\"*STEP\"", "output,\"*STATIC\"",
    "output,\"*CLOAD\"", "output,\"9, 3, -10.\"", "output,\"10, 3, -10.\"", "output,\"11, 3, -10.\"",
    "output,\"12, 3, -10.\"", "output,\"*NODE FILE\"", "output,\"U\"", "output,\"*EL FILE\"", "output,\"S\"",
    "output,\"*END STEP\"", "end"};

// Pixels of the rectangle for which `test` holds.
template <typename Test>
int pixels(const Bitmap& picture, int left, int top, int right, int bottom, Test test) {
  int n = 0;
  for (int y = top; y < bottom && y < picture.Height(); ++y)
    for (int x = left; x < right && x < picture.Width(); ++x) n += test(picture.Canvas.Pixels(x, y) & 0xFFFFFF) ? 1 : 0;
  return n;
}

// Red text, also where the panel draws it faded.
bool reddish(TColor c) {
  const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  return r >= g + 40 && r >= b + 40;
}
// The selection red of the view's faces, shaded by their turn to the light.
bool selection_red(TColor c) { return (c & 0xFFFF00) == 0 && (c & 0xFF) >= 80; }

Bitmap load(const fs::path& path) {
  Bitmap picture;
  std::string error;
  const auto program = rv::platform::program_path(path);
  EXPECT_TRUE(program && rv::platform::load_png(*program, picture, &error)) << error;
  return picture;
}

TEST_F(DesktopResults, DoubleClickOnAFinishedSlotReadsItsResult) {
  if (!find_on_path("ccx") && !fs::exists("/usr/bin/ccx")) GTEST_SKIP() << "ccx is not installed";
  const std::map<std::string, std::string> peers{{"PATH", "/usr/bin:/bin"}, {"OMP_NUM_THREADS", "1"}};
  ASSERT_EQ(run_program("", "", {}, peers), 0) << read_text(home_ / "errors.txt");
  {
    std::ofstream script(home_ / "beam.kva", std::ios::binary);
    for (const char* line : kBlock) script << line << "\r\n";
  }
  const fs::path deck = home_ / "first_beam.inp";
  const fs::path solved = home_ / "solved.png", read = home_ / "read.png";
  std::ofstream(home_ / "actions.txt") << "click Form1 Capa_Start\n"
                                       << "click Form1 macro_h\n"
                                       << "move Form1 0 0\n"
                                       << "move Form2 1005 0\n"
                                       << "file " << (home_ / "beam.kva").string() << "\n"
                                       << "click Form2 open_btn\n"
                                       << "click Form2 Sakusei_Start\n"
                                       << "file " << deck.string() << "\n"
                                       << "answer yes\n"
                                       << "click Form1 Output_2\n"
                                       << "click Form1 B_Start\n"
                                       << "snapshot " << solved.string() << "\n"
                                       << "dblclick Form1 you1\n"
                                       << "screenshot " << read.string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt", peers), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  ASSERT_TRUE(fs::exists(home_ / "first_beam.frd")) << "the start button ran ccx";

  // The slot's texts turn the colour of a slot whose result was read (red on the finished
  // slot's aqua, in the batch panel, which stands on the launch panel at the bottom left: its
  // first slot row lies between rows 485 and 515 above the three rows of the launch buttons),
  // and the post-processing panel opens.
  const Bitmap before = load(solved), after = load(read);
  EXPECT_EQ(pixels(before, 25, 485, 440, 515, reddish), 0);
  EXPECT_GT(pixels(after, 25, 485, 440, 515, reddish), 20);
  // The model is drawn red; the post panel's strip then covers the top of the view, which
  // was empty before.
  const auto not_white = [](TColor c) { return (c & 0xFFFFFF) != 0xFFFFFF; };
  EXPECT_GT(pixels(before, 150, 200, 500, 400, selection_red), 6000);
  EXPECT_LT(pixels(before, 150, 45, 350, 80, not_white), 500);
  EXPECT_GT(pixels(after, 150, 45, 350, 80, not_white), 3000);
  if (HasFailure()) {
    std::error_code ec;
    fs::copy_file(read, fs::temp_directory_path() / "rv-desktop-result.png", fs::copy_options::overwrite_existing, ec);
    fs::copy_file(solved, fs::temp_directory_path() / "rv-desktop-solved.png", fs::copy_options::overwrite_existing, ec);
  }
}

}  // namespace
}  // namespace rv::desktop_test
