// A CP932 script builds a plate of 4-node shells with node and element commands only, run
// through the interpreter's run entry (Start button's run); the model tables must hold exactly the plate.
#include "interpreter/run_entry.h"
#include "mesh_test_support.h"

namespace rv {
namespace {

class PlateScriptTest : public MeshTest {};

TEST_F(PlateScriptTest, NodesAndElementsOfThePlate) {
  std::vector<std::string> utf8;
  for (const std::string& l : read_fixture_lines("mesh/plate_shells.kva")) utf8.push_back(platform::cp932_to_utf8(l));
  ASSERT_GT(utf8.size(), 18u);
  write_script("C:\\s\\plate.kva", utf8);
  scr_slot_path[1] = "C:\\s\\plate.kva";
  TForm2::Macro_jikkou();
  EXPECT_TRUE(scr_end_reached);
  ASSERT_FALSE(error_shown()) << last_message();

  struct Node {
    int label;
    double x, y;
  };
  const Node nodes[] = {{1, 0, 0},   {2, 10, 0},   {3, 20, 0},   {4, 30, 0},   {5, 0, 10},   {6, 10, 10},
                        {7, 20, 10}, {8, 30, 10},  {9, 0, 20},   {10, 10, 20}, {11, 20, 20}, {12, 30, 20}};
  ASSERT_EQ(node_count, 12);
  for (int s = 1; s <= 12; ++s) {
    const Node& n = nodes[s - 1];
    EXPECT_EQ(node_label[s], n.label);
    EXPECT_EQ(node_index_of_label[n.label], s);
    expect_point(mesh::node_position(s), n.x, n.y, 0, std::to_string(n.label));
  }
  const std::vector<std::vector<std::int32_t>> quads = {{1, 2, 6, 5},  {2, 3, 7, 6},   {3, 4, 8, 7},
                                                        {5, 6, 10, 9}, {6, 7, 11, 10}, {7, 8, 12, 11}};
  ASSERT_EQ(elem_count, 6);
  for (int e = 1; e <= 6; ++e) {
    std::vector<std::int32_t> expected = quads[static_cast<std::size_t>(e - 1)];
    expected.insert(expected.end(), 6, 0);
    EXPECT_EQ(conn(e, 10), expected) << e;
    EXPECT_EQ(elem_rec[e].property, 1);
    EXPECT_EQ(elem_rec[e].material, 1);
    EXPECT_EQ(elem_rec[e].type, 1);
    EXPECT_EQ(elem_rec[e].label, e) << "the end of the run labels elements by index";
  }
}

}  // namespace
}  // namespace rv
