// Reading from the read menu on the desktop: the view shows the model read in place of the one
// it replaced, also when the reader stopped at a bad line of the deck, and the model of a
// result file chosen there, small or large enough to be parsed by several threads; the result's
// contour legend goes with its model.
#include <fstream>

#include "bar_deck.h"
#include "desktop_support.h"
#include "peer_process.h"

namespace rv::desktop_test {
namespace {

// The red of the model's faces, shaded by their turn to the light.
bool face_red(TColor c) { return (c & 0xFFFF00) == 0 && (c & 0xFF) >= 80; }

// A block of 3 × 2 × 1 in one hexahedron; `bad_y`: the text of the y of node 7.
std::vector<std::string> block_deck(const std::string& bad_y) {
  return {"*NODE",          "1, 0, 0, 0",     "2, 3, 0, 0",    "3, 3, 2, 0",
          "4, 0, 2, 0",     "5, 0, 0, 1",     "6, 3, 0, 1",    "7, 3, " + bad_y + ", 1",
          "8, 0, 2, 1",     "*ELEMENT, TYPE=C3D8, ELSET=EALL", "1, 1, 2, 3, 4, 5, 6, 7, 8"};
}

class DesktopRead : public DesktopTest {
 protected:
  // A script making a square of one shell.
  fs::path square_script() {
    return write_lines("square.kva", {"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "elem,1,2,3,4", "end"});
  }
};

TEST_F(DesktopRead, TheReadMenuShowsTheModelItRead) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  // A square made by a script is on the view when the user reads a deck whose seventh node
  // has a bad number (the reader refuses the file), then the whole block.
  const fs::path square = square_script();
  const fs::path bad = write_lines("bad.inp", block_deck("abc"));
  const fs::path block = write_lines("block.inp", block_deck("2"));
  std::ofstream(home_ / "actions.txt") << run_script_actions(square, 1005)                          //
                                       << "close Form2\n"                                           //
                                       << "snapshot " << (home_ / "square.png").string() << "\n"    //
                                       << "file " << bad.string() << "\nanswer ok\n"                //
                                       << "click Form1 Read_ABAQ\n"                                 //
                                       << "snapshot " << (home_ / "refused.png").string() << "\n"   //
                                       << "file " << block.string() << "\n"                         //
                                       << "click Form1 Read_ABAQ\n"                                 //
                                       << "screenshot " << (home_ / "block.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt"), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");

  const Bitmap shown = picture("square.png"), refused = picture("refused.png"), read = picture("block.png");
  // The square fills the middle of the view, not its left edge.
  EXPECT_GT(count_if_in(shown, 350, 150, 650, 450, face_red), 50000);
  EXPECT_EQ(count_if_in(shown, 150, 250, 175, 450, face_red), 0);
  // The refused read leaves the model as it was: the square is still on the view.
  EXPECT_GT(count_if_in(refused, 350, 150, 650, 450, face_red), 50000);
  EXPECT_EQ(count_if_in(refused, 150, 250, 175, 450, face_red), 0);
  // The block read is drawn across the view, wider than the square was.
  EXPECT_GT(count_if_in(read, 350, 150, 650, 450, face_red), 50000);
  EXPECT_GT(count_if_in(read, 150, 250, 175, 450, face_red), 3000);
  keep_when_failed(home_ / "square.png", "rv-desktop-read-square.png");
  keep_when_failed(home_ / "refused.png", "rv-desktop-read-refused.png");
  keep_when_failed(home_ / "block.png", "rv-desktop-read-block.png");
}

TEST_F(DesktopRead, AResultChosenInTheReadMenuIsDrawn) {
  if (!ccx_installed()) GTEST_SKIP() << "ccx is not installed";
  // The block, fixed at x = 0 and pulled down at x = 3, solved by ccx.
  std::vector<std::string> deck = block_deck("2");
  deck.insert(deck.end(), {"*MATERIAL, NAME=STEEL", "*ELASTIC", "210000., 0.3", "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL",
                           "*BOUNDARY", "1, 1, 3", "4, 1, 3", "5, 1, 3", "8, 1, 3", "*STEP", "*STATIC", "*CLOAD",
                           "2, 3, -10.", "3, 3, -10.", "6, 3, -10.", "7, 3, -10.", "*NODE FILE", "U", "*EL FILE", "S",
                           "*END STEP"});
  write_lines("block.inp", deck);
  ::setenv("OMP_NUM_THREADS", "1", 1);
  ASSERT_EQ(rv::run_in(home_, {"/usr/bin/ccx", "-i", "block"}, home_ / "ccx.log"), 0) << read_text(home_ / "ccx.log");
  ASSERT_TRUE(fs::exists(home_ / "block.frd"));

  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  const fs::path square = square_script();
  // The result's contour is drawn, then the script makes the square again.
  std::ofstream(home_ / "actions.txt") << run_script_actions(square, 1005) << "close Form2\n"
                                       << "file " << (home_ / "block.frd").string() << "\n"
                                       << "click Form1 Read_ABAQ\n"
                                       << "snapshot " << (home_ / "result.png").string() << "\n"
                                       << "move Form11 1010 700\nclick Form11 b_button\n"
                                       << "snapshot " << (home_ / "contour.png").string() << "\n"
                                       << "click Form1 macro_h\nfile " << square.string()
                                       << "\nclick Form2 open_btn\nclick Form2 Sakusei_Start\nclose Form2\n"
                                       << "screenshot " << (home_ / "later.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt"), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  // The block of the result across the view in place of the square (its left edge below the
  // post-processing panel, which opens under the view window).
  const Bitmap read = picture("result.png");
  EXPECT_GT(count_if_in(read, 350, 150, 650, 450, face_red), 50000);
  EXPECT_GT(count_if_in(read, 150, 370, 200, 470, face_red), 3000);
  // The contour's legend at the left of the view is gone with the result's model.
  const auto strong = [](TColor c) {
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return std::max({r, g, b}) - std::min({r, g, b}) > 150;
  };
  EXPECT_GT(count_if_in(picture("contour.png"), 20, 185, 170, 340, strong), 500);
  EXPECT_LT(count_if_in(picture("later.png"), 20, 185, 170, 340, strong), 20);
  keep_when_failed(home_ / "result.png", "rv-desktop-read-result.png");
  keep_when_failed(home_ / "contour.png", "rv-desktop-read-contour.png");
  keep_when_failed(home_ / "later.png", "rv-desktop-read-later.png");
}

// A result of 22,491 nodes (about 7 MB, parsed by helper threads beside the deck's read), chosen
// in the read menu: the whole bar is drawn, with nothing said on the error output.
TEST_F(DesktopRead, ALargeResultChosenInTheReadMenuIsDrawn) {
  if (!ccx_installed()) GTEST_SKIP() << "ccx is not installed";
  std::ofstream(home_ / "bar.inp") << bar_deck(50, 1);
  ::setenv("OMP_NUM_THREADS", "1", 1);
  ASSERT_EQ(rv::run_in(home_, {"/usr/bin/ccx", "-i", "bar"}, home_ / "ccx.log"), 0) << read_text(home_ / "ccx.log");
  ASSERT_GT(fs::file_size(home_ / "bar.frd"), std::uintmax_t{4} << 20) << "too small for the helper threads";

  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  const fs::path square = square_script();
  // A script's model first, as a user has one before reading a result.
  std::ofstream(home_ / "actions.txt") << run_script_actions(square, 1005) << "close Form2\n"
                                       << "file " << (home_ / "bar.frd").string() << "\n"
                                       << "click Form1 Read_ABAQ\n"
                                       << "screenshot " << (home_ / "bar.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt"), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  // The bar stands fitted in the view: its faces across the view's middle.
  EXPECT_GT(count_if_in(picture("bar.png"), 300, 150, 700, 450, face_red), 20000);
  keep_when_failed(home_ / "bar.png", "rv-desktop-read-bar.png");
}

}  // namespace
}  // namespace rv::desktop_test
