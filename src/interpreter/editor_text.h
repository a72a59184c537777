// The script text a run walks: the lines of the script window's editor, read as program
// text (CP932), and the loading of a script file into the editor. Reading the current script
// with its checks (Read_macrof) and switching slots are the script window's.
#pragma once

#include <string>
#include <vector>

namespace rv::script_text {

// Lines of the editor; an empty last line does not count.
int line_count();
// Editor line k as program text; empty past the end. The text stays valid until the next call.
const std::string& line(int k);
// Replaces the editor's lines by those of the script file at `path` (program path).
// False, with the reason in *error, when the file cannot be read.
bool load(const std::string& path, std::string* error = nullptr);

// While one lives, the run walks these lines (program text) instead of the editor's, and a
// load replaces them: the routine-processing run leaves the editor as it is.
class HiddenText {
 public:
  explicit HiddenText(std::vector<std::string> lines);
  ~HiddenText();
  HiddenText(const HiddenText&) = delete;
  HiddenText& operator=(const HiddenText&) = delete;
};
bool hidden_text_active();

}  // namespace rv::script_text
