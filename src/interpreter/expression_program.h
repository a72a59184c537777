// An expression text rewritten once into the order in which its brackets are evaluated:
// index expressions replaced, function calls wrapped, precedence made explicit by brackets,
// then each innermost bracket in turn. The result depends on the text alone, so it is kept
// and reused while variables change.
#pragma once

#include <string>
#include <vector>

#include "interpreter/expression_flat.h"
#include "interpreter/expression_functions.h"

namespace rv::expr {

// The content of one bracket (or the text left at the end). Bytes of `text` whose slot_at
// entry is k >= 0 stand for the value of bracket k.
struct Part {
  std::string text;
  std::vector<int> slot_at;
  bool dynamic = false;  // a bracket value joins other characters: split again when run
  bool has_slots = false;
  FlatForm form;         // the split form when not dynamic
};

struct Step {
  Part part;
  Function function = Function::None;
};

struct Program {
  bool balanced = true;
  std::string rewritten;  // the text after the index and sign rewrites (for the message)
  std::vector<Step> steps;  // step k fills slot k
  Part last;
};

// Right-to-left pass: counts the brackets, puts 0 after every "(" that a "-" follows and,
// with replace_indexes, replaces each index text that is not a whole number by the value
// of Buf_to_Int (line index i). True when both kinds of brackets balance in number.
bool rewrite_indexes_and_signs(int i, std::string& text, bool replace_indexes);

// Every call of a value function, in any case and at any depth, in one more pair of brackets.
std::string wrap_function_calls(std::string text);

// The program of a text. `scanned`: rewrite_indexes_and_signs has already been applied and
// the brackets balance.
Program compile_expression(std::string text, bool scanned);

// The text of a part with the values of its slots written in.
std::string part_text(const Part& part, const double* slots);

}  // namespace rv::expr
