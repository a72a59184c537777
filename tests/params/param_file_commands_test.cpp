// The emergency read and save of parameter files and the deck names of a series.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/params_test_support.h"
#include "decks/output_list.h"
#include "interpreter/command_line.h"
#include "interpreter/run_entry.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "params/param_file_commands.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "params/parameter_file.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv {
namespace {

using ParamFileCommandsTest = ParamStudyTest;

TEST_F(ParamFileCommandsTest, SeriesNameParts) {
  struct Case {
    int choice, jm;
    std::array<double, 6> a;
    int step;
    std::string part;
  };
  const std::vector<Case> cases = {
      {1, 2, {0, 2.5, 10}, 1, "_25_10"}, {1, 1, {0, -0.5}, 1, "_-05"}, {0, 2, {0, 2.5, 10}, 3, "_3"},
      {2, 1, {0, 1.5}, 4, "_15_4"},      {1, 0, {0, 2.5}, 1, ""},      {7, 1, {0, 2.5}, 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(params::series_name_part(c.choice, c.jm, c.a, c.step), c.part);
  // 1.5 and 15 give the same name by values: the second step would overwrite the first.
  const std::vector<std::array<double, 6>> steps = {{0, 1.5}, {0, 15}};
  EXPECT_EQ(params::first_colliding_step(1, 1, steps), 2);
  EXPECT_EQ(params::first_colliding_step(2, 1, steps), 0);
  EXPECT_EQ(params::first_colliding_step(0, 1, steps), 0);
}

TEST_F(ParamFileCommandsTest, SeriesDeckNamesGoBeforeTheDecksOwnStem) {
  TForm17::Edit13.Text = "C:\\study";
  TForm17::Edit12.Text = "plate_a";
  run_deck_ext = ".inp";
  run_deck_stem[1] = "_a";
  run_deck_stem[2] = "_b";
  out_file_count = 2;
  param_name_choice = 1;
  TForm17::kai[0] = 2;
  TForm5::define_dname_12(2, {0, 2.5, 10});
  EXPECT_EQ(out_file_name[1], "C:\\study\\plate_25_10_a.inp");
  EXPECT_EQ(out_file_name[2], "C:\\study\\plate_25_10_b.inp");
  TForm5::define_dname_12(0, {0, 2.5, 10});
  EXPECT_EQ(out_file_name[1], "C:\\study\\plate_a.inp");
}

// The emergency save writes the parameter files of the work folder's "temp" deck after a yes.
TEST_F(ParamFileCommandsTest, EmergencySaveWritesTheTempFiles) {
  run({"a==4", "paramfile,\"_set1.txt\"", "change_para,\"A\",a", "end"});
  TForm1::Read_Para.Visible = TForm1::Read_Para.Enabled = true;
  run_deck_ext = ".inp";
  path_work = "C:\\study\\";
  TForm1::out_kinkyuuClick();  // nobody answers: No
  EXPECT_FALSE(platform::file_exists(path_work + "temp_set1.txt"));
  platform::queue_message_answer(platform::MsgResult::Yes);
  TForm1::out_kinkyuuClick();
  EXPECT_TRUE(platform::file_exists(path_work + "temp_set1.txt"));
  EXPECT_TRUE(platform::file_exists(path_work + "temp_Pam.txt"));
}

// The emergency read takes the file's values for the table's parameters and runs the current
// script again with them.
TEST_F(ParamFileCommandsTest, EmergencyReadRunsTheScriptWithTheFilesValues) {
  ASSERT_NO_FATAL_FAILURE(saved_study({"a==4", "paramfile,\"_set1.txt\"", "change_para,\"A\",a", "x=a*2", "end"}));
  platform::queue_file_answer(std::string("C:\\study\\e_set1.txt"));
  TForm1::Read_para_4Click();
  EXPECT_DOUBLE_EQ(parameter("a"), 9);
  EXPECT_DOUBLE_EQ(var_value[find_variable("x")], 18);
  EXPECT_FALSE(TForm1::Read_para_4.Checked);
  EXPECT_EQ(param_read_mode, ParamReadMode::Normal);
}

TEST_F(ParamFileCommandsTest, CopyFileCopiesLines) {
  ASSERT_TRUE(platform::write_text_file("C:\\study\\a.txt", {"one", "two"}));
  EXPECT_TRUE(TForm4::copyfile("C:\\study\\a.txt", "C:\\study\\b.txt"));
  EXPECT_EQ(lines_of("C:\\study\\b.txt"), (std::vector<std::string>{"one", "two"}));
  EXPECT_FALSE(TForm4::copyfile("C:\\study\\none.txt", "C:\\study\\c.txt"));
}

}  // namespace
}  // namespace rv
