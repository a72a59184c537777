// Element lines of NISA, ANSYS, ABAQUS / CalculiX / FrontISTR and Marc: golden lines per
// element shape, node classes, the ANSYS section and attribute lines, zero thicknesses.
#include <gtest/gtest.h>

#include "cards_test_support.h"
#include "decks/element_cards.h"

namespace rv {
namespace {

// Compares the element lines written for each solver with golden texts, for one element of each
// shape. The set-up stores the elements in the model tables, and the writers take an element's
// slot and read the rest from there. Most writers depend only on that slot and the digit settings,
// but the ANSYS writer also remembers what it wrote before, so the order of its calls matters.
class ElementCardsTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    // Labels start at 100 while slots start at 1, so a golden line shows which of the two a writer
    // uses.
    bar = add_elem({1, 2}, 1, 1, 1, 100);
    tri = add_elem({1, 2, 3, 3}, 2, 1, 1, 101);
    quad = add_elem({11, 12, 13, 14}, 5, 2, -3, 102);
    tet = add_elem({1, 2, 3, 4}, -6, 1, 1, 103);
    wedge = add_elem({1, 2, 3, 3, 4, 5, 6, 6}, 7, 1, 1, 104);
    hex = add_elem({1, 2, 3, 4, 5, 6, 7, 8}, 8, 1, 1, 105);
    tet10 = add_elem({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 9, 1, 1, 106);
  }
  int bar = 0, tri = 0, quad = 0, tet = 0, wedge = 0, hex = 0, tet10 = 0;
};

TEST_F(ElementCardsTest, NodeClasses) {
  struct Case {
    int e, nisa_marc, card;
  };
  // Repeated nodes count once: the wedge fills eight slots with 1,2,3,3,4,5,6,6 and is class 6,
  // and the triangle fills four and is class 3.
  const Case cases[] = {{bar, 2, 2}, {tri, 3, 3}, {quad, 4, 4}, {tet, 4, 4}, {wedge, 6, 6}, {hex, 8, 8}};
  for (const Case& c : cases) {
    EXPECT_EQ(decks::nisa_marc_class(c.e), c.nisa_marc) << c.e;
    EXPECT_EQ(decks::card_node_class(c.e), c.card) << c.e;
  }
  const int pyramid = add_elem({1, 2, 3, 4, 5}, 1, 1, 1, 107);
  EXPECT_EQ(decks::card_node_class(pyramid), 5);
  EXPECT_EQ(decks::nisa_marc_class(pyramid), 4);  // written with slots 1 to 4
}

TEST_F(ElementCardsTest, NisaLines) {
  struct Case {
    int e;
    std::vector<std::string> expected;
  };
  // The first line holds label, material, type and property, the last two without their sign: the
  // quad has type -3 and property 5, the tetrahedron property -6, written as 6.
  const Case cases[] = {
      {bar, {"100,1,1,1,", "1,2,"}},
      {tri, {"101,1,1,2,", "1,2,3,"}},
      {quad, {"102,2,3,5,", "11,12,13,14,"}},
      {tet, {"103,1,1,6,", "1,2,3,4,"}},
      {wedge, {"104,1,1,7,", "1,2,3,4,5,6,"}},
      {hex, {"105,1,1,8,", "1,2,3,4,5,6,7,8,"}},
  };
  for (const Case& c : cases) EXPECT_EQ(decks::nisa_lines(c.e), c.expected) << c.e;
  digits(12, 2, 6);
  EXPECT_EQ(decks::nisa_lines(quad), (std::vector<std::string>{"000102,000002,000003,000005,",
                                                                "000011,000012,000013,000014,"}));
}

TEST_F(ElementCardsTest, AbaqusLines) {
  struct Case {
    int e;
    std::string expected;
  };
  const Case cases[] = {
      {bar, "100,1,2"},
      {quad, "102,11,12,13,14"},
      {tet, "103,1,2,3,4"},
      {wedge, "104,1,2,3,4,5,6"},  // slot 4 repeats node 3
      {hex, "105,1,2,3,4,5,6,7,8"},
      {tet10, "106,1,2,3,4,5,6,7,8,9,10"},
  };
  for (const Case& c : cases) EXPECT_EQ(decks::abaqus_line(c.e), c.expected) << c.e;
  // A negative width pads with blanks instead of zeros: 102 at -6 becomes three blanks and 102.
  digits(12, 2, -6);
  EXPECT_EQ(decks::abaqus_line(quad), "   102,    11,    12,    13,    14");
}

TEST_F(ElementCardsTest, MarcLines) {
  // Marc lines carry the slot, not the label: the quad is the third element added, so its line
  // starts with 3 and not 102. The second number is the Marc type passed in.
  EXPECT_EQ(decks::marc_line(quad, 7, true), "3,7,11,12,13,14,");
  EXPECT_EQ(decks::marc_line(wedge, 7, true), "5,7,1,2,3,4,5,6,");
  digits(12, 2, -5);
  EXPECT_EQ(decks::marc_line(quad, 75, false), "    3   75   11   12   13   14");
  // With the last argument false there are no commas, and the fixed width alone separates the
  // numbers: 00001, 00005, 00001, 00002 run together.
  digits(12, 2, 5);
  EXPECT_EQ(decks::marc_line(bar, 5, false), "00001000050000100002");
}

TEST_F(ElementCardsTest, AnsysSectionsFollowTheProperty) {
  // The thickness comes from SECDATA at the element's property number, so the array must exist
  // before any ANSYS line is asked for.
  lines({"define_dimension,SECDATA,10", "dim,SECDATA[5],2.5", "dim,SECDATA[6],0"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  const int a = add_elem({1, 2, 3, 4}, 5, 1, 1);
  const int b = add_elem({2, 3, 4, 5}, 5, 1, 1);
  const int c = add_elem({3, 4, 5, 6}, 6, 2, 1);
  const int h = add_elem({1, 2, 3, 4, 5, 6, 7, 8}, 6, 2, 4);
  decks::AnsysLines ansys(1);
  std::vector<std::string> all;
  // One writer serves all four elements, and a line appears only when its value changes: b repeats
  // a's property, material and type and gets just its E line, while h differs from c only in type
  // and gets Type,4 first.
  for (const int e : {a, b, c, h}) {
    const auto lines = ansys.element(e);
    all.insert(all.end(), lines.begin(), lines.end());
  }
  const std::vector<std::string> expected = {
      "SECTYPE,5,SHELL,", "SECDATA," + real(2.5), "Mat,1", "Type,1", "E,1,2,3,4,",
      "E,2,3,4,5,",
      "SECTYPE,6,SHELL,", "SECDATA," + real(0), "Mat,2", "E,3,4,5,6,",
      "Type,4", "E,1,2,3,4,5,6,7,8,",
  };
  EXPECT_EQ(all, expected);
  // Property 6 has thickness 0. It is noted once, at c where its section is written, and h, which
  // shares it, adds nothing.
  EXPECT_EQ(ansys.note_count(), 1);
  EXPECT_EQ(ansys.notes(), " Real=6 Elem=" + std::to_string(c) + " Type=1 ");
}

TEST_F(ElementCardsTest, AnsysWedgeKeepsItsRepeatedNodes) {
  lines({"define_dimension,SECDATA,10"});
  decks::AnsysLines ansys(1);
  // Only the last line is compared, because section, material and type lines come before the E
  // line of a first element.
  EXPECT_EQ(ansys.element(wedge).back(), "E,1,2,3,3,4,5,6,6,");
  EXPECT_EQ(ansys.element(tet10).back(), "E,1,2,3,4,5,6,7,8,9,10,");
}

}  // namespace
}  // namespace rv
