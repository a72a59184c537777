// The Nastran bulk-data reader on small decks: the two field forms and when each is taken,
// the element cards and their slot forms, the sets of load and constraint cards, coordinate
// systems, the material block, the nodes-only read and lines it refuses.
#include <gtest/gtest.h>

#include "import/import_messages.h"
#include "import/import_test_support.h"
#include "import/nastran_deck_reader.h"
#include "shell/capacities.h"

namespace rv {
namespace {

using NastranDeckReader = ImportTest;

import::DeckReadResult nastran(const std::string& path, bool node_only = false) {
  return import::read_nastran_deck(path, node_only);
}

// Four nodes in the free form, then cards.
std::vector<std::string> with_nodes(const std::vector<std::string>& cards) {
  // Nodes 1 to 4 are the corners of the unit square at z = 0, 5 to 8 the same corners at z = 1,
  // and 9 and 10 the centres of the two squares. Tests built on this deck count on ten nodes being
  // stored ahead of their cards, so a node added here changes the counts they expect.
  std::vector<std::string> d = {"BEGIN BULK", "GRID,1,,0.,0.,0.", "GRID,2,,1.,0.,0.", "GRID,3,,1.,1.,0.",
                                "GRID,4,,0.,1.,0.", "GRID,5,,0.,0.,1.", "GRID,6,,1.,0.,1.", "GRID,7,,1.,1.,1.",
                                "GRID,8,,0.,1.,1.", "GRID,9,,.5,.5,0.", "GRID,10,,.5,.5,1."};
  d.insert(d.end(), cards.begin(), cards.end());
  d.push_back("ENDDATA");
  return d;
}

// Each case is one element on the ten nodes. Where a card is given in several spellings, they
// share one expected row, so a difference between the forms shows as a failed case. A triangle
// repeats its third node in slot 4, and a wedge does so at both ends: 1,2,3 and 5,6,7 become
// 1,2,3,3,5,6,7,7.
TEST_F(NastranDeckReader, ElementCardsInBothFormsAndTheirRows) {
  struct Case {
    std::vector<std::string> cards;
    std::vector<std::int32_t> row;  // slots 1 to 10
    // Negative for a tetrahedron: CTETRA with property 2 is stored as -2. The slots alone would
    // not tell it from a quadrilateral, since both fill four of them.
    int property;
    int label;
  };
  // CTRIA6 names its corners first, CTRIAX6 names corners and midside nodes in turn. Both end up
  // as corners, then midsides, so the list 1,2,3,4,5,6 gives 1,2,3,3,4,5,6 for the first and
  // 1,3,5,5,2,4,6 for the second.
  const std::vector<Case> cases = {
      {{"CTRIA3,7,3,1,2,3"}, {1, 2, 3, 3, 0, 0, 0, 0, 0, 0}, 3, 7},
      {{"CTRIA3         7       3       1       2       3"}, {1, 2, 3, 3, 0, 0, 0, 0, 0, 0}, 3, 7},
      {{"CQUAD4,8,2,1,2,3,4"}, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0}, 2, 8},
      {{"CQUAD4  8       2       1       2       3       4"}, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0}, 2, 8},
      {{"CQUAD4 8 2 1 2 3 4"}, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0}, 2, 8},  // blank-separated
      {{"CBAR,3,4,1,2,0.,1.,0."}, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0}, 4, 3},
      {{"RBAR,3,1,2,123456"}, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 3},
      {{"CPENTA,5,1,1,2,3,5,6,7"}, {1, 2, 3, 3, 5, 6, 7, 7, 0, 0}, 1, 5},
      {{"CTRIA6,6,1,1,2,3,4,5,6"}, {1, 2, 3, 3, 4, 5, 6, 0, 0, 0}, 1, 6},
      {{"CTRIAX6,6,1,1,2,3,4,5,6"}, {1, 3, 5, 5, 2, 4, 6, 0, 0, 0}, 1, 6},
      {{"CHEXA,9,1,1,2,3,4,5,6,+E9", "+E9,7,8"}, {1, 2, 3, 4, 5, 6, 7, 8, 0, 0}, 1, 9},
      {{"CHEXA,9,1,1,2,3,4,5,6", ",7,8"}, {1, 2, 3, 4, 5, 6, 7, 8, 0, 0}, 1, 9},
      {{"CHEXA   9       1       1       2       3       4       5       6       +E9", "+E9     7       8"},
       {1, 2, 3, 4, 5, 6, 7, 8, 0, 0}, 1, 9},
      {{"CTETRA,4,2,1,2,3,5"}, {1, 2, 3, 5, 0, 0, 0, 0, 0, 0}, -2, 4},
      // Six nodes on the first line: the next line is the continuation, ten nodes in all.
      {{"CTETRA,4,2,1,2,3,5,6,7", "+,8,9,10,4"}, {1, 2, 3, 5, 6, 7, 8, 9, 10, 4}, -2, 4},
  };
  for (const Case& c : cases) {
    // The checks below look at element 1 and a count of one, so the model of the previous case
    // must not remain.
    TForm2::Trace_Shokica(true);
    const auto r = nastran(deck("e.nas", with_nodes(c.cards)));
    const std::string what = c.cards.front();
    ASSERT_TRUE(r.completed) << what << ": " << r.message;
    // Fatal, because the row, property and label below are read from element 1 and mean nothing if
    // it was not stored.
    ASSERT_EQ(elem_count, 1) << what;
    EXPECT_EQ(conn(1, 10), c.row) << what;
    EXPECT_EQ(elem_rec[1].property, c.property) << what;
    EXPECT_EQ(elem_rec[1].label, c.label) << what;
  }
}

