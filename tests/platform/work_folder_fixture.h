// A test that works in C:\work, inside a temporary XDG_DATA_HOME removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/paths.h"

namespace rv::platform {

class WorkFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/rv-work-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    tmp_ = tmpl;
    setenv("XDG_DATA_HOME", (tmp_ / "data").c_str(), 1);
    reset_paths();
    ASSERT_TRUE(make_dir("C:\\work"));
    work_ = c_drive_folder() / "work";
  }
  void TearDown() override {
    reset_paths();
    std::filesystem::remove_all(tmp_);
  }

  std::filesystem::path tmp_;   // the temporary home
  std::filesystem::path work_;  // host folder of C:\work
};

}  // namespace rv::platform
