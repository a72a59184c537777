// Shared set-up of the tests of the model queries and the built-in values: small model
// tables filled straight, statements put into the fields, and the lookup run on them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "interpreter/builtin_values.h"
#include "interpreter/interpreter_test_support.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "mesh/coordinate_systems.h"
#include "mesh/node_table.h"
#include "platform/encoding.h"
#include "selection/selection_model.h"
#include "selection/selection_strip.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/table_allocation.h"

namespace rv {

class ModelValuesTest : public InterpreterTest {
 protected:
  void SetUp() override {
    InterpreterTest::SetUp();
    cap_count = 500;
    cap_node_label = 10000;
    cap_result = 100;
    cap_face = -4 * cap_count;
    TForm1::Set_array();
    ASSERT_FALSE(ui_stop);
    TForm2::Trace_Shokica(true);
    node_count = 0;
    elem_count = 0;
    mesh::forget_node_index();
  }
  void TearDown() override {
    reset_model_tables();
    reset_capacities();
    InterpreterTest::TearDown();
  }

  static std::int32_t node(std::int32_t label, double x, double y, double z, bool selected = false) {
    const std::int32_t s = ++node_count;
    node_label[s] = label;
    mesh::set_node_position(s, {x, y, z});
    node_flag.at(s, 2) = selected ? 1 : 0;
    return s;
  }
  static std::int32_t element(std::initializer_list<std::int32_t> labels, bool selected = false, int property = 1,
                              int material = 1, int type = 1) {
    const std::int32_t e = ++elem_count;
    std::size_t c = 1;
    for (std::int32_t n : labels) elem_conn.at(e, c++) = n;
    elem_rec[e] = ElemRecord{0, property, material, type, e};
    elem_flag.at(e, 2) = selected ? 1 : 0;
    return e;
  }

  // Puts a statement (UTF-8) into the fields and runs the lookup on it as line 1.
  static double lookup(const std::string& utf8) {
    TForm2::Define_buf2x(1, platform::sjis(utf8));
    return TForm4::define_atai(1);
  }
  static bool hit() { return scr_value_fn_hit != 0; }
  static std::string tail() { return TForm4::buf_atai; }
  static void clear_error() {
    scr_error_stop = 0;
    ui_stop = 0;
  }
  // The run was stopped by a message containing the (UTF-8) text.
  static bool stopped_with(const std::string& utf8_part) { return scr_error_stop && find_message(utf8_part) >= 0; }
  static std::string tail_utf8() { return platform::cp932_to_utf8(TForm4::buf_atai); }
};

}  // namespace rv
