// The ELF readers: record names, ".meg" models in both element layouts and both field forms,
// the shift between node groups, ".mag" results with their scale and vectors, and the run
// time of the ".mao" log.
#include <gtest/gtest.h>

#include "decks/solver_code.h"
#include "import/elf_files.h"
#include "import/import_test_support.h"
#include "results/display_values.h"
#include "results/post_panel.h"
#include "results/result_reading.h"
#include "results/result_state.h"
#include "shell/information_window.h"
#include "view/main_window.h"

namespace rv {
namespace {

using ElfFiles = ImportTest;

// Writes small ELF decks to files, reads them with the ELF readers and checks the model left in
// the shared node, element and node-result tables. Those tables outlive a read, so a test that
// reads a second file first calls Trace_Shokica(true) and sets the counts back to zero. Results go
// in through read_elf_mag_file, which also uses the model file and log of the same base name, or
// through read_result_file, which sets up the post-processing panel as well.
TEST_F(ElfFiles, RecordNamesGiveTypeCodes) {
  const std::pair<const char*, int> cases[] = {{"MMB8", 8}, {"MWL8", 8}, {"MCO4", -4}, {"M3GB", 0}, {"mmb8", 0}, {"XMB8", 0}, {"MM", 0}};
  for (const auto& [name, code] : cases) EXPECT_EQ(TForm5::elf_elem_type(name), code) << name;
}

TEST_F(ElfFiles, MegNodesElementsAndProperties) {
  // An element line holds its label, a zero, the material and then the nodes: "MMB8 1 0 4 1 2 3 4
  // 7 8 7 8" is element 1 of material 4. Node 50 comes after BOOKEND and must stay out.
  const auto r = import::read_elf_meg(deck("m.meg", {
      "BOOK  MEP", "MMB8 99 0 1 1 2 3 4 5 6 7 8",  // before any node: not read
      "MGR1 7 0 1.0 2.0 3.0", "MGR1,8,0,1.0,2.0,3.5", "MGR1 1 0 0 0 0", "MGR1 2 0 1 0 0", "MGR1 3 0 1 1 0",
      "MGR1 4 0 0 1 0", "MGR1 7 0 7.0 7.0 7.0", "MMB8 1 0 4 1 2 3 4 7 8 7 8", "MMB6 2 0 1 1 2 3 4 7 8",
      "MMB3 3 0 1 1 2 3", "MWL8 4 0 2 1 2 3 4 7 8 7 8", "MGR2 9 0 0 0 9", "MCO4 5 0 1 1 2 9 9", "MWL4 6 0 1 1 2 3 4",
      "MCO4 7 0 1 1 2 3 4", "BOOKEND", "MGR1 50 0 0 0 0"}));
  ASSERT_TRUE(r.completed) << r.message;
  // Numbers 1 to 4, 7 and 8 of MGR1 and 9 of MGR2 make seven; the repeated 7 takes no new slot.
  ASSERT_EQ(node_count, 7);
  // The second line of number 7 moves the node; both field forms read.
  EXPECT_EQ(mesh::node_position(1), (std::array<double, 3>{7, 7, 7}));
  EXPECT_EQ(mesh::node_position(2), (std::array<double, 3>{1, 2, 3.5}));
  ASSERT_EQ(elem_count, 7);
  EXPECT_EQ(elem_rec[1].label, 1);
  EXPECT_EQ(elem_rec[1].material, 4);
  EXPECT_EQ(elem_rec[1].property, 1);
  // Six nodes fill eight places by repeating the third and the sixth: 1 2 3 4 7 8 becomes 1 2 3 3
  // 4 7 8 8.
  EXPECT_EQ(conn(2, 8), (std::vector<std::int32_t>{1, 2, 3, 3, 4, 7, 8, 8}));
  EXPECT_EQ(conn(3, 4), (std::vector<std::int32_t>{1, 2, 3, 3}));
  EXPECT_EQ(elem_rec[4].property, 3);
  // Both MCO4 lines have four nodes but differ in property: element 5 names node 9 of the MGR2
  // group and gets 20, element 7 names MGR1 nodes alone and gets 3.
  EXPECT_EQ(elem_rec[5].property, 20);
  EXPECT_EQ(elem_rec[6].property, 3);
  EXPECT_EQ(elem_rec[7].property, 3);
  EXPECT_EQ(TForm1::e_zokusei_mat.ItemIndex, TForm1::e_zokusei_mat.Items.size() > 1 ? 1 : -1);
}

TEST_F(ElfFiles, SharedNumbersShiftTheSecondGroup) {
  std::vector<std::string> lines;
  for (int n = 1; n <= 100; ++n) lines.push_back("MGR1 " + std::to_string(n) + " 0 " + std::to_string(n) + " 0 0");
  // These 20 numbers repeat numbers of the first group, so they have to be shifted: 1 becomes 101.
  for (int n = 1; n <= 20; ++n) lines.push_back("MGR2 " + std::to_string(n) + " 0 " + std::to_string(n) + " 1 0");
  lines.push_back("MMB4 1 0 1 1 2 3 4");
  lines.push_back("MCO4 2 0 1 1 2 3 4");
  auto r = import::read_elf_meg(deck("s.meg", lines));
  ASSERT_TRUE(r.completed) << r.message;
  ASSERT_EQ(node_count, 120);
  EXPECT_EQ(node_label[101], 101);
  EXPECT_EQ(mesh::node_position(120), (std::array<double, 3>{20, 1, 0}));
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{1, 2, 3, 4}));
  // Both element lines name nodes 1 to 4, yet MMB4 keeps the first group while MCO4 takes the
  // second, each number raised by 100.
  EXPECT_EQ(conn(2, 4), (std::vector<std::int32_t>{101, 102, 103, 104}));

