// Marc results (.t19, formatted post file): no program here writes them, so the fixture
// tests/fixtures/results/two_steps.t19 follows the layout of the file: two hexahedra, header
// integers (one value per point, two elements, eight points), two load steps of
// displacements (two nodes on a 78-column line) and point values averaged onto the corners.
#include <gtest/gtest.h>

#include <cmath>

#include "decks/solver_code.h"
#include "results/marc_result.h"
#include "results/display_values.h"
#include "results/post_panel.h"
#include "results_test_support.h"
#include "shell/information_window.h"

namespace rv {
namespace {

class MarcResultTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    text_ = file_text(fs::path(RV_FIXTURES) / "results" / "two_steps.t19");
    write_file(work_ / "block.t19", text_);
  }
  std::string path() const { return prog(work_ / "block.t19"); }
  static double elem_value(std::int32_t label) { return res_elem_stress.at(node_index_of_label[label], 1); }
  // The fixture with line `line` (1-based) replaced.
  std::string with_line(int line, const std::string& text) const {
    std::size_t a = 0;
    for (int k = 1; k < line; ++k) a = text_.find('\n', a) + 1;
    return text_.substr(0, a) + text + "\r" + text_.substr(text_.find('\n', a));
  }
  std::string text_;
};

TEST_F(MarcResultTest, LastStepIsReadAndEveryStepListed) {
  ASSERT_TRUE(results::read_result_file(path())) << res_last_error_english;
  EXPECT_EQ(std::lround(res_kind), 20);
  ASSERT_EQ(node_count, 12);
  ASSERT_EQ(elem_count, 2);
  EXPECT_EQ(elem_conn.at(2, 2), 9);
  EXPECT_EQ(elem_conn.at(2, 8), 7);
  EXPECT_EQ(node_xyz.at(node_index_of_label[10], 1), 2.0);
  // Step 2: UX = 0.002 x node number, and the second node of a 78-column line is read.
  EXPECT_NEAR(disp(7, 1), 0.014, 1e-12);
  EXPECT_NEAR(disp(8, 1), 0.016, 1e-12);
  EXPECT_NEAR(disp(8, 2), -0.004, 1e-12);
  // Point values 1000 + 100 e + t: node 1 has point 1 of element 1 only; node 2 point 2 of
  // element 1 and point 1 of element 2; node 3 point 4 of element 1 (corner 3) and point 3 of
  // element 2 (corner 4).
  EXPECT_DOUBLE_EQ(elem_value(1), 1101);
  EXPECT_DOUBLE_EQ(elem_value(2), (1102 + 1201) / 2.0);
  EXPECT_DOUBLE_EQ(elem_value(3), (1104 + 1203) / 2.0);
  EXPECT_EQ(TForm11::Iter.Items, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(TForm11::Iter.Text, "2");
  EXPECT_EQ(TForm13::Data_Type.Text, "Marc");
  EXPECT_EQ(TForm11::Node_Elem.Text, "Elem");
  EXPECT_EQ(TForm11::post_koumoku_combo.Items, std::vector<std::string>{"temp.1"});
}

TEST_F(MarcResultTest, ChosenStepIsReadAgain) {
  ASSERT_TRUE(results::read_result_file(path())) << res_last_error_english;
  TForm11::Iter.Text = "1";
  TForm11::Panel5.Click();
  EXPECT_EQ(TForm11::iter_before, 1);
  EXPECT_NEAR(disp(7, 1), 0.007, 1e-12);
  EXPECT_DOUBLE_EQ(elem_value(2), (102 + 201) / 2.0);
  // The loaded step again reads nothing.
  res_node_vec.at(node_index_of_label[7], 1) = 99;
  TForm11::Panel5.Click();
  EXPECT_EQ(disp(7, 1), 99);
  TForm11::Iter.Text = "2";
  TForm11::Panel5.Click();
  EXPECT_NEAR(disp(7, 1), 0.014, 1e-12);
}

// Display values: the item names the element quantity by its last digit; node values are
// not offered for Marc results.
TEST_F(MarcResultTest, ElementQuantityIsTheDisplayValue) {
  ASSERT_TRUE(results::read_result_file(path())) << res_last_error_english;
  TForm11::post_koumoku_combo.Text = "temp.1";
  TForm11::n_atai_set(11);
  EXPECT_FLOAT_EQ(res_value[node_index_of_label[2]], (1102 + 1201) / 2.0f);
  EXPECT_FLOAT_EQ(res_value[node_index_of_label[1]], 1101.0f);
  // A quantity the header does not have changes nothing.
  TForm11::post_koumoku_combo.Text = "Stress2";
  TForm11::n_atai_set(11);
  EXPECT_FLOAT_EQ(res_value[node_index_of_label[1]], 1101.0f);
  TForm11::Node_Elem.Text = "Node";
  TForm11::post_koumoku_combo.Text = "temp.1";
  res_value[node_index_of_label[1]] = 7.0f;
  TForm11::n_atai_set(11);
  EXPECT_FLOAT_EQ(res_value[node_index_of_label[1]], 7.0f);
}

TEST_F(MarcResultTest, RefusedFilesLeaveTheModel) {
  ASSERT_TRUE(results::read_result_file(path())) << res_last_error_english;
  struct Case {
    const char* what;
    std::string text;
    const char* words;
  } cases[] = {
      {"bad coordinate", with_line(8, "         3   1.0000x0E+00   1.000000E+00   0.000000E+00"), "line 8"},
      {"node number past the table", with_line(9, "   9999999   0.000000E+00   1.000000E+00   0.000000E+00"), "Node Number"},
      {"more points than a hexahedron", with_line(3, "         1         0         2         0         9"), "9 points"},
      {"more elements than the block", with_line(3, "         1         0         3         0         8"), "3 elements"},
      {"cut in the point values", text_.substr(0, text_.find("  1101.000")), "ends inside"},
      {"more displacement rows than nodes",
       with_line(34, "  1.00000E-03 -2.00000E-03  1.00000E-04  2.00000E-03 -2.00000E-03  2.00000E-04\r\n"
                     "  1.00000E-03 -2.00000E-03  1.00000E-04"),
       "More displacement rows"},
  };
  for (const Case& c : cases) {
    write_file(work_ / "bad.t19", c.text);
    EXPECT_FALSE(results::read_result_file(prog(work_ / "bad.t19"))) << c.what;
    EXPECT_NE(res_last_error_english.find(c.words), std::string::npos) << c.what << ": " << res_last_error_english;
    EXPECT_NE(res_last_error_english.find("bad.t19"), std::string::npos) << c.what;
    EXPECT_EQ(node_count, 12) << c.what;
    EXPECT_NEAR(disp(7, 1), 0.014, 1e-12) << c.what;
  }
}

}  // namespace
}  // namespace rv
