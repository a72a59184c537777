/*
 * Checks the list of output records that a script builds up and the deck files that a save
 * replaces. The list tests append records or run statements, then read the shared globals: the
 * record range of each file, the members of each output set and the constraint list. The deck
 * tests follow the order begin_save, open, write_line, commit_all. Lines reach the target file
 * only at the commit, and one failure gives up all the files of that save.
 */
#include "decks/deck_file.h"
#include "decks/decks_test_support.h"

namespace rv {
namespace {

using OutputListTest = DecksTest;

TEST_F(OutputListTest, RangeOfTheCurrentFileEndsAtTheAcceptedRecord) {
  out_file_count = 1;
  append_output_record(kOutFileStart, 1, false);
  move_output_range();
  append_output_record(kOutDigits, 2, false);  // digits move no range
  EXPECT_EQ(out_file_range[1].first, 1);
  EXPECT_EQ(out_file_range[1].last, 1);
  EXPECT_EQ(out_file_range[2].first, 2);
  out_file_count = 2;
  append_output_record(kOutFileStart, 3, false);
  move_output_range();
  // Record 3 closes the range of file 2, which was set to begin at record 2 when file 1 ended at
  // 1. The digits record between the two start records thus falls to the later file, and the next
  // range begins one past the end, at 4.
  EXPECT_EQ(out_file_range[2].last, 3);
  EXPECT_EQ(out_file_range[3].first, 4);
}

TEST_F(OutputListTest, OutputCommandWithoutSolverIsRefused) {
  // No file has been started yet, so the call both reports this and stops the script. Once a file
  // is counted, the same call lets the command pass.
  EXPECT_TRUE(no_output_file(1));
  EXPECT_TRUE(scr_error_stop);
  out_file_count = 1;
  EXPECT_FALSE(no_output_file(1));
}

TEST_F(OutputListTest, OutputSetCopiesTheSelectionOfTheMoment) {
  node_line(4);
  line("nodesel,n,n,2,3");
  ASSERT_EQ(selected_nodes(), (std::vector<int>{2, 3}));
  out_file_count = 1;
  append_output_record(kOutNodeSet, 5, true);
  out_set_count = 1;
  ASSERT_TRUE(record_output_set(5, OutputSetOf::Nodes, "", "\"GRID, \""));
  // The selection moves to node 4 after the set was recorded. Column 1 must still mark nodes 2 and
  // 3, as the set keeps its own copy of the members.
  line("nodesel,n,n,4,4");
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(out_member.at(s, 1), s == 2 || s == 3) << s;
  EXPECT_EQ(out_set_info[1].kind, kOutNodeSet);
  EXPECT_EQ(out_set_info[1].line, 5);
  ASSERT_FALSE(TForm1::Combo_OUT.Items.empty());
  EXPECT_NE(TForm1::Combo_OUT.Items.back().find("GRID,"), std::string::npos);
  // With the count beyond the capacity, the call must refuse and stop the script instead of
  // storing.
  out_set_count = cap_out_set + 1;
  EXPECT_FALSE(record_output_set(5, OutputSetOf::Nodes, "", ""));
  EXPECT_TRUE(scr_error_stop);
}

// Writing lines and defining a set are separate questions. The ELF kinds define a set but write
// nothing, and heat transfer always defines one but writes only for some solver codes: here 2 and
// 11, not 56 or 40.
TEST_F(OutputListTest, KindTable) {
  struct Case {
    int kind;
    double code;
    bool writes, set;
  } cases[] = {
      {kOutFileStart, 40, true, false}, {kOutNodeSet, 40, true, true},
      {kOutNodeCardMore, 40, false, false}, {kOutDigits, 40, false, false},
      {kOutFileRename, 40, false, false}, {kOutElfNode, 25, false, true},
      {kOutElfElem, 25, false, true}, {kOutAbaqus, 40, true, true},
      {kOutHeatTransfer, 2, true, true}, {kOutHeatTransfer, 11, true, true},
      {kOutHeatTransfer, 56, false, true}, {kOutHeatTransfer, 40, false, true},
      {kOutMarcElemCard, 20, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kind_writes_lines(c.kind, c.code), c.writes) << c.kind << " " << c.code;
    EXPECT_EQ(kind_defines_set(c.kind), c.set) << c.kind;
  }
}

TEST_F(OutputListTest, ConstraintListTakesSelectedNodesInSlotOrder) {
  node_line(3);
  line("nodesel,n,n,1,2");
  ASSERT_TRUE(TForm2::set_kousoku_xyz(1, 123));
  // A second call appends to the list rather than replacing what the node had. Two nodes and two
  // calls give four entries, with node 1 at places 1 and 3.
  ASSERT_TRUE(TForm2::set_kousoku_xyz(1, 1));
  ASSERT_EQ(node_constraint_count, 4);
  EXPECT_EQ(node_constraint[1].node, 1);
  EXPECT_EQ(node_constraint[2].code, 123);
  EXPECT_EQ(node_constraint[3].node, 1);
  EXPECT_EQ(node_constraint[4].code, 1);
  TForm2::Trace_Shokica(true);
  EXPECT_EQ(node_constraint_count, 0);
}

// A save begun on a deck folder that exists.
class DeckOutputTest : public DecksTest {
 protected:
  void SetUp() override {
    DecksTest::SetUp();
    ASSERT_TRUE(platform::make_dir("C:\\decks"));
    deck.begin_save();
  }
  DeckOutput deck;
};

TEST_F(DeckOutputTest, NothingReplacesTheOldDeckBeforeCommit) {
  ASSERT_TRUE(platform::write_bytes_file("C:\\decks\\a.inp", "old\r\n"));
  ASSERT_TRUE(deck.open("C:\\decks\\a.inp"));
  deck.write_line("*NODE");
  // Closing a file does not yet publish it; the old bytes stay until commit_all.
  deck.close();
  EXPECT_EQ(bytes_of("C:\\decks\\a.inp"), "old\r\n");
  ASSERT_TRUE(deck.commit_all());
  EXPECT_EQ(bytes_of("C:\\decks\\a.inp"), "*NODE\r\n");
  EXPECT_EQ(deck.written(), (std::vector<std::string>{"C:\\decks\\a.inp"}));
}

TEST_F(DeckOutputTest, AFailureAbandonsEveryFileOfTheSave) {
  ASSERT_TRUE(platform::write_bytes_file("C:\\decks\\a.inp", "old a"));
  ASSERT_TRUE(deck.open("C:\\decks\\a.inp"));
  deck.write_line("new");
  ASSERT_TRUE(deck.open("C:\\decks\\b.inp"));
  deck.write_line("new");
  // The failure comes while the second file is open, yet it must also undo the first: a.inp keeps
  // its old bytes and b.inp never appears.
  deck.fail("stopped");
  EXPECT_FALSE(deck.commit_all());
  EXPECT_EQ(bytes_of("C:\\decks\\a.inp"), "old a");
  EXPECT_EQ(bytes_of("C:\\decks\\b.inp"), "<missing>");
  EXPECT_EQ(platform::list_dir("C:\\decks")->size(), 1u);  // no temporary left behind
}

TEST_F(DeckOutputTest, AFolderThatCannotBeWrittenFailsAtOpen) {
  EXPECT_FALSE(deck.open("C:\\no_such_folder\\a.inp"));
  EXPECT_TRUE(deck.failed());
  // Writing after a failed open is allowed and does not clear the failure, so the commit still
  // returns false.
  deck.write_line("x");
  EXPECT_FALSE(deck.commit_all());
}

}  // namespace
}  // namespace rv
