// NEi Nastran heat listings: no program here writes them, so the fixture
// tests/fixtures/results/heat_NEiH.out follows the listing's columns: 160 lines never looked
// at, the node echo with a node no element names, a quadrilateral table, the property table,
// and two temperature tables with page headers between their rows.
#include <gtest/gtest.h>

#include <cmath>

#include "decks/solver_code.h"
#include "results/nei_heat_result.h"
#include "results_test_support.h"
#include "shell/information_window.h"

namespace rv {
namespace {

class NeiHeatResultTest : public ListingFixtureTest {
 protected:
  void SetUp() override {
    ListingFixtureTest::SetUp();
    copy_fixture("heat_NEiH.out", "plate_NEiH.out");
  }
  static double temperature(std::int32_t label) { return res_node_vec.at(node_index_of_label[label], 4); }
};

TEST_F(NeiHeatResultTest, ModelAndLastTemperatureTable) {
  ASSERT_TRUE(results::read_result_file(prog(work_ / "plate_NEiH.out"))) << res_last_error_english << " kind " << res_kind;
  EXPECT_EQ(std::lround(res_kind), 12);
  EXPECT_EQ(node_count, 6) << "node 99 is named by no element";
  EXPECT_EQ(node_index_of_label[99], 0);
  ASSERT_EQ(elem_count, 2);
  EXPECT_EQ(elem_rec[2].label, 2);
  EXPECT_EQ(elem_rec[2].property, 7);
  EXPECT_EQ(elem_rec[2].material, 3);
  EXPECT_EQ(elem_conn.at(1, 3), 5);
  EXPECT_EQ(elem_conn.at(1, 4), 4);
  EXPECT_EQ(node_xyz.at(node_index_of_label[6], 1), 2.0);
  for (std::int32_t n = 1; n <= 6; ++n) EXPECT_DOUBLE_EQ(temperature(n), 40.0 + n) << n;
  EXPECT_EQ(TForm13::Data_Type.Text, "NEi Nastran");
}

TEST_F(NeiHeatResultTest, RefusedListingsLeaveTheModel) {
  ASSERT_TRUE(results::read_result_file(prog(work_ / "plate_NEiH.out"))) << res_last_error_english << " kind " << res_kind;
  expect_refusals(
      {
          {"bad coordinate", with_line(163, "        2                         1.0x00       0.0000       0.0000    "), "line 163"},
          {"node number past the table", with_line(163, "  9999999                         1.0000       0.0000       0.0000    "),
           "node Number"},
          {"bad temperature", with_line(188, "        2       4.2000xE+01   "), "Not a number"},
          {"cut in the node echo", text_.substr(0, 4000), "no complete model echo", false},
          {"no model echo", text_.substr(0, 2000), "no complete model echo", false},
      },
      "bad_NEiH.out", [](const std::string& what) {
        EXPECT_EQ(node_count, 6) << what;
        EXPECT_DOUBLE_EQ(temperature(3), 43.0) << what;
      });
}

}  // namespace
}  // namespace rv
