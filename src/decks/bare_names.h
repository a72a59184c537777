// Names that a script passes into deck names, batch files and batch-making files must be bare
// file names: no folder part and nothing a command line could take for an operator.
#pragma once

#include <string>

namespace rv {

// True for a non-empty file name of ASCII letters, digits, "_", "-", "+", "." and CP932
// double-byte characters, without "..", at most 200 bytes.
bool is_bare_file_name(const std::string& name);

}  // namespace rv
