// The read menu's NISA, Nastran, Marc and I-DEAS items: the chosen file replaces the model
// and is labelled by its kind; a ".dat" that is no Marc deck is refused before the model is
// cleared; a result file chosen there is read by the result reader.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "import/import_entry.h"
#include "import/import_test_support.h"
#include "decks/solver_code.h"
#include "results/result_state.h"
#include "selection/selection_strip.h"
#include "shell/information_window.h"
#include "view/view_window.h"

namespace rv {
namespace {

class DeckMenuReads : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    lines({"node,1,5,5,5", "node,2,6,5,5", "node,3,6,6,5", "elem,1,2,3"});
    ASSERT_EQ(node_count, 3);
  }
};

// A model built by a script or read from a file brings up the selection strip and the view
// window, through which the user filters and turns it.
TEST_F(DeckMenuReads, AModelBuiltOrReadBringsUpTheSelectionStripAndTheViewWindow) {
  EXPECT_TRUE(TForm4::Form.Visible) << "after the build of SetUp";
  EXPECT_TRUE(TForm7::Form.Visible);
  TForm4::Form.Hide();
  TForm7::Form.Hide();
  platform::queue_file_answer(deck("a.nas", {"GRID,1,,0.,0.,0.", "GRID,2,,1.,0.,0.", "GRID,3,,1.,1.,0.", "CTRIA3,1,1,1,2,3"}));
  ASSERT_TRUE(TForm1::Read_nas.Click());
  ASSERT_EQ(node_count, 3);
  EXPECT_TRUE(TForm4::Form.Visible) << "after a read";
  EXPECT_TRUE(TForm7::Form.Visible);
}

TEST_F(DeckMenuReads, EachKindReplacesTheModel) {
  struct Case {
    platform::MenuItem* item;
    std::string name;
    std::vector<std::string> lines;
    const char* face_label;
    const char* format;
  };
  const std::vector<Case> cases = {
      {&TForm1::Read_nas, "a.nas", {"GRID,1,,0.,0.,0.", "GRID,2,,1.,0.,0.", "GRID,3,,1.,1.,0.", "GRID,4,,0.,1.,0.", "CQUAD4,1,1,1,2,3,4"},
       "", ""},
      {&TForm1::Read_Nisa, "a.nis", {"*NODES", "1,,,,0.,0.,0.", "2,,,,1.,0.,0.", "3,,,,1.,1.,0.", "4,,,,0.,1.,0.", "*ELEMENTS",
                                      "1,0,1,1,1,", "1,2,3,4,", "*ENDDATA"},
       "Nisa 面番号", "Nisa"},
      {&TForm1::Read_Marc, "a.dat", {"sizing", "elements", "alloc", "solver", "coordinates", "3,4",
                                      "       1,0.000000E+00,0.000000E+00,0.000000E+00", "       2,1.000000E+00,0.000000E+00,0.000000E+00",
                                      "       3,1.000000E+00,1.000000E+00,0.000000E+00", "       4,0.000000E+00,1.000000E+00,0.000000E+00",
                                      "connectivity", "1", "     1,    75,     1,     2,     3,     4"},
       "Marc 面番号", "Marc"},
      {&TForm1::Read_univ, "a.unv", {"    -1", "  2411", "         1         1         1        11", "   0.0   0.0   0.0",
                                      "         2         1         1        11", "   1.0   0.0   0.0",
                                      "         3         1         1        11", "   1.0   1.0   0.0",
                                      "         4         1         1        11", "   0.0   1.0   0.0", "    -1", "    -1", "  2412",
                                      "         1        44         1         1         7         4",
                                      "         1         2         3         4", "    -1"},
       "Abaqus 面番号", "Ideas UniversalFile"},
  };
  for (const Case& c : cases) {
    TForm1::face_label.Text.clear();
    TForm13::edit_ver.Text.clear();
    platform::queue_file_answer(deck(c.name, c.lines));
    c.item->Click();
    EXPECT_EQ(node_count, 4) << c.name;
    EXPECT_EQ(elem_count, 1) << c.name;
    EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{1, 2, 3, 4})) << c.name;
    expect_point(at(3), 1, 1, 0);
    EXPECT_EQ(TForm1::face_label.Text, c.face_label) << c.name;
    EXPECT_EQ(TForm13::edit_ver.Text, c.format) << c.name;
    EXPECT_EQ(ui_busy, 0);
  }
  EXPECT_EQ(import::import_filter(".nas"), "Nastran files (*.nas)|*.nas|Output files (*.out)|*.out");
}

TEST_F(DeckMenuReads, ADatFileThatIsNoMarcDeckLeavesTheModel) {
  platform::queue_file_answer(deck("other.dat", {"1 2 3", "4 5 6"}));
  TForm1::Read_Marc.Click();
  EXPECT_EQ(node_count, 3);
  EXPECT_EQ(elem_count, 1);
  ASSERT_FALSE(platform::dialog_log().empty());
  EXPECT_EQ(platform::dialog_log().back().text, "Marc 入力ファイル形式でありません");
}

