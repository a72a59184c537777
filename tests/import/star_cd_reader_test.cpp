// The STAR-CD version 3 reader on files written in its layout: vertex columns, cells of four
// and eight vertices, boundary faces grouped by name, and missing or bad files.
#include <gtest/gtest.h>

#include "import/import_test_support.h"
#include "import/star_cd_reader.h"

namespace rv {
namespace {

using StarCdReader = ImportTest;

const std::vector<std::string> kVertices = {
    "       1       0.000000000       0.000000000",  // the first line sets the columns
    "       2       1.000000000       0.000000000       0.000000000",
    "       3       1.000000000       1.000000000       0.000000000",
    "       4       0.000000000       1.000000000       0.000000000",
    "       5       0.000000000       0.000000000       1.000000000",
    "       6       1.000000000       0.000000000       1.000000000",
    "       7       1.000000000       1.000000000       1.000000000",
    "       8       0.000000000       1.000000000       1.000000000",
    "       9      -2.500000000       0.000000000       2.000000000"};

TEST_F(StarCdReader, VerticesCellsAndBoundaries) {
  deck("box.vrt", kVertices);
  deck("box.bnd", {"  1   1   2   3   4   0   1 wall", "  2   5   6   7   8   0   1 wall", "  3   1   2   6   5   0   2 inlet",
                   "  4   2   3   7   6   0   1 WALL", "  5   4   3   7   8   0   1 Wall"});
  const auto r = import::read_star_cd_mesh(deck("box.cel", {"      1      1      2      3      4      5      6      7      8      1      1",
                                                               "      2      1      2      3      5      1      1",
                                                               "      3      1      2      3      5      6      1      1      1",
                                                               ""}));
  ASSERT_TRUE(r.completed) << r.message;
  ASSERT_EQ(node_count, 9);
  // Later vertex lines are cut at the first line's columns: the z column is not read.
  EXPECT_EQ(mesh::node_position(2), (std::array<double, 3>{1, 0, 0}));
  EXPECT_EQ(mesh::node_position(9), (std::array<double, 3>{-2.5, 0, 0}));
  ASSERT_EQ(elem_count, 2 + 5);
  EXPECT_EQ(conn(1, 10), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 0, 0}));
  EXPECT_EQ(conn(2, 4), (std::vector<std::int32_t>{1, 2, 3, 5}));
  EXPECT_EQ(elem_rec[2].property, -1);
  EXPECT_EQ(elem_rec[2].label, 2);
  // wall, wall, inlet, WALL, Wall: three sets, a name differing only in case going on.
  ASSERT_EQ(set_count, 3);
  EXPECT_EQ(set_name[1], "wall");
  EXPECT_EQ(set_name[2], "inlet");
  EXPECT_EQ(set_name[3], "WALL");
  EXPECT_EQ(members(1), (std::vector<int>{3, 4}));
  EXPECT_EQ(members(2), (std::vector<int>{5}));
  EXPECT_EQ(members(3), (std::vector<int>{6, 7}));
  EXPECT_EQ(elem_rec[3].property, 101);
  EXPECT_EQ(elem_rec[5].property, 102);
  EXPECT_EQ(elem_rec[7].property, 103);
  EXPECT_EQ(conn(5, 4), (std::vector<std::int32_t>{1, 2, 6, 5}));
  EXPECT_EQ(TForm1::Combo_NE.Items, (std::vector<std::string>{"wall", "inlet", "WALL"}));
}

TEST_F(StarCdReader, MissingAndBadFiles) {
  auto r = import::read_star_cd_mesh(deck("none.cel", {"1 1 2 3 4 1 1"}));
  EXPECT_FALSE(r.completed);
  EXPECT_NE(r.message.find("Node File C:\\decks\\none.vrt Does not Exist"), std::string::npos) << r.message;

  // Without the boundary file the vertices and cells stay.
  deck("part.vrt", kVertices);
  r = import::read_star_cd_mesh(deck("part.cel", {"1 1 2 3 4 1 1"}));
  EXPECT_FALSE(r.completed);
  EXPECT_NE(r.message.find("Boundary Data File C:\\decks\\part.bnd Does not Exist"), std::string::npos) << r.message;
  EXPECT_EQ(node_count, 9);
  EXPECT_EQ(elem_count, 1);

  TForm2::Trace_Shokica(true);
  node_count = elem_count = set_count = 0;
  r = import::read_star_cd_mesh(deck("part.cel", {"1 1 2 3 4 1 1", "2 1 2 x 4 1 1"}));
  EXPECT_FALSE(r.completed);
  EXPECT_EQ(r.line, 2);
  EXPECT_NE(r.message.find("part.cel, line 2"), std::string::npos) << r.message;
  EXPECT_EQ(elem_count, 1);
}

}  // namespace
}  // namespace rv
