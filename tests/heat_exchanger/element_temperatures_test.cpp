// Element temperatures through the exchange file: ccx solves a heat-transfer deck that a
// script wrote, the result is read through the result-reading entry, the exchange file is
// written and read back into the node temperatures, which come back as the file holds them.
// A file whose element count differs from the model's is refused before any value is stored;
// an element naming a missing node writes no file (never a short line); the kind-56 lines of a
// saved deck have the exchange file's layout.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "decks/output_list.h"
#include "decks/save_flows.h"
#include "heat_exchanger/element_temperatures.h"
#include "hx_test_support.h"
#include "peer_process.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "results/result_reading.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/work_folder.h"
#include "view/model_counts.h"
#include "mesh/node_table.h"
#include "shell/information_window.h"

namespace rv {
namespace {

// Two bricks side by side (x from 0 to 2), held at 100 degrees at x = 0 and 20 at x = 2.
std::vector<std::string> heat_script(const std::string& deck) {
  return {"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "node,5,0,0,1", "node,6,1,0,1",
          "node,7,1,1,1", "node,8,0,1,1", "node,9,2,0,0", "node,10,2,1,0", "node,11,2,0,1", "node,12,2,1,1",
          "elem,1,2,3,4,5,6,7,8", "elem,2,9,10,3,6,11,12,7",
          "solver,calculix," + deck,
          "output,\"*NODE, NSET=NALL\"", "nodesel,all", "output_node,calc",
          "output,\"*ELEMENT, TYPE=DC3D8, ELSET=EALL\"", "elemsel,all", "output_elem,calc",
          "output,\"*MATERIAL, NAME=STEEL\"", "output,\"*CONDUCTIVITY\"", "output,\"50.\"",
          "output,\"*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\"",
          "output,\"*NSET, NSET=HOT\"", "output,\"1, 4, 5, 8\"", "output,\"*NSET, NSET=COLD\"", "output,\"9, 10, 11, 12\"",
          "output,\"*STEP\"", "output,\"*HEAT TRANSFER, STEADY STATE\"", "output,\"*BOUNDARY\"",
          "output,\"HOT, 11, 11, 100.\"", "output,\"COLD, 11, 11, 20.\"", "output,\"*NODE FILE\"", "output,\"NT\"",
          "output,\"*END STEP\"", "end"};
}

class ElementTemperatures : public HxTest {
 protected:
  // Solves the deck with ccx and reads its result; the node temperatures are then loaded.
  void solve_and_read() {
    ASSERT_TRUE(platform::make_dir("C:\\decks"));
    run(heat_script("heat.inp"));
    ASSERT_FALSE(error_shown()) << last_message();
    TForm1::Define_EPmax();  // the end of a run: the elements take their indexes as labels
    out_file_name[1] = "C:\\decks\\heat.inp";
    ASSERT_TRUE(TForm1::hozon()) << save_failure;
    const auto folder = platform::host_path("C:\\decks");
    ASSERT_TRUE(folder.has_value());
    setenv("OMP_NUM_THREADS", "1", 1);
    const int rc = run_in(*folder, {"/usr/bin/ccx", "-i", "heat"}, *folder / "ccx.out");
    std::ifstream said(*folder / "ccx.out");
    ASSERT_EQ(rc, 0) << std::string(std::istreambuf_iterator<char>(said), {});
    ASSERT_TRUE(results::read_result_file("C:\\decks\\heat.frd"));
    ASSERT_EQ(elem_count, 2);
    ASSERT_EQ(node_count, 12);
  }
  static double temperature(int label) { return res_node_vec.at(static_cast<std::size_t>(mesh::node_slot_refreshed(label)), 4); }
};

TEST_F(ElementTemperatures, AHeatResultComesBackThroughTheExchangeFile) {
  solve_and_read();
  // The solved field runs from 100 to 20 along x.
  EXPECT_NEAR(temperature(1), 100, 1e-6);
  EXPECT_NEAR(temperature(2), 60, 1e-3);
  EXPECT_NEAR(temperature(9), 20, 1e-6);
  std::string why;
  ASSERT_TRUE(TForm2::Output_elem_temp("C:\\decks\\heat.frd", "heat run", &why)) << why;
  const std::vector<std::string> file = lines_of_file("C:\\decks\\heat.tmp");
  ASSERT_EQ(file.size(), 4u);
  EXPECT_EQ(file[0], "C:\\decks\\heat.frd,heat run,");
  EXPECT_EQ(file[1], "0000002,");
  EXPECT_EQ(file[2].size(), 88u);  // eight nodes
  EXPECT_EQ(file[2].substr(0, 18), "0000001,1.0000E+2,");
  // What the file holds for every node, then the temperatures wiped and read back.
  std::map<int, double> held;
  for (int label = 1; label <= 12; ++label) held[label] = std::strtod(TForm1::henkan_xxx_keta_e2(temperature(label), 9, 1).c_str(), nullptr);
  for (int s = 1; s <= node_count; ++s) res_node_vec.at(static_cast<std::size_t>(s), 4) = -999;
  TForm2::Read_elem_temperature("C:\\decks\\heat.frd");
  for (int label = 1; label <= 12; ++label) EXPECT_DOUBLE_EQ(temperature(label), held[label]) << "node " << label;
  EXPECT_EQ(TForm13::Data_path.Text, "heat run");
  // The work-folder name of a result marked with "*".
  EXPECT_EQ(hx::exchange_file_name("C:\\decks\\heat.frd*", false), path_work + "ktemp_te.tmp");
}

TEST_F(ElementTemperatures, ACountMismatchIsRefusedBeforeAnythingIsStored) {
  solve_and_read();
  ASSERT_TRUE(TForm2::Output_elem_temp("C:\\decks\\heat.frd", "heat run"));
  std::vector<std::string> file = lines_of_file("C:\\decks\\heat.tmp");
  struct Case {
    std::string name;
    std::size_t line;
    std::string text;
    std::string message;
    int stored;  // nodes whose temperature was read before the stop
  };
  const std::vector<Case> cases = {
      {"element count", 1, "0000003,", "Number　of　Element is not corrrect", 0},
      {"element number", 3, "0000007" + file[3].substr(7), "Element Number is not corrrect", 4 + 4},
      {"short line", 3, file[3].substr(0, 30), "Element Data is not corrrect", 4 + 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> edited = file;
    edited[c.line] = c.text;
    ASSERT_TRUE(platform::write_text_file("C:\\decks\\heat.tmp", edited));
    for (int s = 1; s <= node_count; ++s) res_node_vec.at(static_cast<std::size_t>(s), 4) = -999;
    platform::clear_dialog_log();
    TForm2::Read_elem_temperature("C:\\decks\\heat.frd");
    ASSERT_FALSE(platform::dialog_log().empty());
    EXPECT_EQ(platform::dialog_log().back().text.substr(0, c.message.size()), c.message);
    int stored = 0;
    for (int s = 1; s <= node_count; ++s) stored += res_node_vec.at(static_cast<std::size_t>(s), 4) != -999;
    EXPECT_EQ(stored, c.stored);
  }
}

TEST_F(ElementTemperatures, AnElementWithAMissingNodeWritesNoFile) {
  run({"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "elem,1,2,3,4", "end"});
  TForm1::Define_EPmax();
  elem_conn.at(1, 3) = 77;  // no such node
  std::string why;
  EXPECT_FALSE(TForm2::Output_elem_temp("C:\\decks\\plate.frd", "x", &why));
  EXPECT_NE(why.find("77"), std::string::npos) << why;
  EXPECT_FALSE(platform::file_exists("C:\\decks\\plate.tmp"));
}

TEST_F(ElementTemperatures, KindFiftySixLinesOfASavedDeck) {
  ASSERT_TRUE(platform::make_dir("C:\\decks"));
  std::vector<std::string> script = {"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0",
                                     "node,5,0,0,1", "node,6,1,0,1", "node,7,1,1,1", "node,8,0,1,1",
                                     "elem,1,2,3,4", "elem,5,6,7,8", "solver,calculix,temps.inp",
                                     "elemsel,all", "要素出力,calc,ondo", "end"};
  run(script);
  ASSERT_FALSE(error_shown()) << last_message();
  TForm1::Define_EPmax();  // the end of a run: the elements take their indexes as labels
  for (int s = 1; s <= node_count; ++s) res_node_vec.at(static_cast<std::size_t>(s), 4) = 10 * node_label[s];
  out_file_name[1] = "C:\\decks\\temps.inp";
  ASSERT_TRUE(TForm1::hozon()) << save_failure;
  const std::vector<std::string> got = lines_of_file("C:\\decks\\temps.inp");
  ASSERT_GE(got.size(), 2u);
  const std::vector<std::string> tail(got.end() - 2, got.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"0000001,1.0000E+1,2.0000E+1,3.0000E+1,4.0000E+1,",
                                            "0000002,5.0000E+1,6.0000E+1,7.0000E+1,8.0000E+1,"}));
  EXPECT_EQ(tail[0].size(), 48u);
}

}  // namespace
}  // namespace rv
