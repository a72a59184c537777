// FrontISTR's control file "hecmw_ctrl.dat": written by a save of a FrontISTR deck into the
// work folder or beside the deck, kept by the run check when it exists, and refused without a
// FrontISTR program.
#include "decks/decks_test_support.h"
#include "decks/save_flows.h"
#include "import/frontistr_control.h"
#include "interpreter/run_model.h"
#include "platform/dialogs.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv {
namespace {

// Checks when hecmw_ctrl.dat is written, in which folder, and which file names it carries. A full
// save and direct calls of the TForm5 functions are both used, and the result is read back from
// disk. Each of them first needs the FrontISTR program named in the E_Front field to exist, so the
// set-up provides one and the last test takes it away.
class FrontistrControlTest : public DecksTest {
 protected:
  void SetUp() override {
    DecksTest::SetUp();
    ASSERT_TRUE(platform::make_dir("C:\\decks"));
    ASSERT_TRUE(platform::make_dir(path_work));
    ASSERT_TRUE(platform::make_dir("C:\\FrontISTR"));
    // A text file is enough: these tests need the program to be present, not to run.
    ASSERT_TRUE(platform::write_text_file("C:\\FrontISTR\\fistr1.exe", {"program"}));
    TForm1::E_Front.Text = "C:\\FrontISTR\\fistr1.exe";
    platform::clear_dialog_log();
  }
  static std::string work_control() { return path_work + "hecmw_ctrl.dat"; }
  // The mesh is passed with its extension, while base gets .cnt, .res and .vis added, so the same
  // list serves both the Ktemp names and the deck's own.
  static std::vector<std::string> names(const std::string& mesh, const std::string& base) {
    return {"#", "!MESH,NAME=fstrMSH,TYPE=HECMW-ENTIRE", mesh, "#", "!CONTROL,NAME=fstrCNT", base + ".cnt", "#",
            "!RESULT,NAME=fstrRES,IO=OUT", base + ".res", "!RESULT,NAME=vis_out,IO=OUT", base + ".vis"};
  }
};

TEST_F(FrontistrControlTest, ASaveWritesTheWorkFolderFileNamingKtemp) {
  run({"solver,frontistr,beam.msh", "output,\"!HEADER\"", "end"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  run_model::region_and_labels_after_run();
  // Gives the save its target. The deck is beam.msh, yet the control file in the work folder has
  // to name Ktemp.
  out_file_name[1] = "C:\\decks\\beam.msh";
  ASSERT_TRUE(TForm1::hozon()) << save_failure;
  EXPECT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(lines_of(work_control()), names("Ktemp.msh", "Ktemp"));
  // Checked on the raw bytes, since lines_of splits the text and would not show that lines end in
  // CR LF.
  EXPECT_EQ(bytes_of(work_control()).substr(0, 3), "#\r\n");
  EXPECT_EQ(bytes_of("C:\\decks\\hecmw_ctrl.dat"), "<missing>");
}

TEST_F(FrontistrControlTest, TheDeckFolderFileNamesTheDeck) {
  TForm5::Make_HECMW_NYUUR_CTRL("C:\\decks\\beam.msh");
  EXPECT_EQ(lines_of("C:\\decks\\hecmw_ctrl.dat"), names("beam.msh", "beam"));
}

TEST_F(FrontistrControlTest, TheRunCheckKeepsAnExistingFile) {
  ASSERT_TRUE(platform::write_text_file(work_control(), {"mine"}));
  // The check reports success and leaves the single line "mine" untouched: for a positive code it
  // is enough that the file exists.
  EXPECT_TRUE(TForm5::hecmw_ex_check(55, "C:\\decks\\beam.msh"));
  EXPECT_EQ(lines_of(work_control()), std::vector<std::string>{"mine"});
  // A save always writes it anew.
  TForm5::Make_HECMW_Ktemp_CTRL("C:\\decks\\beam.msh");
  EXPECT_EQ(lines_of(work_control()), names("Ktemp.msh", "Ktemp"));
  // Below code 1 the file beside the deck is made when missing.
  EXPECT_TRUE(TForm5::hecmw_ex_check(-55, "C:\\decks\\beam.msh"));
  // Code -55 names the deck itself, beam.msh, in contrast to the Ktemp names used in the work
  // folder.
  EXPECT_EQ(lines_of("C:\\decks\\hecmw_ctrl.dat"), names("beam.msh", "beam"));
}

TEST_F(FrontistrControlTest, WithoutAProgramNothingIsWrittenAndTheUserIsTold) {
  TForm1::E_Front.Text = "C:\\FrontISTR\\missing.exe";
  // The messages compared below are the Japanese ones, so the language is set here.
  ui_english = 0;
  TForm5::Make_HECMW_Ktemp_CTRL("C:\\decks\\beam.msh");
  TForm5::Make_HECMW_NYUUR_CTRL("C:\\decks\\beam.msh");
  // Of the three calls only this one returns a verdict. Each call leaves one message of its own,
  // so the log entries follow the order of the calls.
  EXPECT_FALSE(TForm5::hecmw_ex_check(55, "C:\\decks\\beam.msh"));
  EXPECT_EQ(bytes_of(work_control()), "<missing>");
  EXPECT_EQ(bytes_of("C:\\decks\\hecmw_ctrl.dat"), "<missing>");
  const auto& log = platform::dialog_log();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].text, "FrontISTRパス設定が必要です　　　設定⇒ソルバー設定　で実施します");
  EXPECT_EQ(log[1].text, "FrontISTRパス設定を実施して下さい");
  EXPECT_EQ(log[2].text, "FrontISTR　ソルバーのパス設定に問題があります  HECMW_CTRL.DAT　を 作成できません");
}

}  // namespace
}  // namespace rv
