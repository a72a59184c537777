// The desktop's main road as a user walks it, with real pointer and key events and the real
// dialogs: open examples/plate.kva in the script window through the file chooser, run it,
// fit, zoom, pan and turn the view, save the CalculiX deck through the chooser, solve it with
// the batch panel's Start (the real ccx), read the result by a double click on the finished
// slot, draw the von Mises contour with its legend, save a picture of the view, and close the
// program with its question; the work folder is left clean.
#include <cmath>

#include "desktop_user.h"
#include "results/contour_settings.h"
#include "script_window/script_window.h"

namespace rv::desktop_test {
namespace {

// Pixels of the box that are neither white nor the window colour: what is drawn there.
int painted_pixels(const Bitmap& p, int left, int top, int right, int bottom) {
  return count_if_in(p, left, top, right, bottom,
                     [](TColor c) { return c != rv::platform::clWhite && c != rv::platform::clBtnFace; });
}

// The rows of a framed list (a drop-down) that hold dark ink inside its frame, each run of
// them as (first row, row after it).
std::vector<std::pair<int, int>> text_rows(const Bitmap& p) {
  constexpr int kFrame = 4;
  std::vector<std::pair<int, int>> rows;
  int start = -1;
  for (int y = kFrame; y <= p.Height() - kFrame; ++y) {
    const bool ink = y < p.Height() - kFrame && count_if_in(p, kFrame, y, p.Width() - kFrame, y + 1, dark) > 0;
    if (ink && start < 0) start = y;
    if (!ink && start >= 0) rows.emplace_back(start, y), start = -1;
  }
  return rows;
}

// The main window's view, in the window's pixels (its menu bar included).
struct ViewArea {
  int left, top, right, bottom;
};
constexpr ViewArea kMainView{100, 120, 900, 440};
// Where the legend stands: the view's left part below the top rows.
constexpr ViewArea kLegendSide{0, 70, 500, 460};

// The drop-down button at the right of a combo box, and the entry of von Mises stresses in the
// post panel's item list for a CalculiX result (the down key's presses that reach it).
constexpr int kDropDownButton = 20;
constexpr int kVonMisesEntry = 7;

// The largest von Mises stress of the last stress block of a CalculiX result file: its rows
// " -1", the node in 10 columns and the six components in 12 columns each.
double largest_von_mises(const std::string& frd) {
  double largest = 0;
  std::istringstream lines(frd);
  bool stresses = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(" -4  STRESS", 0) == 0) {
      stresses = true;
      largest = 0;
    } else if (line.rfind(" -3", 0) == 0) {
      stresses = false;
    } else if (stresses && line.rfind(" -1", 0) == 0 && line.size() >= 13 + 6 * 12) {
      double s[6];
      for (int k = 0; k < 6; ++k) s[k] = std::stod(line.substr(13 + 12 * k, 12));
      const double v = std::sqrt(0.5 * ((s[0] - s[1]) * (s[0] - s[1]) + (s[1] - s[2]) * (s[1] - s[2]) +
                                        (s[2] - s[0]) * (s[2] - s[0])) +
                                 3 * (s[3] * s[3] + s[4] * s[4] + s[5] * s[5]));
      largest = std::max(largest, v);
    }
  }
  return largest;
}

// Whether `text`, drawn as the program draws the texts of its view (the script editor's font,
// black, without anti-aliasing), stands in the area of the picture: its ink black there and
// the rest of its box not.
bool shows_text(const Bitmap& picture, const ViewArea& area, const std::string& text) {
  Bitmap drawn(400, 60);
  drawn.Canvas.Font = rv::TForm2::memo_macro.Font;
  drawn.Canvas.Font.Color = rv::platform::clBlack;
  drawn.Canvas.Font.Bold = false;
  drawn.Canvas.TextOut(4, 4, text);
  std::vector<std::pair<int, int>> ink, paper;
  int left = drawn.Width(), top = drawn.Height(), right = 0, bottom = 0;
  for (int y = 0; y < drawn.Height(); ++y)
    for (int x = 0; x < drawn.Width(); ++x)
      if ((drawn.Canvas.Pixels(x, y) & 0xFFFFFF) == 0)
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
  if (right < left) return false;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      ((drawn.Canvas.Pixels(x, y) & 0xFFFFFF) == 0 ? ink : paper).emplace_back(x - left, y - top);
  const auto black = [&](int x, int y) { return (picture.Canvas.Pixels(x, y) & 0xFFFFFF) == 0; };
  for (int y = area.top; y + (bottom - top) < std::min(area.bottom, picture.Height()); ++y)
    for (int x = area.left; x + (right - left) < std::min(area.right, picture.Width()); ++x) {
      if (!black(x + ink.front().first, y + ink.front().second)) continue;
      const bool inked = std::all_of(ink.begin(), ink.end(), [&](const auto& p) { return black(x + p.first, y + p.second); });
      if (inked && std::none_of(paper.begin(), paper.end(), [&](const auto& p) { return black(x + p.first, y + p.second); }))
        return true;
    }
  return false;
}

