// Result files that cannot be read are refused with a message naming the file, the line and
// the value, and the model, the result tables and the editor stay as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "decks/solver_code.h"
#include "results/post_panel.h"
#include "results_test_support.h"
#include "script_window/script_window.h"

namespace rv {
namespace {

class RefusedFilesTest : public ResultsTest {
 protected:
  // Loads the solid deck's result as the model that must survive.
  void SetUp() override {
    ResultsTest::SetUp();
    good_ = copy_solved("changesurfbeh");
    ASSERT_TRUE(results::read_result_file(good_)) << res_last_error_english;
    text_ = file_text(work_ / "changesurfbeh.frd");
    nodes_ = node_count;
    elements_ = elem_count;
    x_ = node_xyz.at(nodes_, 0);
    ux_ = res_node_vec.at(nodes_, 1);
    kind_ = res_kind;
  }

  // Writes `text` as bad.frd beside a copy of the deck and reads it; it must be refused with
  // a message holding `words` and the line number, and leave the model alone.
  void expect_refused(const std::string& text, const std::string& words, int line) {
    fs::copy_file(work_ / "changesurfbeh.inp", work_ / "bad.inp", fs::copy_options::overwrite_existing);
    write_file(work_ / "bad.frd", text);
    TForm2::memo_macro.Lines = {"kept script line"};
    EXPECT_FALSE(results::read_result_file(prog(work_ / "bad.frd")));
    EXPECT_NE(res_last_error_english.find(words), std::string::npos) << res_last_error_english;
    EXPECT_NE(res_last_error_english.find("bad.frd"), std::string::npos) << res_last_error_english;
    if (line > 0) {
      EXPECT_NE(res_last_error_english.find("line " + std::to_string(line)), std::string::npos) << res_last_error_english;
    }
    EXPECT_FALSE(res_last_error_japanese.empty());
    EXPECT_EQ(node_count, nodes_);
    EXPECT_EQ(elem_count, elements_);
    EXPECT_EQ(node_xyz.at(nodes_, 0), x_);
    EXPECT_EQ(res_node_vec.at(nodes_, 1), ux_);
    EXPECT_EQ(res_kind, kind_);
    EXPECT_EQ(TForm2::memo_macro.Lines, std::vector<std::string>{"kept script line"});
  }

  // Line number (1-based) of the first line starting with `prefix`, after `after`.
  int line_of(const std::string& prefix, std::size_t after = 0) const {
    const std::size_t at = text_.find("\n" + prefix, after);
    return static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(at) + 1, '\n')) + 1;
  }
  std::string replace_line(int line, const std::string& with) const {
    std::size_t a = 0;
    for (int k = 1; k < line; ++k) a = text_.find('\n', a) + 1;
    const std::size_t b = text_.find('\n', a);
    return text_.substr(0, a) + with + text_.substr(b);
  }
  std::string line_text(int line) const {
    std::size_t a = 0;
    for (int k = 1; k < line; ++k) a = text_.find('\n', a) + 1;
    return text_.substr(a, text_.find('\n', a) - a);
  }

  std::string good_, text_;
  std::int32_t nodes_ = 0, elements_ = 0;
  double x_ = 0, ux_ = 0, kind_ = 0;
};

TEST_F(RefusedFilesTest, TruncatedFiles) {
  const int node2 = line_of(" -1") + 1;
  const int data = line_of(" -1", text_.find(" -4  DISP")) + 1;
  struct Cut {
    int after_line;
    const char* words;
  } cuts[] = {{node2, "ends inside the node block"}, {line_of(" -2"), "ends inside the element block"},
              {data, "ends inside the result block"}};
  for (const Cut& c : cuts) {
    std::size_t a = 0;
    for (int k = 0; k < c.after_line; ++k) a = text_.find('\n', a) + 1;
    expect_refused(text_.substr(0, a), c.words, 0);
  }
  // Cut inside a line (a copy cut short, a file still being written): the message says so and
  // names the line, instead of a field that is "not a number".
  const Cut inside[] = {{node2, "The file ends inside this line"}, {line_of(" -2"), "ends inside the element block"},
                        {data, "The file ends inside this line"}};
  for (const Cut& c : inside) {
    std::size_t a = 0;
    for (int k = 1; k < c.after_line; ++k) a = text_.find('\n', a) + 1;
    expect_refused(text_.substr(0, a + 20), c.words, c.after_line);
  }
}

TEST_F(RefusedFilesTest, CraftedNumbers) {
  const int node = line_of(" -1");
  const int conn = line_of(" -2");
  const int data = line_of(" -1", text_.find(" -4  DISP"));
  const std::string n = line_text(node), c = line_text(conn), d = line_text(data);
  struct Case {
    int line;
    std::string text;
    const char* words;
  } cases[] = {
      {node, n.substr(0, 3) + "   9999999" + n.substr(13), "Exceed limitation of node Number"},
      {node, n.substr(0, 3) + "         0" + n.substr(13), "Exceed limitation of node Number"},
      {node, n.substr(0, 13) + " 1.00000X+00" + n.substr(25), "Not a number"},
      {conn, c.substr(0, 3) + "     77777" + c.substr(13), "refers to a node"},
      {data, d.substr(0, 3) + "   9999999" + d.substr(13), "Exceed limitation of node Number"},
      {data, d.substr(0, 13) + "        abc" + d.substr(25), "Not a number"},
      {conn, c.substr(0, 33), "S8 S8R C3D8"},
  };
  for (const Case& k : cases) expect_refused(replace_line(k.line, k.text), k.words, k.line);
}

