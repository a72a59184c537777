// The solver settings panel on the desktop: opened from the settings menu, a family chosen,
// the CalculiX check run on a program the test put on PATH, every control of the panel
// reachable by its name, and the panel in its first colour scheme on the screen.
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {

namespace {

using DesktopSolverSettings = DesktopTest;

TEST_F(DesktopSolverSettings, ThePanelOpensChecksCcxAndShowsEveryControl) {
  const fs::path bin = home_ / "bin";
  fs::create_directories(bin);
  fs::permissions(bin, fs::perms::owner_all);
  std::ofstream(bin / "ccx") << "#!/bin/sh\necho\necho '     This is Version 2.19'\n";
  fs::permissions(bin / "ccx", fs::perms::owner_all);

  const char* keep = std::getenv("RV_KEEP_SHOT");
  const fs::path shot = keep ? fs::path(keep) : home_ / "panel.png";
  const fs::path actions = home_ / "actions.txt";
  std::ofstream out(actions);
  out << "click Form1 Capa_Start\n"
      << "click Form1 s_set\n";
  // Every family radio, the build choices and the checks that ask nothing are reachable by
  // their names; the CalculiX family last, then its check on the test's ccx.
  for (const char* name : {"rsol_nei", "Rsol_Nis", "Rsol_ABAQ", "Rsol_Marc", "Rsol_Front", "rsol_elf", "Rsol_Blue",
                           "Rsol_other", "c_NEi", "C_NIS", "C_ABAQ", "P_Marc", "P_Nis", "rsol_cal"})
    out << "click Form1 " << name << "\n";
  out << "answer ok\n"
      << "click Form1 p_cal\n";
  out << "snapshot " << shot.string() << "\n"
      << "click Form1 sol_close_panel\n"
      << "answer yes\n"
      << "close Form1\n";
  out.close();
  ASSERT_EQ(run_program(display_->name(), "", actions, {{"PATH", bin.string() + ":/usr/bin:/bin"}}), 0)
      << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");

  Bitmap picture;
  std::string error;
  const auto program = rv::platform::program_path(shot);
  ASSERT_TRUE(program && rv::platform::load_png(*program, picture, &error)) << error;
  // The rows' panel in scheme 1 (two set-ups at opening and one for each of the three checks
  // move it from 71 to 76, which wraps to 71) and the highlighted CalculiX fields.
  const std::map<TColor, int> colours = colour_counts(picture, 0, picture.Height());
  const auto count = [&](TColor c) {
    int n = 0;
    for (const auto& [colour, k] : colours)
      if ((colour & 0xFFFFFF) == c) n += k;
    return n;
  };
  EXPECT_GT(count(rv::platform::rgb(255, 225, 125)), 2000) << "the rows' panel in scheme 1";
  EXPECT_GT(count(rv::platform::rgb(255, 180, 255)), 500) << "the CalculiX fields highlighted";
}

}  // namespace

}  // namespace rv::desktop_test
