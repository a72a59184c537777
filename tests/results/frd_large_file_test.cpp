// A CalculiX result large enough that the desktop's quiet parse hands its blocks to helper
// threads: ccx solves a bar of 22,491 nodes and 20,000 C3D8 elements, with one load step and
// with two, and writes displacements, stresses and an error estimate (about 7 MB). The quiet
// parse must read what the parse on one thread reads, for the files as ccx wrote them and for
// edited copies (bad values in the last part of a block, a file cut off, blocks shorter than
// the node count, labels out of order, CR LF line ends...), with the same refusal, line and
// value; and the result menu's read takes the last step's values and names the file and line
// of a refusal.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "results/frd_file.h"
#include "results_test_support.h"

namespace rv {
namespace {

constexpr int kHeight = 50;                      // the bar's hexahedra along its length
constexpr int kNodes = 21 * 21 * (kHeight + 1);  // numbered 1 .. kNodes

std::string format(const char* pattern, auto... values) {
  char line[256];
  std::snprintf(line, sizeof line, pattern, values...);
  return line;
}

// The bar's deck with `steps` load steps and the result ccx writes for it, solved once in a
// process.
struct SolvedBar {
  std::string deck, result;
};
const SolvedBar& solved_bar(int steps) {
  static std::map<int, SolvedBar> done;
  if (const auto it = done.find(steps); it != done.end()) return it->second;
  const fs::path root = fs::temp_directory_path() / ("rv_ccx_bar_" + std::to_string(::getpid()));
  if (done.empty()) remove_when_process_ends(root);
  const fs::path folder = root / std::to_string(steps);
  fs::create_directories(folder);
  SolvedBar& solved = done[steps];
  solved.deck = bar_deck(kHeight, 1, steps);
  write_file(folder / "bar.inp", solved.deck);
  ::setenv("OMP_NUM_THREADS", "1", 1);
  EXPECT_EQ(run_in(folder, {"/usr/bin/ccx", "-i", "bar"}, folder / "ccx.log"), 0) << file_text(folder / "ccx.log");
  solved.result = file_text(folder / "bar.frd");
  return solved;
}

// The start of line `line` (1-based) of a text, and the line number of an offset.
std::size_t line_start(const std::string& t, int line) {
  std::size_t a = 0;
  for (int k = 1; k < line; ++k) a = t.find('\n', a) + 1;
  return a;
}
int line_number(const std::string& t, std::size_t offset) {
  return 1 + static_cast<int>(std::count(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}
std::string line_at(const std::string& t, int line) {
  const std::size_t a = line_start(t, line);
  return t.substr(a, t.find('\n', a) - a);
}
std::string with_line(std::string t, int line, const std::string& text) {
  const std::size_t a = line_start(t, line);
  return t.replace(a, t.find('\n', a) - a, text);
}
// The line of the data line of node `node` in the `nth` block headed `head` (counting from 1).
int data_line(const std::string& t, const std::string& head, int nth, int node) {
  std::size_t at = 0;
  for (int k = 0; k < nth; ++k) at = t.find(head, at + 1);
  const std::size_t data = t.find(format("\n -1%10d", node), at);
  return line_number(t, data + 1);
}

class FrdLargeFileTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    cap_count = kNodes + 1000;
    cap_node_label = kNodes + 1000;
    cap_result = kNodes + 1000;
    cap_face = -4 * cap_count;
    TForm1::Set_array();
  }

  // Writes `text` as `name`.frd with `deck` beside it; the .frd's program path.
  std::string write_result(const std::string& name, const std::string& text, const std::string& deck) {
    write_file(work_ / (name + ".frd"), text);
    write_file(work_ / (name + ".inp"), deck);
    return prog(work_ / (name + ".frd"));
  }

  // The quiet parse reads what the parse on one thread reads, refusal and feedback included.
  static void expect_same_read(const std::string& path, const std::string& what) {
    SCOPED_TRACE(what);
    results::FrdRead shown, quiet;
    results::FrdError shown_error, quiet_error;
    TForm1::StatusBar3.Panels.assign(1, {});
    const bool shown_ok = results::read_frd_file(path, shown, shown_error);
    const std::string status = TForm1::StatusBar3.Panels.at(0).Text;
    const int progress = TForm1::ProgressBar1.Position;
    TForm1::StatusBar3.Panels.assign(1, {});
    TForm1::ProgressBar1.Position = -7;
    results::FrdFeedback feedback;
    const bool quiet_ok = results::read_frd_file(path, quiet, quiet_error, &feedback);
    results::show_frd_feedback(feedback);
    EXPECT_EQ(TForm1::StatusBar3.Panels.at(0).Text, status);
    EXPECT_EQ(TForm1::ProgressBar1.Position, progress);
    ASSERT_EQ(quiet_ok, shown_ok) << shown_error.english << quiet_error.english;
    if (!shown_ok) {
      EXPECT_EQ(quiet_error.line, shown_error.line);
      EXPECT_EQ(quiet_error.value, shown_error.value);
      EXPECT_EQ(quiet_error.english, shown_error.english);
      EXPECT_EQ(quiet_error.japanese, shown_error.japanese);
      return;
    }
    expect_same_frd_tables(quiet, shown);
  }
};

TEST_F(FrdLargeFileTest, AQuietParseReadsWhatTheParseOnOneThreadReads) {
  const std::string& one = solved_bar(1).result;
  const std::string& two = solved_bar(2).result;
  ASSERT_GT(one.size(), std::size_t{4} << 20) << "too small for the helper threads";
  const int last_stress = data_line(one, " -4  STRESS", 1, kNodes - 3);
  const int late_node = line_number(one, one.find(format("\n -1%10d", kNodes - 10)) + 1);
  const int late_element = line_number(one, one.rfind("\n -2", one.find("\n -3\n    1PSTEP"))) + 1;
  const int late_disp = data_line(one, " -4  DISP", 1, kNodes - 100);
  const std::size_t stress_head = one.find(" -4  STRESS");
  const std::size_t stress_cut = one.find(format("\n -1%10d", kNodes / 2), stress_head) + 1;
  const std::size_t stress_end = one.find(format("\n -1%10d", kNodes - 500), stress_head) + 1;
  std::string crlf;
  for (const char c : one) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const int swapped_a = data_line(one, " -4  DISP", 1, kNodes / 2 - 1), swapped_b = data_line(one, " -4  DISP", 1, kNodes / 2 + 1);
  const std::size_t error_head = one.find(" -4  ERROR");
  const std::size_t error_half = one.find(format("\n -1%10d", kNodes / 3), error_head) + 1;
  const std::string error_short = two.substr(0, two.find(format("\n -1%10d", kNodes / 3), two.find(" -4  ERROR")) + 1) + " -3\n" +
                                  two.substr(two.find("    1PSTEP", two.find(" -4  ERROR")));
  const std::string data_value = line_at(one, late_disp);
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"as written", one},
      {"two steps: the second's values", two},
      {"a bad value in the last part of a stress block", with_line(one, last_stress, line_at(one, last_stress).substr(0, 37) + "  1.2.3E+00" + line_at(one, last_stress).substr(48))},
      {"a bad number in a late node line", with_line(one, late_node, line_at(one, late_node).substr(0, 13) + " x.00000E+00" + line_at(one, late_node).substr(25))},
      {"a late element naming a node the file does not hold", with_line(one, late_element, " -2" + format("%10d", kNodes + 7) + line_at(one, late_element).substr(13))},
      {"a node number over the limit in a late displacement line", with_line(one, late_disp, format(" -1%10d", kNodes + 5000) + data_value.substr(13))},
      {"NaN values in a late displacement line", with_line(one, late_disp, data_value.substr(0, 13) + "         NaN" + data_value.substr(25))},
      {"cut off inside the stress block", one.substr(0, stress_cut + 30)},
      {"a stress block shorter than the node count", one.substr(0, stress_end) + one.substr(one.find("\n -3\n", stress_end) + 1)},
      {"displacement labels out of order", with_line(with_line(one, swapped_a, line_at(one, swapped_b)), swapped_b, line_at(one, swapped_a))},
      {"a node given twice in a displacement block", with_line(one, swapped_b, line_at(one, swapped_a))},
      {"a longer displacement line", with_line(one, late_disp, data_value + "      ")},
      {"a passed-over block shorter than the node count before the next step", error_short},
      {"a step marker inside a passed-over block", with_line(one, line_number(one, error_half), format("    1PSTEP%26d%12d%12d", 2, 1, 1))},
      {"a step marker as long as the lines of a passed-over block", with_line(one, line_number(one, error_half), format("%-25s", "    1PSTEP"))},
      {"CR LF line ends", crlf},
  };
  for (const auto& c : cases) expect_same_read(write_result("large", c.text, solved_bar(1).deck), c.what);
}

