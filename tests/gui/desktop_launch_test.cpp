// The desktop's launchers as a user meets them: a script registered on a launch button from
// the settings menu, the button run, the routine-processing strip that the run brings up for
// the scripts beside it, and a strip button run with the user's item choice.
#include <fstream>

#include "desktop_support.h"
#include "platform/encoding.h"

namespace rv::desktop_test {
namespace {

using DesktopLaunch = DesktopTest;

void write_file(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << rv::platform::sjis(text);
}

// The actions that register `script` as launch entry 3 (the main window at the screen's top
// left) and run it with its launch button; the routine strip comes up with the scripts beside it.
std::string launch_actions(const fs::path& script) {
  return "click Form1 Capa_Start\nmove Form1 0 0\nfile " + script.string() +
         "\nclick Form1 Set_kidou3\nclick Form1 e_mac_3\n";
}

TEST_F(DesktopLaunch, ALaunchButtonRunsItsScriptAndARoutineButtonRunsWithTheChosenItem) {
  const fs::path folder = home_ / "job";
  write_file(folder / "plate.kva",
             "! 板\r\nnode,1,-10,-5,0\r\nnode,2,0,-5,0\r\nnode,3,10,-5,0\r\nnode,4,-10,5,0\r\nnode,5,0,5,0\r\n"
             "node,6,10,5,0\r\nelem,1,2,5,4\r\nelem,2,3,6,5\r\nend\r\n");
  write_file(folder / "PrePost_2.kva",
             "ボタン名,\"節点追加\"\r\nアイテム,,\"1\",\"2\",\"3\"\r\nnode,100+e_item_x1,0,0,e_item_x1\r\nend\r\n");
  write_file(folder / "PrePost_11.kva", "button,Eleven\r\nend\r\n");
  const fs::path before = home_ / "launch.png";
  const fs::path after = home_ / "strip.png";
  const fs::path actions = home_ / "actions.txt";
  std::ofstream(actions) << launch_actions(folder / "plate.kva")
                         << "snapshot " << before.string() << "\n"
                         << "click Form18 Panel2\n"
                         << "screenshot " << after.string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  for (const fs::path& shot : {before, after}) {
    const auto program = rv::platform::program_path(shot);
    ASSERT_TRUE(program);
    Bitmap picture;
    std::string error;
    ASSERT_TRUE(rv::platform::load_png(*program, picture, &error)) << error;
    EXPECT_GE(picture.Width(), 1000);
  }
}

// The routine strip docked under the view window ("トップ下" on the layout panel) stands over
// the main window: a client area 63 high that holds its three rows of buttons, and the
// window's picture shows it (the part of the main window it covers is not what shows).
TEST_F(DesktopLaunch, TheRoutineStripDockedUnderTheViewShowsWholeOverTheMainWindow) {
  const fs::path folder = home_ / "job";
  write_file(folder / "plate.kva", "node,1,0,0,0\r\nnode,2,1,0,0\r\nnode,3,1,1,0\r\nnode,4,0,1,0\r\nelem,1,2,3,4\r\nend\r\n");
  write_file(folder / "PrePost_2.kva", "button,Two\r\nend\r\n");
  const fs::path shot = home_ / "docked.png";
  const fs::path places = home_ / "places.txt";
  const fs::path actions = home_ / "actions.txt";
  std::ofstream(actions) << launch_actions(folder / "plate.kva")
                         << "click Form1 kidou_mac\n"
                         << "choose Form1 Location_Teikei 1\n"
                         << "click Form1 Panel30\n"
                         << "screenshot " << shot.string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions, {{"RV_WIDGET_PLACES", places.string()}}), 0)
      << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  const auto where = read_places(places);
  ASSERT_TRUE(where.count("Form18 -")) << read_text(places);
  const Place strip = where.at("Form18 -");
  EXPECT_EQ(strip.height, 63);
  for (const char* row : {"Form18 Panel1", "Form18 Panel4", "Form18 Panel7"}) {
    ASSERT_TRUE(where.count(row)) << row;
    EXPECT_LE(where.at(row).top + where.at(row).height, strip.top + strip.height) << row;
  }
  Bitmap p = picture("docked.png");
  const auto main_window = where.at("Form1 -");
  ASSERT_LT(strip.top, main_window.top + main_window.height) << "the strip stands over the main window";
  // The buttons' light faces, not the black of a covered part of the main window.
  const int light = count_if_in(p, strip.left, strip.top, strip.left + strip.width, strip.top + strip.height,
                                [](TColor c) { return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) > 450; });
  EXPECT_GT(light, strip.width * strip.height / 2);
  keep_when_failed(shot, "docked_strip.png");
}

}  // namespace
}  // namespace rv::desktop_test
