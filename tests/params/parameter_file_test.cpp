// The parameter files beside every saved deck: what a save writes, and what reading one back
// restores (or, as a reference, leaves alone).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "params/params_test_support.h"
#include "decks/output_list.h"
#include "decks/save_flows.h"
#include "interpreter/command_line.h"
#include "launchers/prepost_strip.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/script_arrays.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "params/param_study_state.h"
#include "params/parameter_file.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "script_window/script_slots.h"
#include "selection/named_set_store.h"
#include "shell/information_window.h"
#include "shell/model_tables.h"
#include "view/main_window.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

class ParameterFileTest : public ParamStudyTest {
 protected:
  void SetUp() override {
    ParamStudyTest::SetUp();
    platform::clear_dialog_log();
  }
  // Runs the script (UTF-8 lines) and saves its deck as C:\study\<deck>.
  void run_and_save(const std::vector<std::string>& script, const std::string& deck) {
    rerun(script);
    ASSERT_FALSE(scr_error_stop) << last_message();
    out_file_name[1] = "C:\\study\\" + deck;
    ASSERT_TRUE(TForm1::hozon()) << save_failure;
  }
  // Runs a script as the Start button does: the parameters of the run before are dropped.
  void rerun(const std::vector<std::string>& script) {
    drop_script_parameters();
    run(script);
  }
  static double variable(const std::string& name) {
    const std::int32_t k = find_variable(name);
    return k > 0 ? var_value[k] : std::nan("");
  }
};

// The study of the golden files: two table rows (the second with an empty first column), a
// variable and a parameter-file string.
std::vector<std::string> study_script() {
  return {"haba==20", "Lnaga==200", "big==1.5e100", "paramfile,\"_set1.txt\"",
          "change_para,\"Width-Length\",haba,Lnaga", "change_para,\"Big\",,big", "tt=-2.5e-3",
          "solver,calculix,plate.inp", "output,\"*HEADING\"", "end"};
}

// A command-line run writes its deck and both parameter files beside it.
TEST_F(ParameterFileTest, ACommandLineRunWritesBothParameterFilesBesideTheDeck) {
  const fs::path work = home_ / "rodaruvur" / "c" / "VEVUDUVID";
  fs::create_directories(work);
  {
    std::ofstream out(work / "job.kva", std::ios::binary);
    for (const std::string& l : study_script()) out << l << "\r\n";
  }
  const std::string command = "XDG_DATA_HOME='" + home_.string() + "' HOME='" + home_.string() + "' '" RV_BINARY
                              "' plate.inp job.kva log.txt >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string zeros10 = "0.0000E+00,0.0000E+00,0.0000E+00,0.0000E+00,0.0000E+00,"
                              "0.0000E+00,0.0000E+00,0.0000E+00,0.0000E+00,0.0000E+00,";
  std::vector<std::string> expected = {
      ",2,0,1.43063,C:\\VEVUDUVID\\plate.inp,_set1.txt,12,*,0,",
      "C:\\VEVUDUVID\\job.kva",
      "",
      "\"Width-Length\",haba,2.000000E+01,Lnaga,2.000000E+02,",
      "\"Big\",big,1.500000E+100,",
      // the move step of launch entry 1, the entry current at the start
      "座標許容値,1.000000E-02,,-1,0,30,4.000000E+00,",
      ",1,3,0,",
      "2.000000E+01,haba",
      "2.000000E+02,Lnaga",
      "1.500000E+100,big",
      "-2.50000E-03,tt",
      "拘束,0000000000",
      "節点要素セット,00000000,00000000,00000000,",
      "kjyousu",
      "00001," + zeros10,
      "00002," + zeros10,
      "-1",
  };
  for (int p = 1; p <= 5; ++p)
    for (int r = 1; r <= 2; ++r)
      expected.push_back("0000" + std::to_string(p) + ",0000" + std::to_string(r) + "," + zeros10 + zeros10 + zeros10);
  EXPECT_EQ(lines_of("C:\\VEVUDUVID\\plate_set1.txt"), expected);
  expected[0] = ",2,0,-1.43063,C:\\VEVUDUVID\\plate.inp,_set1.txt,12,*,0,";
  EXPECT_EQ(lines_of("C:\\VEVUDUVID\\plate_Pam.txt"), expected);
  EXPECT_EQ(expected.back().size(), 342u);
}

