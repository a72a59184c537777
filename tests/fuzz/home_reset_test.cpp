// The fuzz harness's reset between two inputs: whatever an input's files and the program left
// in the private home is gone; the folders the target makes for its inputs are there, empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

// Every entry below the home, folders ending in "/", in name order.
std::vector<std::string> home_listing() {
  const fs::path home = std::getenv("HOME");
  std::vector<std::string> left;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home))
    left.push_back(entry.path().lexically_relative(home).string() + (entry.is_directory() ? "/" : ""));
  std::sort(left.begin(), left.end());
  return left;
}

// The reset before an input: the whole home, or all but the input file the input writes first.
using Reset = std::function<void()>;
const Reset kWholeReset = [] { fuzz::fresh_read(); };
const Reset kResetForInput = [] { fuzz::fresh_read_for("case\\deck.inp"); };

// What one input does: the target's own folders and file, then the program at work.
void input_with(const std::function<void()>& program, const Reset& reset = kWholeReset) {
  reset();
  fuzz::input_folder("case\\constant");
  fuzz::input_file("1\r\n", "case\\deck.inp");
  program();
}

struct ProgramWork {
  const char* what;
  std::function<void()> run;
};

TEST(FuzzHomeReset, TheNextInputFindsOnlyTheTargetsEmptyFolders) {
  input_with([] {});
  fuzz::fresh_read();
  fuzz::input_folder("case\\constant");
  const std::vector<std::string> clean = home_listing();
  const std::string kept = "rodaruvur/c/fuzz/case/constant/";
  ASSERT_NE(std::find(clean.begin(), clean.end(), kept), clean.end());
  ASSERT_EQ(std::count_if(clean.begin(), clean.end(), [](const std::string& e) { return e.back() != '/'; }), 0);

  const std::vector<ProgramWork> works = {
      {"writes files beside the input and below the home",
       [] {
         ASSERT_TRUE(platform::write_bytes_file("C:\\fuzz\\out.inp", "deck"));
         ASSERT_TRUE(platform::write_bytes_file("C:\\fuzz\\case\\constant\\points", "0"));
         ASSERT_TRUE(platform::make_dir("C:\\fuzz\\results\\step\\1"));
         ASSERT_TRUE(platform::write_bytes_file("C:\\fuzz\\results\\step\\1\\u.txt", "0"));
         ASSERT_TRUE(platform::make_dir("C:\\work"));
       }},
      {"renames the input file", [] { ASSERT_TRUE(platform::rename_file("C:\\fuzz\\case\\deck.inp", "C:\\fuzz\\d.inp")); }},
      {"replaces the input file by a folder",
       [] {
         ASSERT_TRUE(platform::remove_file("C:\\fuzz\\case\\deck.inp"));
         ASSERT_TRUE(platform::make_dir("C:\\fuzz\\case\\deck.inp\\x"));
       }},
      {"removes a folder of the target", [] { fs::remove_all(*platform::host_path("C:\\fuzz\\case")); }},
      {"removes the input folder", [] { fs::remove_all(*platform::host_path("C:\\fuzz")); }},
      {"removes the whole C: drive", [] { fs::remove_all(*platform::host_path("C:\\")); }},
  };
  std::vector<std::string> with_input = clean;
  with_input.push_back("rodaruvur/c/fuzz/case/deck.inp");
  std::sort(with_input.begin(), with_input.end());
  for (const ProgramWork& work : works) {
    SCOPED_TRACE(work.what);
    input_with(work.run);
    // The next input's folders and files are made as before (a folder that went is made again).
    fuzz::fresh_read();
    fuzz::input_folder("case\\constant");
    EXPECT_EQ(home_listing(), clean);
    EXPECT_EQ(fuzz::input_file("2\r\n", "case\\deck.inp"), "C:\\fuzz\\case\\deck.inp");
    EXPECT_EQ(platform::read_bytes_file("C:\\fuzz\\case\\deck.inp"), "2\r\n");
    EXPECT_EQ(home_listing(), with_input);
  }
  // A reset that leaves the input file to be written over: what the program made of that name
  // (a folder, a file moved away) does not stop the next input's bytes, nor stay beside them.
  for (const ProgramWork& work : works) {
    SCOPED_TRACE(std::string("kept input file: ") + work.what);
    input_with(work.run, kResetForInput);
    kResetForInput();
    fuzz::input_folder("case\\constant");
    EXPECT_EQ(fuzz::input_file("3\r\n", "case\\deck.inp"), "C:\\fuzz\\case\\deck.inp");
    EXPECT_EQ(platform::read_bytes_file("C:\\fuzz\\case\\deck.inp"), "3\r\n");
    EXPECT_EQ(home_listing(), with_input);
  }
}

}  // namespace
}  // namespace rv
