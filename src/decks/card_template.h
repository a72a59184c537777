// Card templates: the fast form of a node or element card. A template is quoted texts joined
// by "+" to card variables (n_num, n_xyz, elm1, e_num ...) and expressions; the fast form puts
// the values of the variables into the template and joins the pieces without the expression
// evaluator. The writer compares it with the evaluated form once per group and uses the
// evaluator for every member only when the two differ.
#pragma once

#include <cstdint>
#include <string>

#include "decks/card_sink.h"

namespace rv::decks {

// The join mark: a "+" inside quotes of a script line, kept apart from the joining "+".
inline constexpr const char* kJoinMark = "}${";

// The card text from a template whose variables have been replaced: quoted pieces are
// copied as they are, the joins and quotes outside them are dropped.
std::string assemble_card(const std::string& text);

// Each join mark turned into "+".
std::string join_marks_to_plus(const std::string& text);

// The writers of card groups: the group out_card_group_count, whose card texts follow entry
// out_card_line_count of out_card_text, once for every member of output set `set` (nodes by
// node number, elements in slot order). The fast form is used unless the probe member shows
// that it differs from the evaluated form. In a Marc group the lines of the last member lose
// their continuation mark. out_card_line_count advances by the cards of the group.
void save_node_card_group(CardSink& out, int line, std::int32_t set, bool marc);
void save_elem_card_group(CardSink& out, int line, std::int32_t set, bool marc);

}  // namespace rv::decks

namespace rv::TForm1 {

// Fast form of a node card template: the node variables (case ignored, anywhere) replaced by
// the values of the node being written, then assembled.
std::string buf_to_bufn(const std::string& buf);

// Fast form of an element card template: the element variables (at the start or right after
// "+", "[" or "(") replaced by the values of the element being written, then assembled.
std::string buf_to_bufe(const std::string& buf);

// The last line of a Marc card group without its continuation mark: the line must end in
// "c" (any case) and is cut after the last non-blank character before it. Otherwise an error
// for line i goes to the process list and the line stays as it is.
std::string c_jyokyo(int i, const std::string& line);

}  // namespace rv::TForm1

namespace rv::TForm2 {

// The text without double quotes and blanks.
std::string blunk(const std::string& text);

}  // namespace rv::TForm2