// Saving from the program shows the parameter file of the current model.
TEST_F(ParameterFileTest, ASaveNamesTheParameterFileInTheInformationWindow) {
  run_and_save(study_script(), "plate.inp");
  EXPECT_TRUE(platform::file_exists("C:\\study\\plate_set1.txt"));
  EXPECT_TRUE(platform::file_exists("C:\\study\\plate_Pam.txt"));
  EXPECT_EQ(TForm13::Edit29.Text, "plate");
  EXPECT_TRUE(TForm13::Edit29.Visible);
}

// The tolerance line carries the import panel's kept file, construction choice and pipe
// distance as the panel holds them.
TEST_F(ParameterFileTest, TheToleranceLineCarriesTheImportPanelAsItStands) {
  TForm1::fname_torikomi.Caption = "kept.dat";
  TForm1::ComboBox10.ItemIndex = 1;
  TForm1::ComboBox10.Text = TForm1::ComboBox10.Items[1];
  TForm1::Edit43.Text = "45";
  run_and_save({"a==1", "change_para,\"A\",a", "solver,calculix,m.inp", "output,\"x\"", "end"}, "m.inp");
  for (const char* file : {"C:\\study\\m", "C:\\study\\m_Pam.txt"}) {
    const std::vector<std::string> lines = lines_of(file);
    ASSERT_GE(lines.size(), 5u) << file;
    EXPECT_EQ(lines[4], "座標許容値,1.000000E-02,kept.dat,-1,1,45,8.000000E+00,") << file;
  }
}

TEST_F(ParameterFileTest, WithoutAParameterFileStringTheNamedFileIsTheDeckBase) {
  run_and_save({"a==1", "change_para,\"A\",a", "solver,calculix,m.inp", "output,\"x\"", "end"}, "m.inp");
  EXPECT_TRUE(platform::file_exists("C:\\study\\m"));
  EXPECT_TRUE(platform::file_exists("C:\\study\\m_Pam.txt"));
  EXPECT_EQ(lines_of("C:\\study\\m")[0], ",1,0,1.43063,C:\\study\\m.inp,,12,*,0,");
}

// The earlier string of the same length is removed at the save when its extension was given in
// lower case, kept when in upper case (the parameter-file command's keep mark).
TEST_F(ParameterFileTest, TheFileOfTheEarlierStringIsRemovedUnlessKept) {
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep);
    ASSERT_TRUE(platform::write_text_file("C:\\study\\m_first.txt", {"old"}));
    run_and_save({"a==1", "paramfile,\"_first.txt\"", std::string("paramfile,\"_other.txt\"") + (keep ? ",,10" : ""),
                  "change_para,\"A\",a", "solver,calculix,m.inp", "output,\"x\"", "end"},
                 "m.inp");
    EXPECT_TRUE(platform::file_exists("C:\\study\\m_other.txt"));
    EXPECT_EQ(platform::file_exists("C:\\study\\m_first.txt"), keep);
  }
}

