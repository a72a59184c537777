// Replays kept fuzz inputs through a target:
//
//   fuzz_replay [--independent] TARGET INPUT...
//
// TARGET is a file name of fuzz/targets without .cpp; each INPUT is an input file or a folder
// of them, its subfolders included (taken in path order). A missing folder has nothing to
// replay.
//
// With --independent each input is read once after a reset of the whole program, then all
// of them again in the opposite order, each after only the reset the target does between two
// inputs: what each input leaves (fuzz::program_digest) must be the same both times, so that
// no input depends on the one before it. Exits 1 when one differs. Without it, the counts of
// the model each input left are shown. A target that a fuzz run sends one way per input (a
// deck by the menu, a script, or both; one of a file's reads or all of them) takes every kept
// input every way here, the way that runs them all last.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "replay_targets.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputs_of(const fs::path& arg) {
  std::vector<fs::path> files;
  std::error_code error;
  if (fs::is_directory(arg, error)) {
    // The folders below too, as the fuzzer reads a seed folder.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(arg))
      if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
  } else if (fs::exists(arg, error)) {
    files.push_back(arg);
  }
  return files;
}

void run(rv::fuzz::FuzzEntry entry, const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::printf("replaying %s\n", file.c_str());
  std::fflush(stdout);
  // An input that can go several ways goes every way in turn, each from the target's reset,
  // the way that runs them all last.
  for (int way = 0;; ++way) {
    rv::fuzz::take_way_next(way);
    entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (way + 1 >= rv::fuzz::ways_offered()) break;
  }
}

// The first line where two digests part, as "alone: ... / after others: ...".
std::string first_difference(const std::string& alone, const std::string& after) {
  std::size_t k = 0;
  while (k < alone.size() && k < after.size() && alone[k] == after[k]) ++k;
  const auto line_at = [k](const std::string& text) {
    const std::size_t start = text.rfind('\n', k == 0 ? 0 : k - 1);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    return text.substr(from, std::min<std::size_t>(text.find('\n', from) - from, 300));
  };
  return "alone: " + line_at(alone) + "\n  after others: " + line_at(after);
}

// Each input after a whole reset, then in the opposite order after the target's own reset.
int check_independence(rv::fuzz::FuzzEntry entry, const std::vector<fs::path>& files) {
  std::vector<std::string> alone;
  for (const fs::path& file : files) {
    rv::fuzz::full_reset_next();
    run(entry, file);
    alone.push_back(rv::fuzz::program_digest());
  }
  int differing = 0;
  for (std::size_t k = files.size(); k-- > 0;) {
    run(entry, files[k]);
    const std::string after = rv::fuzz::program_digest();
    if (after == alone[k]) continue;
    std::printf("%s leaves another state after the inputs before it than alone\n  %s\n", files[k].c_str(),
                first_difference(alone[k], after).c_str());
    ++differing;
  }
  std::printf("%zu inputs checked, %d depend on the inputs before them\n", files.size(), differing);
  return differing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  int a = 1;
  const bool independent = argc > 1 && std::string(argv[1]) == "--independent";
  if (independent) ++a;
  if (argc <= a) {
    std::fprintf(stderr, "usage: fuzz_replay [--independent] TARGET INPUT...\n");
    return 2;
  }
  const rv::fuzz::FuzzEntry entry = rv::fuzz::replay_entry(argv[a]);
  if (entry == nullptr) {
    std::fprintf(stderr, "fuzz_replay: no fuzz target \"%s\" in fuzz/targets\n", argv[a]);
    return 2;
  }
  std::vector<fs::path> files;
  for (++a; a < argc; ++a)
    for (const fs::path& file : inputs_of(argv[a])) files.push_back(file);
  if (independent) return check_independence(entry, files);
  for (const fs::path& file : files) {
    run(entry, file);
    const std::string digest = rv::fuzz::program_digest();
    std::printf("  left %s\n", digest.substr(0, digest.find('\n')).c_str());
  }
  std::printf("%zu inputs replayed\n", files.size());
  return 0;
}
