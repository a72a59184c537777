// The statement of the current script line, split into its command word and items.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rv {

// Cells of the current statement: cell 0 the command word as written, cells 1 to 20 the
// input items. CP932 bytes; quoted items keep their quotes, a "+" inside quotes is held as
// the join marker "}${".
constexpr int kFieldCells = 21;
using StatementFields = std::array<std::string, kFieldCells>;
extern StatementFields scr_field;
// Puts the fields of the last statement and its reading flags back to their start values.
void reset_statement_fields();

// Cell c of the current statement in lower case.
std::string field_lower(int c);

}  // namespace rv

namespace rv::TForm2 {

// True after the current line had a "+" inside quotes turned into the join marker.
extern bool use_p;
// Entry 0: byte length of cell 0 after the command-word fix-ups.
extern std::array<std::int32_t, kFieldCells> len_buf;

// Splits one script line into scr_field. A negative line index turns the shorthand rewrite
// (a=b, a==b, a<<b) off. Writes no message.
void Define_buf2x(int i, const std::string& Line_Ansistring);

// Cell 0 in lower case (kept beside the tokenised line while cell 0 is as it gave it). The
// text is overwritten by the next call: copy it to keep it.
const std::string& command_word_lower();

// False, after an error message against line i, when the line holds the reserved join
// marker in front of its comment.
bool Line_check(int i, const std::string& Line_Ansistring);

}  // namespace rv::TForm2
