// The flat part of the expression evaluator: a text without round brackets split into
// operands and operators, each operand turned into a value, the values combined strictly
// from left to right. Used by the evaluator for every bracket's content and by array
// indexes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/expression_name_index.h"

namespace rv::expr {

// Operator characters of the language.
constexpr bool is_operator_char(char c) {
  return c == '+' || c == '-' || c == '\\' || c == '*' || c == '/' || c == '^' || c == '>' ||
         c == '<';
}

// For each byte of text: true when it is the second byte of a CP932 double-byte character.
std::vector<bool> trail_mask(std::string_view text);

// v rounded to 15 significant digits, as its general text reads back (-0 becomes 0).
double round15(double v);
// The same by writing the digits out and reading them back (any finite v).
double round15_by_text(double v);

// Number text to real: blanks around it and a leading "+" allowed; false when the whole
// text is not one number.
bool convert_number(std::string_view text, double& value);

enum class OperandKind : std::uint8_t {
  Number,  // a number text, value converted
  Bad,     // accepted by the number check but not readable as a number
  Named,   // a built-in name
  Name,    // a variable, parameter or array element, looked up when evaluated
  Slot,    // the value of an earlier bracket (filled in when evaluated)
};

struct Operand {
  char op = '*';  // operator before it; '*' for the first (the accumulator starts at 1)
  OperandKind kind = OperandKind::Name;
  std::string text;        // lower-cased operand text
  std::string array_name;  // Name: the text before the array index groups, if any
  double number = 0;       // Number
  int slot = -1;           // Slot
  // Name: where the variable or parameter was last found (an operand is evaluated again
  // and again by a loop).
  mutable NameSlotMemo variable_at;
  mutable NameSlotMemo parameter_at;
};

// A flat text split and classified once.
struct FlatForm {
  bool whole_number = false;  // the whole text passes the number check: its value directly
  bool whole_bad = false;     // ... but cannot be read as a number
  double number = 0;
  std::vector<Operand> operands;
};

// Splits text. slot_at[k] >= 0 marks byte k as belonging to that slot's placeholder; a
// placeholder that does not form one operand by itself makes split return false.
bool split_flat(std::string_view text, FlatForm& form, const std::vector<int>* slot_at = nullptr);

// How the message of an undefined operand shows the flat text.
struct TextSource {
  const std::string* text = nullptr;  // the text as it stands, or
  std::string (*build)(const void* ctx) = nullptr;  // a builder of it
  const void* ctx = nullptr;
  std::string get() const { return text ? *text : build ? build(ctx) : std::string(); }
};

// Value of a split flat text; slots holds the slot values. Errors as Buf_To_Float_2x.
double eval_flat(int i, const FlatForm& form, const double* slots, const TextSource& source);

}  // namespace rv::expr
