// The start-up file: language, user mode, work folder and model-scale presets.
// fuzz-seeds: tests/fixtures/shell
#include "fuzz_support.h"
#include "platform/files.h"
#include "shell/startup_ini.h"

RV_FUZZ_FILE_READER("startup.ini", [](const std::string& path) {
  const rv::platform::TextReadResult file = rv::platform::read_text_lines(path);
  rv::StartupIniState state;
  rv::read_startup_ini(file.lines, {[] { return true; }, [] { return true; }}, state);
})
