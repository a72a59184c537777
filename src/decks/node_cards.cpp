/*
 * Makes one node line by setting the number and three coordinates between the five pieces of a
 * format: piece 0, number, piece 1, x, piece 2, y, piece 3, z, piece 4. The functions after it
 * supply those pieces for the built-in solver formats.
 */
#include "decks/node_cards.h"

#include "decks/element_cards.h"
#include "interpreter/output_records.h"
#include "shell/number_append.h"
#include "shell/number_text.h"

namespace rv::decks {

std::string node_line(const NodeFormat& f, std::int32_t number, double x, double y, double z) {
  std::string line;
  line.reserve(96);
  append_node_line(line, f, number, x, y, z);
  return line;
}

void append_node_line(std::string& line, const NodeFormat& f, std::int32_t number, double x, double y, double z) {
  line += f[0];
  if (out_int_digits == 0)
    append_henkan_nnn(line, number);
  else
    append_num_keta(line, number, out_int_digits);
  line += f[1];
  append_real_field(line, x, out_real_digits, out_exp_digits);
  line += f[2];
  append_real_field(line, y, out_real_digits, out_exp_digits);
  line += f[3];
  append_real_field(line, z, out_real_digits, out_exp_digits);
  line += f[4];
}

NodeFormat elf_node_format(bool shell) { return {shell ? "MGR2  " : "MGR1  ", "     0  ", "  ", "  ", ""}; }

NodeFormat nisa_node_format() { return {"", ",,,,", ",", ",", ","}; }

NodeFormat nastran_node_format(bool fixed, std::int32_t csys) {
  if (fixed) {
    NodeFormat f{"GRID    ", "       0", "", "", "       0"};
    // Replaces the default 0 between number and x; a csys of 0 or below keeps the default.
    if (csys > 0) f[1] = card_int(csys);
    return f;
  }
  NodeFormat f{"GRID,", ",       0,", ",", ",", ",       0"};
  if (csys >= 10) {
    // From 10 on the width follows the digit settings, while 1 to 9 get fixed padding: csys 7
    // gives a comma, six spaces, 7 and a comma.
    f[1] = "," + card_int(csys) + ",";
  } else if (csys > 0) {
    f[1] = ",      " + std::to_string(csys) + ",";
  }
  return f;
}

NodeFormat ansys_node_format() { return {"N,", ",", ",", ",", ","}; }

NodeFormat separated_node_format(const std::string& separator) {
  return {"", separator, separator, separator, separator};
}

}  // namespace rv::decks
