// A fresh program in a private temporary home for each test: C: drive, lock folder and the
// program's state all start empty, and waits take no real time.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/program_main.h"
#include "shell/solver_detection.h"
#include "shell/startup.h"
#include "view/main_window.h"

namespace rv::testing_env {

class ShellEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    // A root whose name holds no digit: the CalculiX check takes digits in a program's path
    // ("ccx_2.9", "CalculiX28") for its version, and a test's program lives below the root.
    for (;;) {
      char pattern[] = "/tmp/rv_shell_XXXXXX";
      ASSERT_NE(::mkdtemp(pattern), nullptr);
      root_ = pattern;
      if (root_.string().find_first_of("0123456789") == std::string::npos) break;
      std::filesystem::remove(root_);
    }
    std::filesystem::create_directories(root_ / "run");
    std::filesystem::permissions(root_ / "run", std::filesystem::perms::owner_all);
    remember("HOME");
    remember("XDG_DATA_HOME");
    remember("XDG_RUNTIME_DIR");
    remember("DISPLAY");
    remember("WAYLAND_DISPLAY");
    remember("PATH");
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("HOME", root_.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root_ / "run").c_str(), 1);
    // Nothing the host has installed is found: no PATH, and an empty folder for the host root
    // the solver probes look under.
    ::setenv("PATH", "", 1);
    std::filesystem::create_directories(root_ / "host");
    start_fresh();
  }

  void TearDown() override {
    reset_program();
    platform::set_clock(nullptr);
    platform::reset_paths();
    for (const auto& [name, value] : saved_env_) {
      if (value.has_value())
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  // The state of a new process; the files in the temporary home stay.
  void start_fresh(std::vector<std::string> args = {"rodaruvur"}) {
    reset_program();
    platform::reset_paths();
    clock_ = platform::FakeClock();
    platform::set_clock(&clock_);
    platform::set_arguments(std::move(args));
    platform::set_headless(true);
    solver_probe_root = *platform::program_path(root_ / "host");
  }

  // Runs `body` inside a started program, in place of the message loop; the main window is
  // closed after it.
  static void in_program(const std::function<void()>& body) {
    ASSERT_EQ(program_main([&] {
                body();
                if (!TForm1::Form.closed()) TForm1::Form.Close();
              }),
              0);
  }

  // Writes a script (UTF-8 lines, stored as CP932) at a program path, its folder made.
  static void write_script(const std::string& path, const std::vector<std::string>& lines) {
    std::vector<std::string> cp932;
    for (const std::string& l : lines) cp932.push_back(platform::sjis(l));
    ASSERT_TRUE(platform::make_dir(path.substr(0, path.rfind('\\'))));
    ASSERT_TRUE(platform::write_text_file(path, cp932));
  }

  // The host file of a program path on drive C:.
  std::filesystem::path host(const std::string& program_path) {
    return *platform::host_path(program_path);
  }

  static std::string read_bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  static void write_bytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

  static std::string fixture(const std::string& name) {
    return read_bytes(std::filesystem::path(RV_FIXTURES) / "shell" / name);
  }

  // Whether a dialog whose text contains `part` (UTF-8) was shown.
  static bool dialog_shown(const std::string& part) {
    for (const platform::DialogRecord& r : platform::dialog_log())
      if (r.text.find(part) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path root_;
  platform::FakeClock clock_;

 private:
  void remember(const char* name) {
    const char* v = std::getenv(name);
    saved_env_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_env_;
};

}  // namespace rv::testing_env
