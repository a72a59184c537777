#include "platform/chooser_filter.h"

namespace rv::platform {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The name without a trailing "(pattern)" (a group holding a wildcard) and the blanks around
// it, other parentheses made brackets, and one space before the "(pattern)" the chooser adds.
std::string chooser_name(std::string name) {
  while (!name.empty() && is_blank(name.back())) name.pop_back();
  const std::size_t open = name.rfind('(');
  if (!name.empty() && name.back() == ')' && open != std::string::npos &&
      name.find_first_of("*?", open) != std::string::npos)
    name.erase(open);
  std::string out;
  for (const char c : name) {
    if (c == '(') out += '[';
    else if (c == ')') out += ']';
    else if (c == '\\') out += "\\\\";  // the chooser takes a backslash as an escape
    else out += c;
  }
  std::size_t first = 0;
  while (first < out.size() && is_blank(out[first])) ++first;
  while (out.size() > first && is_blank(out.back())) out.pop_back();
  out.erase(0, first);
  return out.empty() ? out : out + ' ';
}

std::string chooser_pattern(std::string pattern) {
  if (pattern == "*.*") pattern = "*";
  for (char& c : pattern)
    if (c == ';') c = ',';
  if (pattern.find(',') != std::string::npos) pattern = "{" + pattern + "}";
  return pattern;
}

}  // namespace

std::string chooser_filter(const std::vector<std::string>& filters) {
  std::string out;
  for (const std::string& f : filters) {
    std::size_t start = 0;
    while (start < f.size()) {
      const std::size_t bar = f.find('|', start);
      if (bar == std::string::npos) break;
      std::size_t end = f.find('|', bar + 1);
      if (end == std::string::npos) end = f.size();
      if (!out.empty()) out += '\n';
      out += chooser_name(f.substr(start, bar - start)) + '\t' + chooser_pattern(f.substr(bar + 1, end - bar - 1));
      start = end + 1;
    }
  }
  return out;
}

}  // namespace rv::platform
