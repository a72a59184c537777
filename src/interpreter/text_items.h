// Text items: the script's way of writing a line of output text. Quoted literal pieces,
// bracketed expressions and plain expressions are joined by "+"; keywords such as n_num or
// n_xyz stand for values of the node or element whose card is being written.
#pragma once

#include <cstdint>
#include <string>

namespace rv {

// The card being written: the card writers set these before they turn a card's text item
// into text, once per node or element. The element's node labels are read from its row of
// elem_conn, the node's coordinates from scr_csys_out [1..3].
extern std::int32_t out_card_node;   // label of the node
extern std::int32_t out_card_elem;   // element number: the connectivity row
extern std::int32_t out_card_mat;    // material number
extern std::int32_t out_card_prop;   // property number
extern std::int32_t out_card_type;   // type number
extern std::int32_t out_card_nodes;  // nodes of the card

// How a value is written into a text: whole numbers for names beginning with n, k, i, j or
// m (widths chosen by "keta" names), plain digits as whole numbers, reals in the card's real
// format. Card templates take widths up to 20 ("keta20"), text items up to 15.
enum class KetaRule { TextItem, CardTemplate };
std::string item_value_text(const std::string& part, double value, KetaRule rule);

// Empty the card context (program start).
void reset_card_context();

}  // namespace rv

namespace rv::TForm2 {

// Declared with the other command routines:
//   std::string buf_to_buf(int i, const std::string& buf);  the finished text of a text item
//   void Set_Moji(int i);                                   the string command

// buf with every join mark "}${" turned back into "+" when the line had a "+" in quotes.
std::string buf_to_buf_mama(int i, const std::string& buf);

}  // namespace rv::TForm2
