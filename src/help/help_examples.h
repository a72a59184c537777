// The examples list of the help window: per entry, the lines written into the memo after the
// title line. Most entries are runnable example scripts; a few are explanation pages.
#pragma once

#include <string>
#include <vector>

namespace rv::help {

enum class ExampleKind { script, page };

struct ExampleText {
  ExampleKind kind = ExampleKind::script;
  bool plain_title = false;         // line 0 is the entry text itself, not a comment line
  std::string title_note;           // added to the title line
  std::vector<std::string> lines;   // lines 1, 2, ... (UTF-8)
};

// The text of an entry (UTF-8 entry text as the list shows it); nullptr for an unknown or
// blank entry. `english_words` picks the command words of the key-shaft entry.
const ExampleText* example_text(const std::string& entry, bool english_words);

// The entry texts of both lists that hold runnable example scripts.
std::vector<std::string> example_script_entries();

// The English writing-rules page (lines 1 to 31).
const std::vector<std::string>& english_rules_page();

}  // namespace rv::help
