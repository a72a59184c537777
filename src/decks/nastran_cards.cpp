/*
 * Builds the free-field Nastran lines of one element by chaining fields onto a small line builder
 * that puts a comma before each value. Corner nodes come from the connectivity slots, while the
 * mid-side nodes of the 20-node hexahedron and the 15-node wedge come from a result table. A
 * record kind is first turned into a card, and the card then decides the number, the node order
 * and the line breaks.
 */
#include "decks/nastran_cards.h"

#include <cstdlib>

#include "decks/element_cards.h"
#include "interpreter/output_records.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"

namespace rv::decks {

namespace {

// Fields each preceded by a comma.
class CardLine {
 public:
  // With an empty head the first field's comma opens the text, which is how the continuation lines
  // get their leading comma.
  explicit CardLine(std::string head = {}) : text_(std::move(head)) {}
  CardLine& field(std::int32_t n) {
    text_ += "," + card_int(n);
    return *this;
  }
  CardLine& slots(std::int32_t e, std::initializer_list<int> cs) {
    for (const int c : cs) field(conn_slot(e, c));
    return *this;
  }
  CardLine& mid_sides(std::int32_t e, int first, int last) {
    // Both ends are included: 1 to 6 writes six nodes.
    for (int k = first; k <= last; ++k) field(mid_side_node(e, k));
    return *this;
  }
  std::string text() const { return text_; }

 private:
  // Value k of the element's row of res_elem_stress, where the second-order conversion keeps
  // the mid-side nodes; 0 when the table has no such row.
  static std::int32_t mid_side_node(std::int32_t e, int k) {
    // A missing row or column gives 0, so the card keeps its number of fields.
    if (e < 0 || static_cast<std::size_t>(e) >= res_elem_stress.rows()) return 0;
    if (static_cast<std::size_t>(k) >= res_elem_stress.width()) return 0;
    return TForm1::Roun2(res_elem_stress.at(static_cast<std::size_t>(e), static_cast<std::size_t>(k)));
  }
  std::string text_;
};

}  // namespace

// *card is set only when the result is true; for any other kind it keeps its old value. Kinds 15
// and 17 share CQUAD4, 16 and 18 share CQUADR.
bool nastran_card_of_kind(std::int32_t kind, NastranCard* card) {
  switch (kind) {
    case 15: case 17: *card = NastranCard::CQuad4; return true;
    case 16: case 18: *card = NastranCard::CQuadr; return true;
    case 19: *card = NastranCard::CHexa8; return true;
    case 23: *card = NastranCard::CPenta6; return true;
    case 24: *card = NastranCard::CPenta15; return true;
    case 26: *card = NastranCard::CHexa20; return true;
    case 28: *card = NastranCard::CTetra4; return true;
    case 29: *card = NastranCard::CTetra10; return true;
    default: return false;
  }
}

std::int32_t nastran_element_number(NastranCard card, std::int32_t e) {
  const bool by_slot = card == NastranCard::CTetra4 || card == NastranCard::CHexa8 || card == NastranCard::CPenta6;
  return by_slot ? e : elem_rec[static_cast<std::size_t>(e)].label;
}

// A line holds at most eight fields after its name: number, property and six nodes on the first,
// up to eight nodes on a continuation.
std::vector<std::string> nastran_element_lines(NastranCard card, std::int32_t e) {
  const std::int32_t number = nastran_element_number(card, e);
  const std::int32_t property = elem_rec[static_cast<std::size_t>(e)].property;
  switch (card) {
    case NastranCard::CQuad4:
      // CQUAD4 ends with one more comma, which CQUADR does not have.
      return {CardLine("CQUAD4").field(number).field(property).slots(e, {1, 2, 3, 4}).text() + ","};
    case NastranCard::CQuadr:
      return {CardLine("CQUADR").field(number).field(property).slots(e, {1, 2, 3, 4}).text()};
    case NastranCard::CTetra4:
      // Only the tetrahedra drop the property's sign: -3 is written as 3 here but stays -3 on the
      // other cards.
      return {CardLine("CTETRA").field(number).field(std::abs(property)).slots(e, {1, 2, 3, 4}).text()};
    case NastranCard::CTetra10:
      // All ten nodes are read from connectivity slots 1 to 10, none from the mid-side table.
      return {CardLine("CTETRA").field(number).field(std::abs(property)).slots(e, {1, 2, 3, 4, 5, 6}).text(),
              CardLine().slots(e, {7, 8, 9, 10}).text()};
    case NastranCard::CHexa8:
      return {CardLine("CHEXA").field(number).field(property).slots(e, {1, 2, 3, 4, 5, 6}).text(),
              CardLine().slots(e, {7, 8}).text()};
    case NastranCard::CHexa20:
      // Six corners, then two corners with mid-side nodes 1 to 6, then 7 to 12: 6 + 8 + 6 = 20
      // nodes.
      return {CardLine("CHEXA").field(number).field(property).slots(e, {1, 2, 3, 4, 5, 6}).text(),
              CardLine().slots(e, {7, 8}).mid_sides(e, 1, 6).text(), CardLine().mid_sides(e, 7, 12).text()};
    case NastranCard::CPenta6:
      // Slots 4 and 8 of a wedge repeat the nodes of slots 3 and 7, so they are left out.
      return {CardLine("CPENTA").field(number).field(property).slots(e, {1, 2, 3, 5, 6, 7}).text()};
    case NastranCard::CPenta15:
      // Nodes 6 + 8 + 1 = 15; the ninth mid-side node stands alone on the last line.
      return {CardLine("CPENTA").field(number).field(property).slots(e, {1, 2, 3, 5, 6, 7}).text(),
              CardLine().mid_sides(e, 1, 8).text(), CardLine().mid_sides(e, 9, 9).text()};
  }
  return {};
}

}  // namespace rv::decks
