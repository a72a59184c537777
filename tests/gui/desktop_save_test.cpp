// Saving decks from the desktop: the output menu's Save As refuses a wrong deck name with a
// message box whose Japanese text is drawn, writes the deck and its parameter files under a
// right name, and the exit entry ends the program.
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace {

using DesktopSave = DesktopTest;

// Dark pixels of each column of a picture's rows top .. bottom.
std::vector<int> ink_columns(const Bitmap& p, int top, int bottom) {
  std::vector<int> ink(static_cast<std::size_t>(p.Width()), 0);
  for (int y = top; y < bottom && y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x)
      if (dark(p.Canvas.Pixels(x, y))) ++ink[static_cast<std::size_t>(x)];
  return ink;
}

TEST_F(DesktopSave, SaveAsRefusesAWrongNameReadablyWritesTheDeckAndExitEnds) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  copy_plate_example();
  const fs::path actions = home_ / "actions.txt";
  const fs::path refusal = home_ / "refusal.png";
  const fs::path deck = home_ / "case1_plate.inp";
  std::ofstream(actions) << "click Form1 Capa_Start\n"
                         << "click Form1 macro_h\n"
                         << "move Form1 0 100\n"
                         << "file " << (home_ / "plate.kva").string() << "\n"
                         << "click Form2 open_btn\n"
                         << "click Form2 Sakusei_Start\n"
                         // The deck name must end with the solver command's "plate.inp".
                         << "file " << (home_ / "case1.inp").string() << "\n"
                         << "answer ok\n"
                         << "dialogshot " << refusal.string() << "\n"
                         << "click Form1 Output_2\n"
                         << "file " << deck.string() << "\n"
                         << "answer yes\n"
                         << "click Form1 Output_2\n"
                         << "answer yes\n"
                         << "click Form1 Exit1\n";
  // No screenshot: the exit entry, its question answered Yes, must end the program by itself.
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");

  const std::string written = read_text(deck);
  EXPECT_NE(written.find("*NODE, NSET=NALL"), std::string::npos) << "the deck is written";
  EXPECT_NE(written.find("*ELEMENT, TYPE=S4"), std::string::npos);
  EXPECT_FALSE(fs::exists(home_ / "case1.inp")) << "the refused name is not written";
  // The save's re-run takes the table's values as the basic values, which the parameter file
  // records after "kjyousu": the plate's two rows (20, 200) and (8, 20).
  const std::string pam = read_text(home_ / "case1_plate_Pam.txt");
  EXPECT_NE(pam.find("kjyousu\r\n00001,2.0000E+01,2.0000E+02,0.0000E+00,"), std::string::npos) << pam;
  EXPECT_NE(pam.find("\r\n00002,8.0000E+00,2.0000E+01,0.0000E+00,"), std::string::npos);

  // The refusal: its first line begins with Japanese ("ファイル名の最後は"), drawn in glyphs.
  Bitmap box;
  std::string error;
  const auto program = rv::platform::program_path(refusal);
  ASSERT_TRUE(program && rv::platform::load_png(*program, box, &error)) << error;
  constexpr int kTextLeft = 70;  // right of the box's icon
  int text_top = -1, text_bottom = -1;
  for (int y = 0; y < box.Height() && text_bottom < 0; ++y) {
    int n = 0;
    for (int x = kTextLeft; x < box.Width(); ++x) n += dark(box.Canvas.Pixels(x, y)) ? 1 : 0;
    if (n > 0 && text_top < 0) text_top = y;
    if (n == 0 && text_top >= 0 && y - text_top > 6) text_bottom = y;
  }
  ASSERT_GT(text_top, 0) << "the message box holds text";
  const std::vector<int> ink = ink_columns(box, text_top, text_bottom);
  int first = kTextLeft;
  while (first < static_cast<int>(ink.size()) && ink[static_cast<std::size_t>(first)] == 0) ++first;
  const GlyphInk text = glyph_ink(box, first, text_top, first + 100, text_bottom);
  EXPECT_GT(text.inked, 50);
  EXPECT_GT(text.strokes, text.inked / 3) << "glyphs, not empty boxes";
  if (HasFailure()) {
    std::error_code ec;
    fs::copy_file(refusal, fs::temp_directory_path() / "rv-desktop-refusal.png", fs::copy_options::overwrite_existing, ec);
  }
}

}  // namespace
}  // namespace rv::desktop_test
