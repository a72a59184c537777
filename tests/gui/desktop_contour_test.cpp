// The desktop shows a contour picture in the main window: a cantilever deck of the CalculiX
// test set, solved by ccx, is read through the result menu; the post panel's draw button
// paints the bands with the legend beside them, first over the range the read leaves, then
// over the automatic range; the bands on the deformed shape stay through a turn of the view
// and the centre button.
#include <fstream>
#include <set>

#include "desktop_support.h"
#include "peer_process.h"

namespace rv::desktop_test {
namespace {



// The deck, with result-file requests added so that ccx writes displacements and stresses
// into the .frd file.
std::string beam_deck(const fs::path& folder) {
  const fs::path unpacked = folder / "beam8p.inp";
  if (rv::run_in(folder, {"/bin/gzip", "-dc", "/usr/share/doc/calculix-ccx-test/examples/test/beam8p.inp.gz"}, unpacked) != 0)
    return {};
  std::string text = read_text(unpacked);
  const std::size_t end = text.rfind("*END STEP");
  if (end != std::string::npos) text.insert(end, "*NODE FILE\nU\n*EL FILE\nS\n");
  return text;
}

// The band colours between the ends of the scale (cyan, green, yellow), which the red of a
// model drawn without bands never has.
bool middle_band(TColor c) { return band_colour(c) && ((c >> 8) & 0xFF) >= 128; }

class DesktopContour : public DesktopTest {
 protected:
  // The beam solved by ccx into beam.frd of the home folder, the program started once, and
  // a script of one node to run first (start.kva), which brings the menus.
  void solve_beam_and_start() {
    const std::string deck = beam_deck(home_);
    ASSERT_FALSE(deck.empty());
    std::ofstream(home_ / "beam.inp", std::ios::binary) << deck;
    ::setenv("OMP_NUM_THREADS", "1", 1);
    ASSERT_EQ(rv::run_in(home_, {"/usr/bin/ccx", "-i", "beam"}, home_ / "ccx.log"), 0) << read_text(home_ / "ccx.log");
    ASSERT_TRUE(fs::exists(home_ / "beam.frd"));
    ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
    std::ofstream(home_ / "start.kva", std::ios::binary) << "node,1,0,0,0\r\nend\r\n";
  }
};

TEST_F(DesktopContour, TheDrawButtonShowsTheBandsAndTheLegendInTheMainWindow) {
  ASSERT_NO_FATAL_FAILURE(solve_beam_and_start());
  const fs::path shot = home_ / "contour.png";
  const fs::path actions = home_ / "actions.txt";
  const fs::path first = home_ / "first.png", turned = home_ / "turned.png";
  // A first script run brings the menus; the result is read from the file menu and the view
  // fitted. The draw button paints the contour over the range the panel's boxes hold after a
  // read; then the range is made automatic and the contour drawn again.
  // The view window stands right of the main window, so that the panel, which a mouse move
  // over it docks below the view window, stays where the user put it.
  std::ofstream(actions) << run_script_actions(home_ / "start.kva", 1005)
                         << "move Form7 1010 400\nmove Form4 1340 400\n"
                         << "file " << (home_ / "beam.frd").string() << "\n"
                         << "click Form1 Dread\n"
                         << "click Form1 BitBtn_chuo\n"
                         << "move Form11 1010 700\n"
                         // The pointer comes over the panel's draw button.
                         << "pointer Form11 150 15\npointer Form11 151 16\n"
                         << "click Form11 b_button\n"
                         << "snapshot " << first.string() << "\n"
                         << "click Form11 BitBtn16\n"
                         << "click Form11 b_button\n"
                         // The deformed shape, its contour, a turn of the view by a drag on it
                         // and the centre button.
                         << "click Form11 Panel1\n"
                         << "click Form11 b_button\n"
                         << "drag Form1 500 300 560 330\n"
                         << "snapshot " << turned.string() << "\n"
                         << "click Form1 BitBtn_chuo\n"
                         // The batch panel stands on the launch panel, over the legend's lower
                         // half: the user clears it away.
                         << "click Form1 B_shokyo\n"
                         << "screenshot " << shot.string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");

  // The first drawing already spreads the values over the colours of the scale: the boxes'
  // range of zero width after the read was repaired to the values' range.
  Bitmap first_picture;
  ASSERT_TRUE(load_picture(first, first_picture));
  std::set<TColor> first_view;
  for (int y = kMenuBar + 40; y < kMenuBar + 450 && y < first_picture.Height(); ++y)
    for (int x = 220; x < 1000; ++x) {
      const TColor c = first_picture.Canvas.Pixels(x, y) & 0xFFFFFF;
      if (band_colour(c)) first_view.insert(c);
    }
  EXPECT_GE(first_view.size(), 8u) << "the bands of the first drawing";
  keep_when_failed(first, "rv-desktop-contour-first.png");

  Bitmap picture;
  ASSERT_TRUE(load_picture(shot, picture));

  // The legend at its place in the view (left 40, top 60 of the picture below the menu bar):
  // the pure blue of the contour minimum and the colours up the scale in its swatches.
  std::set<TColor> legend, view;
  int legend_blue = 0;
  for (int y = kMenuBar + 60; y < kMenuBar + 420 && y < picture.Height(); ++y)
    for (int x = 40; x < 200; ++x) {
      const TColor c = picture.Canvas.Pixels(x, y) & 0xFFFFFF;
      if (band_colour(c)) legend.insert(c);
      legend_blue += c == rv::platform::rgb(0, 0, 255) ? 1 : 0;
    }
  EXPECT_GE(legend.size(), 14u) << "a swatch per level";
  EXPECT_GT(legend_blue, 50);
  // The model painted in bands: many colours of the scale across the view.
  for (int y = kMenuBar + 40; y < kMenuBar + 500 && y < picture.Height(); ++y)
    for (int x = 220; x < 1000; ++x) {
      const TColor c = picture.Canvas.Pixels(x, y) & 0xFFFFFF;
      if (band_colour(c)) view.insert(c);
    }
  EXPECT_GE(view.size(), 8u) << "the bands of the model";
  // The turned view and the centred one keep the bands on the deformed shape.
  Bitmap turned_picture;
  ASSERT_TRUE(load_picture(turned, turned_picture));
  EXPECT_GT(count_if_in(turned_picture, 220, kMenuBar + 40, 1000, kMenuBar + 450, middle_band), 20000);
  EXPECT_GT(count_if_in(picture, 220, kMenuBar + 40, 1000, kMenuBar + 450, middle_band), 20000);
  keep_when_failed(turned, "rv-desktop-contour-turned.png");
  // The panel stayed where the user put it, right of and below the main window.
  EXPECT_GT(count_if_in(picture, 1010, 700, 1540, 760, [](TColor c) { return c != 0xFFFFFF; }), 20000);
  keep_when_failed(shot, "rv-desktop-contour.png");
}

// The fill box "塗潰し" clicked clear: the draw button then draws the contour lines instead
// of the bands, so that little of the view keeps a band's colour.
TEST_F(DesktopContour, ClearingTheFillBoxDrawsLinesInsteadOfBands) {
  ASSERT_NO_FATAL_FAILURE(solve_beam_and_start());
  const fs::path bands = home_ / "bands.png", lines = home_ / "lines.png";
  std::ofstream(home_ / "actions.txt") << run_script_actions(home_ / "start.kva", 1005)
                                       << "file " << (home_ / "beam.frd").string() << "\n"
                                       << "click Form1 Dread\n"
                                       << "click Form1 BitBtn_chuo\n"
                                       << "move Form11 1010 700\n"
                                       << "click Form11 BitBtn16\n"
                                       << "click Form11 b_button\n"
                                       << "snapshot " << bands.string() << "\n"
                                       << "click Form11 CheckBox1\n"
                                       << "click Form11 b_button\n"
                                       << "screenshot " << lines.string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt"), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  Bitmap with_bands, with_lines;
  ASSERT_TRUE(load_picture(bands, with_bands));
  ASSERT_TRUE(load_picture(lines, with_lines));
  const int banded = count_if_in(with_bands, 220, kMenuBar + 40, 1000, kMenuBar + 450, middle_band);
  const int lined = count_if_in(with_lines, 220, kMenuBar + 40, 1000, kMenuBar + 450, middle_band);
  EXPECT_GT(banded, 20000);
  EXPECT_LT(lined * 5, banded) << "lines, not bands";
  keep_when_failed(lines, "rv-desktop-contour-lines.png");
}

}  // namespace
}  // namespace rv::desktop_test
