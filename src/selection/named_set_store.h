// Named node and element sets: the store command of the node and element selection commands,
// the evaluation and lookup of set names, and the text forms of the memberships that travel
// in the parameter file. The upkeep after deletes, merges and reorders is named_sets.
//
// Set s (1 .. set_count) is column s of the shared tables set_name, set_kind (1 nodes, 2
// elements), set_in_post and set_member (shell/model_tables.h). Names compare without regard
// to case.
#pragma once

#include <cstdint>
#include <string>

namespace rv::TForm4 {

// Declared with the command routines: void Set_NEset_to(int i, int kind), the store command.

// The number of the set that `buf` names, or -1: the whole text, or a set name standing in
// the text bounded by the start, a blank, "," or "=" on the left and the end, a blank or ","
// on the right. The first set in set order with such an occurrence wins.
std::int32_t NEset_to_n(const std::string& buf);

// The kinds of the sets offered to post-processing, one digit each ("1" nodes, "2" elements).
std::string NEset_to_NE();
// Row k's membership of those sets, "1" or "0" each.
std::string E_OK_buf(std::int32_t k);
// Applies a membership text to row k: position p holding "1" makes row k a member of set
// jb + p; for an element set k is an element number, looked up in elem_index_of_label.
// Positions naming no set, and rows outside the model, are skipped. Returns the number of
// positions skipped so.
std::int32_t Set_NE_OKS(std::int32_t k, std::int32_t jb, const std::string& buf);
// The same with jb taken from slot 0 of set_kind.
std::int32_t Set_NE_OKS2(std::int32_t k, const std::string& buf);

}  // namespace rv::TForm4

namespace rv::TForm5 {

// The name text of set-name item `buf` of line i: a quoted text stands for itself, an
// unquoted word is taken as written (after array references), anything else goes through
// the text expression evaluator.
std::string set_buf_to_buf(int i, const std::string& buf);

}  // namespace rv::TForm5

namespace rv::selection {

// A temporary set name: lower-cased, at least four characters, with "temp" at its end or
// followed by one or two characters (temp1, abctemp, xtempab).
bool is_temporary_set_name(const std::string& name);

// The highest set number the tables can hold: cap_set, within the allocated tables.
std::int32_t set_capacity();

// Row j is a member of set s (false outside the tables).
bool set_has(std::int32_t j, std::int32_t s);

}  // namespace rv::selection
