// Shared set-up of the batch-writer tests: a fresh program on a private C: drive, slots filled
// from a deck path and a solver code, and the written batch compared byte for byte with a
// golden file of tests/fixtures/runs.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "decks/batch_slots.h"
#include "interpreter/interpreter_test_support.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "runs/batch_files.h"
#include "shell/file_names.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv {

class BatchWriterTest : public InterpreterTest {
 protected:
  void SetUp() override {
    InterpreterTest::SetUp();
    ASSERT_TRUE(platform::make_dir(path_work));
    run_batch_file = path_work + "kivun_bat.bat";
    run_batch_file_rev = path_work + "kivun_bat_rev.bat";
  }

  // The bytes of tests/fixtures/runs/<name>.
  static std::string golden(const std::string& name) {
    std::ifstream in(std::string(RV_FIXTURES) + "/runs/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The bytes of a file at a program path ("(missing)" when there is none).
  static std::string written(const std::string& program_path) {
    const auto bytes = platform::read_bytes_file(program_path);
    return bytes ? *bytes : std::string("(missing)");
  }

  // Deck `deck` (UTF-8 source text, stored as CP932) with `code` in slot k.
  static void slot(int k, const std::string& deck, double code) {
    run_slot_file[static_cast<std::size_t>(k)][1] = platform::sjis(deck);
    run_solver_code[static_cast<std::size_t>(k)] = code;
  }

  // An (empty) file at a program path, its folder made first.
  static void make_file(const std::string& program_path, const std::string& bytes = {}) {
    ASSERT_TRUE(platform::make_dir(TForm2::Dname_EN_nashi(program_path)));
    ASSERT_TRUE(platform::write_bytes_file(program_path, bytes));
  }
};

}  // namespace rv
