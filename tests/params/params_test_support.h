// What the tests of parameter studies share: the study folder C:\study, a parameter of the
// current run by name, and a study whose parameter files hold other values than its run.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "decks/decks_test_support.h"
#include "decks/output_list.h"
#include "interpreter/run_entry.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "params/parameter_file.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace rv {

class ParamStudyTest : public DecksTest {
 protected:
  void SetUp() override {
    DecksTest::SetUp();
    ASSERT_TRUE(platform::make_dir("C:\\study"));
    platform::clear_dialog_queue();
  }

  // A parameter of the current run by name (NaN when absent).
  static double parameter(const std::string& name) {
    const std::int32_t k = find_parameter(name);
    return k > 0 ? param_value[k] : std::nan("");
  }

  // Runs the script (whose parameter "a" is 4), saves the parameter files of the deck
  // C:\study\e.inp with a = 9, and runs the script again as the Start button does (a = 4).
  void saved_study(const std::vector<std::string>& script) {
    run(script);
    ASSERT_FALSE(scr_error_stop) << last_message();
    param_value[find_parameter("a")] = 9;
    out_file_name[1] = "C:\\study\\e.inp";
    TForm1::Write_combo_jyousuu(1);
    prepare_run(script);
    drop_script_parameters();
    TForm2::Macro_jikkou();
    ASSERT_DOUBLE_EQ(parameter("a"), 4);
  }
};

}  // namespace rv
