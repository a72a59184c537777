// The node-number compression: orders, the free range, the start default, variables and
// connectivity of every slot.
#include "interpreter/output_records.h"
#include "interpreter/script_variables.h"
#include "table_edit_test_support.h"

namespace rv {
namespace {

// Selected nodes are renumbered by a nodecomp statement, and the tests compare the labels in table
// order, the element rows and the messages. The fixture's four nodes have different table, label
// and x orders, so that a wrong sort shows up, and one element joins them all. Node 40 is
// unselected: it must keep its number, and it blocks a new range that reaches it.
class NodeCompressionTest : public TableEditTest {
 protected:
  void SetUp() override {
    TableEditTest::SetUp();
    add_node(5, 3, 0, 0);
    add_node(20, 1, 0, 0);
    add_node(11, 2, 0, 0);
    add_node(40, 0, 0, 0, false);
    add_elem({5, 20, 11, 40});
  }
};

TEST_F(NodeCompressionTest, Orders) {
  struct Case {
    const char* line;
    std::vector<int> labels;  // new numbers of 5, 20, 11 and the unselected 40
  };
  // By label the order is 5, 11, 20, so the table row 5, 20, 11 becomes 1, 3, 2. By x it is 20,
  // 11, 5, which gives 3, 1, 2.
  const Case cases[] = {
      {"nodecomp,1,,node", {1, 3, 2, 40}},
      {"nodecomp,1,,-node", {3, 1, 2, 40}},
      {"nodecomp,1,,x", {3, 1, 2, 40}},
      {"nodecomp,1,,-x", {1, 3, 2, 40}},
      {"nodecomp,1", {1, 2, 3, 40}},
      {"nodecomp,comp,7,node", {7, 9, 8, 40}},
      {"nodecomp", {41, 42, 43, 40}},  // table order from the largest number + 1
  };
  for (const Case& c : cases) {
    // The fixture is rebuilt by hand because the previous case has already replaced the labels.
    TearDown();
    SetUp();
    line(c.line);
    ASSERT_FALSE(error_shown()) << c.line << ": " << last_message();
    EXPECT_EQ(node_labels(), c.labels) << c.line;
    EXPECT_EQ(row(1), (std::vector<int>{c.labels[0], c.labels[1], c.labels[2], 40, 0, 0, 0, 0, 0, 0})) << c.line;
    // No case gives out 5, 20 or 11 again, so these old numbers suit the check every time.
    expect_clean_index({5, 20, 11});
  }
  EXPECT_EQ(last_message(), "Nodes has compressed Max(Before Compressing)=40 Max(After Compression)=43");
}

TEST_F(NodeCompressionTest, Refusals) {
  struct Case {
    const char* line;
    const char* message;
  };
  // Three selected nodes from 39 need 39 to 41 and meet node 40; from 99999 they would run to
  // 100001.
  const Case cases[] = {
      {"nodecomp,39", "ERROR   Compressd Node numbers are from 39 to 41 but already used at unsellected area ,40"},
      {"nodecomp,-3", "ERROR wrong Start Node Number"},
      {"nodecomp,99999", "ERROR ERROR  NODE NUMBER LESS THAN 0 or Greater than 100000 is not acceptable"},
  };
  for (const Case& c : cases) {
    clear_error();
    line(c.line);
    EXPECT_TRUE(error_shown()) << c.line;
    EXPECT_EQ(last_message(), c.message);
    EXPECT_EQ(node_labels(), (std::vector<int>{5, 20, 11, 40}));
  }
  clear_error();
  for (int s = 1; s <= node_count; ++s) node_flag.at(s, 2) = 0;
  line("nodecomp,1");
  EXPECT_EQ(last_message(), "ERROR.   No node sellected");
  clear_error();
  // The nodes are still unselected here, so the message also shows that the output check comes
  // before the selection check.
  out_set_count = 1;
  line("nodecomp,1");
  EXPECT_EQ(last_message(), "ERROR ERROR Node Compresion must be done before output Nodes or Elements");
}

TEST_F(NodeCompressionTest, AtMostTenBusyNumbersAreListed) {
  for (int l = 100; l < 112; ++l) add_node(l, 0, 1, 0, false);
  line("nodecomp,98");
  EXPECT_EQ(last_message(), "ERROR   Compressd Node numbers are from 98 to 100 but already used at unsellected area ,100");
  clear_error();
  // Twelve more selected nodes make fifteen, so the range is 100 to 114. Twelve numbers in it are
  // busy, 100 to 111, and the list stops after ten.
  for (int l = 1000; l < 1012; ++l) add_node(l, 0, 2, 0);
  line("nodecomp,100");
  EXPECT_EQ(last_message(),
            "ERROR   Compressd Node numbers are from 100 to 114 but already used at unsellected area ,100,101,102,103,104,105,106,107,108,109");
}

TEST_F(NodeCompressionTest, VariablesReceiveTheFirstAndLastNumbers) {
  line("nodecomp,1,,node,,na,nb");
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(last_message(), "Nodes has compressed Max(Before Compressing)=40 Max(After Compression)=3 Temporary-1 na=1 Temporary-2 nb=3");
  // nb holds 3, so the expression must create node 103.
  line("node,nb+100,0,0,0");
  EXPECT_NE(slot(103), 0);
}

TEST_F(NodeCompressionTest, TheJapaneseNumberWordRunsItWithComp) {
  ui_english = 0;
  line("節点番号,1,,x");
  EXPECT_EQ(node_labels(), (std::vector<int>{5, 20, 11, 40})) << "without comp in item 3 nothing happens";
  line("節点番号,1,,comp");
  EXPECT_EQ(node_labels(), (std::vector<int>{1, 2, 3, 40}));
  // All y values are equal here, so only the message is checked: three nodes from 10 end at 12.
  line("節点番号圧縮,10,,-y");
  EXPECT_EQ(last_message(), "選択域節点番号を圧縮しました。圧縮前の最大値=40　圧縮後の最大値12です。　番号増分：-y 座標値順  に実施");
}

TEST_F(NodeCompressionTest, QuadraticRowsFollowInEverySlot) {
  // The base SetUp is called directly to leave out this fixture's four nodes and its element.
  TearDown();
  TableEditTest::SetUp();
  quadratic_nodes();
  quadratic_elements();
  line("nodecomp,101,,node");
  ASSERT_FALSE(error_shown()) << last_message();
  auto shifted = [](std::vector<int> r) {
    for (int& v : r)
      if (v > 0) v += 100;
    return r;
  };
  EXPECT_EQ(row(1), shifted(tet10()));
  EXPECT_EQ(row(2), shifted(tri6()));
  EXPECT_EQ(row(3), shifted(pyramid()));
}

}  // namespace
}  // namespace rv
