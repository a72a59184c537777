// Command-word translation: the table of English command words and their Japanese synonyms,
// and the rewrite of script lines with the English words. Both vocabularies always run; the
// table only rewrites text.
//
// A rewrite replaces the command word where it stands in the line's own text, so items past
// the thirteenth, quoted "+" signs, blanks and comments stay as written. A Japanese word
// whose English word would run differently (another routine, or one that depends on the
// compatibility level) has no exact twin and stays, as does a word that matches no entry.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace rv::TForm16 {

// One entry: the English word and up to three Japanese synonyms (CP932, empty where none).
struct TranslationEntry {
  std::string english;
  std::array<std::string, 3> japanese;
};

// The table, entries numbered from 1 (entry 0 is unused), filled by henkanh.
extern std::vector<TranslationEntry> henkan;

// Fills the table anew and returns its number of entries.
int henkanh();

// The plain rewrite of one line (CP932): the command word, when it is at least 3 bytes long
// and has an English twin among synonyms 1 and 2, becomes the English word. `i` is the line
// index the tokenizer gets.
std::string henkan_line(int i, const std::string& line);

}  // namespace rv::TForm16

namespace rv::TForm4 {

// The English form of one line (CP932, without indentation): the command word and, in a
// one-line IF, the command after "then" or "else" become their English twins; a variable
// statement of a name and a value becomes an assignment name=value.
std::string translate_english_buf(const std::string& buf_moto);

// The full rewrite of a script's lines (CP932): lines up to the last one with text, each in
// its English form, indented by three blanks per open loop or IF block. Comment lines and
// lines of two bytes or less stay as they are.
std::vector<std::string> translate_english_lines(const std::vector<std::string>& lines);

}  // namespace rv::TForm4
