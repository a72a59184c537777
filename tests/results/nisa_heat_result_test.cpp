// NISA heat listings of both layouts: no program here writes them, so the fixtures
// tests/fixtures/results/sheat_heat.out ("SHEAT": temperatures in pairs, four to a line) and
// heat3_heat.out ("HEAT ": one node a line) follow the listings' columns, each with two
// temperature blocks of which the second stands.
#include <gtest/gtest.h>

#include <cmath>

#include "decks/solver_code.h"
#include "results/nisa_heat_result.h"
#include "results_test_support.h"
#include "shell/information_window.h"

namespace rv {
namespace {

class NisaHeatResultTest : public ListingFixtureTest {
 protected:
  static double temperature(std::int32_t label) { return res_node_vec.at(node_index_of_label[label], 4); }
};

TEST_F(NisaHeatResultTest, BothLayoutsGiveTheModelAndTheLastBlock) {
  struct Case {
    const char* fixture;
    int kind;
    double last_base;
  } cases[] = {{"sheat_heat.out", 2, 200.0}, {"heat3_heat.out", 3, 30.0}};
  for (const Case& c : cases) {
    ASSERT_TRUE(results::read_result_file(copy_fixture(c.fixture, "plate_heat.out"))) << c.fixture << ": " << res_last_error_english;
    EXPECT_EQ(std::lround(res_kind), c.kind) << c.fixture;
    ASSERT_EQ(node_count, 6) << c.fixture;
    ASSERT_EQ(elem_count, 2) << c.fixture;
    EXPECT_EQ(elem_conn.at(2, 1), 2);
    EXPECT_EQ(elem_conn.at(2, 4), 5);
    EXPECT_EQ(elem_rec[1].property, 5);
    EXPECT_EQ(elem_rec[1].material, 2);
    EXPECT_EQ(node_xyz.at(node_index_of_label[6], 2), 1.0);
    for (std::int32_t n = 1; n <= 6; ++n) EXPECT_DOUBLE_EQ(temperature(n), c.last_base + n) << c.fixture << " node " << n;
    EXPECT_EQ(TForm13::Data_Type.Text, "NISA");
  }
}

TEST_F(NisaHeatResultTest, RefusedListingsLeaveTheModel) {
  const std::string good = copy_fixture("sheat_heat.out", "plate_heat.out");
  ASSERT_TRUE(results::read_result_file(good)) << res_last_error_english;
  expect_refusals(
      {
          {"bad coordinate", with_line(163, "       2                   1.0000xE+00       0.00000E+00       0.00000E+00"), "line 163"},
          {"node number past the table",
           with_line(169, "                2        1        5                   9999999      2      5      4"), "node Number"},
          {"no node block", text_.substr(0, 3000), "no node and element blocks", false},
      },
      "bad_heat.out", [](const std::string& what) {
        EXPECT_EQ(node_count, 6) << what;
        EXPECT_DOUBLE_EQ(temperature(3), 203.0) << what;
      });
}

}  // namespace
}  // namespace rv
