// Walls round the holes of a flat shell mesh, and the most protruding node of a chain in
// the edge list.
#include "interpreter/command_routines.h"
#include "selection/cover_geometry.h"
#include "selection/edge_list.h"
#include "selection/pipe_walls.h"
#include "selection_test_support.h"

namespace rv {
namespace {

class PipeWallsTest : public SelectionTest {
 protected:
  // An n x n grid of cells: nodes 1 + i + (n + 1) j at (i, j, 0) and one quadrilateral per
  // cell (i, j) of property 1, except the cells of the holes.
  static void plate(const std::vector<std::pair<int, int>>& holes, int n = 4) {
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) node_at(1 + i + (n + 1) * j, i, j, 0);
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        if (std::find(holes.begin(), holes.end(), std::pair{i, j}) != holes.end()) continue;
        const int m = 1 + i + (n + 1) * j;
        const std::int32_t e = ++elem_count;
        const int slots[4] = {m, m + 1, m + n + 2, m + n + 1};
        for (int c = 1; c <= 4; ++c) elem_conn.at(e, c) = slots[c - 1];
        elem_rec[e] = ElemRecord{4, 1, 1, 1, e};
      }
    ASSERT_FALSE(error_shown()) << last_message();
  }
  // The element whose first node is the corner (i, j) of an n x n plate.
  static std::int32_t cell(int i, int j, int n) {
    for (std::int32_t e = 1; e <= elem_count; ++e)
      if (elem_conn.at(e, 1) == 1 + i + (n + 1) * j) return e;
    return 0;
  }
};

TEST_F(PipeWallsTest, OneHoleGetsEightWallQuadrilaterals) {
  plate({{1, 1}, {2, 1}, {1, 2}, {2, 2}});
  ASSERT_EQ(elem_count, 12);
  TForm3::Npick_wa(1);
  EXPECT_FALSE(error_shown()) << last_message();
  ASSERT_EQ(elem_count, 20);
  ASSERT_EQ(node_count, 25 + 16);
  for (std::int32_t e = 13; e <= 20; ++e) {
    EXPECT_EQ(elem_rec[e].property, 101);
    EXPECT_EQ(elem_rec[e].type, 2);
    const std::array<double, 3> p1 = at(elem_conn.at(e, 1)), p2 = at(elem_conn.at(e, 2));
    const std::array<double, 3> p3 = at(elem_conn.at(e, 3)), p4 = at(elem_conn.at(e, 4));
    expect_point(p3, p2[0], p2[1], 3, "slot 3 above slot 2");
    expect_point(p4, p1[0], p1[1], 3, "slot 4 above slot 1");
    // The side runs along the hole: both ends on its square from (1,1) to (3,3).
    for (const auto& p : {p1, p2}) {
      EXPECT_TRUE(p[0] >= 1 && p[0] <= 3 && p[1] >= 1 && p[1] <= 3) << e;
      EXPECT_TRUE(p[0] == 1 || p[0] == 3 || p[1] == 1 || p[1] == 3) << e;
    }
  }
  int outline = 0, corner = 0;
  for (std::int32_t e = 1; e <= 12; ++e) (elem_rec[e].property == 99 ? outline : corner) += 1;
  EXPECT_EQ(outline, 8) << "the cells along the hole";
  EXPECT_EQ(corner, 4);
  for (std::int32_t k = 1; k <= edge_count; ++k) EXPECT_GT(edge_list[k].a, 0) << "marks cleared";
}

TEST_F(PipeWallsTest, TwoHolesAndAPlateWithout) {
  plate({{1, 1}, {4, 4}}, 6);
  TForm3::Npick_wa(1);
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(elem_count, 34 + 8);
  // The hole of larger x is walled first (99), the other second (98).
  EXPECT_EQ(elem_rec[cell(5, 4, 6)].property, 99) << "beside the right hole";
  EXPECT_EQ(elem_rec[cell(0, 1, 6)].property, 98) << "beside the left hole";
  EXPECT_EQ(elem_rec[cell(0, 5, 6)].property, 1);
  reset_model_tables();
  allocate(2000, 100000);
  plate({});
  TForm3::Npick_wa(1);
  EXPECT_EQ(elem_count, 16) << "only the outer outline, which is dropped";
  EXPECT_FALSE(error_shown()) << last_message();
}

TEST_F(PipeWallsTest, TooManySidesStopWithAnError) {
  reset_model_tables();
  allocate(12000, 100000);
  for (int q = 0; q < 2500; ++q) {
    const int n = 4 * q + 1;
    for (int c = 0; c < 4; ++c) node_at(n + c, 3 * q + (c == 1 || c == 2), c >= 2, 0);
    const std::int32_t e = ++elem_count;
    for (int c = 1; c <= 4; ++c) elem_conn.at(e, c) = n + c - 1;
    elem_rec[e] = ElemRecord{4, 1, 1, 1, e};
  }
  TForm3::Npick_wa(1);
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(last_message(), "ERROR ERROR Number of outline sides exceeds 9999");
  EXPECT_EQ(elem_count, 2500) << "nothing built";
}

TEST_F(PipeWallsTest, MostProtrudingNodeOfAChain) {
  const double radii[5] = {5, 5, 6, 5, 5};
  for (int k = 1; k <= 5; ++k) {
    node_at(k, radii[k - 1], 0, 0);
    edge_list[k].a = slot(k);
  }
  edge_count = 5;
  EXPECT_EQ(TForm5::define_kk12(0, 1), 2);
  EXPECT_EQ(TForm5::define_kk12(1, 1), 2);
  EXPECT_EQ(TForm5::define_kk12(2, 1), 2);
  node_tolerance = 1;
  EXPECT_EQ(TForm5::define_kk12(0, 1), -1) << "a protrusion must exceed the tolerance";
  EXPECT_EQ(TForm5::define_kk12(2, 1), 5);
}

}  // namespace
}  // namespace rv
