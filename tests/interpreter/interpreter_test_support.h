// Shared set-up of the interpreter tests: a fresh program state, a private C: drive in a
// temporary folder, and helpers to run script text and read the process list.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "interpreter/run_loop.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_reset.h"
#include "interpreter/run_state.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "script_window/script_window.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/program_main.h"
#include "shell/table_allocation.h"
#include "shell/ui_flags.h"
#include "test_home.h"

namespace rv {

class InterpreterTest : public ::testing::Test {
 public:
  // The lines of a fixture file as raw bytes (CP932), split at CR LF.
  static std::vector<std::string> read_fixture_lines(const std::string& name) {
    std::ifstream in(std::string(RV_FIXTURES) + "/" + name, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t k; (k = bytes.find("\r\n", start)) != std::string::npos; start = k + 2)
      out.push_back(bytes.substr(start, k - start));
    return out;
  }

 protected:
  void SetUp() override {
    home_ = fresh_program_in_own_home("rv_interp");
    TForm2::Trace_Shokica(true);
    ui_english = 1;
  }
  void TearDown() override { std::filesystem::remove_all(home_); }

  // Writes a script file (UTF-8 lines, stored as CP932) at a program path.
  static void write_script(const std::string& program_path, const std::vector<std::string>& utf8_lines) {
    std::vector<std::string> lines;
    for (const std::string& l : utf8_lines) lines.push_back(platform::sjis(l));
    const std::string folder = program_path.substr(0, program_path.rfind('\\'));
    ASSERT_TRUE(platform::make_dir(folder));
    ASSERT_TRUE(platform::write_text_file(program_path, lines));
  }

  // Writes script text (UTF-8 lines) as the main script C:\scripts\main.kva and resets the
  // run, so that a test can put values in before it runs.
  void prepare_run(const std::vector<std::string>& utf8_lines) {
    write_script(kMain, utf8_lines);
    TForm2::Trace_Shokica(true);
    scr_slot = 1;
    scr_slot_path[1] = kMain;
    path_script = kMain;
    path_script_folder = "C:\\scripts";
    TForm2::memo_macro.Lines = utf8_lines;
  }

  // Runs script text (UTF-8 lines) as the main script after a reset.
  int run(const std::vector<std::string>& utf8_lines) {
    prepare_run(utf8_lines);
    return TForm2::Trace_memo();
  }

  static std::vector<std::string> messages() { return TForm2::ListBox_Process.Items; }
  static std::string last_message() {
    const auto& items = TForm2::ListBox_Process.Items;
    return items.empty() ? std::string() : items.back();
  }
  // The message number of the first message that contains `text`, or -1.
  static int find_message(const std::string& text) {
    const auto& items = TForm2::ListBox_Process.Items;
    for (std::size_t n = 0; n < items.size(); ++n)
      if (items[n].find(text) != std::string::npos) return static_cast<int>(n);
    return -1;
  }

  static constexpr const char* kMain = "C:\\scripts\\main.kva";
  std::filesystem::path home_;
};

// An interpreter test whose model tables are allocated at small capacities (node and element
// count, highest node label, result rows) and freed again after the test.
class AllocatedTablesTest : public InterpreterTest {
 protected:
  void allocate_tables(std::int32_t count, std::int32_t node_label, std::int32_t result) {
    cap_count = count;
    cap_node_label = node_label;
    cap_result = result;
    cap_face = -4 * cap_count;
    TForm1::Set_array();
    ASSERT_FALSE(ui_stop);
  }
  void TearDown() override {
    reset_model_tables();
    reset_capacities();
    InterpreterTest::TearDown();
  }
};

}  // namespace rv
