// NEi Nastran element cards: golden lines of every card type at two integer widths,
// element numbers by label or slot, absolute tetrahedron properties, mid-side nodes.
#include <gtest/gtest.h>

#include "cards_test_support.h"
#include "decks/nastran_cards.h"

namespace rv {
namespace {

using decks::NastranCard;

// Each test adds its elements by hand and compares the card lines as text. In add_elem, the number
// after the node list is printed as the card's property and the last one is the element's label.
class NastranCardsTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    // Slot 1 is a placeholder, so that slot indexes and labels differ.
    add_elem({1, 2}, 1, 1, 1, 900);
  }
  static std::vector<std::string> lines(NastranCard card, int e) { return decks::nastran_element_lines(card, e); }
  // Mid-side values 101, 102, ... in the element's row of the stress table.
  static void mid_sides(int e, int count) {
    for (int k = 1; k <= count; ++k) res_elem_stress.at(e, k) = 100.0 + k;
  }
};

// Because of the placeholder, the slots here run from 2 (quad) to 8 (wedge15) while the labels run
// from 101 to 107. The number on a card therefore shows which of the two was used: CHEXA,5 is the
// slot of hex, and CHEXA,105 the label of hex20. The tetrahedron's property -3 must come out as 3.
TEST_F(NastranCardsTest, GoldenLinesPlainNumbers) {
  const int quad = add_elem({11, 12, 13, 14}, 5, 2, 1, 101);
  const int tet = add_elem({21, 22, 23, 24}, -3, 1, 1, 102);
  const int tet10 = add_elem({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 4, 1, 1, 103);
  const int hex = add_elem({1, 2, 3, 4, 5, 6, 7, 8}, 6, 1, 1, 104);
  const int hex20 = add_elem({1, 2, 3, 4, 5, 6, 7, 8}, 7, 1, 1, 105);
  // A wedge is stored in eight places with its third and sixth nodes doubled. The card must drop
  // the doubles: 1,2,3,3,4,5,6,6 is written as 1,2,3,4,5,6.
  const int wedge = add_elem({1, 2, 3, 3, 4, 5, 6, 6}, 8, 1, 1, 106);
  const int wedge15 = add_elem({1, 2, 3, 3, 4, 5, 6, 6}, 9, 1, 1, 107);
  mid_sides(hex20, 12);
  mid_sides(wedge15, 9);
  struct Case {
    NastranCard card;
    int e;
    std::vector<std::string> expected;
  };
  // The first line has room for six nodes and a continuation line, which begins with a comma, for
  // eight. Twenty nodes thus split into 6, 8 and 6, and fifteen into 6, 8 and 1. CQUAD4 ends in a
  // comma and CQUADR does not.
  const Case cases[] = {
      {NastranCard::CQuad4, quad, {"CQUAD4,101,5,11,12,13,14,"}},
      {NastranCard::CQuadr, quad, {"CQUADR,101,5,11,12,13,14"}},
      {NastranCard::CTetra4, tet, {"CTETRA,3,3,21,22,23,24"}},
      {NastranCard::CTetra10, tet10, {"CTETRA,103,4,1,2,3,4,5,6", ",7,8,9,10"}},
      {NastranCard::CHexa8, hex, {"CHEXA,5,6,1,2,3,4,5,6", ",7,8"}},
      {NastranCard::CHexa20, hex20,
       {"CHEXA,105,7,1,2,3,4,5,6", ",7,8,101,102,103,104,105,106", ",107,108,109,110,111,112"}},
      {NastranCard::CPenta6, wedge, {"CPENTA,7,8,1,2,3,4,5,6"}},
      {NastranCard::CPenta15, wedge15,
       {"CPENTA,107,9,1,2,3,4,5,6", ",101,102,103,104,105,106,107,108", ",109"}},
  };
  for (const Case& c : cases) EXPECT_EQ(lines(c.card, c.e), c.expected) << static_cast<int>(c.card);
}

// A positive width fills with zeros and a negative one with blanks. The width applies to the
// element number, the property and the nodes, on continuation lines too, but not to the card name.
TEST_F(NastranCardsTest, IntegerWidthPadsEveryNumber) {
  const int quad = add_elem({11, 12, 13, 14}, 5, 2, 1, 101);
  digits(12, 2, 8);
  EXPECT_EQ(lines(NastranCard::CQuad4, quad),
            std::vector<std::string>{"CQUAD4,00000101,00000005,00000011,00000012,00000013,00000014,"});
  digits(12, 2, -8);
  EXPECT_EQ(lines(NastranCard::CQuadr, quad),
            std::vector<std::string>{"CQUADR,     101,       5,      11,      12,      13,      14"});
  const int hex20 = add_elem({1, 2, 3, 4, 5, 6, 7, 8}, 7, 1, 1, 105);
  mid_sides(hex20, 12);
  digits(12, 2, 4);
  EXPECT_EQ(lines(NastranCard::CHexa20, hex20)[2], ",0107,0108,0109,0110,0111,0112");
}

// The card type alone decides between label and slot, so one quadrilateral serves for all types,
// even those it could not be written as.
TEST_F(NastranCardsTest, ElementNumberByLabelOrSlot) {
  const int quad = add_elem({11, 12, 13, 14}, 5, 2, 1, 101);
  EXPECT_EQ(quad, 2);
  EXPECT_EQ(decks::nastran_element_number(NastranCard::CQuad4, quad), 101);
  EXPECT_EQ(decks::nastran_element_number(NastranCard::CQuadr, quad), 101);
  EXPECT_EQ(decks::nastran_element_number(NastranCard::CTetra10, quad), 101);
  EXPECT_EQ(decks::nastran_element_number(NastranCard::CTetra4, quad), 2);
  EXPECT_EQ(decks::nastran_element_number(NastranCard::CHexa8, quad), 2);
  EXPECT_EQ(decks::nastran_element_number(NastranCard::CPenta6, quad), 2);
}

// Two record kinds may lead to one card, as 15 and 17 do to CQuad4. Kinds without a Nastran card
// give false.
TEST_F(NastranCardsTest, RecordKindsNameTheirCards) {
  struct Case {
    int kind;
    NastranCard card;
  };
  const Case cases[] = {{15, NastranCard::CQuad4},  {17, NastranCard::CQuad4},  {16, NastranCard::CQuadr},
                        {18, NastranCard::CQuadr},  {19, NastranCard::CHexa8},  {26, NastranCard::CHexa20},
                        {23, NastranCard::CPenta6}, {24, NastranCard::CPenta15}, {28, NastranCard::CTetra4},
                        {29, NastranCard::CTetra10}};
  for (const Case& c : cases) {
    // A fresh value for each kind keeps the result of the case before from passing as this one's.
    NastranCard card{};
    EXPECT_TRUE(decks::nastran_card_of_kind(c.kind, &card)) << c.kind;
    EXPECT_EQ(card, c.card) << c.kind;
  }
  NastranCard card{};
  for (const int kind : {14, 21, 50, 55}) EXPECT_FALSE(decks::nastran_card_of_kind(kind, &card)) << kind;
}

}  // namespace
}  // namespace rv
