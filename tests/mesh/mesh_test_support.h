// Shared set-up of the mesh command tests: small model tables, statements dispatched one at a
// time on the model built so far (no run reset between them), and readers of the tables.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/dispatch.h"
#include "interpreter/interpreter_test_support.h"
#include "interpreter/statement_fields.h"
#include "mesh/node_table.h"
#include "platform/encoding.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/table_allocation.h"
#include "view/main_window.h"

namespace rv {

class MeshTest : public InterpreterTest {
 protected:
  void SetUp() override {
    InterpreterTest::SetUp();
    allocate(2000, 100000);
    TForm2::Trace_Shokica(true);
  }
  void TearDown() override {
    reset_model_tables();
    reset_capacities();
    InterpreterTest::TearDown();
  }

  // The statement must fail with `message` and leave the node and element tables as they were:
  // counts, coordinates, labels and the number lookup. `run` dispatches it (a script line by
  // default).
  void expect_refused(const std::string& statement, const std::string& message,
                      const std::function<void(const std::string&)>& run = line) {
    const std::int32_t count = node_count, elements = elem_count;
    std::vector<std::array<double, 3>> before;
    std::vector<std::int32_t> labels;
    for (std::int32_t s = 1; s <= count; ++s) {
      before.push_back(mesh::node_position(s));
      labels.push_back(node_label[s]);
    }
    clear_error();
    run(statement);
    EXPECT_TRUE(error_shown()) << statement;
    EXPECT_NE(find_message(message), -1) << statement << " -> " << last_message();
    EXPECT_EQ(node_count, count) << statement;
    EXPECT_EQ(elem_count, elements) << statement;
    for (std::int32_t s = 1; s <= count; ++s) {
      EXPECT_EQ(mesh::node_position(s), before[s - 1]) << statement << " slot " << s;
      EXPECT_EQ(node_label[s], labels[s - 1]) << statement << " slot " << s;
      EXPECT_EQ(slot(labels[s - 1]), s) << statement;
    }
    clear_error();
  }

  static void allocate(int count, int labels) {
    cap_count = count;
    cap_node_label = labels;
    cap_result = 100;
    cap_face = -4 * cap_count;
    TForm1::Set_array();
    ASSERT_FALSE(ui_stop);
  }

  // Dispatches the statements (UTF-8) one by one as lines 1, 2, ... of the editor (line 0
  // stays empty, so that a negated line index is always silent), the way the run loop does,
  // without a run reset; stops after the first error. Returns the index of the last line run.
  static int lines(const std::vector<std::string>& utf8) {
    auto& memo = TForm2::memo_macro.Lines;
    memo.assign(1, std::string());
    memo.insert(memo.end(), utf8.begin(), utf8.end());
    int k = 1;
    for (; k < static_cast<int>(memo.size()); ++k) {
      if (scr_error_stop) break;
      TForm2::Define_buf2x(k, platform::sjis(memo[static_cast<std::size_t>(k)]));
      if (scr_field[0].empty() || scr_field[0] == "!") continue;
      k = TForm16::Baai_wake_eng(k);
    }
    return k;
  }
  static void line(const std::string& utf8) { lines({utf8}); }
  // Runs one statement straight through a command routine, past the dispatcher's guard.
  static void direct(const std::string& utf8, void (*routine)(int)) {
    TForm2::Define_buf2x(1, platform::sjis(utf8));
    routine(1);
  }

  // Clears an error so that a test can go on with the next statement.
  static void clear_error() {
    scr_error_stop = 0;
    ui_stop = 0;
    TForm1::Edit11.Visible = false;
  }

  static std::int32_t slot(int label) { return mesh::node_slot_refreshed(label); }
  static std::array<double, 3> at(int label) {
    const std::int32_t s = slot(label);
    EXPECT_NE(s, 0) << "node " << label;
    return s ? mesh::node_position(s) : std::array<double, 3>{};
  }
  static std::vector<std::int32_t> conn(int e, int slots = 8) {
    std::vector<std::int32_t> v;
    for (int c = 1; c <= slots; ++c) v.push_back(elem_conn.at(e, c));
    return v;
  }
  static void select_nodes(std::initializer_list<int> labels) {
    for (int l : labels) node_flag.at(slot(l), 2) = 1;
  }
  static bool error_shown() { return scr_error_stop != 0; }
};

// Expects a point to lie within 1e-9 of (x, y, z).
inline void expect_point(const std::array<double, 3>& p, double x, double y, double z, const std::string& what = "") {
  EXPECT_NEAR(p[0], x, 1e-9) << what;
  EXPECT_NEAR(p[1], y, 1e-9) << what;
  EXPECT_NEAR(p[2], z, 1e-9) << what;
}

}  // namespace rv
