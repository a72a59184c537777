// Node lines: orders of the selected nodes, the coincidence report, chain starts, the
// nearest-neighbour chain and the element bands between a line and its copies.
#include <random>

#include "mesh/coordinate_systems.h"
#include "mesh/node_lines.h"
#include "mesh_test_support.h"
#include "selection/selection_model.h"

namespace rv {
namespace {

// Arranges selected nodes in a line, either sorted by a key or chained by nearest distance, and
// builds quads between such a line and its copies. Both ways write table slots into face_order
// from position 1 and return how many they placed. The band builder reads that order afterwards,
// so an ordering call has to come before it. Selection is column 2 of node_flag, and the tests
// switch it by hand to limit what takes part.
class NodeLineTest : public MeshTest {
 protected:
  // Nodes given as {label, x, y, z}, all selected.
  void nodes(const std::vector<std::array<double, 4>>& rows) {
    std::vector<std::string> l;
    // to_string keeps six decimals, so computed coordinates reach the model rounded to that.
    for (const auto& r : rows)
      l.push_back("node," + std::to_string(static_cast<int>(r[0])) + "," + std::to_string(r[1]) + "," +
                  std::to_string(r[2]) + "," + std::to_string(r[3]));
    lines(l);
    ASSERT_FALSE(error_shown()) << last_message();
    // The whole table is selected, including nodes from an earlier call in the same test.
    for (std::int32_t s = 1; s <= node_count; ++s) node_flag.at(s, 2) = 1;
  }
  static std::vector<int> line_labels(int n) {
    std::vector<int> v;
    for (int p = 1; p <= n; ++p) v.push_back(node_label[face_order[p]]);
    return v;
  }
};

TEST_F(NodeLineTest, OrdersByCoordinateNumberOrTable) {
  // The nodes are entered out of number order so that table order, number order and each axis can
  // be told apart.
  nodes({{30, 2, 9, 0}, {10, 3, 8, 0}, {20, 1, 7, 0}});
  struct Case {
    int kx;
    std::vector<int> labels;
  };
  // 1 and 2 sort by x and y, 4 by node number, and a minus sign reverses the order. 0 leaves the
  // table order, and 7 gives the same result as 4 for these nodes.
  const Case cases[] = {{1, {20, 30, 10}}, {-1, {10, 30, 20}}, {2, {20, 10, 30}}, {-2, {30, 10, 20}},
                        {4, {10, 20, 30}}, {-4, {30, 20, 10}}, {7, {10, 20, 30}}, {0, {30, 10, 20}}};
  for (const Case& c : cases) {
    EXPECT_EQ(TForm3::line_get_all(1, 0, c.kx, true), 3) << c.kx;
    EXPECT_EQ(edge_count, 3);
    EXPECT_EQ(line_labels(3), c.labels) << c.kx;
  }
  EXPECT_FALSE(error_shown()) << last_message();
  node_flag.at(slot(10), 2) = 0;
  EXPECT_EQ(TForm3::line_get_all(1, 0, 1, true), 2) << "only selected nodes";
  EXPECT_EQ(line_labels(2), (std::vector<int>{20, 30}));
}

TEST_F(NodeLineTest, CoincidenceReportNamesBothNodes) {
  nodes({{1, 5, 0, 0}, {2, 5, 3, 0}, {3, 9, 0, 0}});
  EXPECT_EQ(TForm3::line_get_all(1, 0, 1, false), 3);
  EXPECT_FALSE(error_shown()) << "without the report equal keys pass";
  EXPECT_EQ(TForm3::line_get_all(1, 0, 1, true), 3);
  EXPECT_TRUE(error_shown());
  EXPECT_NE(last_message().find("exists on same coordinate.Global"), std::string::npos) << last_message();
  // The order of two equal keys is not fixed by this test, so the expected text takes the names in
  // the order found.
  const auto labels = line_labels(2);
  EXPECT_NE(last_message().find("ERROR Node" + std::to_string(labels[0]) + " and Node" + std::to_string(labels[1])),
            std::string::npos)
      << last_message();
  clear_error();
  ui_english = 0;
  TForm3::line_get_all(1, 11, 4, true);
  EXPECT_FALSE(error_shown()) << "label keys differ by 1, more than the tolerance";
  // The check does not sort; it works on the keys left by the last ordering call, so it must
  // follow one. Labels 1 and 2 differ by 1 and are reported only once the tolerance is 2.
  TForm3::line_get_all_check(1, 1, 11, 3);  // the keys are labels 1, 2, 3 now
  EXPECT_FALSE(error_shown());
  node_tolerance = 2;
  TForm3::line_get_all_check(1, 4, 11, 3);
  EXPECT_EQ(last_message(), "エラー、同一kx=4 jsm=3 座標上に  節点 1 節点 2 が存在します。 KX=4 入力⑤が j の時、並び順は、全体座標系で決定します ");
}

TEST_F(NodeLineTest, CylindricalSeamComesFirst) {
  const double a = 170.0 * std::acos(-1.0) / 180;
  // Node 1 lies at -170 degrees and node 2 at 180. Read as -180, node 2 becomes the smallest
  // angle, followed by -170 and 0.
  nodes({{1, 10 * std::cos(a), -10 * std::sin(a), 0}, {2, -10, 0, 0}, {3, 10, 0, 0}});
  scr_csys = {};
  // The second argument 11 in the calls below uses this system, while 0 uses global coordinates.
  scr_csys.kind = 11;
  EXPECT_EQ(TForm3::line_get_all(1, 11, 2, true), 3);
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(line_labels(3), (std::vector<int>{2, 1, 3})) << "θ = 180 counts as -180, before -170";
  EXPECT_EQ(TForm3::line_get_all(1, 0, 1, false), 3);
  EXPECT_EQ(line_labels(3), (std::vector<int>{2, 1, 3})) << "global x order";
  EXPECT_EQ(TForm3::define_ntarget(1, 11, 2), 2);
  EXPECT_EQ(TForm3::define_ntarget(1, 11, -2), 3);
}

TEST_F(NodeLineTest, TargetTakesTheFirstOfEqualExtremes) {
  // Nodes 7 and 3 share the smallest x, 9 and 5 the largest, 3 and 9 the largest y. The one
  // entered first wins, and the result is a node number, not a slot.
  nodes({{7, 1, 0, 0}, {3, 1, 5, 0}, {9, 4, 5, 0}, {5, 4, 1, 0}});
  EXPECT_EQ(TForm3::define_ntarget(1, 0, 1), 7);
  EXPECT_EQ(TForm3::define_ntarget(1, 0, -1), 9);
  EXPECT_EQ(scr_csys_out[1], 4) << "the global coordinate passes through scr_csys_out";
  EXPECT_EQ(TForm3::define_ntarget(1, 0, 2), 7);
  EXPECT_EQ(TForm3::define_ntarget(1, 0, -2), 3);
}

TEST_F(NodeLineTest, ChainFollowsNearestNeighbours) {
  nodes({{1, 0, 0, 0}, {2, 3, 0, 0}, {3, 1, 0, 0}, {4, 6, 0, 0}, {5, 2, 0, 0}});
  EXPECT_EQ(TForm4::narabi_node_kyori(1, 1, 0, 0, 2), 5);
  EXPECT_EQ(line_labels(5), (std::vector<int>{1, 3, 5, 2, 4}));
  // One position beyond the returned count is written too, so face_order needs room for it.
  EXPECT_EQ(node_label[face_order[6]], 1) << "the first node closes the ring";
  EXPECT_FALSE(error_shown()) << last_message();
  // The second start is taken although node 5 is nearer to node 3; from 4 the chain goes on by
  // distance.
  EXPECT_EQ(TForm4::narabi_node_kyori(1, 3, 4, 0, 2), 5) << "second start given";
  EXPECT_EQ(line_labels(5), (std::vector<int>{3, 4, 2, 5, 1}));
  // A negative second number is an end, not a start: the chain stops as soon as it reaches node 5,
  // leaving 2 and 4 out.
  EXPECT_EQ(TForm4::narabi_node_kyori(1, 1, -5, 0, 2), 3) << "stops at the end node";
  EXPECT_EQ(line_labels(3), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(TForm4::narabi_node_kyori(1, -4, 0, 0, 2), 5) << "the first start's sign is dropped";
  EXPECT_EQ(line_labels(5), (std::vector<int>{4, 2, 5, 3, 1}));
}

TEST_F(NodeLineTest, ChainStartErrors) {
  nodes({{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 2, 0, 0}});
  node_flag.at(slot(2), 2) = 0;
  ui_english = 0;
  EXPECT_EQ(TForm4::narabi_node_kyori(1, 2, 0, 0, 2), 0);
  EXPECT_EQ(last_message(), "エラー　節点2が選択されていません k=1");
  clear_error();
  EXPECT_EQ(TForm4::narabi_node_kyori(1, 1, 8, 0, 2), 1) << "the count placed before the failing start";
  EXPECT_EQ(last_message(), "エラー　節点8が存在しません  k=2");
  // Also after a failed start the node numbers in the table must all be positive.
  for (std::int32_t s = 1; s <= node_count; ++s) EXPECT_GT(node_label[s], 0);
}

TEST_F(NodeLineTest, ChainOfOneNodeAndCoincidentNodesAreReported) {
  nodes({{1, 0, 0, 0}});
  ui_english = 0;
  // The entry that closes the ring is the node itself, so the report names node 1 twice.
  EXPECT_EQ(TForm4::narabi_node_kyori(1, 1, 0, 0, 2), 1);
  EXPECT_EQ(last_message(), "エラー　選択節点に対し、節点マージを行って下さい (2)  同一節点（ 1 , 1 )");
  // nodes() asserts that no error is shown, so the report has to be cleared before more nodes are
  // added.
  clear_error();
  nodes({{2, 5, 0, 0}, {3, 5, 0, 0}});
  EXPECT_EQ(TForm4::narabi_node_kyori(1, 1, 0, 0, 2), 3);
  EXPECT_TRUE(error_shown());
}

// The indexed chain must pick exactly the nodes a plain search over all candidates picks,
// ties to the first in table order included.
TEST_F(NodeLineTest, ChainMatchesAPlainSearch) {
  // The fixed seed gives the same nodes in each run with the same library, so a failure can be
  // repeated.
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> grid(0, 6);  // a coarse grid makes many equal distances
  std::vector<std::array<double, 4>> rows;
  // 300 nodes share at most 7 * 7 * 2 = 98 places, so coincident nodes are certain.
  for (int k = 1; k <= 300; ++k) rows.push_back({double(k), double(grid(rng)), double(grid(rng)), double(grid(rng) % 2)});
  nodes(rows);
  node_tolerance = 0;  // coincident nodes are reported, which does not change the chain
  // Slots 1, 4, 7 and so on are deselected. Slot 2, the start, stays selected, as the chain
  // requires.
  for (std::int32_t s = 1; s <= node_count; s += 3) node_flag.at(s, 2) = 0;
  const int q = TForm4::narabi_node_kyori(1, 2, 0, 0, 2);
  std::vector<int> expected{2};
  std::vector<bool> used(static_cast<std::size_t>(node_count) + 1, false);
  used[static_cast<std::size_t>(slot(2))] = true;
  for (;;) {
    const auto from = mesh::node_position(slot(expected.back()));
    double best = 1e20;
    std::int32_t hit = 0;
    for (std::int32_t s = 1; s <= node_count; ++s) {
      if (!node_flag.at(s, 2) || used[static_cast<std::size_t>(s)]) continue;
      const auto p = mesh::node_position(s);
      const double d2 = (p[0] - from[0]) * (p[0] - from[0]) + (p[1] - from[1]) * (p[1] - from[1]) + (p[2] - from[2]) * (p[2] - from[2]);
      // The strict comparison keeps the first of several equal distances, which is the tie rule
      // the chain has to match.
      if (d2 < best) best = d2, hit = s;
    }
    if (hit == 0) break;
    used[static_cast<std::size_t>(hit)] = true;
    expected.push_back(node_label[hit]);
  }
  // This must stop the test on a mismatch, since the next line reads q entries of the order.
  ASSERT_EQ(q, static_cast<int>(expected.size()));
  EXPECT_EQ(line_labels(q), expected);
}

TEST_F(NodeLineTest, BandsBetweenALineAndItsCopies) {
  std::vector<std::array<double, 4>> rows;
  for (int level = 0; level < 3; ++level)
    for (int k = 1; k <= 3; ++k) rows.push_back({double(100 * level + k), double(k), double(level), 0});
  for (int k = 1; k <= 3; ++k) rows.push_back({double(50 + k), double(k), -1, 0});
  nodes(rows);
  // Only the base line takes part in the ordering; the copies are found later by adding 100 per
  // level.
  for (std::int32_t s = 1; s <= node_count; ++s) node_flag.at(s, 2) = node_label[s] <= 3;
  ASSERT_EQ(TForm3::line_get_all(1, 0, 1, true), 3);
  // Entry t names the node in front of position t of the line, here 51 to 53.
  for (int t = 1; t <= 3; ++t) node_color_key[t] = 50 + t;
  // Three levels of three nodes give 2 * 2 quads; the negative count adds the band from the row in
  // front, 2 more.
  EXPECT_EQ(mesh::band_element_count(3, -3), 6);
  TForm3::elem_set_node_copy_s(1, 3, 100, 1, -3);
  ASSERT_EQ(elem_count, 6);
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{51, 52, 2, 1}));
  EXPECT_EQ(conn(3, 4), (std::vector<std::int32_t>{1, 2, 102, 101}));
  EXPECT_EQ(conn(6, 4), (std::vector<std::int32_t>{102, 103, 203, 202}));
  elem_count = 0;
  TForm3::elem_set_node_copy_s(1, 3, 100, 2, 3);
  ASSERT_EQ(elem_count, 4);
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{2, 1, 101, 102}));
  elem_count = 0;
  TForm3::elem_set_node_copy_s(1, 2, 100, 3, 3);
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{1, 101, 102, 2}));
  // The count is not reset here, so these elements follow the two of form 3 and the first one is
  // row 3.
  TForm3::elem_set_node_copy_s(1, 2, 100, 4, 3);
  EXPECT_EQ(conn(3, 4), (std::vector<std::int32_t>{101, 1, 2, 102}));
  elem_count = 0;
  TForm3::elem_set_node_copy_s(1, 3, 100, 5, -3);
  EXPECT_EQ(elem_count, 0) << "form 5 makes nothing";
  // Nodes 301 to 303 are absent, so of three bands only two are made, without an error.
  TForm3::elem_set_node_copy_s(1, 4, 100, 1, 3);
  EXPECT_EQ(elem_count, 4) << "the fourth level does not exist: its elements are left out";
  EXPECT_FALSE(error_shown()) << last_message();
}

TEST_F(NodeLineTest, BandsRefuseAFullElementTable) {
  nodes({{1, 0, 0, 0}, {2, 1, 0, 0}, {11, 0, 1, 0}, {12, 1, 1, 0}});
  TForm3::line_get_all(1, 0, 4, false);
  // The table is declared full by hand, so even the single quad of this band has no room.
  elem_count = mesh::last_elem_slot();
  const std::int32_t before = elem_count;
  TForm3::elem_set_node_copy_s(1, 2, 10, 1, 2);
  EXPECT_EQ(elem_count, before);
  EXPECT_TRUE(error_shown());
  // No real rows stand behind the raised count, so it is taken back before the test ends.
  elem_count = 0;
}

}  // namespace
}  // namespace rv
