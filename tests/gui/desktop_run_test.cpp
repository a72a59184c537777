// The desktop program opens a script in the script window, runs it and shows the model in
// the main window and the run messages in the process list.
#include <fstream>

#include "desktop_support.h"
#include "platform/encoding.h"
#include "two_brick_scripts.h"

namespace rv::desktop_test {
namespace {

using DesktopRun = DesktopTest;


void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// Pixels of the rectangle that are neither white nor the window colour.
int marked_pixels(const Bitmap& picture, int left, int top, int right, int bottom) {
  int n = 0;
  for (int y = top; y < bottom && y < picture.Height(); ++y)
    for (int x = left; x < right && x < picture.Width(); ++x) {
      const TColor c = picture.Canvas.Pixels(x, y) & 0xFFFFFF;
      if (c != rv::platform::clWhite && c != rv::platform::clBtnFace) ++n;
    }
  return n;
}

TEST_F(DesktopRun, OpensAScriptRunsItAndShowsModelAndMessages) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");

  // Two shells in the x-y plane around the view focus, written in CP932 with CR LF.
  const fs::path script = home_ / "plate.kva";
  write_bytes(script, rv::platform::sjis(
                         "! 板の例\r\nnode,1,-10,-5,0\r\nnode,2,0,-5,0\r\nnode,3,10,-5,0\r\n"
                         "node,4,-10,5,0\r\nnode,5,0,5,0\r\nnode,6,10,5,0\r\n"
                         "elem,1,2,5,4\r\nelem,2,3,6,5\r\nend\r\n\r\n"));
  const fs::path shot = home_ / "run.png";
  const fs::path actions = home_ / "actions.txt";
  write_bytes(actions, "click Form1 Capa_Start\n"
                      "click Form1 macro_h\n"
                      "move Form1 0 0\n"
                      "move Form2 " + std::to_string(kScriptLeft) + " 0\n" + kToolWindowsAside +
                      "file " + script.string() + "\n"
                      "click Form2 open_btn\n"
                      "click Form2 Sakusei_Start\n"
                      "drag Form1 500 400 500 400\n"
                      "screenshot " + shot.string() + "\n");
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");

  const auto program = rv::platform::program_path(shot);
  ASSERT_TRUE(program);
  Bitmap picture;
  std::string error;
  ASSERT_TRUE(rv::platform::load_png(*program, picture, &error)) << error;
  ASSERT_GE(picture.Width(), kScriptLeft + 1000) << "both windows are in the picture";

  // The model: two shells, fitted after the run to three quarters of the view's width
  // (about 730 x 365 pixels), around the view focus at (510, 170) of the main window's client
  // area are painted.
  const int cx = 1000 / 2 + 10, cy = kMenuBar + 170;
  EXPECT_GT(marked_pixels(picture, cx - 80, cy - 40, cx + 80, cy + 40), 5000);
  EXPECT_GT(marked_pixels(picture, cx - 340, cy - 40, cx - 300, cy + 40), 2000) << "fitted to the view";
  // Away from the model the view stays white.
  EXPECT_LT(marked_pixels(picture, 40, 200, 120, 250), 100);

  // The process list of the script window holds the run messages: text on its white field.
  const int list_top = kMenuBar + 300, list_left = kScriptLeft + 3;
  EXPECT_GT(marked_pixels(picture, list_left, list_top + 2, list_left + 600, list_top + 120), 200);
  if (HasFailure()) {
    // Kept for a look at what the desktop showed.
    std::error_code ec;
    fs::copy_file(shot, fs::temp_directory_path() / "rv-desktop-run.png", fs::copy_options::overwrite_existing, ec);
  }
}

// A user's road after a run: the finished row, which now names the deck and its result, is
// double-clicked where it shows them and the result is read into the post-processing panel;
// then the main window's close asks its question, a No keeps the program, and a Yes ends it
// with the run files gone from the work folder.
TEST_F(DesktopRun, AFinishedRowsNameReadsItsResultAndTheExitAsksAndCleansUp) {
  if (!ccx_installed()) GTEST_SKIP() << "ccx is not installed";
  ASSERT_EQ(run_program("", "", {}, ccx_peers()), 0) << read_text(home_ / "errors.txt");
  const fs::path script = write_lines("beam.kva", two_block_ccx_script("beam.inp", true));
  const fs::path deck = home_ / "beam.inp";
  const fs::path work = home_ / "data" / "rodaruvur" / "c" / "VEVUDUVID";
  const fs::path solved = home_ / "solved.png", read = home_ / "read.png", kept = home_ / "kept.png";
  std::ofstream(home_ / "actions.txt") << solve_script_actions(script, deck) << "snapshot " << solved.string()
                                       << "\ndblclick Form1 bfe1\n"
                                       << "snapshot " << read.string() << "\n"
                                       << "answer no\nclose Form1\n"
                                       << "snapshot " << kept.string() << "\n"
                                       << "answer yes\nclose Form1\n";
  ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt", ccx_peers()), 0)
      << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  ASSERT_TRUE(fs::exists(home_ / "beam.frd")) << "the start button ran ccx";

  // The post-processing panel opens under the view window, where it was put at the start: over
  // the left edge of the main window's view, empty after the run; no deck chooser took the
  // double click.
  const Bitmap before = picture("solved.png"), after = picture("read.png");
  const auto not_white = [](TColor c) { return (c & 0xFFFFFF) != 0xFFFFFF; };
  EXPECT_LT(count_if_in(before, 2, 303, 130, 362, not_white), 500);
  EXPECT_GT(count_if_in(after, 2, 303, 130, 362, not_white), 3000) << "the post-processing panel shows";
  keep_when_failed(read, "rv-desktop-row-read.png");

  // The first close asked and was answered No: the program was still there for a picture.
  EXPECT_TRUE(fs::exists(kept)) << "the exit asked its question";
  // The second, answered Yes, deleted the run's batch and completion marker.
  for (const char* name : {"kivun_bat.bat", "ktdir.out"}) EXPECT_FALSE(fs::exists(work / name)) << name;
}

// The user's own start and end batches in the work folder's RodarUvur folder: the start batch
// runs when the desktop starts, the end batch when the main window closes; the program waits
// for neither, and the end batch goes on to its end after the program has ended.
TEST_F(DesktopRun, TheUsersStartAndEndBatchesRunWithoutHoldingTheProgram) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  const fs::path work = home_ / "data" / "rodaruvur" / "c" / "VEVUDUVID";
  fs::create_directories(work / "RodarUvur");
  write_bytes(work / "top_src.txt", "start\r\n");
  write_bytes(work / "end_src.txt", "end\r\n");
  const auto batch = [&](const char* name, const std::string& lines) {
    write_bytes(work / "RodarUvur" / name, lines);
    fs::permissions(work / "RodarUvur" / name, fs::perms::owner_all);
  };
  batch("batch_top.bat", "copy \"C:\\VEVUDUVID\\top_src.txt\" \"C:\\VEVUDUVID\\top_dst.txt\"\r\n");
  batch("batch_end.bat", "timeout 3\r\ncopy \"C:\\VEVUDUVID\\end_src.txt\" \"C:\\VEVUDUVID\\end_dst.txt\"\r\n");
  write_bytes(home_ / "actions.txt", "click Form1 Capa_Start\nanswer yes\nclose Form1\n");
  ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt"), 0) << read_text(home_ / "errors.txt");
  EXPECT_FALSE(fs::exists(work / "end_dst.txt")) << "the program did not wait for its end batch";
  const auto appears = [](const fs::path& file) {
    for (int i = 0; i < 200 && !fs::exists(file); ++i) std::this_thread::sleep_for(50ms);
    return fs::exists(file);
  };
  EXPECT_TRUE(appears(work / "top_dst.txt")) << "the start batch ran";
  EXPECT_TRUE(appears(work / "end_dst.txt")) << "the end batch ran to its end after the program ended";
  EXPECT_EQ(read_text(work / "end_dst.txt"), "end\r\n");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
}

