// Shared set-up of the heat-exchanger tests: the edition switched on, model tables of a small
// capacity, a generated design read through the reader, and scripts run as a whole.
#pragma once

#include <string>
#include <vector>

#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/import_panel.h"
#include "heat_exchanger/hx_state.h"
#include "heat_exchanger/qui_reader.h"
#include "heat_exchanger/thermal_stress_deck.h"
#include "interpreter/interpreter_test_support.h"
#include "mesh/node_table.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "qui_fixture.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {

class HxTest : public AllocatedTablesTest {
 protected:
  void SetUp() override {
    AllocatedTablesTest::SetUp();
    allocate_tables(60000, 200000, 100);
    reset_import_panel();
    ui_edition_hx = 1;
    ASSERT_TRUE(platform::make_dir("C:\\designs"));
  }
  // Reads the design as C:\designs\d.qui; it must load.
  static void load(const qui_test::QuiDesign& d) {
    ASSERT_TRUE(platform::write_text_file("C:\\designs\\d.qui", d.lines()));
    TForm1::Read_Qb_data("C:\\designs\\d.qui", false);
    ASSERT_EQ(hx_data_loaded, 1);
  }
  static std::array<double, 3> at(int label) {
    const std::int32_t s = mesh::node_slot_refreshed(label);
    EXPECT_NE(s, 0) << "node " << label;
    return s ? mesh::node_position(s) : std::array<double, 3>{};
  }
  static bool error_shown() { return scr_error_stop != 0; }
  // Steel in the title values of a thermal-stress deck: modulus 200000, Poisson's ratio 0.3,
  // expansion 1.2e-5 from 20 degrees.
  static void steel_titles() {
    hx_title_v8 = 200000;
    hx_title_v9 = 1.2e-5;
    hx_title_v10 = 0.3;
    hx_ref_temp = 20;
  }
  // The import panel's keep box ticked (true) or unticked as a user does it; true when the
  // box shows what was asked.
  static bool tick(bool on) {
    TForm1::CheckBox1.Checked = on;
    TForm1::CheckBox1Click();
    return TForm1::CheckBox1.Checked == on;
  }
  // A placement button pressed; the active placement after it (1 right, 2 left, 0 none).
  static int press(bool right) {
    if (right) TForm1::migiClick();
    else TForm1::hidaClick();
    return hx::placement();
  }
  // The program-path text file's lines (CP932 as UTF-8).
  static std::vector<std::string> lines_of_file(const std::string& path) {
    std::vector<std::string> out;
    for (const std::string& l : platform::read_text_lines(path).lines) out.push_back(platform::cp932_to_utf8(l));
    return out;
  }
};

}  // namespace rv
