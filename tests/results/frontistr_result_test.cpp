// FrontISTR results in AVS UCD form (no Debian package makes them: the files follow the
// layout FrontISTR writes, with the field-end rules of the reader).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "decks/solver_code.h"
#include "results/frontistr_result.h"
#include "results_test_support.h"

namespace rv {
namespace {

// Reads a made-up one-tetrahedron result through the result menu's reader and checks the model and
// value tables it fills. The text from ucd() is written under a name that carries the step number,
// and the refusal cases are edits of that same text, so they depend on its column widths. The
// tables are global, which lets a test see whether a refused file changed them.
class FrontistrResultTest : public ResultsTest {
 protected:
  static std::string ucd(const char* data_label = "DISPLACEMENT, unit") {
    std::string t = "4 1 3 0 0\n";
    const double xyz[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    char line[200];
    // Labels run from 11 to 14, so a label taken for a table row would show up in the checks.
    for (int n = 0; n < 4; ++n) {
      std::snprintf(line, sizeof line, "%8d %12.5E %12.5E %12.5E\n", 11 + n, xyz[n][0], xyz[n][1], xyz[n][2]);
      t += line;
    }
    std::snprintf(line, sizeof line, "       7 1 tet%9d%9d%9d%9d \n", 11, 12, 13, 14);
    t += line;
    t += "1 3\n";
    t += std::string(data_label) + "\n";
    // Each component has its own factor and grows with the node: node 11 gets 0.1, 0.2, -0.3 and
    // node 14 gets 0.4, 0.8, -1.2.
    for (int n = 0; n < 4; ++n) {
      std::snprintf(line, sizeof line, "%8d %12.5E %12.5E %12.5E \n", 11 + n, 0.1 * (n + 1), 0.2 * (n + 1), -0.3 * (n + 1));
      t += line;
    }
    return t;
  }
};

TEST_F(FrontistrResultTest, UcdFileBuildsModelAndStepRows) {
  write_file(work_ / "model.vis_psf.0003.inp", ucd());
  TForm1::E_Front.Font.Color = platform::clBlack;
  ASSERT_TRUE(results::read_result_file(prog(work_ / "model.vis_psf.0003.inp"))) << res_last_error_english;
  EXPECT_EQ(std::lround(res_kind), 55);
  ASSERT_EQ(node_count, 4);
  ASSERT_EQ(elem_count, 1);
  EXPECT_EQ(elem_rec[1].label, 7);
  EXPECT_EQ(elem_rec[1].property, -1);
  // Column 0 holds the number of corners, and the corners follow from column 1 as node labels, not
  // rows.
  EXPECT_EQ(elem_conn.at(1, 0), 4);
  EXPECT_EQ(elem_conn.at(1, 4), 14);
  for (int n = 0; n < 4; ++n) {
    const std::int32_t row = node_index_of_label[11 + n];
    EXPECT_NEAR(res_node_vec.at(row, 1), 0.1 * (n + 1), 1e-12);
    EXPECT_NEAR(res_node_vec.at(row, 3), -0.3 * (n + 1), 1e-12);
    // Step 3 of a four-node model starts after 4 * 3 = 12 rows, so row 1 is found again at 13.
    EXPECT_NEAR(res_node_vec.at(4 * 3 + row, 2), 0.2 * (n + 1), 1e-12);  // the rows of step 3
  }
}

TEST_F(FrontistrResultTest, NamesAndCountsLines) {
  EXPECT_EQ(TForm3::define_iter_front("C:\\r\\model.vis_psf.0003.inp"), 3);
  EXPECT_EQ(TForm3::define_iter_front("model.inp"), 0);
  EXPECT_EQ(TForm3::define_hiteijyou("4 1 3 0 0"), 100);
  EXPECT_EQ(TForm3::define_hiteijyou("1"), 1);
  // The leading word picks the number: "nn" gives the first, 12, and "ee" the second, 5.
  EXPECT_EQ(TForm3::define_hiteijyou("nn 12 5"), 12);
  EXPECT_EQ(TForm3::define_hiteijyou("ee 12 5"), 5);
  EXPECT_EQ(TForm3::define_hiteijyou("1 2 x"), 0);
}

TEST_F(FrontistrResultTest, RefusedFilesLeaveTheModel) {
  write_file(work_ / "model.vis_psf.0001.inp", ucd());
  ASSERT_TRUE(results::read_result_file(prog(work_ / "model.vis_psf.0001.inp")));
  std::string bad = ucd();
  // Both texts are nine characters long, so the coordinates behind the label keep their columns.
  bad.replace(bad.find("      12 "), 9, " 9999999 ");  // node number beyond the number table
  write_file(work_ / "bad.vis_psf.0001.inp", bad);
  EXPECT_FALSE(results::read_result_file(prog(work_ / "bad.vis_psf.0001.inp")));
  EXPECT_NE(res_last_error_english.find("line 3"), std::string::npos) << res_last_error_english;
  write_file(work_ / "cut.vis_psf.0001.inp", ucd().substr(0, 60));
  EXPECT_FALSE(results::read_result_file(prog(work_ / "cut.vis_psf.0001.inp")));
  // The contents are the accepted ones; only the name, without its step part, differs.
  write_file(work_ / "plain.inp", ucd());
  EXPECT_FALSE(results::read_result_file(prog(work_ / "plain.inp")));
  EXPECT_NE(res_last_error_english.find("AVS UCD"), std::string::npos);
  EXPECT_EQ(node_count, 4);
  EXPECT_NEAR(res_node_vec.at(node_index_of_label[12], 1), 0.2, 1e-12);
}

}  // namespace
}  // namespace rv
