// A home of the test's own: the empty folder <temp>/<prefix>_<pid>_<test name>, which HOME
// and XDG_DATA_HOME name, under a fresh program state.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/paths.h"
#include "shell/program_main.h"

namespace rv {

// Makes the home empty, points HOME and XDG_DATA_HOME at it and starts the program state
// afresh; returns the home.
inline std::filesystem::path fresh_program_in_own_home(const std::string& prefix) {
  // A parameterised test's name ("Name/3") is made one folder name, so that removing the home
  // leaves nothing behind.
  std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(test.begin(), test.end(), '/', '_');
  const std::filesystem::path home = std::filesystem::temp_directory_path() / (prefix + "_" + std::to_string(::getpid()) + "_" + test);
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  ::setenv("HOME", home.c_str(), 1);
  reset_program();
  platform::reset_paths();
  return home;
}

}  // namespace rv