// Address space in use by this process, in bytes.
std::size_t address_space_in_use() {
  long pages = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  return static_cast<std::size_t>(pages) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Without room for the whole file's bytes (the address space nearly full), the quiet read
// reads the file on one thread, as the parse that shows its progress does, instead of ending
// the program.
TEST_F(FrdLargeFileTest, WithoutRoomForTheFilesBytesAQuietReadReadsOnOneThread) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's allocator ends the process on an allocation that fails";
#endif
  const SolvedBar& bar = solved_bar(1);
  const std::string path = write_result("tight", bar.result, bar.deck);
  results::FrdRead shown, quiet;
  results::FrdError error;
  ASSERT_TRUE(results::read_frd_file(path, shown, error)) << error.english;
  // The quiet read's tables take their room first; the tight read then needs only the one
  // thread's line buffer (a megabyte) beside them, not the file's seven.
  ASSERT_TRUE(results::read_frd_file(path, quiet, error)) << error.english;
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_AS, &before), 0);
  const rlimit tight{address_space_in_use() + (std::size_t{5} << 20), before.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &tight), 0);
  bool read = false;
  std::string thrown;
  try {
    results::FrdFeedback feedback;
    read = results::read_frd_file(path, quiet, error, &feedback);
  } catch (const std::exception& e) {
    thrown = e.what();
  }
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &before), 0);
  ASSERT_TRUE(thrown.empty()) << thrown;
  ASSERT_TRUE(read) << error.english;
  expect_same_frd_tables(quiet, shown);
}

