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

class NisaHeatResultTest : public ResultsTest {
 protected:
  std::string copy(const std::string& fixture, const std::string& name) {
    text_ = file_text(fs::path(RV_FIXTURES) / "results" / fixture);
    write_file(work_ / name, text_);
    return prog(work_ / name);
  }
  std::string with_line(int line, const std::string& text) const {
    std::size_t a = 0;
    for (int k = 1; k < line; ++k) a = text_.find('\n', a) + 1;
    return text_.substr(0, a) + text + "\r" + text_.substr(text_.find('\n', a));
  }
  static double temperature(std::int32_t label) { return res_node_vec.at(node_index_of_label[label], 4); }
  std::string text_;
};

TEST_F(NisaHeatResultTest, BothLayoutsGiveTheModelAndTheLastBlock) {
  struct Case {
    const char* fixture;
    int kind;
    double last_base;
  } cases[] = {{"sheat_heat.out", 2, 200.0}, {"heat3_heat.out", 3, 30.0}};
  for (const Case& c : cases) {
    ASSERT_TRUE(results::read_result_file(copy(c.fixture, "plate_heat.out"))) << c.fixture << ": " << res_last_error_english;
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
  const std::string good = copy("sheat_heat.out", "plate_heat.out");
  ASSERT_TRUE(results::read_result_file(good)) << res_last_error_english;
  struct Case {
    const char* what;
    std::string text;
    const char* words;
  } cases[] = {
      {"bad coordinate", with_line(163, "       2                   1.0000xE+00       0.00000E+00       0.00000E+00"), "line 163"},
      {"node number past the table",
       with_line(169, "                2        1        5                   9999999      2      5      4"), "node Number"},
      {"no node block", text_.substr(0, 3000), "no node and element blocks"},
  };
  for (const Case& c : cases) {
    write_file(work_ / "bad_heat.out", c.text);
    EXPECT_FALSE(results::read_result_file(prog(work_ / "bad_heat.out"))) << c.what;
    EXPECT_NE(res_last_error_english.find(c.words), std::string::npos) << c.what << ": " << res_last_error_english;
    EXPECT_NE(res_last_error_english.find("bad_heat.out"), std::string::npos) << c.what;
    EXPECT_EQ(node_count, 6) << c.what;
    EXPECT_DOUBLE_EQ(temperature(3), 203.0) << c.what;
  }
}

}  // namespace
}  // namespace rv
