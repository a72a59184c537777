// Reading a parameter file from the parameter window and the read menu: the dialog's filter,
// the rerun with the file's values and the comparison against the file; and the copies of a
// companion model's parameter files beside a thermal-stress deck.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decks/output_list.h"
#include "heat_exchanger/hx_state.h"
#include "import/import_entry.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/run_entry.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "params/param_comparison.h"
#include "params/param_events.h"
#include "params/param_file_commands.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "params/param_window_read.h"
#include "params/param_window_view.h"
#include "params/parameter_file.h"
#include "params/params_test_support.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "shell/information_window.h"
#include "view/main_window.h"

namespace rv {
namespace {

class ParamWindowReadTest : public ParamStudyTest {
 protected:
  void SetUp() override {
    ParamStudyTest::SetUp();
    params::wire_parameter_controls();
  }
  // The saved study (a = 9 in its files, 4 in the run) with the parameter window shown.
  void saved_study(const std::vector<std::string>& script) {
    ASSERT_NO_FATAL_FAILURE(ParamStudyTest::saved_study(script));
    show_window();
  }
  // The parameter window as the user has it: shown, its read panel with the read menu.
  static void show_window() {
    TForm17::Form.Show();
    TForm17::h_set();
  }
};

const std::vector<std::string> kStudy = {"a==4", "paramfile,\"_set1.txt\"", "change_para,\"A\",a", "x=a*2", "end"};

// "パラメータ読込" of the parameter window: the chosen file's values, the script run again
// with them, and the comparison registered against the file.
TEST_F(ParamWindowReadTest, TheWindowsReadRerunsAndCompares) {
  saved_study(kStudy);
  platform::queue_file_answer(std::string("C:\\study\\e_set1.txt"));
  EXPECT_TRUE(TForm17::Para_Read.Click());
  EXPECT_EQ(TForm1::OpenDialog1.filters, (std::vector<std::string>{"RodarUvur Parameter files (*_set1.txt)|*_set1.txt"}));
  EXPECT_DOUBLE_EQ(parameter("a"), 9);
  EXPECT_DOUBLE_EQ(var_value[find_variable("x")], 18);
  EXPECT_EQ(param_read_mode, ParamReadMode::Normal);
  EXPECT_FALSE(TForm1::Read_para_Kivun.Checked);
  EXPECT_EQ(TForm1::hikaku_combo.Color, platform::rgb(255, 230, 255));
  EXPECT_EQ(TForm1::hikaku_combo.Text, "e");
  EXPECT_EQ(TForm1::ha01.Text, "9");
  EXPECT_EQ(TForm3::param_ref_file[0], "C:\\study\\e_set1.txt");
}

// A cancelled dialog reads nothing; the read menu item keeps its mark as the window's
// read left it.
TEST_F(ParamWindowReadTest, ACancelledChoiceReadsNothing) {
  saved_study(kStudy);
  EXPECT_TRUE(TForm1::Read_para_Kivun.Click());
  EXPECT_DOUBLE_EQ(parameter("a"), 4);
  EXPECT_TRUE(TForm1::Read_para_Kivun.Checked);
  EXPECT_TRUE(TForm1::hikaku_combo.Items.empty());
}

// The read menu's dialog offers the files of the script's parameter-file string; with two
// strings of eight or more characters both.
TEST_F(ParamWindowReadTest, TheDialogsFilterFollowsTheParameterFileStrings) {
  struct Case {
    std::vector<std::string> script;
    std::string menu_filter;
    std::vector<std::string> window_filters;
  };
  const std::vector<Case> cases = {
      {{"a==1", "paramfile,\"_set1.txt\"", "change_para,\"A\",a", "x=1", "end"},
       "RodarUvur Parameter files (*_set1.txt)|*_set1.txt",
       {"RodarUvur Parameter files (*_set1.txt)|*_set1.txt"}},
      {{"a==1", "paramfile,\"_first.txt\"", "paramfile,\"_other.txt\"", "change_para,\"A\",a", "end"},
       "RodarUvur Parameter files (*_other.txt)|*_other.txt",
       {"Parameter-1 (*_other.txt)|*_other.txt", " Parameter-2 (*_first.txt)|*_first.txt"}},
  };
  for (const Case& c : cases) {
    run(c.script);
    ASSERT_FALSE(scr_error_stop) << last_message();
    show_window();
    TForm1::Read_Para.Click();
    EXPECT_EQ(TForm1::OpenDialog1.filters, std::vector<std::string>{c.menu_filter});
    TForm17::Para_Read.Click();
    EXPECT_EQ(TForm1::OpenDialog1.filters, c.window_filters);
  }
}

// The thermal-stress deck gets copies of the companion model's two parameter files, found
// under the current model's name first, then under the kept body's.
TEST_F(ParamWindowReadTest, AStressDeckGetsTheCompanionModelsParameterFiles) {
  struct Case {
    std::string current, kept;  // captions of the import panel
    std::vector<std::string> files;  // files in the data folder
    std::string copied_from;         // base of the copied files; empty: none
  };
  const std::vector<Case> cases = {
      {"model1.qui", "body22.qui", {"model_set1.txt", "model_Pam.txt", "body2_set1.txt"}, "model"},
      {"none1.qui", "body22.qui", {"body2_set1.txt", "body2_pam.txt"}, "body2"},
      {"none1.qui", "", {"body2_set1.txt"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copied_from);
    platform::make_dir("C:\\qb");
    for (const std::string& f : c.files) ASSERT_TRUE(platform::write_text_file("C:\\qb\\" + f, {f}));
    path_data_file = "C:\\qb\\model1.qui";
    TForm1::fname_genzai.Caption = c.current;
    TForm1::fname_torikomi.Caption = c.kept;
    TForm13::Para_Edit_E.Text = "_set1.txt";
    hx_stress_deck_path = "C:\\study\\stress_NEiS.nas";
    TForm4::GT_para_hozon();
    if (c.copied_from.empty()) {
      EXPECT_FALSE(platform::file_exists("C:\\study\\stress_set1.txt"));
    } else {
      EXPECT_EQ(lines_of("C:\\study\\stress_set1.txt"), std::vector<std::string>{c.copied_from + "_set1.txt"});
      const std::string full = c.copied_from == "model" ? "model_Pam.txt" : "body2_pam.txt";
      EXPECT_EQ(lines_of("C:\\study\\stress_Pam.txt"), std::vector<std::string>{full});
    }
    platform::remove_file("C:\\study\\stress_set1.txt");
    platform::remove_file("C:\\study\\stress_Pam.txt");
    for (const std::string& f : c.files) platform::remove_file("C:\\qb\\" + f);
  }
}

}  // namespace
}  // namespace rv
