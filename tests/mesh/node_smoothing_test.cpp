// Smoothing of a node block: a displaced interior node of a 5 x 5 grid returns to the mean of
// its neighbours while the boundary stays; the plane word chooses the two coordinates; a block
// too small is left alone; a missing node ends the command after its parameter line.
#include "mesh/mesh_text.h"
#include "mesh_test_support.h"

namespace rv {
namespace {

class NodeSmoothingTest : public MeshTest {
 protected:
  // A 5 x 5 grid of unit spacing in the x-y plane at z = 3 (or the x-z plane at y = 3),
  // nodes 1 to 25 row by row, with node 13 (the centre) displaced.
  static void grid(bool xz = false, int missing = 0) {
    std::vector<std::string> s;
    for (int j = 0; j < 5; ++j)
      for (int i = 0; i < 5; ++i) {
        const int label = 1 + i + 5 * j;
        if (label == missing) continue;
        const double a = i + (label == 13 ? 0.7 : 0.0), b = j + (label == 13 ? -0.4 : 0.0);
        s.push_back("node," + std::to_string(label) + "," + mesh::real(a) + "," + (xz ? "3," + mesh::real(b) : mesh::real(b) + ",3"));
      }
    lines(s);
  }
};

TEST_F(NodeSmoothingTest, InteriorNodesRelaxAndTheBoundaryStays) {
  struct Case {
    const char* what;
    bool xz;
    std::string statement;
  };
  const Case cases[] = {
      {"x-y plane", false, "スムージング,1,5,1,5,5"},
      {"x-z plane by the plane word in field 9", true, "スムージング,1,5,1,5,5,,,,xz"},
      {"the corner form gives the rows from the last row", false, "スムージング,1,5,1,21,25,,,3"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    reset_model_tables();
    allocate(2000, 100000);
    grid(k.xz);
    line(k.statement);
    ASSERT_FALSE(error_shown()) << last_message();
    EXPECT_NE(find_message("Poason_ITER=20 coordinate " + std::string(k.xz ? "x-z" : "x-y")), -1) << last_message();
    for (int label = 1; label <= 25; ++label) {
      const int i = (label - 1) % 5, j = (label - 1) / 5;
      const auto p = at(label);
      const double along = p[0], across = k.xz ? p[2] : p[1], fixed = k.xz ? p[1] : p[2];
      EXPECT_DOUBLE_EQ(fixed, 3.0) << label;  // the third coordinate never moves
      // Every node ends near its place in the even grid (the boundary exactly).
      const bool boundary = i == 0 || i == 4 || j == 0 || j == 4;
      EXPECT_NEAR(along, i, boundary ? 0.0 : 0.02) << label;
      EXPECT_NEAR(across, j, boundary ? 0.0 : 0.02) << label;
    }
  }
}

TEST_F(NodeSmoothingTest, SmallBlocksAndMissingNodes) {
  grid();
  line("スムージング,1,5,1,3,5");  // three rows: nothing happens, nothing is written
  EXPECT_FALSE(error_shown());
  EXPECT_DOUBLE_EQ(at(13)[0], 2.7);
  EXPECT_EQ(find_message("Poason_ITER"), -1);
  reset_model_tables();
  allocate(2000, 100000);
  grid(false, 8);
  line("スムージング,1,5,1,5,5");
  EXPECT_TRUE(error_shown());
  EXPECT_NE(find_message("Poason_ITER"), -1);
  EXPECT_NE(find_message("ERROR Node does not exist"), -1) << last_message();
  EXPECT_DOUBLE_EQ(at(13)[0], 2.7);  // the interrupted sweep is discarded
}

}  // namespace
}  // namespace rv