// Also covers a real with its exponent sign but no letter: 1.5-3 is 1.5e-3, that is 0.0015. GRID 7
// lacks its third coordinate, which is passed over without ending the read, so two nodes are
// counted.
TEST_F(NastranDeckReader, TheFirstGridCardDecidesTheFormOfTheGridCards) {
  // Free form with an empty CP; a card with too few fields adds no node.
  auto r = nastran(deck("free.nas", {"GRID,5,,1.,2.,3.", "GRID,6,,1.5-3,2.,3.", "GRID,7,,1.,2."}));
  EXPECT_TRUE(r.completed) << r.message;
  ASSERT_EQ(node_count, 2);
  expect_point(at(5), 1, 2, 3);
  expect_point(at(6), 0.0015, 2, 3);

  // Fixed GRID cards, then free element cards, then a GRID card in the free form.
  TForm2::Trace_Shokica(true);
  // The CTRIA3 card stands between the two forms of GRID card. Node 4 must come out at (0, 1, 0),
  // which needs its line to be split at the commas although the first three nodes were read by
  // columns.
  r = nastran(deck("mixed.nas", {"GRID           1       0      0.      0.      0.", "GRID           2       0      1.      0.      0.",
                                  "GRID           3       0      1.      1.      0.", "CTRIA3,1,1,1,2,3", "GRID,4,,0.,1.,0."}));
  EXPECT_TRUE(r.completed) << r.message;
  ASSERT_EQ(node_count, 4);
  expect_point(at(2), 1, 0, 0);
  expect_point(at(4), 0, 1, 0);
}

// CQUAD4 appears first with commas and, after a CTRIA3, in fixed columns. Element 4 is right only
// if the form found for the first two cards is not carried over to the later one.
TEST_F(NastranDeckReader, AnElementCardOfAnotherKindDecidesItsFormAnew) {
  const auto r = nastran(deck("runs.nas", with_nodes({"CQUAD4,1,1,1,2,3,4", "CQUAD4,2,1,5,6,7,8",
                                                       "CTRIA3         3       1       1       2       3",
                                                       "CQUAD4  4       1       1       2       6       5"})));
  EXPECT_TRUE(r.completed) << r.message;
  ASSERT_EQ(elem_count, 4);
  EXPECT_EQ(conn(3, 4), (std::vector<std::int32_t>{1, 2, 3, 3}));
  EXPECT_EQ(conn(4, 4), (std::vector<std::int32_t>{1, 2, 6, 5}));
}

