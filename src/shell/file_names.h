// Folder and file parts of program paths (CP932 bytes, backslash separators), and the check of
// a deck name before it is saved.
//
// A backslash byte separates folder and file only where it stands as a character of its own:
// the scan steps over CP932 double-byte characters (lead byte 0x81-0x9F or 0xE0-0xFC), whose
// second byte may be the backslash code (表, 能, ソ, 予 ...). A backslash at the first
// position never separates.
#pragma once

#include <string>

namespace rv::TForm2 {

// The folder part with its trailing backslash; empty when there is no separator.
std::string Dname_path_ya(const std::string& name);
std::string Dname_EN_ari(const std::string& name);

// The folder part without its trailing backslash; empty when there is no separator.
std::string Dname_EN_nashi(const std::string& name);
std::string define_macro_path(const std::string& name);

// The file part when it has six bytes or more; otherwise (and without a separator) the whole
// name.
std::string Aname_A(const std::string& name);

// Aname_A without its last four bytes (the point and a three-letter extension).
std::string Aname(const std::string& name);

// Checks a deck name to be saved: true when the name was refused and the user told so.
// In a command-line run nothing is shown and nothing is refused.
bool Dame_File_name_A(const std::string& name);

// True when the copy-wait choice of the main window asks for a copy of the deck in the work
// folder ("1 sec", "2 sec").
bool cal_copy();

}  // namespace rv::TForm2
