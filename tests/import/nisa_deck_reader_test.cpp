// The NISA deck reader: element types, node and element sections, the slot forms by node
// count, the counting mode, the end of the data and lines it refuses.
#include <gtest/gtest.h>

#include "import/import_test_support.h"
#include "import/nisa_deck_reader.h"

namespace rv {
namespace {

using NisaDeckReader = ImportTest;

// The element lines go between a fixed opening and a *MATERIAL section that ends the data. Node n
// lies at (n, 2n, 0.5), so a mixed-up node or coordinate shows at once: node 7 is (7, 14, 0.5).
std::vector<std::string> nisa_deck(const std::vector<std::string>& elements) {
  std::vector<std::string> d = {"** a NISA deck", "*ELTYPE", "1, 1, 2", "4, 4, 20", "*RCTABLE", "1, 1", "0.1,", "*NODES"};
  for (int n = 1; n <= 10; ++n)
    d.push_back(std::to_string(n) + ",,,," + std::to_string(n) + ".0, " + std::to_string(2 * n) + ".0,0.5,");
  d.push_back("*ELEMENTS");
  d.insert(d.end(), elements.begin(), elements.end());
  d.push_back("*MATERIAL");
  d.push_back("1,1,1,1,");
  return d;
}

TEST_F(NisaDeckReader, ElementsByTheirNodeCount) {
  struct Case {
    std::vector<std::string> lines;
    // The number of nodes on the second line picks the form. Eight nodes normally fill eight
    // slots, but type 1, given order 2 in the *ELTYPE section, keeps its corners 1, 3, 5 and 7.
    // Ten nodes are a tetrahedron of which 1, 3, 5 and 10 are kept, with the property made
    // negative.
    std::vector<std::int32_t> row;  // slots 1 to 10; empty: not stored
    int property;
  };
  const std::vector<Case> cases = {
      {{"1,2,3,5,", "1,2,3,"}, {1, 2, 3, 3, 0, 0, 0, 0, 0, 0}, 5},
      {{"1,2,3,5,", "1,2,3,4,"}, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0}, 5},
      {{"1,2,4,5,", "1,2,3,4,"}, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0}, -5},  // type 4 is tetrahedral
      {{"1,2,3,5,", "1,2,3,4,5,6,"}, {1, 2, 3, 3, 4, 5, 6, 6, 0, 0}, 5},
      {{"1,2,3,5,", "1,2,3,4,5,6,7,8,"}, {1, 2, 3, 4, 5, 6, 7, 8, 0, 0}, 5},
      {{"1,2,1,5,", "1,2,3,4,5,6,7,8,"}, {1, 3, 5, 7, 0, 0, 0, 0, 0, 0}, 5},  // type 1 of order 2
      {{"1,2,3,5,", "1,2,3,4,5,6,7,8,9,10,"}, {1, 3, 5, 10, 0, 0, 0, 0, 0, 0}, -5},
      {{"1,2,3,5,", "1, 2, 3, 4, 5,"}, {}, 0},
  };
  for (const Case& c : cases) {
    TForm2::Trace_Shokica(true);
    const auto r = import::read_nisa_deck(deck("e.nis", nisa_deck(c.lines)), false);
    const std::string what = c.lines.back();
    ASSERT_TRUE(r.completed) << what << r.message;
    EXPECT_EQ(node_count, 10);
    expect_point(at(7), 7, 14, 0.5);
    // A count with no form, such as five nodes, is skipped without failing the read, so there is
    // no element 1 to look at.
    if (c.row.empty()) {
      EXPECT_EQ(elem_count, 0) << what;
      continue;
    }
    ASSERT_EQ(elem_count, 1) << what;
    EXPECT_EQ(conn(1, 10), c.row) << what;
    EXPECT_EQ(elem_rec[1].property, c.property) << what;
    EXPECT_EQ(elem_rec[1].material, 2) << what;
    // The type is the character at index 4 of the element line, the 3 in "1,2,3,5,", which holds
    // while label, material and type have one digit. Only the size is compared, leaving the sign
    // open.
    EXPECT_EQ(std::abs(elem_rec[1].type), std::abs(std::stoi(c.lines[0].substr(4, 1)))) << what;
    EXPECT_EQ(elem_rec[1].label, 1) << what;
  }
}

