// A fresh program with the script window shown and a private C: drive in a temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "interpreter/run_reset.h"
#include "interpreter/run_state.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "script_window/script_window.h"
#include "script_window/script_window_frame.h"
#include "shell/program_main.h"
#include "shell/ui_flags.h"
#include "test_home.h"

namespace rv::script_window_test {

class ScriptWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("DISPLAY");
    home_ = fresh_program_in_own_home("rv_scrwin");
    platform::set_headless(true);
    ui_english = 1;
    TForm2::FormCreate();
    TForm2::show_window();
    ASSERT_TRUE(platform::make_dir("C:\\scripts"));
  }
  void TearDown() override {
    reset_program();
    std::filesystem::remove_all(home_);
  }

  // Writes a script (UTF-8 lines, stored as CP932 with CR LF) at a program path.
  static void write_script(const std::string& path, const std::vector<std::string>& utf8_lines) {
    std::vector<std::string> lines;
    for (const std::string& l : utf8_lines) lines.push_back(platform::utf8_to_cp932(l));
    ASSERT_TRUE(platform::write_text_file(path, lines));
  }
  static std::string bytes_of(const std::string& path) {
    return platform::read_bytes_file(path).value_or("(missing)");
  }
  // Registers `path` in slot k through the register menu and its open dialog.
  static void open_in_slot(int k, const std::string& path) {
    platform::MenuItem* items[] = {&TForm2::macro1, &TForm2::macro2, &TForm2::macro3,
                                   &TForm2::macro4, &TForm2::macro5, &TForm2::macro6};
    platform::queue_file_answer(path);
    ASSERT_TRUE(items[k - 1]->Click());
  }
  // A user's edit of editor line k.
  static void edit_line(int k, const std::string& utf8) {
    TForm2::memo_macro.Lines.at(k) = utf8;
    TForm2::memo_macro.Change();
  }
  static std::string last_dialog() {
    const auto& log = platform::dialog_log();
    return log.empty() ? std::string() : log.back().text;
  }

  std::filesystem::path home_;
};

// The same, with a fake clock for the waits of drags and double clicks.
class ClockedScriptWindowTest : public ScriptWindowTest {
 protected:
  void SetUp() override {
    ScriptWindowTest::SetUp();
    platform::set_clock(&clock_);
  }
  void TearDown() override {
    platform::set_clock(nullptr);
    ScriptWindowTest::TearDown();
  }
  platform::FakeClock clock_;
};

}  // namespace rv::script_window_test
