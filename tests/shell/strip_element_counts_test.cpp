// Elements per node for the selection strip: the counts per node, the list of counts present
// with its smallest and largest in row 0 of the edge list, and the strip columns that select
// nodes by their count.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "selection/edge_list.h"
#include "selection/selection_strip.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/shell_test_env.h"
#include "shell/strip_element_counts.h"
#include "shell/table_allocation.h"
#include "shell/ui_flags.h"

namespace rv {
namespace {

using Items = std::vector<std::string>;

class StripElementCounts : public testing_env::ShellEnv {
 protected:
  void SetUp() override {
    testing_env::ShellEnv::SetUp();
    cap_count = 2000;
    cap_node_label = 4000;
    cap_result = 2000;
    cap_face = -8000;
    TForm1::Set_array();
    ASSERT_EQ(ui_stop, 0);
    node_count = 0;
    elem_count = 0;
  }

  // Nodes numbered first, first + 1 ... (numbers unlike their slots, so a count that went by
  // slot where it should go by number shows).
  static void nodes(std::int32_t first, int how_many) {
    for (int k = 0; k < how_many; ++k) node_label[++node_count] = first + k;
  }
  // An element row over node numbers, the connectivity as the element commands store it.
  static void element(std::initializer_list<std::int32_t> labels) {
    const std::int32_t e = ++elem_count;
    int s = 1;
    for (std::int32_t l : labels) elem_conn.at(e, s++) = l;
  }
  static std::int32_t count_of(std::int32_t label) {
    for (std::int32_t s = 1; s <= node_count; ++s)
      if (node_label[s] == label) return node_color_key[s];
    ADD_FAILURE() << "no node " << label;
    return -1;
  }
};

TEST_F(StripElementCounts, OneHexahedronCountsOneAtEveryCorner) {
  nodes(101, 8);
  element({101, 102, 103, 104, 105, 106, 107, 108});
  TForm4::check_mesh_1();
  for (std::int32_t l = 101; l <= 108; ++l) EXPECT_EQ(count_of(l), 1) << l;
  EXPECT_EQ(TForm4::elf_real_4.Items, Items{"1"});
  EXPECT_EQ(edge_list[0].b, 1);
  EXPECT_EQ(edge_list[0].c, 1);
}

TEST_F(StripElementCounts, TwoWedgesSharingAFaceCountOneAndTwo) {
  nodes(1, 8);
  element({1, 2, 3, 3, 4, 5, 6, 6});  // eight-slot wedge form
  element({2, 7, 3, 3, 5, 8, 6, 6});
  TForm4::check_mesh_1();
  for (std::int32_t l : {2, 3, 5, 6}) EXPECT_EQ(count_of(l), 2) << l;
  for (std::int32_t l : {1, 4, 7, 8}) EXPECT_EQ(count_of(l), 1) << l;
  EXPECT_EQ(TForm4::elf_real_4.Items, (Items{"1", "2"}));
  EXPECT_EQ(edge_list[0].b, 1);
  EXPECT_EQ(edge_list[0].c, 2);
}

// A mixed model: four quadrilaterals round node 5, a bar, a triangle and a pyramid with its
// repeated node, and a ten-node element that counts nothing. Counts present: 1, 2, 4 and 6;
// 3 and 5 occur at no node and stay out of the list.
TEST_F(StripElementCounts, MixedModelListsOnlyTheCountsPresentAscending) {
  nodes(1, 9);  // a 3 x 3 grid, node 5 in the middle
  element({1, 2, 5, 4});
  element({2, 3, 6, 5});
  element({4, 5, 8, 7});
  element({5, 6, 9, 8});
  nodes(20, 5);
  element({5, 20});                                // bar
  element({5, 21, 22, 22});                        // triangle, third node repeated
  element({21, 22, 23, 24, 5, 5, 5, 5});           // pyramid, apex repeated
  element({20, 21, 22, 23, 24, 1, 2, 3, 4, 6});    // ten nodes: not counted
  TForm4::check_mesh_1();
  EXPECT_EQ(count_of(5), 7);  // four quads, the bar, the triangle, the pyramid once
  EXPECT_EQ(count_of(22), 2);
  EXPECT_EQ(count_of(20), 1);
  EXPECT_EQ(count_of(2), 2);
  EXPECT_EQ(count_of(1), 1);
  EXPECT_EQ(TForm4::elf_real_4.Items, (Items{"1", "2", "7"}));
  EXPECT_EQ(edge_list[0].b, 1);
  EXPECT_EQ(edge_list[0].c, 7);
}

TEST_F(StripElementCounts, CountsFollowNodeNumbersThroughAStaleIndex) {
  nodes(50, 4);
  node_index_of_label[50] = 3;  // stale: number 50 is in slot 1
  node_index_of_label[52] = 1;
  element({50, 51, 52, 53});
  element({50, 51});
  TForm4::check_mesh_1();
  EXPECT_EQ(count_of(50), 2);
  EXPECT_EQ(count_of(52), 1);
  EXPECT_EQ(node_index_of_label[50], 1);
  EXPECT_EQ(node_index_of_label[52], 3);
}

TEST_F(StripElementCounts, ElementsOverMissingNodesAddNothing) {
  nodes(1, 2);
  element({1, 2, 30, 31});  // 30 and 31 do not exist
  TForm4::check_mesh_1();
  EXPECT_EQ(count_of(1), 1);
  EXPECT_EQ(TForm4::elf_real_4.Items, Items{"1"});
}

TEST_F(StripElementCounts, NoElementsChangesNothing) {
  nodes(1, 3);
  node_color_key[1] = 9;
  edge_list[0] = EdgeRow{1, 4, 7};
  TForm4::elf_real_4.Add("3");
  TForm4::check_mesh_1();
  EXPECT_EQ(node_color_key[1], 9);
  EXPECT_EQ(edge_list[0].b, 4);
  EXPECT_EQ(edge_list[0].c, 7);
  EXPECT_EQ(TForm4::elf_real_4.Items, Items{"3"});
}

// A second count refills the list: it never keeps counts of the previous model.
TEST_F(StripElementCounts, ARecountReplacesTheList) {
  nodes(1, 8);
  element({1, 2, 3, 3, 4, 5, 6, 6});
  element({2, 7, 3, 3, 5, 8, 6, 6});
  TForm4::check_mesh_1();
  elem_count = 1;
  TForm4::check_mesh_1();
  EXPECT_EQ(TForm4::elf_real_4.Items, Items{"1"});
  EXPECT_EQ(edge_list[0].c, 1);
}

// The node-count columns: counted once, then each such column gets the list and keeps its
// picks; other columns are left alone.
TEST_F(StripElementCounts, ColumnsOfTheNodeCountCriterionGetTheList) {
  nodes(1, 8);
  element({1, 2, 3, 3, 4, 5, 6, 6});
  element({2, 7, 3, 3, 5, 8, 6, 6});
  TForm4::ComboBox_2.Text = "要素節点数で選択";
  TForm4::ComboBox_5.Text = "要素節点数で選択";
  TForm4::ELF_min_5.Text = "2";
  TForm4::ELF_max_5.Text = "2";
  TForm4::panel_set_youso_setten();
  for (int c : {2, 5}) {
    const TForm4::StripColumn col = TForm4::strip_column(c);
    EXPECT_EQ(col.value_min.Items, (Items{"1", "2"})) << c;
    EXPECT_EQ(col.value_max.Items, (Items{"1", "2"})) << c;
    EXPECT_TRUE(col.value_min.Visible) << c;
    EXPECT_EQ(col.value_min.Left, col.lower.Left) << c;
    EXPECT_EQ(col.value_max.Left, col.upper.Left) << c;
  }
  EXPECT_EQ(TForm4::ELF_min_5.Text, "2");
  EXPECT_EQ(TForm4::ELF_max_5.Text, "2");
  for (int c : {1, 3, 4, 6}) {
    EXPECT_TRUE(TForm4::strip_column(c).value_min.Items.empty()) << c;
    EXPECT_FALSE(TForm4::strip_column(c).value_min.Visible) << c;
  }
}

TEST_F(StripElementCounts, NoNodeCountColumnCountsNothing) {
  nodes(1, 4);
  element({1, 2, 3, 4});
  TForm4::panel_set_youso_setten();
  EXPECT_TRUE(TForm4::elf_real_4.Items.empty());
  EXPECT_EQ(edge_list[0].c, 0);
}

}  // namespace
}  // namespace rv