// The tables a read leaves (the model it replaced, a refused file's) serve the next read
// emptied: nothing of them shows in the model that read makes.
TEST_F(DeckMenuReads, ANextReadShowsNothingOfTheTablesEarlierReadsLeft) {
  const auto read_nas = [](const std::string& name, const std::vector<std::string>& lines) {
    platform::queue_file_answer(deck(name, lines));
    TForm1::Read_nas.Click();
  };
  read_nas("sets.nas", {"GRID,1,,0.,0.,0.", "GRID,2,,1.,0.,0.", "GRID,3,,1.,1.,0.", "GRID,4,,0.,1.,0.",
                        "GRID,10,,5.,5.,5.", "CQUAD4,7,2,1,2,3,4", "CQUAD4,8,2,1,2,3,10", "SPC1,1,123,1,THRU,4"});
  ASSERT_EQ(node_count, 5);
  ASSERT_EQ(set_count, 1);
  read_nas("twice.nas", {"GRID,20,,0.,0.,0.", "GRID,21,,1.,0.,0.", "GRID,21,,5.,5.,5."});  // refused
  ASSERT_EQ(node_count, 5);
  read_nas("small.nas", {"GRID,1,,0.,0.,1.", "GRID,2,,1.,0.,1.", "GRID,3,,1.,1.,1.", "CTRIA3,1,1,1,2,3"});
  ASSERT_EQ(node_count, 3);
  ASSERT_EQ(elem_count, 1);
  EXPECT_EQ(set_count, 0);
  expect_point(at(1), 0, 0, 1);
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{1, 2, 3, 3}));
  for (const int label : {4, 10, 20, 21}) EXPECT_EQ(node_index_of_label[label], 0) << label;
  for (std::size_t slot = 4; slot <= 6; ++slot) {
    EXPECT_EQ(node_label[slot], 0) << slot;
    for (std::size_t c = 0; c < 3; ++c) EXPECT_EQ(node_xyz.at(slot, c), 0.0) << slot;
    EXPECT_EQ(elem_conn.at(slot - 2, 1), 0) << slot;
    EXPECT_EQ(elem_rec[slot - 2].label, 1) << slot;
  }
  for (std::size_t s = 0; s < set_name.size(); ++s) EXPECT_EQ(set_name[s], "") << s;
  for (std::size_t r = 1; r <= 6; ++r) EXPECT_EQ(set_member.at(r, 1), 0) << r;
}

// A result file chosen in a read dialog goes to the result reader, which rebuilds its model;
// a result the program has no reader for is refused by it, and nothing says it was read.
TEST_F(DeckMenuReads, AResultFileChosenInTheReadDialogGoesToTheResultReader) {
  const auto fixture = [](const std::string& name) {
    std::ifstream in(std::filesystem::path(RV_FIXTURES) / "results" / name, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.find('\r')));
    return deck(name, lines);
  };
  struct Case {
    platform::MenuItem* item;
    std::string path;
    int kind;  // the result kind read; 0: refused (the model stays)
    std::int32_t nodes;
  };
  const std::vector<Case> cases = {
      {&TForm1::Read_Marc, fixture("two_steps.t19"), 20, 12},
      {&TForm1::Read_nas, fixture("heat_NEiH.out"), 12, 0},
      {&TForm1::Read_nas, deck("static.out", {"a listing of no kind the program reads"}), 0, 0},
  };
  for (const Case& c : cases) {
    platform::clear_dialog_log();
    const std::int32_t before = node_count;
    platform::queue_file_answer(c.path);
    c.item->Click();
    EXPECT_EQ(path_data_file, c.path);
    EXPECT_EQ(ui_busy, 0);
    if (c.kind == 0) {
      EXPECT_EQ(node_count, before) << c.path << ": the model stays";
      for (const auto& d : platform::dialog_log()) EXPECT_EQ(d.text.find("finished"), std::string::npos) << d.text;
      continue;
    }
    EXPECT_EQ(std::lround(std::fabs(res_kind)), c.kind) << c.path;
    EXPECT_GT(node_count, 0) << c.path;
    if (c.nodes > 0) {
      EXPECT_EQ(node_count, c.nodes) << c.path;
    }
  }
  // An ELF result is the result reader's too; "read" is said only when it was read.
  platform::clear_dialog_log();
  const std::string mag = deck("r.mag", {"BOOK  MAG"});
  platform::queue_file_answer(mag);
  TForm1::readELF_MEG.Click();
  EXPECT_EQ(path_data_file, mag);
  bool said_read = false;
  for (const auto& d : platform::dialog_log())
    said_read = said_read || d.text == "Reading Result has finished" || d.text.find("Elf 結果ファイルを読みました") != std::string::npos;
  EXPECT_EQ(said_read, res_last_error_english.empty() && res_last_error_japanese.empty());
}

}  // namespace
}  // namespace rv
