// Quadrilateral bands between numbered rows.
#include "mesh/element_bands.h"
#include "mesh_test_support.h"

namespace rv {
namespace {

// Builds bands of quadrilaterals between rows of numbered nodes and checks the corner order, the
// number made and the cases that make nothing. SetUp lays a grid of three rows of three nodes,
// numbered 1 to 3, 11 to 13 and 21 to 23, so a full call gives two bands of two elements.
class ElementBandTest : public MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    std::vector<std::string> l;
    for (int r = 0; r < 3; ++r)
      for (int k = 1; k <= 3; ++k) l.push_back("node," + std::to_string(10 * r + k) + "," + std::to_string(k) + "," + std::to_string(r) + ",0");
    lines(l);
  }
};

TEST_F(ElementBandTest, FourFormsOverThreeRows) {
  using V = std::vector<std::int32_t>;
  struct Case {
    int form;
    V first, last;
  };
  // Forms 1 and 4 run round the cell in the same direction from different corners; forms 2 and 3
  // run the opposite way.
  const Case cases[] = {
      {1, {1, 2, 12, 11}, {12, 13, 23, 22}},
      {2, {2, 1, 11, 12}, {13, 12, 22, 23}},
      {3, {1, 11, 12, 2}, {12, 22, 23, 13}},
      {4, {11, 1, 2, 12}, {22, 12, 13, 23}},
  };
  for (const Case& c : cases) {
    elem_count = 0;
    TForm3::elem_set_node_copy(0, 3, 10, 1, 3, 1, c.form);
    ASSERT_EQ(elem_count, 4) << c.form;
    EXPECT_EQ(conn(1, 4), c.first) << c.form;
    EXPECT_EQ(conn(4, 4), c.last) << c.form;
    EXPECT_EQ(elem_rec[1].property, 1);
  }
}

TEST_F(ElementBandTest, NothingToMakeAndNoRoom) {
  for (auto args : {std::array{3, 10, 1, 1, 1, 1}, std::array{1, 10, 1, 3, 1, 1}, std::array{3, 10, 1, 3, 1, 0},
                    std::array{3, 10, 1, 3, 1, 5}, std::array{3, 10, 1, 3, 0, 1}})
    TForm3::elem_set_node_copy(0, args[0], args[1], args[2], args[3], args[4], args[5]);
  EXPECT_EQ(elem_count, 0);
  TForm3::elem_set_node_copy(0, -3, 10, 1, 3, 1, 1);
  EXPECT_EQ(elem_count, 2) << "a negative row count starts at the first copy row; the third row does not exist";
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{11, 12, 22, 21}));
  // Three slots remain but four elements are needed, so the call reports an error and makes none.
  elem_count = mesh::last_elem_slot() - 3;
  TForm3::elem_set_node_copy(0, 3, 10, 1, 3, 1, 1);
  EXPECT_EQ(elem_count, mesh::last_elem_slot() - 3);
  EXPECT_TRUE(error_shown());
}

}  // namespace
}  // namespace rv
