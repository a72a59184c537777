/*
 * Supplies a run with its script lines and replaces them when a script file is loaded. Counting,
 * reading and loading all turn on one shared pointer: while it is set they work on the hidden
 * list, otherwise on the editor's UTF-8 lines, converted to CP932 on reading and back on loading.
 */
#include "interpreter/editor_text.h"

#include <vector>

#include "interpreter/loop_blocks.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "script_window/script_window.h"
#include "shell/file_names.h"
#include "shell/ui_flags.h"

namespace rv {

namespace {
// Owned by the living HiddenText; null means the editor is the source.
std::vector<std::string>* hidden_lines = nullptr;
}  // namespace

script_text::HiddenText::HiddenText(std::vector<std::string> lines) {
  hidden_lines = new std::vector<std::string>(std::move(lines));
}
script_text::HiddenText::~HiddenText() {
  delete hidden_lines;
  hidden_lines = nullptr;
}
bool script_text::hidden_text_active() { return hidden_lines != nullptr; }

int script_text::line_count() {
  if (hidden_lines) {
    int n = static_cast<int>(hidden_lines->size());
    // Drops one empty line at most: "a", "", "" counts as 2.
    if (n > 0 && hidden_lines->back().empty()) --n;
    return n;
  }
  const auto& lines = TForm2::memo_macro.Lines;
  int n = static_cast<int>(lines.size());
  if (n > 0 && lines.back().empty()) --n;
  return n;
}

namespace {

// The program text of each editor line beside the line it was converted from: a loop reads
// its lines again and again, and a comparison costs less than a conversion.
struct ConvertedLine {
  std::string utf8;
  std::string cp932;
};

std::vector<ConvertedLine>& converted_lines() {
  static std::vector<ConvertedLine> lines;
  return lines;
}

}  // namespace

const std::string& script_text::line(int k) {
  static const std::string past_end;
  if (hidden_lines)
    return k < 0 || static_cast<std::size_t>(k) >= hidden_lines->size() ? past_end
                                                                          : (*hidden_lines)[static_cast<std::size_t>(k)];
  const auto& lines = TForm2::memo_macro.Lines;
  if (k < 0 || static_cast<std::size_t>(k) >= lines.size()) return past_end;
  std::vector<ConvertedLine>& converted = converted_lines();
  // Grows only, and before the reference below is taken, since a resize may move the entries.
  if (converted.size() < lines.size()) converted.resize(lines.size());
  ConvertedLine& c = converted[static_cast<std::size_t>(k)];
  // Comparing the text itself means an edit or a load needs no cache reset; a new entry, empty on
  // both sides, already suits an empty line.
  if (c.utf8 != lines[k]) {
    c.utf8 = lines[k];
    c.cp932 = platform::utf8_to_cp932(lines[k]);
  }
  return c.cp932;
}

bool script_text::load(const std::string& path, std::string* error) {
  platform::TextReadResult read = platform::read_text_lines(path);
  // Tested before anything is replaced, so a failed read keeps the current lines.
  if (!read.ok) {
    if (error) *error = read.error;
    return false;
  }
  if (hidden_lines) {
    *hidden_lines = std::move(read.lines);
    return true;
  }
  auto& lines = TForm2::memo_macro.Lines;
  lines.clear();
  lines.reserve(read.lines.size());
  for (const std::string& l : read.lines) lines.push_back(platform::cp932_to_utf8(l));
  return true;
}

}  // namespace rv
