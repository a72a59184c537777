// Every example script of the help window's examples list, as the list writes it, runs to its
// end in the command-line mode without an error. The examples write no deck of their own, so
// each is given a node deck to save after its last statement.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "help/help_examples.h"
#include "help/help_window.h"
#include "help/help_window_ops.h"
#include "platform/encoding.h"
#include "shell/program_main.h"
#include "shell/ui_flags.h"
#include "platform/letter_case.h"

namespace {

// Keeps a started program together with its label and log path, so that a whole batch can be
// started before the first result is awaited.
struct ExampleRun {
  std::string entry;
  std::string log;
  std::unique_ptr<rv_test::StartedProgram> program;
};

// The memo as the examples list writes it for `entry`, up to its end line, then the deck.
std::vector<std::string> example_script(const std::string& entry, bool english) {
  rv::ui_english = english ? 1 : 0;
  rv::THELP::Panel_set_4(rv::platform::sjis(entry));
  std::vector<std::string> lines;
  for (const std::string& l : rv::THELP::list_top.Lines) {
    const std::string lower = rv::platform::utf8_lower(l);
    // Only a line that is exactly "end" between spaces stops the copy: "  end " has its first
    // letter at 2 and its last at 4, a difference of 2, while "endif" gives 4. The npos test comes
    // first because substr would throw on a blank line.
    if (lower.find_first_not_of(' ') != std::string::npos && lower.substr(lower.find_first_not_of(' '), 3) == "end" &&
        lower.find_last_not_of(' ') - lower.find_first_not_of(' ') == 2)
      break;
    lines.push_back(l);
  }
  // The example's own end line was left out above so that these statements still run; the list
  // brings its own.
  for (const char* l : {"solver,calculix,example.inp", "output,\"*NODE, NSET=NALL\"", "nodesel,all",
                        "output_node,calc", "end"})
    lines.emplace_back(l);
  return lines;
}

// A log that cannot be opened gives an empty string, which the caller's search for the closing
// message then rejects.
std::string read_cp932_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return rv::platform::cp932_to_utf8(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

TEST(HelpExamples, EveryExampleRunsWithoutAnError) {
  char home[] = "/tmp/rv-examples-XXXXXX";
  ASSERT_NE(mkdtemp(home), nullptr);
  setenv("XDG_DATA_HOME", home, 1);
  setenv("XDG_RUNTIME_DIR", home, 1);
  rv::reset_program();
  rv::create_windows();
  std::vector<std::pair<std::string, bool>> entries;
  for (const std::string& e : rv::help::example_script_entries()) {
    // One character outside this set, such as any byte of a Japanese name, makes the entry run
    // with Japanese words.
    const bool english = e.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 &") ==
                         std::string::npos;
    entries.emplace_back(e, english);
  }
  // The character test would mark this name as Japanese, so the pair is added by hand.
  entries.emplace_back("キー付シャフト", true);  // the key shaft in English words
  // Without a lower bound, an empty list would pass with almost nothing run.
  ASSERT_GE(entries.size(), 30u);
  constexpr std::size_t kAtOnce = 4;
  for (std::size_t first = 0; first < entries.size(); first += kAtOnce) {
    std::vector<ExampleRun> runs;
    for (std::size_t k = first; k < std::min(first + kAtOnce, entries.size()); ++k) {
      // Runs of a batch overlap, so each gets a folder of its own for script, deck and log.
      const std::string dir = std::string(home) + "/" + std::to_string(k);
      std::filesystem::create_directories(dir);
      const std::string script = dir + "/example.kva";
      std::vector<std::string> cp932;
      // Scripts are made one after another in this process, since example_script works through the
      // shared ui_english and list_top.
      for (const std::string& l : example_script(entries[k].first, entries[k].second))
        cp932.push_back(rv::platform::utf8_to_cp932(l));
      std::ofstream out(script, std::ios::binary);
      for (const std::string& l : cp932) out << l << "\r\n";
      // Closing flushes the script to disk before the program that reads it starts.
      out.close();
      ExampleRun r{entries[k].first + (entries[k].second ? " (English words)" : ""), dir + "/log.txt", nullptr};
      r.program = std::make_unique<rv_test::StartedProgram>(std::vector<std::string>{dir + "/example.inp", script, r.log});
      runs.push_back(std::move(r));
    }
    for (ExampleRun& r : runs) {
      const rv_test::ProgramRun result = r.program->finish(std::chrono::seconds(120));
      const std::string log = read_cp932_file(r.log);
      EXPECT_EQ(result.exit_code, 0) << r.entry << "\n" << log << result.err;
      EXPECT_EQ(log.find("エラ"), std::string::npos) << r.entry << "\n" << log;
      EXPECT_EQ(log.find("ERROR"), std::string::npos) << r.entry << "\n" << log;
      // An empty log also lacks the error words, so the closing message has to be found as well.
      EXPECT_NE(log.find("終了です"), std::string::npos) << r.entry;
    }
  }
  rv::reset_program();
  std::filesystem::remove_all(home);
}

}  // namespace
