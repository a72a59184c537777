// The model view as users meet it on the desktop: the example run shows the plate fitted to
// the view, the zoom, move and centre buttons change the picture as they should, the view
// window turns the model and the capture window saves part of the view, a turn drag
// shows a picture while the mouse moves, and the pointer over the menu bar leaves the window
// where it is. The main window stands 100 pixels below the screen top, as a window manager
// would put it.
#include <cmath>
#include <fstream>
#include <numbers>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace {


// The main window's view below the top rows (the attribute row's draw button has blue text,
// the output-set row's raised draw buttons red and blue text), above the launch panel. Panels
// over it hold no strong colours, so the painted faces are told apart from them by colour.
struct Area {
  int left, top, right, bottom;
};
constexpr Area kView{0, kMainTop + kMenuBar + 100, 1000, kMainTop + kMenuBar + 420};

// A painted face: a strong colour, not the white of the view, the greys of panels or the
// black of the element edges.
bool face_colour(TColor c) {
  const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  return std::max({r, g, b}) - std::min({r, g, b}) > 100;
}

// The box of the painted faces in an area.
struct ViewBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, pixels = 0;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  double cx() const { return (left + right) / 2.0; }
  double cy() const { return (top + bottom) / 2.0; }
};

ViewBox model_box(const Bitmap& picture, const Area& a) {
  ViewBox b;
  for (int y = a.top; y < a.bottom && y < picture.Height(); ++y)
    for (int x = a.left; x < a.right && x < picture.Width(); ++x) {
      if (!face_colour(picture.Canvas.Pixels(x, y) & 0xFFFFFF)) continue;
      b.left = std::min(b.left, x), b.right = std::max(b.right, x);
      b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
      ++b.pixels;
    }
  return b;
}

class DesktopView : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
    copy_plate_example();
  }

  // Starts the desktop, turns the global axes off with the display menu's "なし" (the start
  // shows them, and they are no part of the model's picture), runs the example and plays
  // `then`; the pictures it saves are read.
  void run_example(const std::string& then) {
    const fs::path actions = home_ / "actions.txt";
    std::string steps = run_script_actions(home_ / "plate.kva", kScriptLeft, kMainTop);
    steps.insert(steps.find('\n') + 1, "click Form1 h_zahyou_1\n");
    std::ofstream(actions) << steps << then;
    ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
    EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  }

  std::string shot(const std::string& name) { return (home_ / name).string(); }
};

TEST_F(DesktopView, TheExampleShowsThePlateFittedAndTheButtonsMoveAndZoomIt) {
  run_example("snapshot " + shot("run.png") + "\n" +
              "click Form1 BitBtn2\nsnapshot " + shot("in.png") + "\n" +
              "click Form1 BitBtn1\nclick Form1 BitBtn1\nsnapshot " + shot("out.png") + "\n" +
              "click Form1 BitBtn2\n" +
              "click Form1 BitBtn_migi\nsnapshot " + shot("right.png") + "\n" +
              "click Form1 BitBtn_hida\nclick Form1 BitBtn_hida\nsnapshot " + shot("left.png") + "\n" +
              "click Form1 BitBtn_migi\n" +
              "click Form1 BitBtn_ueue\nsnapshot " + shot("up.png") + "\n" +
              "click Form1 BitBtn_sita\nclick Form1 BitBtn_sita\nsnapshot " + shot("down.png") + "\n" +
              "click Form1 BitBtn_chuo\nscreenshot " + shot("centre.png") + "\n");
  const ViewBox run = model_box(picture("run.png"), kView);
  // The plate, 200 x 20, fills three quarters of the view's width: fitted, not a dot or a line.
  EXPECT_GT(run.width(), 600) << "the plate is fitted to the view";
  EXPECT_GT(run.height(), 40) << "the plate is seen face on";
  EXPECT_GT(run.pixels, 20000) << "the elements are painted";

  // Zoom in by the zoom factor 1.08, out twice by it: the picture grows and shrinks about the
  // focus (its left edge, clear of the move buttons at the right, is measured).
  const ViewBox in = model_box(picture("in.png"), kView);
  const ViewBox out = model_box(picture("out.png"), kView);
  const double half = run.cx() - run.left;
  EXPECT_NEAR(run.cx() - in.left, half * 1.08, 2);
  EXPECT_NEAR(run.cx() - out.left, half / 1.08, 2);
  EXPECT_NEAR(in.cy(), run.cy(), 2);

  // Each move button moves the picture by one step, the opposite buttons the opposite way, and
  // a sideways move does not move it up or down.
  const ViewBox right = model_box(picture("right.png"), kView);
  const ViewBox left = model_box(picture("left.png"), kView);
  const ViewBox up = model_box(picture("up.png"), kView);
  const ViewBox down = model_box(picture("down.png"), kView);
  const double step = right.cx() - run.cx();
  EXPECT_GT(std::abs(step), 2);
  EXPECT_NEAR(left.cx() - run.cx(), -step, 1.5);
  EXPECT_NEAR(right.cy(), run.cy(), 1.5);
  EXPECT_NEAR(up.cx(), run.cx(), 1.5);
  EXPECT_NEAR(std::abs(up.cy() - run.cy()), std::abs(step), 1.5);
  EXPECT_NEAR(down.cy() - run.cy(), -(up.cy() - run.cy()), 1.5);

  // The centre button fits the view again.
  const ViewBox centre = model_box(picture("centre.png"), kView);
  EXPECT_NEAR(centre.cx(), run.cx(), 2);
  EXPECT_NEAR(centre.cy(), run.cy(), 2);
  EXPECT_NEAR(centre.width(), run.width(), 2);
}

