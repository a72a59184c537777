// The launchers on the desktop, from the user's clicks: the OpenFOAM panel's "ControlDict"
// button and the editor panel's save of the file it shows, and a job dropped into a job
// folder that the priority-script monitor, started from the settings menu, runs.
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace {

const fs::path kCavity = "/usr/share/doc/openfoam-examples/examples/incompressible/icoFoam/cavity/cavity";

class DesktopLauncherJobs : public DesktopTest {};

// The case registered in the OpenFOAM panel by choosing its controlDict; "ControlDict" puts
// the file into the editor panel, whose overwrite button then writes it back (with the
// program's CR LF line ends, and the start from the latest time that the panel's restart
// choice starts with) while its save-as button is off.
TEST_F(DesktopLauncherJobs, TheControlDictButtonOpensTheCaseFileForTheOverwriteButton) {
  if (!fs::exists(kCavity / "system" / "controlDict")) GTEST_SKIP() << "openfoam-examples is not installed";
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  const fs::path dict = home_ / "cavity" / "system" / "controlDict";
  fs::create_directories(dict.parent_path());
  fs::copy_file(kCavity / "system" / "controlDict", dict);
  ASSERT_EQ(read_text(dict).find("\r\n"), std::string::npos);
  std::ofstream(home_ / "actions.txt") << "click Form1 Capa_Start\n"
                                       << "click Form1 SVTK\n"
                                       << "file " << dict.string() << "\n"
                                       << "click Form1 vtks_panel\n"
                                       << "click Form1 ControlDict_B\n"
                                       << "click Form1 BitBtn8\n"
                                       << "click Form1 BitBtn3\n"
                                       << "screenshot " << (home_ / "dict.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt"), 0);
  EXPECT_EQ(read_text(home_ / "errors.txt"),
            "rodaruvur: test action 'click Form1 BitBtn8': the widget cannot be clicked: BitBtn8 disabled e_panel\n");
  const std::string written = read_text(dict);
  EXPECT_NE(written.find("\r\nstartFrom       latestTime;\r\n"), std::string::npos) << written;
}

// The monitor started from the settings menu picks up the job dropped into START_A, runs it
// as a start-up run, keeps a copy of its script and saves its deck in its working folder,
// then deletes it. The monitor watches on until it is stopped: the test ends the program
// once the job is done.
TEST_F(DesktopLauncherJobs, TheMonitorStartedFromTheMenuRunsAJobOfAJobFolder) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  const fs::path folder = home_ / "data" / "rodaruvur" / "c" / "VEVUDUVID" / "START_A";
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
  const std::vector<std::string> job = {"solver,calculix,j_out.inp", "node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0",
                                        "node,4,0,1,0", "elem,1,2,3,4", "nodesel,all", "output_node,calc", "end"};
  {
    std::ofstream out(folder / "Start_1.kva", std::ios::binary);
    for (const std::string& line : job) out << line << "\r\n";
  }
  fs::permissions(folder / "Start_1.kva", fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  std::ofstream(home_ / "actions.txt") << "click Form1 Capa_Start\n"
                                       << "answer yes\n"
                                       << "click Form1 yusen\n"
                                       << "click Form16 Panel3\n";
  const pid_t pid = spawn({RV_BINARY},
                          environment_with({{"HOME", home_.string()},
                                            {"XDG_DATA_HOME", (home_ / "data").string()},
                                            {"XDG_RUNTIME_DIR", home_.string()},
                                            {"DISPLAY", display_->name()},
                                            {"WAYLAND_DISPLAY", ""},
                                            {"RV_TEST_ACTIONS", (home_ / "actions.txt").string()}}),
                          (home_ / "errors.txt").string());
  ASSERT_GT(pid, 0);
  const fs::path working = folder / "Start_1";
  const auto done = [&] { return fs::exists(working / "j_out.inp") && !fs::exists(folder / "Start_1.kva"); };
  for (int tenth = 0; tenth < 300 && !done(); ++tenth) std::this_thread::sleep_for(100ms);
  kill(pid, SIGTERM);
  wait_for(pid, 10s);
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  ASSERT_TRUE(done()) << "the job was not run and deleted";
  const std::string deck = read_text(working / "j_out.inp");
  EXPECT_NE(deck.find("       4,0.000000E+00,1.000000E+00,0.000000E+00,"), std::string::npos) << deck;
  EXPECT_TRUE(fs::is_directory(working / "Gazou"));
  EXPECT_TRUE(fs::is_directory(working / "Files"));
  EXPECT_EQ(read_text(working / "Script" / "Start_1.kva").find("solver,calculix,j_out.inp\r\nnode,1,0,0,0\r\n"), 0u);
}

// A routine script's item line fills its button's first choice and offers its first item: the
// button clicked on the strip runs the script with item 1 chosen, which then saves a picture.
TEST_F(DesktopLauncherJobs, ARoutineButtonRunsWithTheFirstItemOfItsNewList) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  fs::create_directory(home_ / "pp");
  const auto write = [&](const fs::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
  };
  write(home_ / "pp" / "model.kva", {"node,1,0,0,0,9,80,0,0", "end"});
  write(home_ / "pp" / "PrePost_1.kva", {"button,\"R1\"", "item,num,1,4,1", "temp,xx,e_item_x1", "temp,dd,e_item_d1",
                                         "nodesel,all", "if,xx=1,then,begin", "if,dd=1,then,begin", "draw,1,,first_chosen.jpg",
                                         "endif", "endif", "end"});
  std::ofstream(home_ / "actions.txt") << "click Form1 Capa_Start\n"
                                       << "file " << (home_ / "pp" / "model.kva").string() << "\n"
                                       << "click Form1 Read\n"
                                       << "click Form18 Panel1\n"
                                       << "screenshot " << (home_ / "strip.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt"), 0);
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  bool drawn = false;
  for (const auto& entry : fs::recursive_directory_iterator(home_)) drawn = drawn || entry.path().filename() == "first_chosen.jpg";
  EXPECT_TRUE(drawn) << "the script did not see its first item chosen";
}

}  // namespace
}  // namespace rv::desktop_test
