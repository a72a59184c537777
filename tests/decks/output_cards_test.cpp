// Node and element output commands and card statements run as script lines, then their sets
// written by the writers the save calls: formats chosen by the node output words, the checks
// of element output, card groups with their order rules, fast and evaluated forms, the Marc
// continuation mark, and the empty sets.
#include <gtest/gtest.h>

#include "decks/card_template.h"
#include "decks/decks_test_support.h"
#include "decks/element_cards.h"
#include "decks/nastran_cards.h"
#include "decks/node_cards.h"
#include "interpreter/dispatch.h"
#include "platform/dialogs.h"
#include "selection/element_kinds.h"
#include "shell/number_text.h"

namespace rv {
namespace {

// The tests run statements to build output records and sets, then call a writer directly on one
// set, without a save. The digits and counters that the writers read are globals, so a test has to
// set them itself whenever the values left by the script are not the ones it wants.
class OutputCardsTest : public DecksTest {
 protected:
  void SetUp() override {
    DecksTest::SetUp();
    // Nodes 3, 1, 2 at x = 3, 1, 2 (slot order differs from number order) and two quads.
    lines({"node,3,3,0,0", "node,1,1,0,0", "node,2,2,0,0", "node,4,1,1,0", "node,5,2,1,0", "node,6,3,1,0",
           "elem,1,2,5,4", "elem,2,3,6,5", "solver,calculix,model.inp"});
    ASSERT_FALSE(scr_error_stop) << last_message();
    model_as_after_a_run();
  }
  // Kinds and labels as the end of a run leaves them.
  static void model_as_after_a_run() {
    TForm4::define_elem_0();
    // Labels equal slots here, so a test that must tell the two apart gives its own labels after
    // SetUp.
    for (int e = 1; e <= elem_count; ++e) elem_rec[e].label = e;
  }
  // The expected reals come from the program's own converter with the digits in force at the call.
  // Set the digits before calling this. The tests then check the layout around the numbers rather
  // than the number text itself.
  static std::string real(double v) { return TForm1::henkan_xxx_keta_e2(v, out_real_digits, out_exp_digits); }
  static std::string n8(int n) { return TForm1::henkan_nnn(n); }
  // Japanese statements through the Japanese dispatcher.
  static void japanese(const std::string& utf8) {
    // The statement must stand in the buffer under index 1, in Shift-JIS, before the dispatcher is
    // called with that index.
    TForm2::Define_buf2x(1, platform::sjis(utf8));
    TForm16::Baai_wake_jap(1, true);
  }
  static std::vector<std::string> nodes_of_set(int set) {
    decks::LineList out;
    decks::save_nodes(out, set);
    return out.lines;
  }
  // Writes card group `group` (set `set`, its texts after entry `first_entry`).
  static std::vector<std::string> card_group(bool node, int set, int group, int first_entry, bool marc = false) {
    // The writers take their place in the card texts from these two globals and move the line
    // count on as they go, so both are set anew for every call. A group of three cards begun after
    // entry 1 leaves the count at 4.
    out_card_group_count = group;
    out_card_line_count = first_entry;
    decks::LineList out;
    node ? decks::save_node_card_group(out, 1, set, marc) : decks::save_elem_card_group(out, 1, set, marc);
    return out.lines;
  }
};

// The calc word with b separates by blanks, and ansys puts "N," in front and a comma at the end.
// The four quoted texts give the ansys form without the last comma, because the closing text is
// empty. The format statement adds a record but no set, so the Nastran output is record 5 and yet
// set 4.
TEST_F(OutputCardsTest, NodeOutputFormats) {
  lines({"nodesel,n,n,1,2", "output_node,calc,b", "output_node,ansys", "output_node,\"N,\",\",\",\",\",\",\"",
         "format,8,1,,8", "output_node,nastran,fix"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(kinds(), (std::vector<int>{kOutNodeSet, kOutNodeSet, kOutNodeSet, kOutDigits, kOutNodeSet}));
  // The script leaves the digits of its last format statement behind, and a set written on its own
  // does not pass the digit records. The digits are therefore put in by hand, once for sets 1 to 3
  // and again for the Nastran set.
  out_real_digits = 12;
  out_exp_digits = 2;
  out_int_digits = 0;
  const std::string x1 = real(1), x2 = real(2), zero = real(0);
  EXPECT_EQ(nodes_of_set(1), (std::vector<std::string>{n8(1) + " " + x1 + " " + zero + " " + zero + " ",
                                                      n8(2) + " " + x2 + " " + zero + " " + zero + " "}));
  EXPECT_EQ(nodes_of_set(2)[0], "N," + n8(1) + "," + x1 + "," + zero + "," + zero + ",");
  EXPECT_EQ(nodes_of_set(3)[0], "N," + n8(1) + "," + x1 + "," + zero + "," + zero);
  out_real_digits = 8;
  out_exp_digits = 1;
  out_int_digits = 8;
  EXPECT_EQ(nodes_of_set(4)[1], "GRID    00000002       0" + real(2) + real(0) + real(0) + "       0");
}

TEST_F(OutputCardsTest, NastranFreeFieldWithCoordinateSystem) {
  lines({"nodesel,n,n,2,2", "format,8,1,,-8", "output_node,nastran,3", "output_node,nastran,12"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  const std::string xyz = real(2) + "," + real(0) + "," + real(0);
  // Six blanks stand before the coordinate system whatever its length, so the field grows from
  // seven characters for 3 to eight for 12 instead of staying right-aligned.
  EXPECT_EQ(nodes_of_set(1)[0], "GRID,       2,      3," + xyz + ",       0");
  EXPECT_EQ(nodes_of_set(2)[0], "GRID,       2,      12," + xyz + ",       0");
  // A real width of 12 exceeds the limit of 8 that the message names, so the statement itself is
  // refused.
  line("format,12,2,,8");
  line("output_node,nastran");
  EXPECT_TRUE(scr_error_stop);
  EXPECT_EQ(last_message(), "ERROR nubber must be less than 8   ,8,0,,8");
}

TEST_F(OutputCardsTest, NodeOrderFollowsNamedSets) {
  lines({"nodesel,all", "output_node,abaqus"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  const auto by_number = nodes_of_set(1);
  ASSERT_EQ(by_number.size(), 6u);
  EXPECT_EQ(by_number[0].substr(0, 8), n8(1));
  EXPECT_EQ(by_number[2].substr(0, 8), n8(3));
  // The same output set is written a second time after the change, which shows that the order is
  // chosen when the lines are written and not when the statement is recorded.
  set_count = 1;
  set_kind[1] = 1;  // a named node set keeps the slot order
  const auto by_slot = nodes_of_set(1);
  EXPECT_EQ(by_slot[0].substr(0, 8), n8(3));
  EXPECT_EQ(by_slot[1].substr(0, 8), n8(1));
}

// The node lines follow the numbers whether the numbers lie close together (walked through
// the number index), far apart (sorted) or one number stands on two nodes.
TEST_F(OutputCardsTest, NodeLinesFollowTheNumbersHoweverTheyLie) {
  struct Case {
    const char* name;
    std::vector<std::string> statements;
    int renumbered_slot;  // a slot given another node's number directly, or 0
    int number;
    std::vector<int> numbers;
  };
  // In the last case slot 6 gives up its number 6 for 2, which another node has already. Both
  // nodes must be written, next to each other, and 6 must vanish.
  const Case cases[] = {
      {"close together", {}, 0, 0, {1, 2, 3, 4, 5, 6}},
      {"far apart", {"node,50000,0,2,0", "node,7,0,3,0"}, 0, 0, {1, 2, 3, 4, 5, 6, 7, 50000}},
      {"a number twice", {}, 6, 2, {1, 2, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    // The model is built afresh for each case, otherwise the nodes added or renumbered by one case
    // would remain in the next.
    SetUp();
    lines(c.statements);
    if (c.renumbered_slot) node_label[c.renumbered_slot] = c.number;
    lines({"nodesel,all", "output_node,abaqus"});
    ASSERT_FALSE(scr_error_stop) << c.name << ": " << last_message();
    std::vector<int> numbers;
    // The number fills the first eight characters, and stoi skips the blanks before it.
    for (const std::string& l : nodes_of_set(1)) numbers.push_back(std::stoi(l.substr(0, 8)));
    EXPECT_EQ(numbers, c.numbers) << c.name;
  }
}

// The y value 1e-7 lies under the threshold 1e-6 given in the format statement, so it is written
// as zero. The node itself also holds 0.0 afterwards, so a later use of the model sees the changed
// value. Node 2 is not in slot 2, hence the lookup through slot().
TEST_F(OutputCardsTest, ZeroThresholdChangesTheModel) {
  node_xyz.at(slot(2), 2) = 1e-7;
  lines({"nodesel,n,n,2,2", "format,12,2,,0,1e-6", "output_node,abaqus"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(nodes_of_set(1)[0], n8(2) + "," + real(2) + "," + real(0) + "," + real(0) + ",");
  EXPECT_EQ(node_xyz.at(slot(2), 2), 0.0);
}

TEST_F(OutputCardsTest, NodeOutputRefusals) {
  struct Case {
    std::vector<std::string> statements;
    std::string message;
  };
  // In order: an empty selection, an unknown separator word, a quote that is not closed, and an
  // integer width of 7 where NISA allows 6.
  const Case cases[] = {
      {{"nodesel,alld,n,1,99", "output_node,abaqus"}, "ERROR ERROR No Node has sellected "},
      {{"nodesel,all", "output_node,calc,x"}, "エラー　入力3番目で　comma　または　blank　指定願います"},
      {{"nodesel,all", "output_node,\"N,\",\",\",\"a"}, "Error Error .   Usage of double quatation is wrong."},
      {{"nodesel,all", "format,12,2,,7", "output_node,nisa"},
       "エラー、整数桁数を6桁以内に設定して下さい   NISAiiに適した設定例：　桁設定,9,1,,6"},
  };
  for (const Case& c : cases) {
    clear_error();
    // Digits last from one case to the next, so the width is put back to 0 before each.
    line("format,12,2,,0");
    lines(c.statements);
    EXPECT_TRUE(scr_error_stop) << c.message;
    EXPECT_EQ(last_message(), c.message);
  }
}

TEST_F(OutputCardsTest, ElementOutputChecksAndWriters) {
  lines({"elemsel,all", "output_elem,quad4", "output_elem,abaqus", "output_elem,ansys"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(kinds(), (std::vector<int>{kOutQuad4, kOutAbaqus, kOutAnsys}));
  // The second argument of the writers is the set number, counted over the output statements:
  // quad4 made set 1 and abaqus set 2.
  decks::LineList quads, abaqus;
  decks::save_nastran_elements(quads, 1, decks::NastranCard::CQuad4);
  decks::save_elem_abaqus(abaqus, 2);
  EXPECT_EQ(quads.lines, (std::vector<std::string>{"CQUAD4,1,1,1,2,5,4,", "CQUAD4,2,1,2,3,6,5,"}));
  EXPECT_EQ(abaqus.lines, (std::vector<std::string>{"1,1,2,5,4", "2,2,3,6,5"}));
  // A quadrilateral with a hexahedron does not share one node count.
  lines({"node,7,1,0,1", "node,8,2,0,1", "node,9,2,1,1", "node,10,1,1,1", "elem,1,2,5,4,7,8,9,10", "elemsel,all",
         "output_elem,quad4"});
  EXPECT_TRUE(scr_error_stop);
}

// The unit belongs to its own record, so two Marc outputs can differ. In the comma form it is the
// second field: element 1, unit 7, then the nodes.
TEST_F(OutputCardsTest, MarcUnitAndForm) {
  lines({"elemsel,all"});
  japanese("要素出力,marc,5");
  japanese("要素出力,marc,7,comma");
  ASSERT_FALSE(scr_error_stop) << last_message();
  ASSERT_EQ(kinds(), (std::vector<int>{kOutMarcFixed, kOutMarcComma}));
  EXPECT_EQ(out_list[1].unit, 5);
  EXPECT_EQ(out_list[2].unit, 7);
  decks::LineList comma;
  decks::save_elem_marc(comma, 2, kOutMarcComma, 7);
  EXPECT_EQ(comma.lines[0], "1,7,1,2,5,4,");
}

// Unlike the node output words, which stop on an empty selection, this statement goes through and
// still takes up a set.
TEST_F(OutputCardsTest, HeatTransferAcceptsAnEmptySelection) {
  line("nodesel,alld,n,1,99");
  japanese("伝熱条件出力");
  EXPECT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(kinds(), (std::vector<int>{kOutHeatTransfer}));
  EXPECT_EQ(out_set_count, 1);
}

// The cards of a group must be numbered 1, 2, 3 without a gap: a group cannot begin with 2, nor
// can 5 follow 3. A refused statement still leaves its record, which is why there are five records
// for three good cards and why the texts of the group begin after entry 1.
TEST_F(OutputCardsTest, NodeCardGroupOrder) {
  lines({"nodesel,all", "out_node_card,2,\"x\""});
  EXPECT_TRUE(scr_error_stop);
  EXPECT_EQ(last_message(), "ERROR　ERROR.　Card　Number 2 is notcorrect");
  clear_error();
  lines({"out_node_card,1,\"GRID,\"+n_num", "out_node_card,2,\"+,\"+n_num", "out_node_card,3,\"X\"+nodex",
         "out_node_card,5,\"y\""});
  EXPECT_TRUE(scr_error_stop);
  ASSERT_EQ(kinds().size(), 5u);
  EXPECT_EQ(kinds()[1], kOutNodeCard);
  EXPECT_EQ(kinds()[2], kOutNodeCardMore);
  // Group 1, set 1, texts from entry 2 (entry 1 is the refused statement).
  clear_error();
  const auto cards = card_group(true, 1, 1, 1);
  ASSERT_EQ(cards.size(), 18u);  // three lines per node, by node number
  EXPECT_EQ(cards[0], "GRID,1");
  EXPECT_EQ(cards[1], "+,1");  // a "+" inside quotes stays
  EXPECT_EQ(cards[2], "X" + real(1));
  EXPECT_EQ(cards[3], "GRID,2");
  EXPECT_EQ(out_card_line_count, 4);
}

// A plus sign inside quotes is text and only those outside join the parts. The closing c marks a
// line that goes on, so the writer drops it from the last node: "A+1 c" is followed by "A+2". A
// Marc card whose text does not end in that mark is refused at the statement.
TEST_F(OutputCardsTest, NodeCardJoinMarkAndMarcContinuation) {
  TForm1::Rsol_Marc.Checked = true;
  lines({"nodesel,n,n,1,2", "out_node_card,1,\"A+\"+n_num+\" c\",marc"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(kinds(), (std::vector<int>{kOutMarcNodeCard}));
  EXPECT_EQ(card_group(true, 1, 1, 0, true), (std::vector<std::string>{"A+1 c", "A+2"}));
  clear_error();
  line("out_node_card,1,\"B\"+n_num,marc");
  EXPECT_TRUE(scr_error_stop);
  EXPECT_EQ(last_message(), "Error Please set Last Output Caracter to C. meaning of continue.");
}

TEST_F(OutputCardsTest, ElementCardsWriteLabelsInBothForms) {
  elem_rec[1].label = 101;
  elem_rec[2].label = 102;
  // The first template holds only quoted texts and plain words, while the bracketed expression in
  // the second has to be calculated. Each statement starts its own group and set, so the second is
  // written as group 2, set 2, after entry 1.
  lines({"elemsel,all", "out_elem_card,1,\"S4,\"+e_num+\",\"+elemn+\"\"", "out_elem_card,1,e_num+\",\"+[e_real+0]"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(card_group(false, 1, 1, 0), (std::vector<std::string>{"S4,101,1,2,5,4", "S4,102,2,3,6,5"}));
  // The second template needs the evaluator: the labels stay.
  EXPECT_EQ(card_group(false, 2, 2, 1), (std::vector<std::string>{"101,1", "102,1"}));
}

TEST_F(OutputCardsTest, EmptyElementSetShowsItsNumber) {
  lines({"elemsel,all", "out_elem_card,1,\"E\"+e_num"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  // The members are cleared after the statement was accepted, which leaves a set that exists but
  // holds no element. Writing it gives no line, and the notice ends with the set number.
  for (int e = 1; e <= elem_count; ++e) out_member.at(e, 1) = 0;
  platform::clear_dialog_log();
  EXPECT_TRUE(card_group(false, 1, 1, 0).empty());
  ASSERT_FALSE(platform::dialog_log().empty());
  EXPECT_EQ(platform::dialog_log().back().text, "出力要素がありません。1");
}

}  // namespace
}  // namespace rv
