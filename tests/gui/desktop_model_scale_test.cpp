// The model-scale panel of the first start as a user meets it: a click on the radio button of
// the second preset chooses it, and the start button then allocates the model by that preset,
// whose highest node number is above the built-in one.
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace {

using DesktopModelScale = DesktopTest;

TEST_F(DesktopModelScale, TheSecondPresetsRadioButtonChoosesItsCapacities) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  // Node 1200000: above the built-in highest node number (1000000), within the second preset
  // of the default start-up file (1500000).
  const fs::path script = write_lines("big_label.kva", {"solver,calculix,big_label.inp", "node,1200000,1,2,3",
                                                         "nodesel,all", "output_node,calc", "end"});
  const fs::path deck = home_ / "big_label.inp";
  const fs::path actions = home_ / "actions.txt";
  std::ofstream(actions) << "click Form1 NER2\n"
                         << run_script_actions(script, 1005) << "file " << deck.string() << "\n"
                         << "answer yes\n"
                         << "click Form1 Output_2\n"
                         << "screenshot " << (home_ / "after.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  const std::string written = read_text(deck);
  EXPECT_NE(written.find("1200000,1.000000E+00,2.000000E+00,3.000000E+00"), std::string::npos) << written;
}

}  // namespace
}  // namespace rv::desktop_test
