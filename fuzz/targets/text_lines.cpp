// The text reader under every text file: CP932 or UTF-8 (with or without a byte order mark),
// any line ends.
#include "fuzz_support.h"
#include "platform/files.h"

RV_FUZZ_FILE_READER("text.txt", [](const std::string& path) { rv::platform::read_text_lines(path); })
