// Replays kept fuzz inputs through a target:
//
//   fuzz_replay TARGET INPUT...
//
// TARGET is a file name of fuzz/targets without .cpp; each INPUT is an input file or a folder
// of them (taken in name order). A missing folder has nothing to replay.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "replay_targets.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputs_of(const fs::path& arg) {
  std::vector<fs::path> files;
  std::error_code error;
  if (fs::is_directory(arg, error)) {
    for (const fs::directory_entry& entry : fs::directory_iterator(arg))
      if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
  } else if (fs::exists(arg, error)) {
    files.push_back(arg);
  }
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: fuzz_replay TARGET INPUT...\n");
    return 2;
  }
  const rv::fuzz::FuzzEntry replay = rv::fuzz::replay_entry(argv[1]);
  if (replay == nullptr) {
    std::fprintf(stderr, "fuzz_replay: no fuzz target \"%s\" in fuzz/targets\n", argv[1]);
    return 2;
  }
  int replayed = 0;
  for (int a = 2; a < argc; ++a) {
    for (const fs::path& file : inputs_of(argv[a])) {
      std::ifstream in(file, std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::printf("replaying %s\n", file.c_str());
      std::fflush(stdout);
      replay(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      ++replayed;
    }
  }
  std::printf("%d inputs replayed\n", replayed);
  return 0;
}