TEST_F(NastranDeckReader, ConstraintLoadAndPressureCardsMakeSets) {
  std::vector<std::string> cards;
  // Seven quadrilaterals on the same four nodes: the load cards below refer to elements by label,
  // so only the labels 100 to 106 matter.
  for (int e = 100; e <= 106; ++e) cards.push_back("CQUAD4," + std::to_string(e) + ",1,1,2,3,4");
  // The first SPC card names two nodes, 1 and 2, and SPC1 gives a range, 5 THRU 7. The last card
  // names node 1 again, and the expected list still holds it once.
  for (const char* l : {"SPC,1,1,123456,0.,2,123", "SPC           1       3  123456", "SPC1,1,123,5,THRU,7", "FORCE,1,4,0,1.,0.,0.,1.",
                        "PLOAD2,1,10.,100,THRU,105", "PLOAD4,1,106,5.,,,,9,10", "SPC,1,1,1,0.,SPC=2"})
    cards.push_back(l);
  const auto r = nastran(deck("loads.nas", with_nodes(cards)));
  EXPECT_TRUE(r.completed) << r.message;
  EXPECT_EQ(members(set_named("SPC")), (std::vector<int>{1, 2, 3, 5, 6, 7}));
  EXPECT_EQ(members(set_named("Force")), (std::vector<int>{4}));
  EXPECT_EQ(members(set_named("PLOAD2")), (std::vector<int>{100, 101, 102, 103, 104, 105}));
  // PLOAD4 names an element and, in its last two fields, nodes 9 and 10. Elements and nodes go to
  // separate sets, told apart by the E and N at the end of the name.
  EXPECT_EQ(members(set_named("PLOAD4E")), (std::vector<int>{106}));
  EXPECT_EQ(members(set_named("PLOAD4N")), (std::vector<int>{9, 10}));
  EXPECT_EQ(set_count, 5);  // one "SPC" set for every SPC card
  EXPECT_EQ(TForm1::Combo_NE.Items, (std::vector<std::string>{"SPC", "Force", "PLOAD2", "PLOAD4E", "PLOAD4N"}));
}

TEST_F(NastranDeckReader, AFullSetTableIsRefusedAndNoSetIsOverwritten) {
  // The table is full to its last entry, so the new set the SPC card asks for has no place. A
  // write to the last entry would replace the name put there.
  set_count = cap_set;
  set_name[cap_set] = "kept";
  const auto r = nastran(deck("spc.nas", with_nodes({"SPC,1,1,123456,0.", "CTRIA3,1,1,1,2,3"})));
  EXPECT_FALSE(r.completed);
  EXPECT_NE(r.message.find("spc.nas"), std::string::npos) << r.message;
  EXPECT_EQ(set_name[cap_set], "kept");
  EXPECT_EQ(node_count, 10);  // what was read before stays
}

TEST_F(NastranDeckReader, CoordinateSystemsPlaceTheirNodes) {
  // System 2 gives its points in system 1, and the nodes name systems 1 to 3, so the definitions
  // stand ahead of what refers to them.
  const auto r = nastran(deck("cyl.nas", {
      // Cylindrical about the global z axis through (0, 0, 1), with A, B and C.
      "CORD2C,1,,0.,0.,1.,0.,0.,2.,+C1", "+C1,1.,0.,1.",
      // The same, its points given in system 1 (r, theta, z).
      "CORD2R         2       1      0.      0.      0.      0.      0.      1.+C2", "+C2          1.      0.      0.",
      // The program's own form: origin A and the rotation angles B.
      "CORD2C,3,0,10.,0.,0.,0.,0.,0.",
      "GRID,1,1,2.,90.,3.", "GRID,2,2,1.,2.,3.", "GRID,3,3,1.,0.,0.", "GRID,4,,1.,2.,3."}));
  EXPECT_TRUE(r.completed) << r.message;
  ASSERT_EQ(node_count, 4);
  // r = 2 at 90 degrees is (0, 2), and z = 3 above the origin at z = 1 gives 4.
  expect_point(at(1), 0, 2, 4);
  // System 2 has its origin at (0, 0, 1) and its axes along the global ones, so 1, 2, 3 becomes 1,
  // 2, 4.
  expect_point(at(2), 1, 2, 4);
  // r = 1 at angle 0 from the origin (10, 0, 0), with no rotation, gives x = 11.
  expect_point(at(3), 11, 0, 0);
  expect_point(at(4), 1, 2, 3);
}