  // Second-group numbers of their own: no shift.
  TForm2::Trace_Shokica(true);
  node_count = elem_count = 0;
  // Entries 100 to 119 of the vector are the MGR2 lines; they get the numbers 201 to 220, and the
  // two element lines behind them stay.
  for (int n = 1; n <= 20; ++n) lines[100 + n - 1] = "MGR2 " + std::to_string(200 + n) + " 0 0 1 0";
  r = import::read_elf_meg(deck("t.meg", lines));
  ASSERT_TRUE(r.completed) << r.message;
  EXPECT_EQ(node_label[101], 201);
}

TEST_F(ElfFiles, OlderLayoutReadAgainFromTheStart) {
  // These element lines have no material field. In the newer layout "MCO4 1 0 1 2 3 4" would mean
  // material 1 and only three nodes, so the nodes must start one field earlier and the material
  // becomes 1.
  const auto r = import::read_elf_meg(deck("o.meg", {"MGR1 1 0 0 0 0", "MGR1 2 0 1 0 0", "MGR1 3 0 1 1 0", "MGR1 4 0 0 1 0",
                                                      "MCO4 1 0 1 2 3 4", "MMB8 2 0 1 2 3 4 1 2 3 4"}));
  ASSERT_TRUE(r.completed) << r.message;
  ASSERT_EQ(elem_count, 2);
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(conn(2, 8), (std::vector<std::int32_t>{1, 2, 3, 4, 1, 2, 3, 4}));
  EXPECT_EQ(elem_rec[1].material, 1);
  EXPECT_EQ(elem_rec[2].material, 1);
}

// A ".mag" line in its fixed columns.
std::string mag_node(const char* name, int n, double x, double y, double z) {
  char buf[120];
  // The number ends in column 16 and the values start at columns 26, 46 and 66, each 19 wide.
  std::snprintf(buf, sizeof buf, "%-4s     %7d         %19.6E %19.6E %19.6E", name, n, x, y, z);
  return buf;
}
std::string mag_vector(int n, double a, double b, double c) {
  char buf[120];
  // The number stands where mag_node puts it, but the values start at column 42.
  std::snprintf(buf, sizeof buf, "M3GB     %7d%25s%19.6E %19.6E %19.6E", n, "", a, b, c);
  return buf;
}

