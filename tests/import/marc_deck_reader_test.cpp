// The Marc deck reader: recognition, node and element blocks in fixed columns and with
// commas, element types, define-set blocks, face sets, the first isotropic material set and
// the end of the data; lines it refuses.
#include <gtest/gtest.h>

#include "import/import_test_support.h"
#include "import/marc_deck_reader.h"

namespace rv {
namespace {

using MarcDeckReader = ImportTest;

// A label of width 10 and three coordinates of width 20.
std::string node(int label, const char* x, const char* y, const char* z) {
  // The coordinates are passed as text so that a test can hand over spellings no number formatting
  // would give, such as "1.5-3". The widths are minimums: a longer field would push the later ones
  // out of their columns.
  char text[128];
  std::snprintf(text, sizeof text, "%10d%20s%20s%20s", label, x, y, z);
  return text;
}

// Fixed columns of width 6.
std::string row(std::initializer_list<int> fields) {
  std::string text;
  for (const int f : fields) {
    char cell[16];
    std::snprintf(cell, sizeof cell, "%6d", f);
    text += cell;
  }
  return text;
}

// These five lines are recognised as a Marc deck on their own. Each deck from marc_deck starts
// with them, so they count in its line numbers.
const std::vector<std::string> kHead = {"title a Marc deck", "sizing, 0, 10, 20", "elements, 7", "alloc, 10", "solver, 8"};

std::vector<std::string> marc_deck(const std::vector<std::string>& more) {
  std::vector<std::string> d = kHead;
  d.push_back("connectivity");
  d.push_back("    0    0    1");
  d.push_back(row({1, 7, 1, 2, 3, 4, 5, 6, 7, 8}));
  d.push_back(row({2, 136, 1, 2, 3, 5, 6, 7}));
  d.push_back(row({3, 134, 1, 2, 3, 5}));
  d.push_back(row({4, 7, 1, 2, 3, 4, 5, 6, 7, 8}));
  d.push_back(row({5, 7, 1, 2, 3, 4, 5, 6, 7, 8}));
  // The number jumps from 5 to 9, so element 9 lies in slot 6 and a mix-up of number and slot
  // shows.
  d.push_back(row({9, 7, 1, 2, 3, 4, 5, 6, 7, 8}));
  d.push_back("coordinates");
  d.push_back("    3    8    0    1");
  d.push_back(node(1, "0.0", "0.0", "0.0"));
  d.push_back(node(2, "1.0", "0.0", "0.0"));
  d.push_back(node(3, "1.0", "1.0", "0.0"));
  d.push_back(node(4, "0.0", "1.0", "0.0"));
  // An exponent without its letter: 1.5-3 is 1.5e-3, read as 0.0015.
  d.push_back(node(5, "0.0", "0.0", "1.5-3"));
  d.push_back(node(6, "1.0", "0.0", "1.0"));
  d.push_back(node(7, "1.0", "1.0", "1.0"));
  d.push_back(node(8, "-1.0", "1.0", "1.0E+00"));
  d.insert(d.end(), more.begin(), more.end());
  return d;
}

TEST_F(MarcDeckReader, ItIsRecognisedByItsFirstLines) {
  EXPECT_TRUE(TForm5::check_Marc(deck("a.dat", kHead)));
  EXPECT_FALSE(TForm5::check_Marc(deck("b.dat", {"title", "sizing", "elements", "solver"})));
  EXPECT_FALSE(TForm5::check_Marc("C:\\decks\\none.dat"));
}

TEST_F(MarcDeckReader, NodesElementsAndTheirTypes) {
  const auto r = import::read_marc_deck(deck("m.dat", marc_deck({"end option"})));
  EXPECT_TRUE(r.completed) << r.message;
  ASSERT_EQ(node_count, 8);
  expect_point(at(5), 0, 0, 0.0015);
  expect_point(at(8), -1, 1, 1);
  ASSERT_EQ(elem_count, 6);
  EXPECT_EQ(conn(1, 8), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(elem_rec[1].type, 7);
  // Six nodes fill eight slots: the last node of each triangle is repeated, 3 in slot 4 and 7 in
  // slot 8.
  EXPECT_EQ(conn(2, 8), (std::vector<std::int32_t>{1, 2, 3, 3, 5, 6, 7, 7}));
  EXPECT_EQ(elem_rec[3].property, -1);
  EXPECT_EQ(elem_rec[6].label, 9);
}

TEST_F(MarcDeckReader, CommaFormAndTwoCoordinates) {
  const auto r = import::read_marc_deck(deck("c.dat", {"coordinates", "3,4", "       1,1.000000E+00,2.000000E+00,",
                                                        "       2,3.000000E+00,4.000000E+00,", "connectivity", "2",
                                                        "     1,    11,     1,     2,     2,     1,"}));
  EXPECT_TRUE(r.completed) << r.message;
  ASSERT_EQ(node_count, 2);
  // The lines give two coordinates, so z becomes 0.
  expect_point(at(2), 3, 4, 0);
  ASSERT_EQ(elem_count, 1);
  EXPECT_EQ(elem_rec[1].type, 11);
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{1, 2, 2, 1}));
}

TEST_F(MarcDeckReader, SetsFaceSetsAndTheFirstMaterialSet) {
  // A trailing c carries the member list on to the next line, so both spellings give 1, 2, 3 and
  // 9. Face entries are element:face, and 77:1 is dropped because there is no element 77. The
  // initial displacement line ends the data, so the set after it is not made.
  const auto r = import::read_marc_deck(deck("s.dat", marc_deck({
      "define element set top", "1 to 3 c", "9",
      "define element set top_c", "1,to,3,c,", "9,",
      "define node set elem_side", "2 4",
      "define face set load", "3:2 4:2 77:1",
      "isotropic", "2,", "    2 von mises", "210000.,0.3,", "0.,", "1 to 4", "    3", "7.e4,", "0.,", "5 9",
      "initial displacement", "define element set later", "1"})));
  EXPECT_TRUE(r.completed) << r.message;
  EXPECT_EQ(members(set_named("top")), (std::vector<int>{1, 2, 3, 9}));
  EXPECT_EQ(members(set_named("top_c")), (std::vector<int>{1, 2, 3, 9}));
  EXPECT_EQ(set_kind[set_named("elem_side")], 1);
  EXPECT_EQ(members(set_named("elem_side")), (std::vector<int>{2, 4}));
  EXPECT_EQ(set_named("later"), 0);
  EXPECT_EQ(faces(face_set_named("load")), (std::vector<std::pair<int, int>>{{3, 2}, {4, 2}}));
  for (int e = 1; e <= 4; ++e) EXPECT_EQ(elem_rec[elem_of(e)].material, 2) << e;
  // Elements 5 and 9 are listed under the second material, 3, which is not applied.
  EXPECT_EQ(elem_rec[elem_of(5)].material, 1);
  EXPECT_EQ(elem_rec[elem_of(9)].material, 1);
}

TEST_F(MarcDeckReader, LinesItCannotTakeEndTheReadNamingFileAndLine) {
  const auto r = import::read_marc_deck(deck("bad.dat", marc_deck({"connectivity", "1", row({10, 7, 1, 2}) + "     x     4     5"})));
  EXPECT_FALSE(r.completed);
  EXPECT_EQ(r.line, 26);
  EXPECT_NE(r.message.find("'x'"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("bad.dat"), std::string::npos) << r.message;
  EXPECT_EQ(node_count, 8);
  EXPECT_EQ(elem_count, 6);
}

}  // namespace
}  // namespace rv