TEST_F(NastranDeckReader, TheMaterialBlockAndPropertyCards) {
  // The material block is written in lines that begin with a dollar sign, which Nastran itself
  // takes as comments. The line with the YOUPOAEXP mark fills row 1 and the next three lines rows
  // 2 to 4; 2.3-5 is again a real without its exponent letter.
  const auto r = nastran(deck("mat.nas", with_nodes({"$YOUPOAEXP#2.1e5#0.3#1.2e-5#",
                                                      "$ aluminium #70000.#0.33#2.3-5#", "$ copper    #1.2e5#0.34#1.7e-5#",
                                                      "$ other     #1.#0.1#1.e-6#", "PSHELL,7,3,0.1", "CQUAD4,1,7,1,2,3,4"})));
  EXPECT_TRUE(r.completed) << r.message;
  EXPECT_DOUBLE_EQ(you_poa_bou[1][0], 210000);
  EXPECT_DOUBLE_EQ(you_poa_bou[1][1], 0.3);
  EXPECT_DOUBLE_EQ(you_poa_bou[1][2], 0.000012);
  EXPECT_DOUBLE_EQ(you_poa_bou[2][2], 0.000023);
  EXPECT_DOUBLE_EQ(you_poa_bou[4][0], 1);
  // The element card holds no material. It names property 7, and the PSHELL card of that number
  // leads to material 3.
  EXPECT_EQ(elem_rec[1].material, 3);
}

// GRID 20 follows the element card and must not be counted: the nodes-only read stops there and
// still reports completion.
TEST_F(NastranDeckReader, NodesOnlyEndsAtTheFirstElementCard) {
  const auto r = nastran(deck("n.nas", with_nodes({"CQUAD4,1,1,1,2,3,4", "GRID,20,,5.,5.,5."})), true);
  EXPECT_TRUE(r.completed);
  EXPECT_EQ(node_count, 10);
  EXPECT_EQ(elem_count, 0);
  EXPECT_EQ(run_deck_node_count, 10);
}

TEST_F(NastranDeckReader, LinesItCannotTakeEndTheReadNamingFileAndLine) {
  struct Case {
    std::vector<std::string> lines;
    int line;
    const char* words;
    // Nodes stored before the refused line. They stay in the model, as a failed read is not rolled
    // back.
    int nodes;
  };
  const std::vector<Case> cases = {
      {{"GRID,1,,0.,0.,0.", "GRID,2,,1.0.0,0.,0."}, 2, "'1.0.0'", 1},
      {{"GRID           1       0      0.      0.      0.", "GRID           2       0      0.              0."}, 2, "X2 of the GRID card is blank", 1},
      {{"GRID,1,,0.,0.,0.", "GRID,2,7,0.,0.,0."}, 2, "Coordinate system 7", 1},
      {{"GRID*                  1               0              0.              0."}, 1, "Large-field", 0},
      {{"GRID,1,,0.,0.,0.", "CQUAD4,1,1,1,x,3,4"}, 2, "データ形式に問題があります fixi=0 CQUAD4,1,1,1,x,3,4", 1},
      {{"GRID,1,,0.,0.,0.", "CHEXA,1,1,1,2,3"}, 2, "データ形式に問題がありますCHEXA,1,1,1,2,3", 1},
      {{"GRID,1,,0.,0.,0.", "CORD2C,1,,0.,0.,0.,0.,0.,0.,+", "+,1.,0."}, 3, "C1 to C3", 1},
      {{"GRID,0,,0.,0.,0."}, 1, "node numbers begin at 1", 0},
      // The Nastran reader's own texts for a node number or count past the limits.
      {{"GRID,1,,0.,0.,0.", "GRID,100000,,0.,0.,0."}, 2, "エラー　節点番号上限 100000 を超えました", 1},
  };
  for (const Case& c : cases) {
    TForm2::Trace_Shokica(true);
    const auto r = nastran(deck("bad.nas", c.lines));
    const std::string what = c.lines.back();
    EXPECT_FALSE(r.completed) << what;
    EXPECT_EQ(r.line, c.line) << what;
    // The message is in CP932, so the expected words are converted to it before the search, and
    // the message is converted back for printing.
    EXPECT_NE(r.message.find(platform::sjis(c.words)), std::string::npos) << what << ": " << platform::cp932_to_utf8(r.message);
    EXPECT_NE(r.message.find("bad.nas"), std::string::npos) << r.message;
    EXPECT_EQ(node_count, c.nodes) << what;
  }
}

}  // namespace
}  // namespace rv
