// The colour dialog on the desktop: opened from the display menu, a typed component of the
// selection panel's item recolours the view window and the selection strip at once.
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace {

using DesktopColour = DesktopTest;

// Magenta pixels: strong red and blue without green (the display rounds colours to its own).
int magenta_pixels(const Bitmap& picture) {
  int n = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const TColor c = picture.Canvas.Pixels(x, y);
      const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
      n += r > 150 && b > 150 && g < 40 ? 1 : 0;
    }
  return n;
}

TEST_F(DesktopColour, ATypedGreenOfTheSelectionPanelColoursTheViewWindowAndTheStrip) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  const fs::path before = home_ / "before.png", after = home_ / "after.png";
  // Item 5, the selection panel (180, 205, 180): a "-" typed before its green gives -205,
  // which the dialog takes as 0.
  std::ofstream(home_ / "actions.txt") << "click Form1 Capa_Start\n"
                                       << "move Form1 0 0\n"
                                       << "click Form1 color_p\n"
                                       << "click Form3 p_pa1\n"
                                       << "snapshot " << before.string() << "\n"
                                       << "type Form3 Edit2 -\n"
                                       << "snapshot " << after.string() << "\n"
                                       << "screenshot " << (home_ / "end.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt"), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  Bitmap first, second;
  std::string error;
  const auto first_path = rv::platform::program_path(before), second_path = rv::platform::program_path(after);
  ASSERT_TRUE(first_path && rv::platform::load_png(*first_path, first, &error)) << error;
  ASSERT_TRUE(second_path && rv::platform::load_png(*second_path, second, &error)) << error;
  // The selection panel's item becomes (180, 0, 180), the colour of the view window and the
  // selection strip.
  EXPECT_EQ(magenta_pixels(first), 0);
  EXPECT_GT(magenta_pixels(second), 20000) << "the view window's and the strip's backgrounds";
  if (HasFailure()) {
    std::error_code ec;
    fs::copy_file(after, fs::temp_directory_path() / "rv-desktop-colour.png", fs::copy_options::overwrite_existing, ec);
  }
}

}  // namespace
}  // namespace rv::desktop_test
