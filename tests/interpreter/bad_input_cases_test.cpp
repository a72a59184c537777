// The kept bad-input cases of tests/fixtures/fuzz/script/ (scripts a fuzzer found, and the
// crashers of scripts/fuzz.sh), each run as a user runs it: `rodaruvur OUTPUT SCRIPT LOG`.
// Every case ends well within its time limit and without a sanitizer report; a case that is
// refused exits 1 with the error in its log.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "interpreter/run_messages.h"
#include "interpreter_test_support.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

const fs::path kCases = fs::path(RV_FIXTURES) / "fuzz" / "script";

// Cases that are sound scripts once the arithmetic cannot overflow: they must run to their end
// (whether the mode then counts a run without OUTPUT as done is not theirs to say).
const std::set<std::string> kSoundScripts = {
    "crash-loop-counter-top.kva",   // two passes of a loop ending at 2147483647
    "crash-loop-counters-draw.kva", // one pass at 2147483647 with a command inside
    "big-deck.kva",                 // 400,000 nodes made by a loop and written as a deck
    "unsafe-second-deck.kva",       // a second deck named from OUTPUT, kept in its folder
};

std::vector<std::string> case_names() {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(kCases))
    if (e.path().extension() == ".kva") names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BadInputCase : public InterpreterTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(BadInputCase, EndsQuicklyAndSaysWhy) {
  const std::string name = GetParam();
  const fs::path dir = home_ / "case";
  fs::create_directories(dir);
  fs::copy_file(kCases / name, dir / name);
  const std::string command = "XDG_DATA_HOME='" + home_.string() + "' HOME='" + home_.string() +
                              "' timeout -k 5 180 '" RV_BINARY "' '" + (dir / "out.inp").string() + "' '" +
                              (dir / name).string() + "' '" + (dir / "log.txt").string() + "' 2>'" +
                              (dir / "stderr.txt").string() + "'";
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(command.c_str());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(WIFEXITED(status)) << name << " ended by a signal";
  const int code = WEXITSTATUS(status);
  ASSERT_NE(code, 124) << name << " did not end within 180 s";
  const std::string err = read_file(dir / "stderr.txt");
  EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
  EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
  std::cout << name << ": exit " << code << " in " << seconds << " s\n";

  std::ifstream log(dir / "log.txt", std::ios::binary);
  std::string error_line;
  bool finished = false;  // the run reached its end statement
  for (std::string l; std::getline(log, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (error_line.empty() && is_error_text(l)) error_line = l;
    const std::string utf8 = platform::cp932_to_utf8(l);
    if (utf8 == "Processing script has finished." || utf8 == "スクリプト処理　終了です ") finished = true;
  }
  if (kSoundScripts.count(name)) {
    EXPECT_TRUE(finished) << name << ": " << platform::cp932_to_utf8(error_line);
    return;
  }
  EXPECT_EQ(code, 1) << name;
  EXPECT_FALSE(error_line.empty()) << name << " gave no error in its log";
  std::cout << "  " << platform::cp932_to_utf8(error_line) << "\n";
}

std::string case_label(const ::testing::TestParamInfo<std::string>& info) {
  std::string label = fs::path(info.param).stem().string();
  for (char& c : label)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return label;
}

INSTANTIATE_TEST_SUITE_P(Kept, BadInputCase, ::testing::ValuesIn(case_names()), case_label);

}  // namespace
}  // namespace rv