TEST_F(RefusedFilesTest, NodeGivenTwice) {
  const int node = line_of(" -1");
  const std::string n = line_text(node), m = line_text(node + 1);
  expect_refused(replace_line(node + 1, m.substr(0, 3) + n.substr(3, 10) + m.substr(13)), "is given twice", 0);
}

// The deck beside the result is read while the result file is parsed. A refused result shows
// none of what the deck's read would have said and keeps the model; a deck that warns or is
// refused beside an accepted result says so once, naming its file and line, after which the
// model comes from the result (alone, when the deck was refused).
TEST_F(RefusedFilesTest, TheDeckBesideTheResult) {
  const std::string deck = file_text(work_ / "changesurfbeh.inp");
  const std::size_t node3 = deck.find("\n       3,") + 1;  // line 8
  const std::size_t node3_end = deck.find('\n', node3) + 1;
  const std::string warns = deck.substr(0, node3) + "       2,  1.00000e+00,  0.00000e+00, -1.49012e-08\n" + deck.substr(node3);
  const std::string refused = deck.substr(0, node3) + "       3,  1.0000x+00,  0.00000e+00,  1.00000e+00\n" + deck.substr(node3_end);
  const int data = line_of(" -1", text_.find(" -4  DISP"));
  const std::string d = line_text(data);
  const std::string bad_result = replace_line(data, d.substr(0, 13) + "        abc" + d.substr(25));
  // The messages shown that name `file`.
  const auto messages_naming = [](const std::string& file) {
    std::vector<std::string> shown;
    for (const auto& r : platform::dialog_log())
      if (r.kind == platform::DialogRecord::Kind::Message && r.text.find(file) != std::string::npos) shown.push_back(r.text);
    return shown;
  };
  for (const std::string* deck_text : {&deck, &warns, &refused}) {
    SCOPED_TRACE(deck_text == &deck ? "good deck" : deck_text == &warns ? "deck with node 2 twice" : "deck refused on line 8");
    platform::clear_dialog_log();
    write_file(work_ / "bad.frd", bad_result);
    write_file(work_ / "bad.inp", *deck_text);
    EXPECT_FALSE(results::read_result_file(prog(work_ / "bad.frd")));
    const auto refusal = messages_naming("bad.frd");
    ASSERT_EQ(refusal.size(), 1u);
    EXPECT_NE(refusal[0].find("line " + std::to_string(data)), std::string::npos) << refusal[0];
    EXPECT_TRUE(messages_naming("bad.inp").empty()) << messages_naming("bad.inp").front();
    EXPECT_EQ(node_count, nodes_);
    EXPECT_EQ(elem_count, elements_);
    EXPECT_EQ(node_xyz.at(nodes_, 0), x_);
    EXPECT_EQ(res_node_vec.at(nodes_, 1), ux_);

    platform::clear_dialog_log();
    write_file(work_ / "bad.frd", text_);
    ASSERT_TRUE(results::read_result_file(prog(work_ / "bad.frd"))) << res_last_error_english;
    const auto shown = messages_naming("bad.inp");
    if (deck_text == &deck) {
      EXPECT_TRUE(shown.empty()) << shown.front();
    } else {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_NE(shown[0].find("line 8"), std::string::npos) << shown[0];
    }
    EXPECT_TRUE(messages_naming("bad.frd").empty());
    EXPECT_EQ(node_count, nodes_);
    EXPECT_EQ(elem_count, elements_);
    EXPECT_EQ(node_xyz.at(nodes_, 0), x_);
    EXPECT_EQ(res_node_vec.at(nodes_, 1), ux_);
  }
}

TEST_F(RefusedFilesTest, MissingDeckMissingFileAndKindWithoutReader) {
  struct Case {
    std::string file;
    bool write;
    const char* words;
  } cases[] = {{"lonely.frd", true, "Input Data File"}, {"nothere.frd", false, "Does not Exist"},
               {"job.xyz", true, "cannot be read"}, {"job.dat", true, "no node and element definitions of an ABAQUS run"},
               {"job.t19", true, "no node block of a Marc result"}};
  for (const Case& c : cases) {
    if (c.write) write_file(work_ / c.file, text_);
    EXPECT_FALSE(results::read_result_file(prog(work_ / c.file))) << c.file;
    EXPECT_NE(res_last_error_english.find(c.words), std::string::npos) << res_last_error_english;
    EXPECT_EQ(node_count, nodes_) << c.file;
    EXPECT_EQ(res_node_vec.at(nodes_, 1), ux_) << c.file;
    EXPECT_EQ(res_kind, kind_) << c.file;
  }
}

// A data line whose values are "NaN" is not taken: the node keeps what the step before gave it.
TEST_F(RefusedFilesTest, NanValuesAreNotTaken) {
  const int data = line_of(" -1", text_.rfind(" -4  DISP"));
  const std::string d = line_text(data);
  const int label = std::stoi(d.substr(3, 10));
  fs::copy_file(work_ / "changesurfbeh.inp", work_ / "nan.inp", fs::copy_options::overwrite_existing);
  write_file(work_ / "nan.frd", replace_line(data, d.substr(0, 13) + "         NaN" + d.substr(25)));
  res_node_vec.at(node_index_of_label[label], 1) = 0;
  ASSERT_TRUE(results::read_result_file(prog(work_ / "nan.frd"))) << res_last_error_english;
  EXPECT_EQ(disp(label, 1), frd_block(text_, "DISP", 1).at(label)[0]);
}

}  // namespace
}  // namespace rv