// Through the result menu's read: the last step's values in the tables, and a refusal in the
// last part of a block naming the file, its line and value.
TEST_F(FrdLargeFileTest, TheResultMenuTakesTheLastStepAndNamesTheLineOfARefusal) {
  const SolvedBar& bar = solved_bar(2);
  const std::string& two = bar.result;
  ASSERT_TRUE(results::read_result_file(write_result("steps", two, bar.deck))) << res_last_error_english;
  EXPECT_EQ(node_count, kNodes);
  EXPECT_EQ(elem_count, 400 * kHeight);
  const auto step1 = frd_block(two, "DISP", 1), disps = frd_block(two, "DISP", 2), stresses = frd_block(two, "STRESS", 2);
  ASSERT_EQ(disps.size(), static_cast<std::size_t>(kNodes));
  ASSERT_NE(step1.at(kNodes)[0], disps.at(kNodes)[0]);  // the steps differ where they are read
  for (const int node : {1, kNodes / 3, kNodes / 2 + 1, kNodes - 1, kNodes}) {
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(disp(node, c), disps.at(node)[c - 1]) << node;
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(stress(node, c), stresses.at(node)[c - 1]) << node;
  }

  const int bad = data_line(two, " -4  STRESS", 2, kNodes - 2);
  const std::string line = line_at(two, bad);
  ASSERT_FALSE(results::read_result_file(write_result("bad", with_line(two, bad, line.substr(0, 49) + "  1.0E+0x100" + line.substr(61)), bar.deck)));
  EXPECT_NE(res_last_error_english.find("Not a number"), std::string::npos) << res_last_error_english;
  EXPECT_NE(res_last_error_english.find("bad.frd"), std::string::npos) << res_last_error_english;
  EXPECT_NE(res_last_error_english.find("line " + std::to_string(bad) + ": \"  1.0E+0x100\""), std::string::npos) << res_last_error_english;
  EXPECT_EQ(node_count, kNodes);
  EXPECT_EQ(stress(kNodes, 1), stresses.at(kNodes)[0]);
}

}  // namespace
}  // namespace rv
