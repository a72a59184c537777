// The thermal-stress deck from the desktop: a script's heat-transfer deck is saved into slot
// 1, the start button has the real ccx solve it, a double click on the finished slot reads the
// heat result, and the output menu's "熱応力入力ファイルとして保存" writes the thermal-stress deck
// beside the result and registers it in slot 2.
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace {

using DesktopStressDeck = DesktopTest;

// Two hexahedra side by side, held at 100 degrees at x = 0 and 20 at x = 2.
const char* const kHeat[] = {
    "node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "node,5,0,0,1", "node,6,1,0,1",
    "node,7,1,1,1", "node,8,0,1,1", "node,9,2,0,0", "node,10,2,1,0", "node,11,2,0,1", "node,12,2,1,1",
    "elem,1,2,3,4,5,6,7,8", "elem,2,9,10,3,6,11,12,7", "solver,calculix,heat.inp",
    "output,\"*NODE, NSET=NALL\"", "nodesel,all", "output_node,calc",
    "output,\"*ELEMENT, TYPE=DC3D8, ELSET=EALL\"", "elemsel,all", "output_elem,calc",
    "output,\"*MATERIAL, NAME=STEEL\"", "output,\"*CONDUCTIVITY\"", "output,\"50.\"",
    "output,\"*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\"", "output,\"*NSET, NSET=HOT\"", "output,\"1, 4, 5, 8\"",
    "output,\"*NSET, NSET=COLD\"", "output,\"9, 10, 11, 12\"", "output,\"*STEP\"",
    "output,\"*HEAT TRANSFER, STEADY STATE\"", "output,\"*BOUNDARY\"", "output,\"HOT, 11, 11, 100.\"",
    "output,\"COLD, 11, 11, 20.\"", "output,\"*NODE FILE\"", "output,\"NT\"", "output,\"*END STEP\"", "end"};

TEST_F(DesktopStressDeck, TheMenuEntryWritesTheDeckOfTheHeatResult) {
  if (!find_on_path("ccx") && !fs::exists("/usr/bin/ccx")) GTEST_SKIP() << "ccx is not installed";
  const std::map<std::string, std::string> peers{{"PATH", "/usr/bin:/bin"}, {"OMP_NUM_THREADS", "1"}};
  ASSERT_EQ(run_program("", "", {}, peers), 0) << read_text(home_ / "errors.txt");
  {
    std::ofstream script(home_ / "heat.kva", std::ios::binary);
    for (const char* line : kHeat) script << line << "\r\n";
  }
  const fs::path shot = home_ / "written.png";
  std::ofstream(home_ / "actions.txt") << "click Form1 Capa_Start\n"
                                       << "click Form1 macro_h\n"
                                       << "move Form1 0 0\n"
                                       << "move Form2 1005 0\n"
                                       << "file " << (home_ / "heat.kva").string() << "\n"
                                       << "click Form2 open_btn\n"
                                       << "click Form2 Sakusei_Start\n"
                                       << "file " << (home_ / "plate_heat.inp").string() << "\n"
                                       << "answer yes\n"
                                       << "click Form1 Output_2\n"
                                       << "click Form1 B_Start\n"
                                       << "dblclick Form1 you1\n"
                                       << "answer yes\n"
                                       << "click Form1 output_3\n"
                                       << "screenshot " << shot.string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt", peers), 0) << read_text(home_ / "errors.txt");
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
