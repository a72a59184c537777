// CalculiX results made by the real ccx from decks of the Debian CalculiX test set, read
// through the result-reading entry: solid (C3D8), expanded shells (S8R written as 20-node
// bricks), expanded beams (B32R, many steps) and a beam expanded to 8-node bricks.
#include <gtest/gtest.h>

#include <cmath>

#include "decks/solver_code.h"
#include "results/frd_file.h"
#include "results/post_panel.h"
#include "results/result_steps.h"
#include "results_test_support.h"

namespace rv {
namespace {

// Node count of the node block of an .frd text.
int frd_node_count(const std::string& text) {
  const std::size_t start = text.find("\n    2C");
  const std::size_t end = text.find("\n -3", start);
  int n = 0;
  for (std::size_t p = start; (p = text.find("\n -1", p + 1)) != std::string::npos && p < end;) ++n;
  return n;
}

void expect_values(const std::map<int, std::vector<double>>& block, int columns, bool is_stress) {
  ASSERT_FALSE(block.empty());
  int checked = 0;
  for (const auto& [label, values] : block) {
    if (checked++ % 7 != 0) continue;  // a spread of nodes
    for (int c = 1; c <= columns && c <= static_cast<int>(values.size()); ++c) {
      const double got = is_stress ? ResultsTest::stress(label, c) : ResultsTest::disp(label, c);
      EXPECT_DOUBLE_EQ(got, values[static_cast<std::size_t>(c - 1)]) << "node " << label << " column " << c;
    }
  }
}

class CalculixPeerTest : public ResultsTest {};

struct DeckCase {
  const char* name;
  int elements;
  bool split;
  int steps;
};

class CalculixDecks : public CalculixPeerTest, public ::testing::WithParamInterface<DeckCase> {};

TEST_P(CalculixDecks, LastStepOfTheFileIsInTheTables) {
  const DeckCase& c = GetParam();
  const std::string frd = copy_solved(c.name);
  const std::string text = file_text(work_ / (std::string(c.name) + ".frd"));
  ASSERT_TRUE(results::read_result_file(frd)) << res_last_error_english;
  EXPECT_EQ(node_count, frd_node_count(text));
  EXPECT_EQ(elem_count, c.elements);
  EXPECT_EQ(std::lround(res_kind), 40);
  EXPECT_EQ(res_shell_layers, c.split ? 1 : 0);
  EXPECT_EQ(TForm11::Iter.Items.size(), static_cast<std::size_t>(c.steps));
  EXPECT_EQ(TForm11::Iter.Text, std::to_string(c.steps));
  expect_values(frd_block(text, "DISP", -1), 3, false);
  const auto stresses = frd_block(text, "STRESS", -1);
  if (!stresses.empty()) expect_values(stresses, 6, true);
  EXPECT_TRUE(TForm11::Form.Visible);
  EXPECT_TRUE(TForm11::Bpanel2.Visible);
  EXPECT_EQ(TForm11::post_koumoku_combo.Items.front(), stresses.empty() ? "UX" : "SXX 1");
  EXPECT_EQ(TForm11::post_koumoku_combo.Items.back(), "UZ");
}

INSTANTIATE_TEST_SUITE_P(Decks, CalculixDecks,
                         ::testing::Values(DeckCase{"changesurfbeh", 2, false, 2}, DeckCase{"shell1", 4, true, 1},
                                           DeckCase{"uprofile", 5, true, 14}, DeckCase{"b31", 10, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The parse that runs beside the deck's read touches no window and reads what the parse that
// shows its progress reads; what it would have shown is kept, and shown as that parse shows it.
TEST_P(CalculixDecks, AQuietParseReadsWhatAShownParseReads) {
  const DeckCase& c = GetParam();
  const std::string frd = copy_solved(c.name);
  results::FrdRead shown, quiet;
  results::FrdError error;
  ASSERT_TRUE(results::read_frd_file(frd, shown, error)) << error.english;
  const platform::WidgetState status = TForm1::StatusBar3, progress = TForm1::ProgressBar1;
  TForm1::StatusBar3.Panels.assign(1, {});
  TForm1::ProgressBar1.Position = -7;
  const platform::WidgetState status_before = TForm1::StatusBar3, progress_before = TForm1::ProgressBar1;
  results::FrdFeedback feedback;
  ASSERT_TRUE(results::read_frd_file(frd, quiet, error, &feedback)) << error.english;
  EXPECT_TRUE(static_cast<const platform::WidgetState&>(TForm1::StatusBar3) == status_before);
  EXPECT_TRUE(static_cast<const platform::WidgetState&>(TForm1::ProgressBar1) == progress_before);
  results::show_frd_feedback(feedback);
  EXPECT_EQ(TForm1::StatusBar3.Panels.at(0).Text, status.Panels.at(0).Text);
  EXPECT_EQ(TForm1::ProgressBar1.Position, progress.Position);
  EXPECT_EQ(TForm1::ProgressBar1.Max, progress.Max);

  EXPECT_EQ(quiet.step_count, c.steps);
  expect_same_frd_tables(quiet, shown);
}

// Expanded shells: row e holds the mid-surface corners (record nodes 13-16), rows e + n and
// e + 2n the two surfaces (nodes 1-4 and 5-8).
TEST_F(CalculixPeerTest, ExpandedShellsFillThreeRowBlocks) {
  const std::string frd = copy_solved("shell1");
  ASSERT_TRUE(results::read_result_file(frd)) << res_last_error_english;
  const std::string text = file_text(work_ / "shell1.frd");
  // First element's two connectivity records.
  const std::size_t rec = text.find("\n -2", text.find("\n    3C"));
  const std::string first = text.substr(rec + 1, 103), second = text.substr(rec + 105, 103);
  std::vector<int> nodes;
  for (const std::string& l : {first, second})
    for (int k = 1; k <= 10; ++k) nodes.push_back(std::stoi(l.substr(static_cast<std::size_t>(10 * k - 4), 7)));
  const int n = elem_count;
  ASSERT_TRUE(res_last_error_english.empty()) << res_last_error_english;
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(elem_conn.at(1, c), nodes[static_cast<std::size_t>(12 + c - 1)]);
    EXPECT_EQ(elem_conn.at(1 + n, c), nodes[static_cast<std::size_t>(c - 1)]);
    EXPECT_EQ(elem_conn.at(1 + 2 * n, c), nodes[static_cast<std::size_t>(4 + c - 1)]);
  }
  EXPECT_EQ(elem_conn.at(1, 5), 0);
  EXPECT_EQ(TForm11::ura_omo_combo.Font.Color, platform::clRed);
}

// Composite shells: ccx writes one brick per layer, so the result file has more elements than
// the deck. The deck's model is shown, without values, and the user is told why.
TEST_F(CalculixPeerTest, ElementCountDifferentFromTheDeckIsSaid) {
  const std::string frd = copy_solved("shell3");
  ASSERT_TRUE(results::read_result_file(frd));
  EXPECT_NE(res_last_error_english.find("8 elements, the input deck 4"), std::string::npos) << res_last_error_english;
  EXPECT_EQ(elem_count, 4);
  EXPECT_GT(node_count, 0);
  for (std::int32_t i = 1; i <= node_count; ++i) EXPECT_EQ(res_node_vec.at(i, 1), 0.0);
}

// A step chosen in the post panel is read again from its place in the file, and the read
// ends where the next step begins.
TEST_F(CalculixPeerTest, ChosenStepIsReadAgain) {
  const std::string frd = copy_solved("uprofile");
  ASSERT_TRUE(results::read_result_file(frd)) << res_last_error_english;
  const std::string text = file_text(work_ / "uprofile.frd");
  const auto step2 = frd_block(text, "DISP", 2), step3 = frd_block(text, "DISP", 3);
  const int some = step2.rbegin()->first;
  ASSERT_NE(step2.at(some)[1], step3.at(some)[1]);
  TForm11::Iter.Text = "2";
  TForm11::Panel5.Click();
  EXPECT_EQ(TForm11::iter_before, 2);
  expect_values(step2, 3, false);
  // Choosing the loaded step again reads nothing: values changed by hand stay.
  res_node_vec.at(node_index_of_label[some], 1) = 12345;
  TForm11::Panel5.Click();
  EXPECT_EQ(disp(some, 1), 12345);
  TForm11::Iter.Text = "14";
  TForm11::Panel5.Click();
  expect_values(frd_block(text, "DISP", 14), 3, false);
}

// The menu entry: the dialog's chosen file is read; a cancelled dialog reads nothing.
TEST_F(CalculixPeerTest, MenuEntryReadsTheChosenFile) {
  const std::string frd = copy_solved("changesurfbeh");
  platform::queue_file_answer(frd);
  TForm1::Dread.Click();
  EXPECT_EQ(path_data_file, frd);
  EXPECT_EQ(node_count, frd_node_count(file_text(work_ / "changesurfbeh.frd")));
  EXPECT_EQ(path_result_folder, prog(work_) + "\\");
  platform::queue_file_answer(std::nullopt);
  TForm1::Dread.Click();
  EXPECT_EQ(path_data_file, frd);
}

// A result read into large tables after a larger model: the rows it fills are those of a read
// into fresh tables, and no row of the earlier model is left past them, on whichever page of
// the tables it lay (the reset writes only the pages a model wrote).
TEST_F(CalculixPeerTest, ReadAfterALargerModelLeavesNothingOfIt) {
  cap_count = cap_result = 300'000;
  cap_face = -4 * cap_count;
  TForm1::Set_array();
  ASSERT_FALSE(ui_stop);
  const std::string frd = copy_solved("changesurfbeh");
  ASSERT_TRUE(results::read_result_file(frd)) << res_last_error_english;
  const std::int32_t nodes = node_count, elements = elem_count;
  std::vector<double> values;
  std::vector<std::int32_t> rows;
  for (std::int32_t i = 1; i <= nodes; ++i)
    for (int c = 1; c <= 4; ++c) values.push_back(res_node_vec.at(i, c));
  for (std::int32_t e = 1; e <= elements; ++e)
    for (int c = 1; c <= 10; ++c) rows.push_back(elem_conn.at(e, c));

  // The earlier model: rows written here and there up to row 150,000.
  const std::int32_t spread[] = {1, 2, nodes + 1, 1025, 70'001, 120'000, 149'999, 150'000};
  for (const std::int32_t r : spread) {
    for (int c = 1; c <= 10; ++c) elem_conn.at(r, c) = 7;
    for (int c = 1; c <= 4; ++c) res_node_vec.at(r, c) = 7.5;
  }
  node_count = elem_count = 150'000;
  ASSERT_TRUE(results::read_result_file(frd)) << res_last_error_english;
  ASSERT_EQ(node_count, nodes);
  ASSERT_EQ(elem_count, elements);
  std::size_t k = 0;
  for (std::int32_t i = 1; i <= nodes; ++i)
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(res_node_vec.at(i, c), values[k++]) << i << " " << c;
  k = 0;
  for (std::int32_t e = 1; e <= elements; ++e)
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(elem_conn.at(e, c), rows[k++]) << e << " " << c;
  for (const std::int32_t r : spread) {
    if (r <= elements) continue;
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(elem_conn.at(r, c), 0) << r;
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(res_node_vec.at(r, c), 0.0) << r;
  }
}

// A result of tens of thousands of nodes: every node's place, every element's nodes and every
// value are those the result file holds. The deck beside it, read first, puts its nodes
// elsewhere, so that no row is left as the deck made it.
TEST_F(CalculixPeerTest, ALargeResultIsFilledAsTheFileHoldsIt) {
  const int z = 50;  // 22,491 nodes, 20,000 hexahedra
  cap_count = cap_result = 25'000;
  cap_face = -6 * cap_count;
  TForm1::Set_array();
  ASSERT_FALSE(ui_stop);
  write_file(work_ / "bar.inp", bar_deck(z));
  ::setenv("OMP_NUM_THREADS", "1", 1);
  ASSERT_EQ(run_in(work_, {"/usr/bin/ccx", "-i", "bar"}, work_ / "ccx.log"), 0) << file_text(work_ / "ccx.log");
  const std::string text = file_text(work_ / "bar.frd");
  write_file(work_ / "bar.inp", bar_deck(z, 3));
  ASSERT_TRUE(results::read_result_file(prog(work_ / "bar.frd"))) << res_last_error_english;
  ASSERT_EQ(node_count, 21 * 21 * (z + 1));
  ASSERT_EQ(elem_count, 400 * z);
  for (std::int32_t label = 1; label <= node_count; ++label) {
    const std::int32_t s = node_index_of_label[label];
    ASSERT_GE(s, 1) << label;
    const int i = (label - 1) % 21, j = (label - 1) / 21 % 21, k = (label - 1) / 441;
    ASSERT_EQ(node_xyz.at(s, 1), i) << label;
    ASSERT_EQ(node_xyz.at(s, 2), j) << label;
    ASSERT_EQ(node_xyz.at(s, 3), k) << label;
  }
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    ASSERT_EQ(elem_rec[e].label, e);
    const int i = (e - 1) % 20, j = (e - 1) / 20 % 20, k = (e - 1) / 400;
    const std::int32_t n = 1 + i + 21 * j + 441 * k;
    const std::int32_t expected[] = {n, n + 1, n + 22, n + 21, n + 441, n + 442, n + 463, n + 462};
    for (int c = 0; c < 8; ++c) ASSERT_EQ(node_label[elem_conn.at(e, c + 1)], expected[c]) << e << " " << c;
  }
  for (const auto& [block, columns] : {std::pair{"DISP", 3}, std::pair{"STRESS", 6}}) {
    const auto values = frd_block(text, block, -1);
    ASSERT_EQ(values.size(), static_cast<std::size_t>(node_count)) << block;
    for (const auto& [label, row] : values)
      for (int c = 1; c <= columns; ++c)
        ASSERT_EQ(columns == 3 ? disp(label, c) : stress(label, c), row[static_cast<std::size_t>(c - 1)])
            << block << " node " << label << " column " << c;
  }
}

}  // namespace
}  // namespace rv
