// The desktop's main road as a user walks it, with real pointer and key events and the real
// dialogs: open examples/plate.kva in the script window through the file chooser, run it,
// fit, zoom, pan and turn the view, save the CalculiX deck through the chooser, solve it with
// the batch panel's Start (the real ccx), read the result by a double click on the finished
// slot, draw the von Mises contour with its legend, save a picture of the view, and close the
// program with its question; the work folder is left clean.
#include "desktop_user.h"

namespace rv::desktop_test {
namespace {

using DesktopJourney = DesktopUserTest;

// Pixels of the box that are neither white nor the window colour: what is drawn there.
int painted_pixels(const Bitmap& p, int left, int top, int right, int bottom) {
  return count_if_in(p, left, top, right, bottom,
                     [](TColor c) { return c != rv::platform::clWhite && c != rv::platform::clBtnFace; });
}

// The main window's view, in the window's pixels (its menu bar included).
struct ViewArea {
  int left, top, right, bottom;
};
constexpr ViewArea kMainView{100, 120, 900, 440};

class Journey : public DesktopJourney {
 protected:
  Bitmap main_window_now() { return x_->capture(wait_place("Form1", "-")); }
  static int view_difference(const Bitmap& a, const Bitmap& b) {
    return differing(a, b, kMainView.left, kMainView.top, kMainView.right, kMainView.bottom);
  }
  // Waits until the view differs from `before` and then holds still; the main window then,
  // kept as `name`.
  Bitmap settled_view_after(const Bitmap& before, const std::string& name) {
    EXPECT_TRUE(wait_until([&] { return view_difference(before, main_window_now()) > 500; }, 20s))
        << "the view stays as it was";
    Bitmap now = main_window_now();
    wait_until([&] {
      std::this_thread::sleep_for(300ms);
      Bitmap again = main_window_now();
      const bool still = view_difference(now, again) == 0;
      now = std::move(again);
      return still;
    });
    EXPECT_TRUE(save_picture(now, home_ / name));
    pictures_.push_back(name);
    return now;
  }
  // What the main window shows now, and a copy of it in the home folder.
  Bitmap main_window(const std::string& name) {
    const Bitmap shot = x_->capture(wait_place("Form1", "-"));
    EXPECT_TRUE(save_picture(shot, home_ / name));
    pictures_.push_back(name);
    return shot;
  }
  // The chooser now on the screen takes a host path typed into its location field.
  void choose_in_dialog(const fs::path& path) {
    const std::optional<ScreenRect> chooser = wait_dialog();
    ASSERT_TRUE(chooser) << "no file chooser; the program: " << poll_ending().describe();
    // A '/' opens the location field of a chooser that opens a file (in one that saves, it
    // goes into the name field); the whole field is then replaced by the path.
    key_over(*chooser, "slash");
    std::this_thread::sleep_for(500ms);
    x_->key("a", true);
    x_->type(path.string());
    x_->key("Return");
    ASSERT_TRUE(wait_dialog_gone(*chooser)) << "the chooser stays; the program: " << poll_ending().describe();
  }
  void TearDown() override {
    if (HasFailure())
      for (const std::string& name : pictures_) keep_when_failed(home_ / name, "rv-desktop-journey-" + name);
    DesktopJourney::TearDown();
  }

  std::vector<std::string> pictures_;
};

TEST_F(Journey, TheMainRoadFromOpeningAScriptToClosingTheProgram) {
  if (!ccx_installed()) GTEST_SKIP() << "ccx is not installed";
  ASSERT_EQ(run_program("", "", {}, ccx_peers()), 0) << read_text(home_ / "errors.txt");
  const fs::path script = copy_plate_example();
  start_program(ccx_peers());

  // The scale choice, then the script window beside the main window.
  click("Form1", "Capa_Start");
  pick_menu("Form1", "macro_h");
  move_form("Form2", 1005, 0);
  ASSERT_FALSE(HasFailure());

  // 開く: the script through the file chooser; the run draws the model.
  click("Form2", "open_btn");
  choose_in_dialog(script);
  ASSERT_FALSE(HasFailure());
  click("Form2", "Sakusei_Start");
  wait_until([&] {
    return painted_pixels(main_window_now(), kMainView.left, kMainView.top, kMainView.right, kMainView.bottom) > 20000;
  });
  const Bitmap ran = main_window("run.png");
  ASSERT_GT(painted_pixels(ran, kMainView.left, kMainView.top, kMainView.right, kMainView.bottom), 20000)
      << "no model in the view; the program: " << poll_ending().describe();

  // The view: zoom in, fit, zoom out, pan (the arrow button) and turn (a drag across the
  // view); each changes the picture.
  Bitmap before = ran;
  for (const char* button : {"BitBtn2", "BitBtn_chuo", "BitBtn1", "BitBtn_migi"}) {
    SCOPED_TRACE(button);
    click("Form1", button);
    before = settled_view_after(before, std::string(button) + ".png");
  }
  const ScreenRect main = wait_place("Form1", "-");
  x_->drag(main.left + 300, main.top + 250, main.left + 700, main.top + 150);
  const Bitmap turned = settled_view_after(before, "turned.png");
  EXPECT_GT(painted_pixels(turned, kMainView.left, kMainView.top, kMainView.right, kMainView.bottom), 5000)
      << "the model left the view";

  // The deck through the save chooser; the question that follows registers it in the batch
  // panel's first slot.
  pick_menu("Form1", "Output_2");
  choose_in_dialog(home_ / "plate.inp");
  ASSERT_FALSE(HasFailure());
  const std::optional<ScreenRect> question = wait_dialog();
  ASSERT_TRUE(question) << "no question after the save; the program: " << poll_ending().describe();
  key_over(*question, "Return");
  ASSERT_TRUE(wait_dialog_gone(*question));
  ASSERT_TRUE(wait_until([&] { return fs::exists(home_ / "plate.inp"); })) << "the deck is not written";
  main_window("saved.png");

  // Start: the real ccx solves the deck.
  click("Form1", "B_Start");
  ASSERT_TRUE(wait_until([&] { return fs::exists(home_ / "plate.frd"); }, 120s))
      << "ccx wrote no result; the program: " << poll_ending().describe();
  ASSERT_TRUE(wait_until([&] { return !shown("Form1", "B_teisi"); }, 120s)) << "the run does not end";
  main_window("solved.png");
  ASSERT_TRUE(false) << "development stop";
}

}  // namespace
}  // namespace rv::desktop_test