// In the first deck node 2 follows *MATERIAL and is not read. In the second the line "end," stands
// where an element line is due, so the element after it is not read either. Both count as a
// completed read.
TEST_F(NisaDeckReader, TheDataEndsAtTheMaterialDataOrAShortElementLine) {
  auto r = import::read_nisa_deck(deck("m.nis", {"*NODES", "1,,,,0.,0.,0.", "*MATERIAL", "2,,,,1.,0.,0."}), false);
  EXPECT_TRUE(r.completed);
  EXPECT_EQ(node_count, 1);
  TForm2::Trace_Shokica(true);
  r = import::read_nisa_deck(deck("s.nis", nisa_deck({"1,2,3,5,", "1,2,3,4,", "end,", "1,2,3,5,", "5,6,7,8,"})), false);
  EXPECT_TRUE(r.completed);
  EXPECT_EQ(elem_count, 1);
}

// An element takes two lines, its card and its nodes, and must count once. The totals go to the
// run count and the status bar, while the model counts stay at zero.
TEST_F(NisaDeckReader, CountingModeCountsAndLeavesTheModel) {
  std::vector<std::string> d = {"*NODES"};
  for (int n = 1; n <= 1000; ++n) d.push_back(std::to_string(n) + ",,,,0.,0.,0.");
  d.push_back("*ELEMENTS");
  for (int e = 1; e <= 500; ++e) {
    d.push_back(std::to_string(e) + ",0,1,1,1,");
    d.push_back("1,2,3,4,");
  }
  d.push_back("*MATERIAL");
  const auto r = import::read_nisa_deck(deck("c.nis", d), true);
  EXPECT_TRUE(r.completed);
  EXPECT_EQ(node_count, 0);
  EXPECT_EQ(elem_count, 0);
  EXPECT_EQ(run_deck_node_count, 1000);
  EXPECT_EQ(TForm1::StatusBar1.Panels[1].Text, "  節点数＝ 1000    要素数＝ 500");
}

TEST_F(NisaDeckReader, LinesItCannotTakeEndTheReadNamingFileAndLine) {
  struct Case {
    std::vector<std::string> lines;
    // Counted from 1. When the file stops after an element card, the number is that of the card,
    // the last line there is.
    int line;
    const char* words;
  };
  const std::vector<Case> cases = {
      {{"*NODES", "1,,,,0.,0.,0.", "2,,,,0.,x,0."}, 3, "'x'"},
      {{"*NODES", "1,,,,0.,0.,0.", "2,0.,0."}, 3, "node number in field 1"},
      {{"*NODES", "1,,,,0.,0.,0.", "*ELEMENTS", "1,0,1,1,1,", "1,a,1,1,"}, 5, "'a'"},
      {{"*NODES", "1,,,,0.,0.,0.", "*ELEMENTS", "1,0,1,1,1,"}, 4, "node line is missing"},
  };
  for (const Case& c : cases) {
    TForm2::Trace_Shokica(true);
    const auto r = import::read_nisa_deck(deck("bad.nis", c.lines), false);
    EXPECT_FALSE(r.completed) << c.words;
    EXPECT_EQ(r.line, c.line) << c.words;
    EXPECT_NE(r.message.find(c.words), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("bad.nis"), std::string::npos) << r.message;
    // Each deck has one good node ahead of its bad line, and that node stays after the refusal.
    EXPECT_EQ(node_count, 1) << c.words;
  }
}

}  // namespace
}  // namespace rv
