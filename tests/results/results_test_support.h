// Shared set-up of the result tests: a fresh program with model tables large enough for the
// CalculiX test decks, host files reached through program paths ("Z:\..."), and ccx runs of
// decks of the Debian CalculiX test set, solved once per test binary.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "interpreter/interpreter_test_support.h"
#include "bar_deck.h"
#include "peer_process.h"
#include "scratch_folder.h"
#include "platform/dialogs.h"
#include "results/frd_file.h"
#include "results/result_reading.h"
#include "results/result_state.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/table_allocation.h"
#include "view/main_window.h"

namespace rv {

namespace fs = std::filesystem;

// The program path of a host path.
inline std::string prog(const fs::path& host) {
  std::string p = "Z:" + host.string();
  for (char& c : p)
    if (c == '/') c = '\\';
  return p;
}

inline std::string file_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void write_file(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// Solves decks of the CalculiX test set once: deck name -> folder holding <name>.inp/.frd.
inline fs::path solved_deck(const std::string& name) {
  static std::map<std::string, fs::path> done;
  if (auto it = done.find(name); it != done.end()) return it->second;
  const fs::path root = fs::temp_directory_path() / ("rv_ccx_" + std::to_string(::getpid()));
  if (done.empty()) remove_when_process_ends(root);
  const fs::path folder = root / name;
  fs::create_directories(folder);
  const fs::path source = fs::path("/usr/share/doc/calculix-ccx-test/examples/test") / (name + ".inp");
  fs::copy_file(source, folder / (name + ".inp"), fs::copy_options::overwrite_existing);
  ::setenv("OMP_NUM_THREADS", "1", 1);
  const fs::path log = folder / "ccx.log";
  EXPECT_EQ(run_in(folder, {"/usr/bin/ccx", "-i", name}, log), 0) << file_text(log);
  EXPECT_TRUE(fs::exists(folder / (name + ".frd"))) << file_text(log);
  done[name] = folder;
  return folder;
}

// Two reads of one .frd left the same tables: nodes, elements, steps, flags and every value
// written (a quiet read beside one that shows its progress).
inline void expect_same_frd_tables(const results::FrdRead& quiet, const results::FrdRead& shown) {
  EXPECT_EQ(quiet.node_count, shown.node_count);
  EXPECT_EQ(quiet.largest_label, shown.largest_label);
  EXPECT_EQ(quiet.node_label, shown.node_label);
  EXPECT_EQ(quiet.node_xyz, shown.node_xyz);
  EXPECT_EQ(quiet.slot_of_label, shown.slot_of_label);
  EXPECT_EQ(quiet.element_nodes, shown.element_nodes);
  ASSERT_EQ(quiet.elements.size(), shown.elements.size());
  for (std::size_t e = 0; e < shown.elements.size(); ++e) {
    const auto &q = quiet.elements[e], &s = shown.elements[e];
    ASSERT_TRUE(q.label == s.label && q.type == s.type && q.first_count == s.first_count && q.count == s.count &&
                q.first_node == s.first_node)
        << "element " << e;
  }
  EXPECT_EQ(quiet.element_block_read, shown.element_block_read);
  ASSERT_EQ(quiet.steps.size(), shown.steps.size());
  for (std::size_t k = 0; k < shown.steps.size(); ++k) {
    EXPECT_EQ(quiet.steps[k].line, shown.steps[k].line);
    EXPECT_EQ(quiet.steps[k].offset, shown.steps[k].offset);
  }
  EXPECT_EQ(quiet.step_count, shown.step_count);
  EXPECT_EQ(quiet.marker_seen, shown.marker_seen);
  EXPECT_EQ(quiet.any_disp, shown.any_disp);
  EXPECT_EQ(quiet.any_stress, shown.any_stress);
  EXPECT_EQ(quiet.any_temp, shown.any_temp);
  EXPECT_EQ(quiet.split_shell, shown.split_shell);
  EXPECT_EQ(quiet.nan_lines, shown.nan_lines);
  ASSERT_EQ(quiet.values.mask, shown.values.mask);
  for (std::size_t row = 1; row < shown.values.mask.size(); ++row) {
    const std::uint16_t m = shown.values.mask[row];
    for (std::size_t k = 0; k < 3; ++k)
      if (m & (1u << k)) {
        ASSERT_EQ(quiet.values.disp[3 * row + k], shown.values.disp[3 * row + k]) << "row " << row;
      }
    for (std::size_t k = 0; k < 6; ++k)
      if (m & (1u << (4 + k))) {
        ASSERT_EQ(quiet.values.stress[6 * row + k], shown.values.stress[6 * row + k]) << "row " << row;
      }
  }
}

class ResultsTest : public InterpreterTest {
 public:
  static double disp(std::int32_t label, int c) { return res_node_vec.at(node_index_of_label[label], c); }
  static double stress(std::int32_t label, int c) {
    const std::size_t layers = res_node_stress.width() / 10;
    return res_node_stress.at(node_index_of_label[label], c * layers + 1);
  }

 protected:
  void SetUp() override {
    InterpreterTest::SetUp();
    cap_count = 5000;
    cap_node_label = 100000;
    cap_result = 5000;
    cap_face = -4 * cap_count;
    TForm1::Set_array();
    ASSERT_FALSE(ui_stop);
    platform::clear_dialog_log();
    work_ = home_ / "work";
    fs::create_directories(work_);
  }
  void TearDown() override {
    reset_model_tables();
    reset_capacities();
    InterpreterTest::TearDown();
  }

  // Copies the solved deck and its result into the test's folder; the .frd's program path.
  std::string copy_solved(const std::string& name) {
    const fs::path from = solved_deck(name);
    for (const char* ext : {".inp", ".frd"})
      fs::copy_file(from / (name + ext), work_ / (name + ext), fs::copy_options::overwrite_existing);
    return prog(work_ / (name + ".frd"));
  }

  fs::path work_;
};

// Tests of a listing fixture of tests/fixtures/results (a result file no program here
// writes, made from the columns of its layout): the fixture copied into the test folder,
// edited copies of it, and the refusals of bad copies checked in one loop.
class ListingFixtureTest : public ResultsTest {
 protected:
  // Copies fixture `fixture` into the test folder as `name`; its program path.
  std::string copy_fixture(const std::string& fixture, const std::string& name) {
    text_ = file_text(fs::path(RV_FIXTURES) / "results" / fixture);
    write_file(work_ / name, text_);
    return prog(work_ / name);
  }
  // The fixture with line `line` (1-based) replaced.
  std::string with_line(int line, const std::string& text) const {
    std::size_t a = 0;
    for (int k = 1; k < line; ++k) a = text_.find('\n', a) + 1;
    return text_.substr(0, a) + text + "\r" + text_.substr(text_.find('\n', a));
  }
  // The fixture with the first `from` replaced by `to`.
  std::string edited(const std::string& from, const std::string& to) const {
    std::string t = text_;
    const std::size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  }

  struct Refusal {
    const char* what;
    std::string text;
    const char* words;   // in the message
    bool names_line = true;
  };
  // Each text, written as `name`, is refused with a message naming the file (and the line)
  // and holding the words; `kept` checks that the model and values are as they were.
  void expect_refusals(const std::vector<Refusal>& cases, const std::string& name, const std::function<void(const std::string&)>& kept) {
    for (const Refusal& c : cases) {
      write_file(work_ / name, c.text);
      EXPECT_FALSE(results::read_result_file(prog(work_ / name))) << c.what;
      EXPECT_NE(res_last_error_english.find(c.words), std::string::npos) << c.what << ": " << res_last_error_english;
      EXPECT_NE(res_last_error_english.find(name), std::string::npos) << c.what << ": " << res_last_error_english;
      if (c.names_line) {
        EXPECT_NE(res_last_error_english.find(", line "), std::string::npos) << c.what << ": " << res_last_error_english;
      }
      EXPECT_FALSE(res_last_error_japanese.empty()) << c.what;
      kept(c.what);
    }
  }

  std::string text_;
};

// The values of the data lines of one block of an .frd text, by node number: the block of
// kind `name` ("DISP", "STRESS") of the n-th step (1-based; -1 the last), fields read by
// splitting the fixed 12-character columns.
inline std::map<int, std::vector<double>> frd_block(const std::string& text, const std::string& name, int step) {
  std::vector<std::map<int, std::vector<double>>> blocks;
  std::size_t pos = 0;
  const std::string head = " -4  " + name;
  while ((pos = text.find(head, pos)) != std::string::npos) {
    std::map<int, std::vector<double>> block;
    std::size_t line_start = text.find('\n', pos) + 1;
    for (;;) {
      const std::size_t end = text.find('\n', line_start);
      const std::string line = text.substr(line_start, end - line_start);
      line_start = end + 1;
      if (line.rfind(" -5", 0) == 0) continue;
      if (line.rfind(" -1", 0) != 0) break;
      std::vector<double> values;
      for (std::size_t c = 13; c + 12 <= line.size(); c += 12) values.push_back(std::stod(line.substr(c, 12)));
      block[std::stoi(line.substr(3, 10))] = values;
    }
    blocks.push_back(block);
    pos += head.size();
  }
  if (blocks.empty()) return {};
  return step < 0 ? blocks.back() : blocks.at(static_cast<std::size_t>(step - 1));
}

}  // namespace rv
