// Conversions between shells and solids by the element copy, on a unit hexahedron (nodes 1 to
// 8) and a quadrilateral (nodes 1 to 4) with the nodes 100 higher: the rows, counts and
// orientations each form gives, in place and added.
#include "mesh/element_measures.h"
#include "mesh_test_support.h"

namespace rv {
namespace {

class ShellSolidConversionsTest : public MeshTest {
 protected:
  static void cube_and_lid() {
    reset_model_tables();
    allocate(2000, 100000);
    lines({"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "node,5,0,0,1", "node,6,1,0,1", "node,7,1,1,1",
           "node,8,0,1,1", "node,101,0,0,2", "node,102,1,0,2", "node,103,1,1,2", "node,104,0,1,2"});
  }
};

TEST_F(ShellSolidConversionsTest, RowsAndCountsOfEachForm) {
  struct Case {
    const char* what;
    std::vector<std::string> statements;  // after the model
    std::vector<int> nodes;               // selected before the last statement
    std::vector<std::vector<std::int32_t>> rows;  // slots 1 to 8 of every element after
  };
  const Case cases[] = {
      {"top and bottom exchanged in place", {"elem,1,2,3,4,5,6,7,8", "elemsel,all", "要素コピー,solidsolid56781234,,sall"}, {},
       {{5, 6, 7, 8, 1, 2, 3, 4}}},
      {"a shell on the top corners replaces the solid", {"elem,1,2,3,4,5,6,7,8", "elemsel,all", "要素コピー,solidshell5678,0,sall"}, {},
       {{5, 6, 7, 8, 0, 0, 0, 0}}},
      {"a shell added on the face of the selected nodes",
       {"elem,1,2,3,4,5,6,7,8", "elemsel,all", "要素コピー,solidshellnnnn,0,sall,,add"}, {3, 4, 7, 8},
       {{1, 2, 3, 4, 5, 6, 7, 8}, {3, 4, 8, 7, 0, 0, 0, 0}}},
      {"a shell extruded in place", {"elem,5,6,7,8", "elemsel,all", "要素コピー,shells,96,sall"}, {}, {{5, 6, 7, 8, 101, 102, 103, 104}}},
      {"a shell extruded reversed", {"elem,5,6,7,8", "elemsel,all", "要素コピー,-shells,96,sall"}, {}, {{8, 7, 6, 5, 104, 103, 102, 101}}},
      {"a shell extruded and added", {"elem,5,6,7,8", "elemsel,all", "要素コピー,shells,96,sall,,add"}, {},
       {{5, 6, 7, 8, 0, 0, 0, 0}, {5, 6, 7, 8, 101, 102, 103, 104}}},
      {"shells on all six faces of a fully selected solid", {"elem,1,2,3,4,5,6,7,8", "要素コピー,nodeshell"}, {1, 2, 3, 4, 5, 6, 7, 8},
       {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 0, 0, 0, 0}, {5, 6, 7, 8, 0, 0, 0, 0}, {1, 2, 6, 5, 0, 0, 0, 0},
        {2, 3, 7, 6, 0, 0, 0, 0}, {3, 4, 8, 7, 0, 0, 0, 0}, {4, 1, 5, 8, 0, 0, 0, 0}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    cube_and_lid();
    lines(std::vector<std::string>(k.statements.begin(), k.statements.end() - 1));
    if (!k.nodes.empty())
      for (std::int32_t s = 1; s <= node_count; ++s) node_flag.at(s, 2) = 0;
    for (int n : k.nodes) node_flag.at(slot(n), 2) = 1;
    line(k.statements.back());
    ASSERT_FALSE(error_shown()) << last_message();
    ASSERT_EQ(elem_count, static_cast<int>(k.rows.size())) << last_message();
    for (int e = 1; e <= elem_count; ++e) EXPECT_EQ(conn(e), k.rows[static_cast<std::size_t>(e - 1)]) << "element " << e;
  }
}

TEST_F(ShellSolidConversionsTest, AutomaticOrientationAndRefusals) {
  cube_and_lid();
  // The bottom quadrilateral seen from below extrudes into a left-handed solid, which the
  // automatic orientation turns round.
  lines({"elem,4,3,2,1", "elemsel,all", "要素コピー,shells,4,sall,auto"});
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_GT(TForm3::Hexa_taiseki(1), 0);
  EXPECT_NE(find_message("自動反転"), -1) << last_message();

  cube_and_lid();
  lines({"elem,1,2,3,4,5,6,7,8", "elemsel,all"});
  expect_refused("要素コピー,shells,100,sall", "must be shell but not shell Element");
  expect_refused("要素コピー,solidsolid1234,,sall", "must be  4-node Element Number=1");
  expect_refused("要素コピー,solidshell5678,1000,sall", "Node1005 is not defined");
  for (std::int32_t s = 1; s <= node_count; ++s) node_flag.at(s, 2) = 0;
  line("要素コピー,nodeshell,,-1");  // no node selected: reported, no error
  EXPECT_FALSE(error_shown());
  EXPECT_EQ(elem_count, 1);
}

}  // namespace
}  // namespace rv
