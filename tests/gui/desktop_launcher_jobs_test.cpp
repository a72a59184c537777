// The launchers on the desktop, from the user's clicks: the OpenFOAM panel's "ControlDict"
// button and the editor panel's save of the file it shows.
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

}  // namespace
}  // namespace rv::desktop_test
