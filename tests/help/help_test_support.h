// A fresh program with every window created and a private C: drive in a temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "help/help_window.h"
#include "help/help_window_ops.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/program_main.h"
#include "shell/table_allocation.h"
#include "shell/ui_flags.h"
#include "test_home.h"

namespace rv::help_test {

class HelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("DISPLAY");
    home_ = fresh_program_in_own_home("rv_help");
    platform::set_headless(true);
  }
  void TearDown() override {
    reset_model_tables();
    reset_capacities();
    reset_program();
    std::filesystem::remove_all(home_);
  }
  // Creates the windows in the given interface language.
  static void create(bool english) {
    ui_english = english ? 1 : 0;
    create_windows();
    cap_count = 20000;
    cap_node_label = 100000;
    cap_result = 100;
    cap_face = -4 * cap_count;
    TForm1::Set_array();
    ASSERT_FALSE(ui_stop);
  }
  static std::string line(int k) { return THELP::memo_line(k); }
  static std::vector<std::string> memo() { return THELP::list_top.Lines; }
  // Clicks the row of a list that shows `item`.
  static void click(platform::ListBox& list, const std::string& item) {
    for (std::size_t k = 0; k < list.Items.size(); ++k)
      if (list.Items[k] == item) {
        list.ItemIndex = static_cast<int>(k);
        ASSERT_TRUE(list.Click()) << item;
        return;
      }
    FAIL() << "no row " << item;
  }

  std::filesystem::path home_;
};

}  // namespace rv::help_test
