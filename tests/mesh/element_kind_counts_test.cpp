// Model-wide kind judgements: only solids or only shells, mixed node counts, and the capacity
// check of the readers (false below 10 nodes, true 401 below the capacity, with its message).
#include "mesh/element_kind_counts.h"
#include "mesh_test_support.h"
#include "platform/dialogs.h"
#include "view/colour_dialog.h"

namespace rv {
namespace {

class ElementKindCountsTest : public MeshTest {
 protected:
  // Nodes 1 .. 8 of a unit cube, then the elements of `rows`.
  static void model(const std::vector<std::string>& rows) {
    reset_model_tables();
    allocate(2000, 100000);
    std::vector<std::string> script{"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0",
                                    "node,5,0,0,1", "node,6,1,0,1", "node,7,1,1,1", "node,8,0,1,1"};
    script.insert(script.end(), rows.begin(), rows.end());
    lines(script);
    ASSERT_FALSE(error_shown()) << last_message();
  }
};

TEST_F(ElementKindCountsTest, SolidOnlyShellOnlyAndMixedNodeCounts) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int tetra_property;  // property of element 1 when not 0
    bool solid_only, shell_only;
    bool mixed;
  };
  const Case cases[] = {
      {"no elements", {}, 0, 0, 0, true},
      {"hexahedra", {"elem,1,2,3,4,5,6,7,8", "elem,1,2,3,4,5,6,7,8"}, 0, 1, 0, false},
      {"a hexahedron and a wedge", {"elem,1,2,3,4,5,6,7,8", "elem,1,2,3,3,5,6,7,7"}, 0, 1, 0, true},
      {"quadrilaterals and a bar", {"elem,1,2,3,4", "elem,5,6,7,8", "elem,1,5"}, 0, 0, 1, true},
      {"a tetrahedron and a hexahedron", {"elem,1,2,3,5", "elem,1,2,3,4,5,6,7,8"}, -1, 1, 0, true},
      {"a shell and a hexahedron", {"elem,1,2,3,4", "elem,1,2,3,4,5,6,7,8"}, 0, 0, 0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    model(k.rows);
    if (k.tetra_property) elem_rec[1].property = k.tetra_property;
    TForm3::solid_only = TForm3::shell_only = true;
    TForm3::solid_only_check();
    EXPECT_EQ(TForm3::solid_only, k.solid_only);
    EXPECT_EQ(TForm3::shell_only, k.shell_only);
    EXPECT_EQ(TForm3::konzai(), k.mixed);
  }
  model({"elem,1,2,3,4", "elem,1,2,3,4,5,6,7,8"});
  elem_rec[2].type = -1;  // an eight-node shell row
  TForm3::solid_only_check();
  EXPECT_TRUE(TForm3::shell_only);
}

TEST_F(ElementKindCountsTest, CapacityCheckOfTheReaders) {
  model({});
  platform::clear_dialog_queue();
  const std::size_t boxes = platform::dialog_log().size();
  node_count = 9;
  cap_count = 20;
  EXPECT_FALSE(TForm2::Exceed_limitation()) << "below 10 nodes never";
  node_count = 8;
  cap_count = 2000;
  lines({"node,9,0,0,2", "node,10,0,0,3"});
  ASSERT_EQ(node_count, 10);
  cap_count = 412;
  EXPECT_FALSE(TForm2::Exceed_limitation());
  EXPECT_FALSE(error_shown());
  cap_count = 411;  // 10 nodes = 411 - 401
  ui_english = 1;
  EXPECT_TRUE(TForm2::Exceed_limitation());
  EXPECT_TRUE(error_shown());
  ASSERT_EQ(platform::dialog_log().size(), boxes + 1);
  EXPECT_EQ(platform::dialog_log().back().text, "Number of Nodes    Exceed Limitation.");
  clear_error();
  cap_count = 2000;
  cap_node_label = 11;  // node 10 is the highest number the tables hold
  ui_english = 0;
  EXPECT_TRUE(TForm2::Exceed_limitation());
  EXPECT_EQ(platform::dialog_log().back().text, "節点番号が　上限オーバーです");
  cap_node_label = 100000;
  clear_error();
}

}  // namespace
}  // namespace rv
