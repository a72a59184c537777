// The texts of the command explanations: per entry, the memo lines it writes in order.
#pragma once

#include <string>
#include <vector>

namespace rv::help {

struct TextLine {
  int index;
  const char* text;  // UTF-8; a text starting with kWordPlus is the command word followed by the rest
};

// Marks a title line made of the command word and the text after the mark.
inline constexpr const char* kWordPlus = "\x01";

struct ExplanationEntry {
  const char* name;
  std::vector<TextLine> lines;
};

// The entry of that name (UTF-8), or nullptr.
const ExplanationEntry* explanation_entry(const std::string& name);
// Every entry, for the tests and the desktop.
const std::vector<ExplanationEntry>& explanation_entries();

}  // namespace rv::help