// The band colours in an area of a picture.
std::set<TColor> band_colours(const Bitmap& p, const ViewArea& a) {
  std::set<TColor> found;
  for (int y = a.top; y < a.bottom && y < p.Height(); ++y)
    for (int x = a.left; x < a.right && x < p.Width(); ++x)
      if (band_colour(p.Canvas.Pixels(x, y) & 0xFFFFFF)) found.insert(p.Canvas.Pixels(x, y) & 0xFFFFFF);
  return found;
}

class DesktopJourney : public DesktopUserTest {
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
    return keep(now, name);
  }
  // What the main window shows now, kept as `name`.
  Bitmap main_window(const std::string& name) { return keep(main_window_now(), name); }
  // A picture saved in the home folder as `name`, and copied to the temporary folder when the
  // test fails.
  Bitmap keep(const Bitmap& picture, const std::string& name) {
    EXPECT_TRUE(save_picture(picture, home_ / name));
    pictures_.push_back(name);
    return picture;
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
    if (HasFailure()) {
      for (const std::string& name : pictures_) keep_when_failed(home_ / name, "rv-desktop-journey-" + name);
      keep_when_failed(places_file(), "rv-desktop-journey-places.txt");
    }
    DesktopUserTest::TearDown();
  }

  std::vector<std::string> pictures_;
};