// A full file written and read back gives the table, parameters, variables, arrays,
// constraints and sets again, values of 1e100 and more included.
TEST_F(ParameterFileTest, ReadingTheFullFileRestoresTheStudy) {
  run({"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "elem,1,2,3,4", "haba==20", "big==1.5e100",
       "change_para,\"W\",haba,big", "tt=-2.5e-3", "huge=-3e120", "define_dimension,arr,3", "dim,arr[2],7.5",
       "define_dimension,mat,2,3", "dim,mat[2][3],-1", "end"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  node_constraint_count = 2;
  node_constraint.resize(3);
  node_constraint[1] = {3, 123};
  node_constraint[2] = {4, 1};
  set_count = 1;
  set_name[1] = "EDGE";
  set_kind[1] = 1;
  set_member.at(2, 1) = set_member.at(3, 1) = 1;
  set_in_post[1] = 1;
  param_table_basic[1][2] = 4.5;
  param_repeat[2][1][1] = {3.1, 25, 1};
  param_name_choice = 2;
  out_file_name[1] = "C:\\study\\r.inp";
  TForm1::Write_combo_jyousuu(1);

  // Another study takes its place.
  rerun({"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "elem,1,2,3,4", "haba==1", "big==2",
         "change_para,\"W\",haba,big", "other=9", "end"});
  node_constraint_count = 0;
  set_count = 0;
  param_table_basic[1][2] = 0;
  param_repeat[2][1][1] = {};
  param_name_choice = -1;

  param_read_mode = ParamReadMode::Normal;
  TForm1::Read_para_File("C:\\study\\r_Pam.txt", false);
  EXPECT_DOUBLE_EQ(parameter("haba"), 20);
  EXPECT_DOUBLE_EQ(parameter("big"), 1.5e100);
  EXPECT_DOUBLE_EQ(param_table_value[1][1], 20);
  EXPECT_DOUBLE_EQ(param_table_value[1][2], 1.5e100);
  EXPECT_DOUBLE_EQ(variable("tt"), -2.5e-3);
  EXPECT_DOUBLE_EQ(variable("huge"), -3e120);
  EXPECT_EQ(find_variable("other"), 0);
  ASSERT_EQ(var_array_count, 2);
  EXPECT_EQ(var_array_name[1], "arr");
  EXPECT_DOUBLE_EQ(var_array_value[1][2], 7.5);
  EXPECT_EQ(var_array_dims[2].dims, 2);
  EXPECT_DOUBLE_EQ(var_array_value[2][TForm4::set_hairetu_j(2, 2, 2, 3, 0)], -1);
  ASSERT_EQ(node_constraint_count, 2);
  EXPECT_EQ(node_constraint[1].node, 3);
  EXPECT_EQ(node_constraint[1].code, 123);
  ASSERT_EQ(set_count, 1);
  EXPECT_EQ(set_name[1], "EDGE");
  EXPECT_EQ(set_kind[1], 1);
  EXPECT_EQ(set_member.at(1, 1), 0);
  EXPECT_EQ(set_member.at(2, 1), 1);
  EXPECT_EQ(set_member.at(3, 1), 1);
  EXPECT_DOUBLE_EQ(param_table_basic[1][2], 4.5);
  EXPECT_DOUBLE_EQ(param_repeat[2][1][1].count_mode, 3.1);
  EXPECT_DOUBLE_EQ(param_repeat[2][1][1].value, 25);
  EXPECT_DOUBLE_EQ(param_repeat[2][1][1].order, 1);
  EXPECT_EQ(param_name_choice, 2);
  EXPECT_DOUBLE_EQ(param_file_version, 1.43063);

  // The named file of the same deck holds no constraints, arrays or sets.
  set_count = 0;
  TForm1::Read_para_File("C:\\study\\r", false);
  EXPECT_EQ(node_constraint_count, 0);
  EXPECT_EQ(set_count, 0);
  EXPECT_EQ(var_array_count, 0);
}

// The sets marked for post-processing travel as a kinds line, their names and one membership
// line per table slot; read back, they are appended after the sets already there, and a line
// gives an element set the element of that number.
TEST_F(ParameterFileTest, MarkedSetsTravelInTheFullFileAndAreAppended) {
  run({"node,1,0,0,0", "node,2,1,0,0", "node,3,2,0,0", "node,4,0,1,0", "node,5,1,1,0", "node,6,2,1,0",
       "elem,1,2,5,4", "elem,2,3,6,5", "end"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  ASSERT_EQ(elem_count, 2);
  set_count = 3;
  set_name[1] = "EDGE";
  set_kind[1] = 1;
  set_member.at(2, 1) = set_member.at(3, 1) = 1;
  set_in_post[1] = 1;
  set_name[2] = "Hidden";
  set_kind[2] = 1;
  set_member.at(1, 2) = 1;
  set_in_post[2] = 0;
  set_name[3] = "RIGHT";
  set_kind[3] = 2;
  set_member.at(2, 3) = 1;
  set_in_post[3] = 1;
  out_file_name[1] = "C:\\study\\s.inp";
  TForm1::Write_combo_jyousuu(1);
  const auto text = platform::read_text_lines("C:\\study\\s_Pam.txt").lines;
  const auto at = std::find(text.begin(), text.end(), platform::sjis("節点要素セット,00000006,00000002,00000000,"));
  ASSERT_NE(at, text.end());
  const std::vector<std::string> section(at + 1, at + 10);
  EXPECT_EQ(section, (std::vector<std::string>{"12", "EDGE", "RIGHT", "00", "11", "10", "00", "00", "00"}));
  // The named file of the deck carries no sets.
  const auto named = platform::read_text_lines("C:\\study\\s").lines;
  EXPECT_NE(std::find(named.begin(), named.end(), platform::sjis("節点要素セット,00000006,00000000,00000000,")), named.end());

  // Another model state: one set already there, the two elements numbered the other way round.
  for (std::size_t slot = 1; slot <= 6; ++slot)
    for (std::size_t s = 1; s <= 3; ++s) set_member.at(slot, s) = 0;
  set_count = 1;
  set_name[1] = "OLD";
  set_kind[1] = 1;
  set_member.at(6, 1) = 1;
  elem_rec[1].label = 2;
  elem_rec[2].label = 1;
  param_read_mode = ParamReadMode::Normal;
  TForm1::Read_para_File("C:\\study\\s_Pam.txt", false);
  ASSERT_EQ(set_count, 3);
  EXPECT_EQ(set_name[2], "EDGE");
  EXPECT_EQ(set_name[3], "RIGHT");
  EXPECT_EQ(set_kind[3], 2);
  const auto members = [](std::size_t s) {
    std::vector<int> v;
    for (std::size_t slot = 1; slot <= 6; ++slot)
      if (set_member.at(slot, s)) v.push_back(static_cast<int>(slot));
    return v;
  };
  EXPECT_EQ(members(1), (std::vector<int>{6}));
  EXPECT_EQ(members(2), (std::vector<int>{2, 3}));
  EXPECT_EQ(members(3), (std::vector<int>{1})) << "line 2 names the element numbered 2, now in slot 1";
  EXPECT_EQ(TForm4::NEset_to_n("right"), 3);
}

// As a reference the file's values go to the reference values of the cells of the same name
// and nothing of the current study changes.
TEST_F(ParameterFileTest, AReferenceFillsOnlyTheReferenceValues) {
  run_and_save({"haba==20", "tt=1", "change_para,\"W\",haba", "solver,calculix,r.inp", "output,\"x\"", "end"}, "r.inp");
  rerun({"haba==7", "tt=2", "change_para,\"W\",haba", "end"});
  param_read_mode = ParamReadMode::Comparison;
  TForm1::Read_para_File("C:\\study\\r_Pam.txt", false);
  param_read_mode = ParamReadMode::Normal;
  EXPECT_DOUBLE_EQ(param_ref_value[1][1].compare, 20);
  EXPECT_DOUBLE_EQ(parameter("haba"), 7);
  EXPECT_DOUBLE_EQ(param_table_value[1][1], 7);
  EXPECT_DOUBLE_EQ(variable("tt"), 2);
}

// The file's script becomes the run's script only when it lies beside the file (or is
// registered) and the user says yes; nobody answering keeps the current script.
TEST_F(ParameterFileTest, TheFilesScriptRunsOnlyWithTheUsersYes) {
  write_script("C:\\study\\made.kva", {"end"});
  write_script("C:\\elsewhere\\made.kva", {"end"});
  struct Case {
    std::string script;
    std::optional<platform::MsgResult> answer;
    bool switched;
  };
  const std::vector<Case> cases = {
      {"C:\\study\\made.kva", std::nullopt, false},
      {"C:\\study\\made.kva", platform::MsgResult::No, false},
      {"C:\\study\\made.kva", platform::MsgResult::Yes, true},
      {"C:\\elsewhere\\made.kva", platform::MsgResult::Yes, false},
      {"C:\\study\\..\\elsewhere\\made.kva", platform::MsgResult::Yes, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    rerun({"a==1", "paramfile,\"_set1.txt\"", "change_para,\"A\",a", "end"});
    out_file_name[1] = "C:\\study\\p.inp";
    TForm1::Write_combo_jyousuu(1);
    auto text = platform::read_text_lines("C:\\study\\p_set1.txt").lines;
    text[1] = c.script;
    ASSERT_TRUE(platform::write_text_file("C:\\study\\p_set1.txt", text));
    scr_slot_path[1] = kMain;
    platform::clear_dialog_queue();
    if (c.answer) platform::queue_message_answer(*c.answer);
    TForm1::Read_para_File("C:\\study\\p_set1.txt", false);
    EXPECT_EQ(scr_slot_path[1], c.switched ? c.script : std::string(kMain));
  }
}

// Routine scripts beside the chosen script: a full parameter file shows the routine strip.
// A launch entry of the same name stands in for a file's script that is not on this machine.
TEST_F(ParameterFileTest, RoutineScriptsAndLaunchEntriesOfTheFilesScript) {
  write_script("C:\\study\\made.kva", {"end"});
  write_script("C:\\study\\PrePost_2.kva", {"end"});
  write_script("C:\\tools\\made.kva", {"end"});
  struct Case {
    std::string file_script, file;
    std::string launch_entry;  // registered as launch entry 3
    std::string run_script;
    bool strip;
  };
  const std::vector<Case> cases = {
      {"C:\\study\\made.kva", "C:\\study\\p_Pam.txt", "", "C:\\study\\made.kva", true},
      {"C:\\study\\made.kva", "C:\\study\\p_set1.txt", "", "C:\\study\\made.kva", false},
      {"D:\\far\\made.kva", "C:\\study\\p_set1.txt", "C:\\tools\\made.kva", "C:\\tools\\made.kva", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file_script + " " + c.file);
    rerun({"a==1", "paramfile,\"_set1.txt\"", "change_para,\"A\",a", "end"});
    out_file_name[1] = "C:\\study\\p.inp";
    TForm1::Write_combo_jyousuu(1);
    auto text = platform::read_text_lines(c.file).lines;
    text[1] = c.file_script;
    ASSERT_TRUE(platform::write_text_file(c.file, text));
    scr_slot_path[1] = kMain;
    scr_launch_path[3] = c.launch_entry;
    TForm18::Form.Hide();
    platform::clear_dialog_queue();
    platform::queue_message_answer(platform::MsgResult::Yes);
    TForm1::Read_para_File(c.file, false);
    EXPECT_EQ(scr_slot_path[1], c.run_script);
    EXPECT_EQ(TForm18::Form.Visible, c.strip);
    EXPECT_EQ(TForm18::absent(2), c.run_script != "C:\\study\\made.kva");
    EXPECT_EQ(TForm1::yomi_s.Caption, c.file_script);
    if (!c.launch_entry.empty()) {
      EXPECT_EQ(scr_launch_current, 3);
    }
  }
}

// Damaged files: counts beyond the tables and fields that are not numbers stop the read at
// that point without a crash and without writing past a table.
TEST_F(ParameterFileTest, DamagedFilesAreReadOnlyAsFarAsTheyFit) {
  run({"a==1", "change_para,\"A\",a", "end"});
  const std::vector<std::vector<std::string>> files = {
      {",100000,0,-1.43063,C:\\x.inp,,12,*,0,"},
      {",1,0,-1.43063,C:\\x.inp,,12,*,0,", "C:\\scripts\\main.kva", "", "\"A\",a,x,", "座標許容値,1,,-1,-1,,1,",
       ",99999999,99999999,99999999,", "1,a"},
      {",0,0,-1.43063,C:\\x.inp,,12,*,0,", "", "", "座標許容値,1,,-1,-1,,1,", ",0,0,60,",
       "1,9.9990E+03,9.9990E+03,1.0000E+00,big"},
      {",0,0,-1.43063,C:\\x.inp,,12,*,0,", "", "", "座標許容値,1,,-1,-1,,1,", ",0,0,0,",
       "拘束,9999999999", "節点要素セット,99999999,00000001,00000000,", "1", "S"},
      {"garbage"},
  };
  for (const auto& f : files) {
    ASSERT_TRUE(platform::write_text_file("C:\\study\\bad_Pam.txt", f));
    TForm1::Read_para_File("C:\\study\\bad_Pam.txt", false);
    EXPECT_LE(param_table_rows, kParamTableRows);
    EXPECT_LE(var_array_count, kMaxScriptArrays);
    EXPECT_EQ(set_count, 0);
  }
}

}  // namespace
}  // namespace rv
