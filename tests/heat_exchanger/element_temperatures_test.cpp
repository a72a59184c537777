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
#include "heat_result_fixture.h"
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

using ElementTemperatures = HeatResultTest;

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

// The CalculiX result reader takes the temperatures of an exchange file that lies beside the
// result: written with every temperature raised by 5, the file gives the raised values when
// the result is read again; without a file the result's own values stay.
TEST_F(ElementTemperatures, TheResultReaderTakesTheExchangeFile) {
  solve_and_read();
  std::map<int, double> solved;
  for (int label = 1; label <= 12; ++label) solved[label] = temperature(label);
  for (int s = 1; s <= node_count; ++s) res_node_vec.at(static_cast<std::size_t>(s), 4) += 5;
  ASSERT_TRUE(TForm2::Output_elem_temp("C:\\decks\\heat.frd", "raised"));
  ASSERT_TRUE(results::read_result_file("C:\\decks\\heat.frd"));
  for (int label = 1; label <= 12; ++label) EXPECT_NEAR(temperature(label), solved[label] + 5, 1e-3) << "node " << label;
  ASSERT_TRUE(platform::remove_file("C:\\decks\\heat.tmp"));
  ASSERT_TRUE(results::read_result_file("C:\\decks\\heat.frd"));
  for (int label = 1; label <= 12; ++label) EXPECT_DOUBLE_EQ(temperature(label), solved[label]) << "node " << label;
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

namespace rv {
namespace {

// A result read after a larger model: the element rows past the new element count still
// hold the larger model's connectivity, whose node numbers the new model also uses. Reading
// the exchange file must leave every node the temperature the file gives it.
TEST_F(ElementTemperatures, RowsOfAnEarlierLargerModelTakeNoTemperatures) {
  solve_and_read();
  ASSERT_TRUE(TForm2::Output_elem_temp("C:\\decks\\heat.frd", "heat run"));
  std::map<int, double> held;
  for (int label = 1; label <= 12; ++label) held[label] = std::strtod(TForm1::henkan_xxx_keta_e2(temperature(label), 9, 1).c_str(), nullptr);
  // A larger model: the two bricks and two more, the last ones naming nodes 1 .. 12 in
  // another order.
  std::vector<std::string> script = two_brick_heat_script("big.inp");
  script.insert(script.begin() + 14, {"elem,9,10,12,11,1,2,6,5", "elem,12,11,10,9,8,7,3,4"});
  run(script);
  ASSERT_FALSE(error_shown()) << last_message();
  TForm1::Define_EPmax();
  ASSERT_EQ(elem_count, 4);
  ASSERT_TRUE(results::read_result_file("C:\\decks\\heat.frd"));
  ASSERT_EQ(elem_count, 2);
  for (int label = 1; label <= 12; ++label) EXPECT_DOUBLE_EQ(temperature(label), held[label]) << "node " << label;
}

}  // namespace
}  // namespace rv
