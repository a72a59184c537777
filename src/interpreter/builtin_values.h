// Built-in values of assignments: item 2 of a variable, array-element or parameter statement
// may name a value computed from the model, the selection, files or the further items. The
// lookup computes it, leaves a note for the caller's run message in TForm4::buf_atai and sets
// scr_value_fn_hit; a name that is no value name leaves both clear.
#pragma once

#include <cstdint>
#include <string>

#include "interpreter/expression.h"

namespace rv {

// Set when the last lookup recognised a value name.
extern std::uint8_t scr_value_fn_hit;

}  // namespace rv

namespace rv::values {

// One lookup of a built-in value: the statement's name (lower case) and what the family
// computes. A family that recognises the name leaves a non-empty note.
struct Lookup {
  int i = 0;
  std::string name;          // item 2 in lower case
  double value = kNotFound;  // the missing value until a family computes one
  std::string note;
  std::string side;          // side word of the circle-centre names, before item 1
  bool hit_without_note = false;
};

// Item k of the statement as written, in lower case, and evaluated.
const std::string& item(int k);
std::string lower_item(int k);
double real_item(int i, int k);
std::int32_t int_item(int i, int k);
// A number in the general short form of notes.
std::string short_text(double v);
bool english();

}  // namespace rv::values

namespace rv::TForm4 {

// The built-in value named by item 2 of the statement of line i (see above).
double define_atai(int i);

}  // namespace rv::TForm4
