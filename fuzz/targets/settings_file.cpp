// The settings file read as each start-up reads it: the version before the newest, a second
// copy's own file (the first copy's parts passed over), then the newest, which a damaged file
// leaves set aside. An input is read one of these ways, or all three in that order.
// fuzz-seeds: fuzz/seeds/settings_file
#include "fuzz_support.h"
#include "shell/settings_file.h"

RV_FUZZ_FILE_READER("settings.ini", [](const std::string& path) {
  rv::fuzz::one_road_or_all({[&] { rv::TForm1::Readfile_F2x(path, 2); },
                              [&] { rv::TForm1::Readfile_F2x(path, -3); },
                              [&] { rv::TForm1::Readfile_F2x(path, 3); }});
})
