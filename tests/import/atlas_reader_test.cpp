// The Atlas reader: the file test, node lines, element records on one line or several, the
// element forms, and lines it cannot take.
#include <gtest/gtest.h>

#include "import/atlas_reader.h"
#include "import/import_test_support.h"

namespace rv {
namespace {

using AtlasReader = ImportTest;

// A unit cube of eight nodes, closed by "-1", to which the tests append their element blocks. Node
// 2 is separated by blanks instead of commas and node 3 leaves out its z, which has to read as 0.
const std::vector<std::string> kGrid = {"title", "grid (i8,3e16.8)", "1, 0., 0., 0.", "2 1. 0. 0.", "3, 1., 1.", "4, 0., 1., 0.",
                                        "5, 0., 0., 1.", "6, 1., 0., 1.", "7, 1., 1., 1.", "8, 0., 1., 1.", "-1"};

// One bracketed header passes; two (grid and conc) do not, nor does a deck with none.
TEST_F(AtlasReader, TheFileTestCountsTheBracketsOfItsHeaders) {
  EXPECT_TRUE(TForm3::check_atlas(deck("a", kGrid)));
  EXPECT_FALSE(TForm3::check_atlas(deck("b", {"grid (i8,3e16.8)", "1, 0., 0., 0.", "-1", "conc (8i8)", "-1"})));
  EXPECT_FALSE(TForm3::check_atlas(deck("c", {"*NODE", "1, 0, 0, 0"})));
}

TEST_F(AtlasReader, NodesAndElementRecords) {
  // A record holds label, type, property and then the nodes, whose number is the last digit of the
  // type: 308 takes eight, 203 three. Element 2 is element 1 broken after its type and again after
  // its fifth node, so both must end up with the same nodes.
  const auto r = import::read_atlas_mesh(deck("model", plus(kGrid, {
      "conc (8i8)",
      "1, 308, 5, 1, 2, 3, 4, 5, 6, 7, 8",
      "2, 308", "5, 1, 2, 3, 4, 5", "6, 7, 8",
      "3, 304, 7, 1, 2, 3, 5",
      "4, 306, 1, 1, 2, 3, 1, 5, 6",
      "5, 306, 1, 1, 2, 3, 4, 5, 6",
      "6, 203, 2, 1, 2, 3",
      "-1"})));
  ASSERT_TRUE(r.completed) << r.message;
  ASSERT_EQ(node_count, 8);
  EXPECT_EQ(mesh::node_position(3), (std::array<double, 3>{1, 1, 0}));
  EXPECT_EQ(mesh::node_position(2), (std::array<double, 3>{1, 0, 0}));
  ASSERT_EQ(elem_count, 6);
  const std::vector<std::int32_t> hexa = {1, 2, 3, 4, 5, 6, 7, 8, 0, 0};
  EXPECT_EQ(conn(1, 10), hexa);
  EXPECT_EQ(conn(2, 10), hexa);
  EXPECT_EQ(elem_rec[2].property, 5);
  EXPECT_EQ(elem_rec[2].type, 308);
  EXPECT_EQ(elem_rec[2].label, 2);
  // The four-node solid 304 keeps its property 7 negated, while the 308 above keeps its 5 as
  // written.
  EXPECT_EQ(elem_rec[3].property, -7);
  // A wedge whose first and fourth nodes are one node is a pyramid, apex in slot 5.
  EXPECT_EQ(conn(4, 8), (std::vector<std::int32_t>{2, 3, 6, 5, 1, 0, 0, 0}));
  // A true wedge fills eight slots by repeating the last node of each triangle: 1 2 3 and 4 5 6
  // become 1 2 3 3 and 4 5 6 6.
  EXPECT_EQ(conn(5, 8), (std::vector<std::int32_t>{1, 2, 3, 3, 4, 5, 6, 6}));
  EXPECT_EQ(conn(6, 4), (std::vector<std::int32_t>{1, 2, 3, 3}));
}

// The element already in the model repeats one node four times, and the read must leave it so. The
// file's element 9 lands in slot 2, behind it.
TEST_F(AtlasReader, OnlyTheElementsOfTheReadTakeTheirForms) {
  line("node,101,0,0,0");
  line("elem,101,101,101,101");
  const std::vector<std::int32_t> before = conn(1, 10);
  ASSERT_TRUE(import::read_atlas_mesh(deck("more", plus(kGrid, {"conc (8i8)", "9, 203, 1, 1, 2, 3", "-1"}))).completed);
  EXPECT_EQ(conn(1, 10), before);
  EXPECT_EQ(conn(2, 4), (std::vector<std::int32_t>{1, 2, 3, 3}));
}

TEST_F(AtlasReader, LinesItCannotTakeEndTheReadNamingFileAndLine) {
  const struct {
    std::vector<std::string> lines;
    std::string said;
    int line;
  } cases[] = {
      {{"grid (3e16.8)", "1, 0., 0., 0.", "grid (3e16.8)"}, "'grid", 3},
      {{"grid (3e16.8)", "1, x, 0., 0."}, "'x'", 2},
      {{"conc (8i8)", "1, 300, 1, 1, 2"}, "last digit is 0", 2},
      {{"conc (8i8)", "7"}, "number and its type code", 2},
      {{"grid (3e16.8)", "0, 0., 0., 0."}, "Node number 0", 2},
  };
  for (const auto& c : cases) {
    TForm2::Trace_Shokica(true);
    // A read adds to the model it finds, so each case starts from zero counts.
    node_count = elem_count = 0;
    const auto r = import::read_atlas_mesh(deck("bad", c.lines));
    EXPECT_FALSE(r.completed) << c.said;
    EXPECT_EQ(r.line, c.line) << c.said;
    EXPECT_NE(r.message.find(c.said), std::string::npos) << r.message;
  }
}

}  // namespace
}  // namespace rv
