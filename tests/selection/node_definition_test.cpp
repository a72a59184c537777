// The node row of the node command and the node tags.
#include "mesh/coordinate_systems.h"
#include "selection/node_definition.h"
#include "selection_test_support.h"

namespace rv {
namespace {

class NodeRowTest : public SelectionTest {
 protected:
  static std::vector<int> labels() {
    std::vector<int> v;
    for (int s = 1; s <= node_count; ++s) v.push_back(node_label[s]);
    std::sort(v.begin(), v.end());
    return v;
  }
};

TEST_F(NodeRowTest, RowsBetweenTwoNodes) {
  struct Case {
    const char* line;
    std::vector<int> labels;
    double x_of_second;  // x of the second label of the row
  } cases[] = {
      {"node,1,0,0,0,11,10,0,0", range(1, 11), 1},
      {"node,1,0,0,0,11,10,0,0,2", {1, 3, 5, 7, 9, 11}, 2},
      {"node,11,0,0,0,1,10,0,0,2", {1, 3, 5, 7, 9, 11}, 8},
  };
  for (const Case& c : cases) {
    TForm2::Trace_Shokica(true);
    direct(c.line, TForm4::Set_setten);
    EXPECT_FALSE(error_shown()) << c.line << ": " << last_message();
    EXPECT_EQ(labels(), c.labels) << c.line;
    EXPECT_NEAR(at(c.labels[1])[0], c.x_of_second, 1e-9) << c.line;
  }
  TForm2::Trace_Shokica(true);
  line("node,1,0,0,0,5,8,0,0,,3");
  EXPECT_NEAR(at(5)[0], 8, 1e-9) << "the graded row still ends at the second point";
  EXPECT_NEAR((at(2)[0] - at(1)[0]) / (at(5)[0] - at(4)[0]), 3, 1e-9) << "ratio 3: first gap to last gap";
}

TEST_F(NodeRowTest, RefusalsEndTheCommand) {
  line("node,1,0,0,0,11,10,0,0,3");
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(node_count, 0);
  EXPECT_EQ(last_message(), "Error Error Node Number 1　To 11 Cannot be devided by3");
  clear_error();
  line("node,1,m,0,0,3,5,0,0");
  EXPECT_EQ(last_message(), "ERROR ERROR Using m is not acceptable");
  clear_error();
  line("node,1,0,0,0,3,k,5,m");
  EXPECT_EQ(last_message(), "ERROR ERROR X-Y-Z Additions are wrong. Use of both k and m is not acceptable.");
}

TEST_F(NodeRowTest, IncrementsAndThreeNodes) {
  line("node,1,2,7,0,6,5,k,0");
  ASSERT_FALSE(error_shown()) << last_message();
  expect_point(at(6), 7, 7, 0, "k: the others are increments");
  TForm2::Trace_Shokica(true);
  line("node,1,0,0,0,5,4,0,0,3,4,2,0");
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(labels(), range(1, 5));
  expect_point(at(3), 4, 2, 0, "the second segment ends at node 3");
  expect_point(at(4), 4, 1, 0);
}

TEST_F(NodeRowTest, CylindricalRowFollowsTheArc) {
  scr_csys.kind = 11;
  line("node,1,10,0,0,5,10,90,0");
  ASSERT_FALSE(error_shown()) << last_message();
  for (int k = 1; k <= 5; ++k) {
    const auto p = at(k);
    EXPECT_NEAR(std::hypot(p[0], p[1]), 10, 1e-9) << k;
  }
  expect_point(at(5), 0, 10, 0);
}

TEST_F(NodeRowTest, TagsCountRepeatedNames) {
  TForm4::set_node_string(0, 7, 1, "top");
  TForm4::set_node_string(0, 8, 1, "TOP");
  TForm4::set_node_string(0, 7, 5, "side");
  ASSERT_EQ(node_tag_count, 2);
  EXPECT_EQ(node_tag_name[1], "side");
  EXPECT_EQ(node_tag[1].kind, 5);
  EXPECT_EQ(node_tag_name[2], "TOP(2)");
}

TEST_F(NodeRowTest, FullTagTableReplacesItsLastTagAndKeepsCountingNames) {
  for (int n = 1; n <= kNodeTags; ++n) TForm4::set_node_string(0, n, 1, n % 2 ? "odd" : "even");
  ASSERT_EQ(node_tag_count, kNodeTags);
  EXPECT_EQ(node_tag_name[kNodeTags], "even(2)");  // only the plain "even" has the same name
  TForm4::set_node_string(0, 5000, 1, "Odd");  // no room: the last tag is replaced
  EXPECT_EQ(node_tag_count, kNodeTags);
  EXPECT_EQ(node_tag[kNodeTags].label, 5000);
  EXPECT_EQ(node_tag_name[kNodeTags], "Odd(2)");
  TForm4::set_node_string(0, 1000, 1, "even");  // node 1000 lost its tag with the replacement
  EXPECT_EQ(node_tag[kNodeTags].label, 1000);
  EXPECT_EQ(node_tag_name[kNodeTags], "even(2)");
  TForm4::set_node_string(0, 3, 2, "ODD");  // a tagged node keeps its tag's place
  EXPECT_EQ(node_tag[3].kind, 2);
  EXPECT_EQ(node_tag_name[3], "ODD(2)");
  TForm4::set_node_string(0, 1, 1, "odd");  // the tag's own old name counts
  EXPECT_EQ(node_tag_name[1], "odd(2)");
  // Tags written by other code than the tag command are counted too.
  reset_node_tags();
  node_tag_count = 1;
  node_tag_name[1] = "top";
  node_tag[1] = {42, 1};
  TForm4::set_node_string(0, 43, 1, "top");
  EXPECT_EQ(node_tag_name[2], "top(2)");
}

TEST_F(NodeRowTest, LastTagReplacedUnderOneNameMovesFromNumberToNumber) {
  for (int n = 1; n <= kNodeTags; ++n) TForm4::set_node_string(0, n, 1, "t");
  ASSERT_EQ(node_tag_name[kNodeTags], "t(2)");
  // A loop of node lines: every new number takes the last tag, under the same name.
  for (int n = 5001; n <= 5003; ++n) TForm4::set_node_string(0, n, 1, "T");
  EXPECT_EQ(node_tag_count, kNodeTags);
  EXPECT_EQ(node_tag[kNodeTags].label, 5003);
  EXPECT_EQ(node_tag_name[kNodeTags], "T(2)");
  TForm4::set_node_string(0, 5002, 1, "x");  // 5002 lost its tag: the last one is replaced
  EXPECT_EQ(node_tag[kNodeTags].label, 5002);
  EXPECT_EQ(node_tag_name[kNodeTags], "x");
  TForm4::set_node_string(0, 5003, 1, "y");  // and 5003 lost it too
  EXPECT_EQ(node_tag[kNodeTags].label, 5003);
  EXPECT_EQ(node_tag_name[kNodeTags], "y");
  TForm4::set_node_string(0, 5003, 5, "Y");  // a tagged number keeps its place; its name counts
  EXPECT_EQ(node_tag[kNodeTags].label, 5003);
  EXPECT_EQ(node_tag[kNodeTags].kind, 5);
  EXPECT_EQ(node_tag_name[kNodeTags], "Y(2)");
  TForm4::set_node_string(0, 2, 1, "t");  // an early tag keeps its place
  EXPECT_EQ(node_tag[2].label, 2);
  EXPECT_EQ(node_tag_name[2], "t(2)");
  EXPECT_EQ(node_tag[kNodeTags].label, 5003);
}

}  // namespace
}  // namespace rv