// Pixels of the axis marker's colours (blue, dark green, red pens) in an area.
int marker_pixels(const Bitmap& picture, const Area& a) {
  int n = 0;
  for (int y = a.top; y < a.bottom && y < picture.Height(); ++y)
    for (int x = a.left; x < a.right && x < picture.Width(); ++x) {
      const TColor c = picture.Canvas.Pixels(x, y) & 0xFFFFFF;
      n += c == rv::platform::clBlue || c == rv::platform::rgb(0, 128, 0) ? 1 : 0;
    }
  return n;
}

TEST_F(DesktopView, ATurnDragShowsTheAxisMarkerWhileTheMouseMoves) {
  // A press on the view and a move with the button held: the quick picture of the frame
  // (axis marker and frame lines) replaces the painted faces until the release. The press is
  // right of the batch panel, which stands on the launch panel at the left.
  const std::string y = std::to_string(kMenuBar + 300);
  run_example("snapshot " + shot("before.png") + "\n" +
              "press Form1 700 " + y + "\npointer Form1 740 " + y + "\npointer Form1 780 " + y + "\n" +
              "screenshot " + shot("drag.png") + "\n");
  EXPECT_GT(model_box(picture("before.png"), kView).pixels, 20000);
  EXPECT_EQ(marker_pixels(picture("before.png"), kView), 0);
  const Bitmap drag = picture("drag.png");
  EXPECT_LT(model_box(drag, kView).pixels, 2000) << "the faces give way to the quick picture";
  EXPECT_GT(marker_pixels(drag, kView), 100) << "the axis marker shows while the view turns";
}

TEST_F(DesktopView, ThePointerOverTheMenuBarLeavesTheWindowWhereItIs) {
  run_example("pointer Form1 300 5\npointer Form1 500 10\npointer Form1 400 300\n"
              "screenshot " + shot("menu.png") + "\n");
  const Bitmap p = picture("menu.png");
  // The menu bar's captions are still at the window's place, 100 pixels down; nothing of the
  // main window lies below its bottom edge.
  int text = 0;
  for (int y = kMainTop; y < kMainTop + kMenuBar; ++y)
    for (int x = 0; x < 400; ++x)
      if (dark(p.Canvas.Pixels(x, y))) ++text;
  EXPECT_GT(text, 100);
  EXPECT_EQ(count_if_in(p, 0, kMainTop + 700, 1000, p.Height(), [](TColor c) { return (c & 0xFFFFFF) != 0xFFFFFF; }), 0);
  keep_when_failed(shot("menu.png"), "rv-menu.png");
}

TEST_F(DesktopView, TheViewWindowTurnsTheModelAndTheCaptureWindowSavesAJpeg) {
  // Ten steps of 2 degrees about the vertical axis turn the plate away: it narrows on the
  // screen by cos 20 degrees. The view window stands clear of the view. The capture window then
  // saves its rectangle of the view (400 by 290 at the start) as a JPEG that reads back.
  std::string turns;
  for (int k = 0; k < 10; ++k) turns += "click Form7 BitBtn2\n";
  const std::string jpeg = shot("cut.jpg");
  run_example("snapshot " + shot("before.png") + "\nmove Form7 1300 500\n" + turns + "snapshot " +
              shot("turned.png") + "\nclick Form1 gcopy\nfile " + jpeg + "\nclick Form8 Jpeg2\nscreenshot " +
              shot("end.png") + "\n");
  const ViewBox before = model_box(picture("before.png"), kView);
  const ViewBox turned = model_box(picture("turned.png"), kView);
  ASSERT_GT(before.pixels, 20000);
  EXPECT_NEAR(turned.width(), before.width() * std::cos(20 * std::numbers::pi / 180), 6) << "the turn narrows the plate";
  EXPECT_NEAR(turned.cy(), before.cy(), 3);

  Bitmap cut;
  std::string error;
  const auto program = rv::platform::program_path(jpeg);
  ASSERT_TRUE(program && rv::platform::load_jpeg(*program, cut, &error)) << error;
  EXPECT_EQ(cut.Width(), 400);
  EXPECT_EQ(cut.Height(), 290);
  EXPECT_GT(model_box(cut, {0, 0, 400, 290}).pixels, 5000) << "the plate's faces are in the saved picture";
}

}  // namespace
}  // namespace rv::desktop_test