TEST_F(DesktopJourney, TheMainRoadFromOpeningAScriptToClosingTheProgram) {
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
  // The model built brings up the view window and the selection strip at the screen's top
  // left, over the main window's view: the user moves them right of it, the strip beside the
  // view window as it docks.
  move_form("Form7", 1010, 400);
  move_form("Form4", 1340, 400);
  ASSERT_FALSE(HasFailure());
  // The view window is a tool window the program shows with the model: the close button of
  // its title bar leaves it on the screen.
  ASSERT_TRUE(x_->close_window(wait_place("Form7", "-")));
  EXPECT_FALSE(wait_window_gone("表示関連", 2s)) << "the view window closed from its title bar";
  const Bitmap ran = main_window("run.png");
  ASSERT_GT(painted_pixels(ran, kMainView.left, kMainView.top, kMainView.right, kMainView.bottom), 20000)
      << "no model in the view; the program: " << poll_ending().describe();

  // The view: zoom in, fit (after the zoom, so that it changes the picture), zoom out, pan
  // (the arrow button) and turn (a drag across the view); each changes the picture.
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

  // Start: the real ccx solves the deck. The run's batch writes its completion marker when
  // every line has run; the program has shown the run under way by then (it shows what it
  // changed while it waits for the solver), so the running panel's leaving is the run's end
  // and not a place written before the click.
  click("Form1", "B_Start");
  const fs::path work = home_ / "data" / "rodaruvur" / "c" / "VEVUDUVID";
  ASSERT_TRUE(wait_until([&] { return fs::exists(work / "ktdir.out"); }, 120s))
      << "the run wrote no ktdir.out; the program: " << poll_ending().describe();
  ASSERT_TRUE(fs::exists(home_ / "plate.frd")) << "ccx wrote no result";
  ASSERT_TRUE(wait_until([&] { return !shown("Form1", "B_teisi") && shown("Form1", "B_Start"); }, 120s))
      << "the run does not end";
  main_window("solved.png");
  const char* const run_files[] = {"kivun_bat.bat", "ktdir.out"};
  for (const char* run_file : run_files) ASSERT_TRUE(fs::exists(work / run_file)) << "the run wrote no " << run_file;

  // A double click on the finished slot's size field reads its result: the post panel opens
  // and no chooser.
  double_click("Form1", "you1");
  ASSERT_TRUE(wait_until([&] { return place("Form11", "-").has_value() || wait_dialog(1s).has_value(); }))
      << "the double click does nothing; the program: " << poll_ending().describe();
  ASSERT_FALSE(wait_dialog(1s)) << "the double click opened a dialog instead of reading the result";
  const Bitmap read = main_window("read.png");
  wait_window_still("Form11", 1500ms);
  // The pointer that comes over the panel docks it below the view window, where it stays.
  const ScreenRect panel = wait_place("Form11", "-");
  x_->move(panel.left + 20, panel.top + 10);
  wait_window_still("Form11", 1500ms);

  // von Mises (the drop-down's seventh entry), the automatic range and the draw button: the
  // bands and the legend, whose top value is the largest von Mises stress of the result file.
  const ScreenRect item = wait_place("Form11", "post_koumoku_combo");
  x_->click(item.left + item.width - kDropDownButton / 2, item.centre_y());
  const std::optional<ScreenRect> drop_down = wait_dialog();
  ASSERT_TRUE(drop_down) << "the item box opens no list";
  const Bitmap list = keep(x_->capture(*drop_down), "drop_down.png");
  const std::vector<std::pair<int, int>> rows = text_rows(list);
  ASSERT_GT(rows.size(), static_cast<std::size_t>(kVonMisesEntry)) << "the list holds the items";
  const auto [von_mises_top, von_mises_bottom] = rows[kVonMisesEntry - 1];
  const GlyphInk entry = glyph_ink(list, 0, von_mises_top - 1, list.Width(), von_mises_bottom + 1);
  EXPECT_GT(entry.strokes, entry.inked / 3) << "the entry ミーゼス is drawn in glyphs, not empty boxes";
  for (int k = 0; k < kVonMisesEntry; ++k) x_->key("Down");
  x_->key("Return");
  click("Form11", "BitBtn16");
  click("Form11", "b_button");
  const Bitmap contour = settled_view_after(read, "contour.png");
  EXPECT_GE(band_colours(contour, kMainView).size(), 8u) << "the model in bands";
  const double largest = largest_von_mises(read_text(home_ / "plate.frd"));
  ASSERT_GT(largest, 0) << "the result file holds no stresses";
  const int digits = static_cast<int>(std::trunc(std::log10(largest))) + 1;
  EXPECT_TRUE(shows_text(contour, kLegendSide, "ミーゼス")) << "the legend names the item";
  EXPECT_TRUE(shows_text(contour, kLegendSide, rv::TForm11::Sishagoxx(largest, 3, digits)))
      << "the legend's top value is the largest stress, " << largest;

  // A picture of the view: the view menu's picture entry (the post panel opened under the view
  // window, clear of the menu bar), the picture window's BMP save and the save chooser.
  pick_menu("Form1", "gcopy");
  click("Form8", "BMP1");
  choose_in_dialog(home_ / "view.bmp");
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(wait_until([&] { return fs::exists(home_ / "view.bmp"); })) << "the picture is not saved";
  Bitmap saved;
  std::string error;
  const auto bmp = rv::platform::program_path(home_ / "view.bmp", &error);
  ASSERT_TRUE(bmp && rv::platform::load_bmp(*bmp, saved, &error)) << error;
  keep(saved, "view.png");
  EXPECT_GE(band_colours(saved, {0, 0, saved.Width(), saved.Height()}).size(), 8u) << "the saved picture shows the bands";

  // The main window's close button asks; Yes ends the program and clears the run files.
  ASSERT_TRUE(x_->close_window(wait_place("Form1", "-")));
  const std::optional<ScreenRect> exit_question = wait_dialog();
  ASSERT_TRUE(exit_question) << "no question at the exit; the program: " << poll_ending().describe();
  keep(x_->capture(*exit_question), "exit_question.png");
  key_over(*exit_question, "Return");
  EXPECT_EQ(wait_ending(60s).describe(), "exit status 0") << read_text(home_ / "errors.txt");
  for (const char* run_file : run_files)
    EXPECT_FALSE(fs::exists(work / run_file)) << run_file << " is left in the work folder";
}

}  // namespace
}  // namespace rv::desktop_test