// A deck the real ccx refuses, run with the run history switched on from the menu: the row
// turns grey, and the solver's own words (its *ERROR lines) are in the work folder's history
// file of the slot, which the row's message names.
TEST_F(DesktopRun, ARefusedDecksSolverWordsAreKeptInTheRunHistory) {
  if (!ccx_installed()) GTEST_SKIP() << "ccx is not installed";
  ASSERT_EQ(run_program("", "", {}, ccx_peers()), 0) << read_text(home_ / "errors.txt");
  std::vector<std::string> no_material = two_brick_model("beam.inp", "C3D8");
  no_material.insert(no_material.end(), {"output,\"*STEP\"", "output,\"*STATIC\"", "output,\"*END STEP\"", "end"});
  const fs::path script = write_lines("beam.kva", no_material);
  const fs::path shot = home_ / "refused.png";
  const std::string actions = solve_script_actions(script, home_ / "beam.inp");
  const std::size_t start = actions.find("click Form1 B_Start");
  std::ofstream(home_ / "actions.txt") << actions.substr(0, start) << "answer ok\nclick Form1 rireki_set_yes\n"
                                       << actions.substr(start) << "screenshot " << shot.string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt", ccx_peers()), 0)
      << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  const std::string history = read_text(home_ / "data" / "rodaruvur" / "c" / "VEVUDUVID" / "Rireki_1.txt");
  EXPECT_NE(history.find("*ERROR in calinput: no material was assigned"), std::string::npos) << history;
  EXPECT_NE(history.find("ended with the status 201"), std::string::npos) << history;
  // The refused row is grey (its first row lies between rows 485 and 515, see the results test).
  const Bitmap picture_of_run = picture("refused.png");
  EXPECT_GT(count_if_in(picture_of_run, 25, 485, 440, 515, [](TColor c) { return c == 0x646464; }), 2000);
  keep_when_failed(shot, "rv-desktop-refused.png");
}

// Start pressed on a fresh start, before any script is registered: the run is refused with its
// error, and the status bar claims no finished build nor a total time (there was no run to time).
TEST_F(DesktopRun, ARefusedStartClaimsNoFinishedBuildInTheStatusBar) {
  const fs::path actions = home_ / "actions.txt";
  std::ofstream(actions) << "snapshot " << (home_ / "before.png").string() << "\n"
                         << "click Form2 Sakusei_Start\n"
                         << "screenshot " << (home_ / "after.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  const Bitmap before = picture("before.png"), after = picture("after.png");
  ASSERT_GT(after.Height(), 100);
  // The main window's lower status bar (its last 22 rows): the first panel, where the finished
  // text with its total time would stand, stays as it was; the upper bar shows the error.
  const int bar_top = after.Height() - 22, panel_right = 350;
  EXPECT_EQ(count_if_in(after, 2, bar_top, panel_right, after.Height(), dark),
            count_if_in(before, 2, bar_top, panel_right, before.Height(), dark));
  EXPECT_GT(count_if_in(after, 2, bar_top - 22, panel_right, bar_top, dark), 100) << "the refusal's error is shown";
  keep_when_failed(home_ / "after.png", "refused-start.png");
}

}  // namespace
}  // namespace rv::desktop_test
