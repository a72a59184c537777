// The thermal-stress deck from the desktop: a script's heat-transfer deck is saved into slot
// 1, the start button has the real ccx solve it, a double click on the finished slot reads the
// heat result, and the output menu's "熱応力入力ファイルとして保存" writes the thermal-stress deck
// beside the result and registers it in slot 2.
#include <fstream>

#include "desktop_support.h"
#include "two_brick_scripts.h"

namespace rv::desktop_test {
namespace {

using DesktopStressDeck = DesktopTest;

TEST_F(DesktopStressDeck, TheMenuEntryWritesTheDeckOfTheHeatResult) {
  if (!ccx_installed()) GTEST_SKIP() << "ccx is not installed";
  ASSERT_EQ(run_program("", "", {}, ccx_peers()), 0) << read_text(home_ / "errors.txt");
  // Two hexahedra side by side, held at 100 degrees at x = 0 and 20 at x = 2.
  const fs::path script = write_lines("heat.kva", two_brick_heat_script("heat.inp"));
  const fs::path shot = home_ / "written.png";
  std::ofstream(home_ / "actions.txt") << solve_script_actions(script, home_ / "plate_heat.inp")
                                       << "dblclick Form1 you1\n"
                                       << "answer yes\n"
                                       << "click Form1 output_3\n"
                                       << "screenshot " << shot.string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt", ccx_peers()), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  ASSERT_TRUE(fs::exists(home_ / "plate_heat.frd")) << "the start button ran ccx";
  ASSERT_TRUE(fs::exists(home_ / "plate_Nisa.nis")) << "the menu entry wrote the deck";
  const std::string deck = read_text(home_ / "plate_Nisa.nis");
  EXPECT_EQ(deck.rfind("PROBLEM=THERMAL_STRESS", 0), 0U);
  // The solved temperatures: 100 at node 1, 20 at node 9.
  EXPECT_NE(deck.find("\n1,TEMP,1.00000E+2,,, 0"), std::string::npos);
  EXPECT_NE(deck.find("\n9,TEMP,2.00000E+1,,, 0"), std::string::npos);
}

}  // namespace
}  // namespace rv::desktop_test
