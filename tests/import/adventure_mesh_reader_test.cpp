// The ADVENTURE mesh reader and the test that tells ADVENTURE, FrontISTR and ABAQUS mesh files
// apart: element and node lines, counts that are not numbers, long lines, a mesh added to a
// model, and bad values.
#include <gtest/gtest.h>

#include "import/adventure_mesh_reader.h"
#include "import/import_messages.h"
#include "import/import_test_support.h"

namespace rv {
namespace {

using AdventureMeshReader = ImportTest;

TEST_F(AdventureMeshReader, ElementsAndNodesInFileOrder) {
  const auto r = import::read_adventure_mesh(
      deck("tet.msh", {"2", "0 1 2 3", "\t1\t2 \t3\t4 ", "5", "0 0 0", "1 0 0", "0 1 0", "0 0 1 9.5", "1 1 1"}));
  ASSERT_TRUE(r.completed) << r.message;
  ASSERT_EQ(elem_count, 2);
  EXPECT_EQ(conn(1, 10), (std::vector<std::int32_t>{1, 2, 3, 4, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(conn(2, 4), (std::vector<std::int32_t>{2, 3, 4, 5}));
  EXPECT_EQ(elem_rec[1].property, -1);
  ASSERT_EQ(node_count, 5);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(node_label[n], n);
  // A fourth value on a node line is not read.
  EXPECT_EQ(mesh::node_position(4), (std::array<double, 3>{0, 0, 1}));
}

TEST_F(AdventureMeshReader, CountsAndLongLines) {
  // A first line that is not a count: no elements, the next line counts the nodes.
  import::read_adventure_mesh(deck("title.msh", {"TITLE", "1", "0 0 0"}));
  ASSERT_FALSE(platform::dialog_log().empty());
  EXPECT_EQ(platform::dialog_log().back().text.find("整数でありません"), 0u);
  EXPECT_EQ(elem_count, 0);
  EXPECT_EQ(node_count, 1);

  // Eleven indices fill the ten slots; twelve say so in the run messages as well.
  TForm2::Trace_Shokica(true);
  node_count = elem_count = 0;
  clear_error();
  import::read_adventure_mesh(deck("long.msh", {"2", "0 1 2 3 4 5 6 7 8 9 10", "0 1 2 3 4 5 6 7 8 9 10 11", "0"}));
  EXPECT_EQ(conn(1, 10), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(conn(2, 10), conn(1, 10));
  EXPECT_NE(find_message("ERROR Number of elements Nodes exceed limitation"), -1) << last_message();
  EXPECT_NE(find_message("long.msh, line 3"), -1) << last_message();
}

TEST_F(AdventureMeshReader, AMeshAddedToAModelTakesNewNumbers) {
  line("node,7,5,5,5");
  line("elem,7,7,7,7");
  int top = 0;
  for (int s = 1; s <= node_count; ++s) top = std::max(top, node_label[s]);
  const int first = node_count;
  const auto r = import::read_adventure_mesh(deck("add.msh", {"1", "0 1 1 0", "2", "0 0 0", "1 0 0"}));
  ASSERT_TRUE(r.completed) << r.message;
  ASSERT_EQ(node_count, first + 2);
  EXPECT_EQ(node_label[first + 1], top + 1);
  EXPECT_EQ(node_label[first + 2], top + 2);
  EXPECT_EQ(conn(elem_count, 4), (std::vector<std::int32_t>{top + 1, top + 2, top + 2, top + 1}));
}

TEST_F(AdventureMeshReader, BadValuesEndTheReadNamingFileAndLine) {
  const struct {
    std::vector<std::string> lines;
    std::string said;
    int line;
    int elements;  // kept: a refused element line leaves no element behind
  } cases[] = {
      {{"1", "0 x 2 3", "1", "0 0 0"}, "'x'", 2, 0},
      {{"2", "0 1 2 3", "0 -1 2 3", "1", "0 0 0"}, "Node index -1", 3, 1},
      {{"0", "3 nodes", "0 0 0"}, "number of nodes is expected", 2, 0},
      {{"0", "1", "0 0 zero"}, "'zero'", 3, 0},
      {{"99999999", "0 1 2 3"}, "exceed limitation", 1, 0},
  };
  for (const auto& c : cases) {
    TForm2::Trace_Shokica(true);
    node_count = elem_count = 0;
    const auto r = import::read_adventure_mesh(deck("bad.msh", c.lines));
    EXPECT_FALSE(r.completed) << c.said;
    EXPECT_EQ(r.line, c.line) << c.said;
    EXPECT_NE(r.message.find(c.said), std::string::npos) << r.message;
    EXPECT_EQ(elem_count, c.elements) << c.said;
  }
}

TEST_F(AdventureMeshReader, FirstLinesTellTheKindOfMesh) {
  EXPECT_EQ(TForm5::adv_check(deck("a.msh", {"", "!NODE", "1024"}), 8), 2);
  EXPECT_EQ(TForm5::adv_check(deck("b.msh", {"1024", "*Node"}), 8), 1);
  EXPECT_EQ(TForm5::adv_check(deck("c.msh", {"** mesh", "*Node"}), 8), 3);
  EXPECT_EQ(TForm5::adv_check(deck("d.msh", {"x", "y", "1"}), 2), 0);
  EXPECT_EQ(TForm5::adv_Line_check("1234567890123"), 0);
}

}  // namespace
}  // namespace rv