TEST_F(ElfFiles, MagMeshScaleVectorsAndRunTime) {
  // The model file beside the result gives the scale: coordinates are divided by MGSC, so 0.001
  // reads as 1.0.
  deck("r.meg", {"BOOK MEP", "MGSC 0.001"});
  // The clock passes midnight between the two TIME lines, and the run time must still come out as
  // 30 seconds.
  deck("r.mao", {std::string(21, ' ') + "TIME" + std::string(8, ' ') + "23:59:50",
                 std::string(21, ' ') + "TIME" + std::string(8, ' ') + "00:00:20"});
  const auto r = import::read_elf_mag_file(deck("r.mag", {"BOOK  MAG", mag_node("MGR1", 1, 0, 0, 0), mag_node("MGR1", 2, 0.001, 0, 0),
                                                          mag_node("MGR1", 2, 9, 9, 9), mag_node("MGR1", 3, 0, 0.002, 0),
                                                          "MMB4 1 0 5 1 2 3 3", mag_vector(2, 1.5, -2, 3), "BOOK  END"}));
  ASSERT_TRUE(r.completed) << r.message;
  ASSERT_EQ(node_count, 3);
  EXPECT_NEAR(node_xyz.at(2, 1), 1.0, 1e-12);  // the first line of a number holds
  EXPECT_NEAR(node_xyz.at(3, 2), 2.0, 1e-12);
  ASSERT_EQ(elem_count, 1);
  EXPECT_EQ(elem_rec[1].material, 5);
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{1, 2, 3, 3}));
  // The vector is kept as written; the coordinate scale does not touch it.
  EXPECT_DOUBLE_EQ(res_node_vec.at(2, 1), 1.5);
  EXPECT_DOUBLE_EQ(res_node_vec.at(2, 2), -2.0);
  EXPECT_EQ(TForm13::Total_Time.Text, " 0分30秒");
  EXPECT_EQ(TForm13::Edit25.Text, "*");

  // Without the model file the scale is 1000; a first line of no kind: wrong format.
  TForm2::Trace_Shokica(true);
  node_count = elem_count = 0;
  ASSERT_TRUE(import::read_elf_mag_file(deck("q.mag", {"BOOK", mag_node("MGR1", 1, 0.5, 0, 0)})).completed);
  EXPECT_DOUBLE_EQ(node_xyz.at(1, 1), 500.0);
  TForm2::Trace_Shokica(true);
  node_count = elem_count = 0;
  // With the log emptied here, its last entry must come from this read.
  platform::clear_dialog_log();
  const auto w = import::read_elf_mag_file(deck("w.mag", {"hello", "BOOK", mag_node("MGR1", 1, 0, 0, 0)}));
  EXPECT_FALSE(w.completed);
  EXPECT_EQ(elem_count, 0);
  ASSERT_FALSE(platform::dialog_log().empty());
  EXPECT_EQ(platform::dialog_log().back().text.find("Wrong Input data of ElF MEG File."), 0u);
}

// The result reader opens an ELF result as a post-processing model: the vectors for the
// contours, the data type and, in Japanese, the run time of the log in the status bar.
TEST_F(ElfFiles, MagIsReadAsAResultWithItsRunTime) {
  deck("coil.mao", {std::string(21, ' ') + "TIME" + std::string(8, ' ') + "10:00:00",
                 std::string(21, ' ') + "TIME" + std::string(8, ' ') + "10:02:05"});
  const std::string mag = deck("coil.mag", {"BOOK  MAG", mag_node("MGR1", 1, 0, 0, 0), mag_node("MGR1", 2, 0.001, 0, 0),
                                         mag_node("MGR1", 3, 0, 0.001, 0), "MMB4 1 0 2 1 2 3 3", mag_vector(3, 0, 4, 0), "BOOK  END"});
  ui_english = false;
  ASSERT_TRUE(results::read_result_file(mag)) << res_last_error_english;
  EXPECT_EQ(std::lround(res_kind), 25);
  EXPECT_EQ(TForm13::Data_Type.Text, "ELF");
  ASSERT_EQ(node_count, 3);
  ASSERT_EQ(elem_count, 1);
  EXPECT_DOUBLE_EQ(res_node_vec.at(3, 2), 4.0);
  EXPECT_TRUE(TForm11::Form.Visible);
  EXPECT_EQ(TForm1::StatusBar1.Panels.at(1).Text, "デ-タ　coil.mag  計算時間 2分5秒");

  // The panel's items give a component or the magnitude of the field.
  res_node_vec.at(2, 1) = 3;
  // Node 2 now holds (3, 0, 0) and node 3 holds (0, 4, 0). Each pair is the value expected at
  // these two nodes, so TX gives 3 and 0 and a magnitude gives 3 and 4.
  const std::pair<const char*, std::array<double, 2>> items[] = {
      {"空間磁場TY", {0, 4}}, {"空間磁場TX", {3, 0}}, {"空間磁場T", {3, 4}}, {"空間磁場ベクトル", {3, 4}}, {"Field-Vector", {3, 4}}};
  for (const auto& [item, values] : items) {
    TForm11::post_koumoku_combo.Text = item;
    TForm11::n_atai_set(11);
    EXPECT_FLOAT_EQ(res_value[2], static_cast<float>(values[0])) << item;
    EXPECT_FLOAT_EQ(res_value[3], static_cast<float>(values[1])) << item;
  }
}

TEST_F(ElfFiles, MagVectorOfAMissingNodeIsReported) {
  const auto r = import::read_elf_mag_file(deck("v.mag", {"BOOK", mag_node("MGR1", 1, 0, 0, 0), mag_vector(5, 1, 1, 1)}));
  EXPECT_FALSE(r.completed);
  EXPECT_NE(r.message.find("Post prcessing M3G 5 Does not Exist"), std::string::npos) << r.message;
  // The node read before the failing line stays in the model.
  EXPECT_EQ(node_count, 1);
}

}  // namespace
}  // namespace rv
