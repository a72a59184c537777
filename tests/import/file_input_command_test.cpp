// The script's file-input command: decks added to the model the script built, temperature
// tables into the node results, and the refusals of names, kinds and missing files.
#include <gtest/gtest.h>

#include "import/import_test_support.h"
#include "results/post_panel.h"

namespace rv {
namespace {

using FileInputCommand = ImportTest;

// Each test puts data files in the script's folder, runs a short script with the input_file
// command and checks the model tables, the stop flag and the messages. A deck's nodes and elements
// join those the script has already made, and script lines after the command go on adding to the
// same model. A refused or faulty file sets scr_error_stop and leaves a message that names the
// cause.
TEST_F(FileInputCommand, ADeckIsAddedToTheModelBuiltSoFar) {
  beside_script("plate.inp", {"*NODE, NSET=NALL", "1, 0, 0, 0", "2, 1, 0, 0", "3, 1, 1, 0", "4, 0, 1, 0",
                              "*ELEMENT, TYPE=S4, ELSET=PLATE", "1, 1, 2, 3, 4"});
  run({"node,100,9,9,9", "node,101,9,8,9", "elem,100,101", "input_file,\"plate\",.inp", "node,102,0,0,1", "end"});
  EXPECT_FALSE(scr_error_stop) << last_message();
  // Two nodes before the command, four from the deck and one after it make seven.
  EXPECT_EQ(node_count, 7);
  EXPECT_EQ(elem_count, 2);
  // The deck's PLATE is found in lower case and comes second, after NALL.
  EXPECT_EQ(set_named("plate"), 2);
  EXPECT_TRUE(TForm1::NodeElem_setp.Visible);
  EXPECT_NE(find_message("Reading　Data file (C:\\scripts\\plate.inp)　has finished"), -1);
}

TEST_F(FileInputCommand, RefusalsNameWhatIsWrong) {
  // This file exists, so the refusal must come from its extension and not from a missing file.
  beside_script("odd.xyz", {"1"});
  beside_script("mesh.msh", {"!NODE"});
  beside_script("bad.inp", {"*NODE", "1, 0, 0, 0", "2, zero, 0, 0"});
  const struct {
    std::string line, message;
  } cases[] = {
      {"input_file,plate.x,.inp", "ERROR ERROR use of period is not acceptable plate.x .inp"},
      {"input_file,none,.inp", "ERROR ERROR File C:\\scripts\\none.inp does not exist"},
      {"input_file,odd,.xyz", "ERROR ERROR File name does not proper"},
      {"input_file,mesh,.msh", "ERROR ERROR    3rd item must be set to  Frontsitr otherwise Adventure"},
      {"input_file,bad,.inp", "'zero' is not a valid floating point value  (file C:\\scripts\\bad.inp, line 3)"},
      {"input_file,none,.nas", "does not exist"},
  };
  // Each case is a run of its own, since the first error stops the script.
  for (const auto& c : cases) {
    run({c.line, "end"});
    EXPECT_TRUE(scr_error_stop) << c.line;
    EXPECT_NE(find_message(c.message), -1) << c.line << " -> " << last_message();
  }
}

TEST_F(FileInputCommand, TemperatureTablesAndTableFiles) {
  // The two lines ahead of the data are passed over, and a comma, a comma with a blank or a tab
  // may separate the number from the value.
  beside_script("temps.txt", {"node, temperature", "----", "1, 20.5", "2,1.5e+03", "3\t-4"});
  run({"node,1,0,0,0", "node,2,1,0,0", "node,3,2,0,0", "input_file,temps,.txt,node_temp,2", "end"});
  EXPECT_FALSE(scr_error_stop) << last_message();
  // The temperature goes into the fourth column of the node results.
  EXPECT_DOUBLE_EQ(res_node_vec.at(1, 4), 20.5);
  EXPECT_DOUBLE_EQ(res_node_vec.at(2, 4), 1500.0);
  EXPECT_DOUBLE_EQ(res_node_vec.at(3, 4), -4.0);
  // One line per node: the post-processing panel opens.
  EXPECT_TRUE(TForm11::Form.Visible);

  // Here the line without a node number follows a data line, and it is an error reported with its
  // line number.
  beside_script("broken.txt", {"1, 20", "x, 30"});
  run({"node,1,0,0,0", "input_file,broken,.txt,nodetemp", "end"});
  EXPECT_TRUE(scr_error_stop);
  EXPECT_NE(find_message("broken.txt line 2"), -1) << last_message();

  // With 1 as the last item a missing table is only noted and the run goes on; the same command
  // without it stops the run.
  run({"input_file,table_a,.csv,,1", "end"});
  EXPECT_FALSE(scr_error_stop) << last_message();
  EXPECT_NE(find_message("Omit Reading data file. Because of no Table Data File C:\\scripts\\table_a.csv"), -1);
  run({"input_file,table_a,.csv", "end"});
  EXPECT_TRUE(scr_error_stop);
  EXPECT_NE(find_message("Error Omit Reading data file."), -1);
}

TEST_F(FileInputCommand, NisaNastranAndMarcDecksAreAddedAndTheirFaultsStopTheRun) {
  beside_script("deck.nas", {"BEGIN BULK", "GRID,1,,0.,0.,0.", "GRID,2,,1.,0.,0.", "CROD,1,1,1,2"});
  beside_script("deck.nis", {"*NODES", "11,,,,0.,0.,5.,", "12,,,,1.,0.,5.,", "*ELEMENTS", "1,0,1,1,1,", "11,12,12,", "*ENDDATA"});
  beside_script("deck.dat", {"coordinates", "3,1", "       7,1.000000E+00,2.000000E+00,3.000000E+00"});
  run({"node,100,9,9,9", "input_file,deck,.nas", "input_file,deck,.nis", "input_file,deck,.dat", "end"});
  EXPECT_FALSE(scr_error_stop) << last_message();
  // The script's node 100, two from each of the first two decks and node 7 of the last make six.
  EXPECT_EQ(node_count, 6);
  EXPECT_EQ(elem_count, 2);
  expect_point(at(7), 1, 2, 3);
  EXPECT_NE(find_message("Reading　Data file (C:\\scripts\\deck.dat)　has finished"), -1);

  beside_script("bad.nas", {"GRID,1,,0.,zero,0."});
  run({"input_file,bad,.nas", "end"});
  EXPECT_TRUE(scr_error_stop);
  EXPECT_NE(find_message("'zero' is not a valid floating point value"), -1) << last_message();
}

}  // namespace
}  // namespace rv
