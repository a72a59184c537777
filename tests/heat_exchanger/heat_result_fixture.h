// A real heat result for the heat-exchanger tests: a script writes a CalculiX heat-transfer
// deck of two bricks side by side (x from 0 to 2, held at 100 degrees at x = 0 and 20 at
// x = 2), ccx solves it and the result is read through the result-reading entry.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "decks/output_list.h"
#include "decks/save_flows.h"
#include "hx_test_support.h"
#include "mesh/node_table.h"
#include "peer_process.h"
#include "platform/paths.h"
#include "results/result_reading.h"
#include "shell/model_tables.h"
#include "two_brick_scripts.h"
#include "view/model_counts.h"

namespace rv {

class HeatResultTest : public HxTest {
 protected:
  // Saves the deck C:\decks\<stem>.inp, solves it with ccx and reads <stem>.frd: the node
  // temperatures are then loaded.
  void solve_and_read(const std::string& stem = "heat") {
    ASSERT_TRUE(platform::make_dir("C:\\decks"));
    run(two_brick_heat_script(stem + ".inp"));
    ASSERT_FALSE(error_shown()) << last_message();
    TForm1::Define_EPmax();  // the end of a run: the elements take their indexes as labels
    out_file_name[1] = "C:\\decks\\" + stem + ".inp";
    ASSERT_TRUE(TForm1::hozon()) << save_failure;
    solve("C:\\decks", stem);
    ASSERT_TRUE(results::read_result_file("C:\\decks\\" + stem + ".frd"));
    ASSERT_EQ(elem_count, 2);
    ASSERT_EQ(node_count, 12);
  }
  // Runs ccx on <folder>\<stem>.inp, one thread, its output into ccx.out.
  static void solve(const std::string& folder_path, const std::string& stem) {
    const auto folder = platform::host_path(folder_path);
    ASSERT_TRUE(folder.has_value());
    setenv("OMP_NUM_THREADS", "1", 1);
    const int rc = run_in(*folder, {"/usr/bin/ccx", "-i", stem}, *folder / "ccx.out");
    std::ifstream said(*folder / "ccx.out");
    ASSERT_EQ(rc, 0) << std::string(std::istreambuf_iterator<char>(said), {});
  }
  static double temperature(int label) {
    return res_node_vec.at(static_cast<std::size_t>(mesh::node_slot_refreshed(label)), 4);
  }
};

}  // namespace rv
