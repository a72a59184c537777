// The run batches of NISA, NEi Nastran, Marc and ABAQUS slots, byte for byte against golden
// files; the NISA command's quotes, the NEi Nastran ini copies and the refusals.
#include <gtest/gtest.h>

#include <string>

#include "platform/dialogs.h"
#include "runs/batch_files.h"
#include "runs/batch_writer_test_support.h"

namespace rv {
namespace {

// Runs writers that share one signature, slot number and reverse flag, so that tables of cases can
// call them through a pointer. The slot's code selects the kind of analysis, the batch goes to a
// fixed file in the work folder, and the result name is left in run_slot_file[k][2]. For NEi
// Nastran the tests also reach the helpers behind the writer: define_buf6f builds the solver line,
// Define_VSN_Name and Define_VSS_Name derive the names of the ini copies, and vssn_hozon writes
// those copies.
class NisaNeiMarcAbaqusBatchTest : public BatchWriterTest {
 protected:
  void SetUp() override {
    BatchWriterTest::SetUp();
    TForm1::E_Nis.Text = "C:\\NISA\\nisa.exe";
    TForm1::e_NEi.Text = "C:\\NEI_V100";
    TForm1::E_ABAQ.Text = "abaqus";
  }
  static std::string batch() { return written(path_work + "kivun_bat.bat"); }
};

TEST_F(NisaNeiMarcAbaqusBatchTest, GoldenBatchOfEachSolverAndMode) {
  // NISA and NEi Nastran appear twice, because the code changes the batch and the result name:
  // code 1 gives beam.out and code 2 beam_Heat.out, while 11 gives beam.out and 12 beam_NEiH.out.
  struct Case {
    const char* golden;
    const char* deck;
    double code;
    void (*writer)(int, bool);
    const char* result;
  } cases[] = {
      {"nisa_static.bat", "C:\\data\\beam.nis", 1, TForm1::Make_BatchFile_Nisa, "C:\\data\\beam.out"},
      {"nisa_heat.bat", "C:\\data\\beam.nis", 2, TForm1::Make_BatchFile_Nisa, "C:\\data\\beam_Heat.out"},
      {"nei_static_vsn.bat", "C:\\data\\beam.nas", 11, TForm1::Make_BatchFile_NEi, "C:\\data\\beam.out"},
      {"nei_heat_vss.bat", "C:\\data\\beam.nas", 12, TForm1::Make_BatchFile_NEi, "C:\\data\\beam_NEiH.out"},
      {"marc.bat", "C:\\data\\beam.dat", 20, TForm1::Make_BatchFile_Marc, "C:\\data\\beam.t19"},
      {"abaqus.bat", "C:\\data\\beam.inp", 30, TForm1::Make_BatchFile_ABAQ, "C:\\data\\beam.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    slot(3, c.deck, c.code);
    c.writer(3, false);
    // The cases write to the same file, so each batch must be compared before the next writer
    // runs.
    EXPECT_EQ(batch(), golden(c.golden));
    EXPECT_EQ(run_slot_file[3][2], c.result);
  }
  // The reverse run writes the same lines into its own file.
  slot(3, "C:\\data\\beam.dat", 20);
  TForm1::Make_BatchFile_Marc(3, true);
  EXPECT_EQ(written(path_work + "kivun_bat_rev.bat"), golden("marc.bat"));
}

TEST_F(NisaNeiMarcAbaqusBatchTest, NisaCommandQuotesAndHeatPrograms) {
  // A positive code puts quotes round a command that has none, a negative one leaves it as typed,
  // and a command already quoted gets no second pair. The heat codes ignore the command box: 2.4
  // runs heat and 2.6 runs heat3.
  struct Case {
    double code;
    const char* command;
    const char* line7;
  } cases[] = {
      {1, "C:\\NISA\\nisa.exe", "\"C:\\NISA\\nisa.exe\""},
      {-1, "C:\\NISA\\nisa.exe", "C:\\NISA\\nisa.exe"},
      {1, "\"C:\\Program Files\\NISA\\nisa.exe\"", "\"C:\\Program Files\\NISA\\nisa.exe\""},
      {2.6, "x", "heat3"},
      {2.4, "x", "heat"},
  };
  for (const Case& c : cases) {
    slot(1, "C:\\data\\beam.nis", c.code);
    TForm1::E_Nis.Text = c.command;
    TForm1::Make_BatchFile_Nisa(1, false);
    const std::string expected = std::string(c.line7) + " \"C:\\VEVUDUVID\\ktemp.nis\" \"C:\\VEVUDUVID\\ktemp.out\" return\r\n";
    // The line break in front ties the match to the start of a line, so anything written before
    // the program name fails the check.
    EXPECT_NE(batch().find("\r\n" + expected), std::string::npos) << c.code << " " << c.command;
  }
}

TEST_F(NisaNeiMarcAbaqusBatchTest, NeiLineWithoutCopiesAndItsSlotColour) {
  // Index and text are set together, so the box reads the same whichever of the two the code looks
  // at.
  TForm1::vsn_use.ItemIndex = 1;
  TForm1::vsn_use.Text = "No use";
  slot(2, "C:\\data\\beam.nas", 11);
  TForm1::Make_BatchFile_NEi(2, false);
  EXPECT_EQ(batch(), golden("nei_static_plain.bat"));
  // The first character is a mark before the command: '-' for a line without an ini copy, '*' for
  // a line with one.
  EXPECT_EQ(TForm4::define_buf6f(2)[0], '-');
  TForm1::vsn_use.ItemIndex = 0;
  TForm1::vsn_use.Text = "Use_Vsn";
  EXPECT_EQ(TForm4::define_buf6f(2)[0], '*');
  // A folder that is not on a drive never names a copy.
  TForm1::e_NEi.Text = "NEI_V100";
  // The box still says Use_Vsn here, yet the mark is '-' and the line names the nastran.ini of the
  // folder itself.
  EXPECT_EQ(TForm4::define_buf6f(2), "-\"NEI_V100\\nastran\" \"NEI_V100\\nastran.ini\" \"C:\\VEVUDUVID\\ktemp.nas\"");
}

TEST_F(NisaNeiMarcAbaqusBatchTest, IniCopyNamesFollowTheFolderVersion) {
  // The version is the _V part of the folder name in either case, with or without a file name
  // after it: C:\NEI_V92\nastran.ini gives v92. Without that part the name is empty.
  struct Case {
    const char* path;
    const char* vsn;
  } cases[] = {
      {"C:\\NEI_V100\\", "C:\\VEVUDUVID\\rodaruvur\\nastran_vsn_v100.ini"},
      {"C:\\NEI_V92\\nastran.ini", "C:\\VEVUDUVID\\rodaruvur\\nastran_vsn_v92.ini"},
      {"C:\\nei_v9\\", "C:\\VEVUDUVID\\rodaruvur\\nastran_vsn_v9.ini"},
      {"C:\\NEI\\", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TForm4::Define_VSN_Name(c.path), c.vsn) << c.path;
  EXPECT_EQ(TForm4::Define_VSS_Name("C:\\NEI_V100\\"), "C:\\VEVUDUVID\\rodaruvur\\nastran_vss_v100.ini");
  // The folder without a version was reported (a desktop session shows it).
  ASSERT_FALSE(platform::dialog_log().empty());
  EXPECT_NE(platform::dialog_log().back().text.find("_V100 _V92"), std::string::npos);
}

TEST_F(NisaNeiMarcAbaqusBatchTest, IniCopiesChangeTheirSettingsAndAreNeverRewritten) {
  // The lines try the matching: a setting with a remark behind it, an indented one, and one that
  // starts only after ten other characters, which must not be taken for the setting.
  make_file("C:\\NEI_V100\\nastran.ini",
            "[Settings]\r\nDECOMPMETHOD=AUTO ; solver\r\n  MODLDATAFORMAT=3 more\r\n"
            "0123456789DECOMPMETHOD=AUT\r\nOTHER=1\r\n");
  const std::string vss = TForm5::vssn_hozon("C:\\NEI_V100");
  EXPECT_EQ(vss, "C:\\VEVUDUVID\\rodaruvur\\nastran_vss_v100.ini");
  // A matching line is replaced whole, so its indent and the text after the value go. The vss copy
  // changes both settings; the vsn copy below changes only MODLDATAFORMAT and keeps its AUTO line
  // with the remark.
  EXPECT_EQ(written(vss), "[Settings]\r\nDECOMPMETHOD=VSS\r\nMODLDATAFORMAT=1\r\n0123456789DECOMPMETHOD=AUT\r\nOTHER=1\r\n");
  EXPECT_EQ(written("C:\\VEVUDUVID\\rodaruvur\\nastran_vsn_v100.ini"),
            "[Settings]\r\nDECOMPMETHOD=AUTO ; solver\r\nMODLDATAFORMAT=1\r\n0123456789DECOMPMETHOD=AUT\r\nOTHER=1\r\n");
  EXPECT_FALSE(TForm1::BitBtn8.Enabled);
  EXPECT_EQ(TForm1::StatusBar4.Panels[0].Text,
            "C:\\VEVUDUVID\\rodaruvur\\nastran_vss_v100.ini and C:\\VEVUDUVID\\rodaruvur\\nastran_vsn_v100.ini　was saved");
  // An existing copy stays as it is, even when the ini changes.
  make_file("C:\\NEI_V100\\nastran.ini", "CHANGED=1\r\n");
  // The ini file itself is accepted as well as its folder. One call makes both copies, but only
  // where they do not exist yet.
  TForm5::vssn_hozon("C:\\NEI_V100\\nastran.ini");
  EXPECT_NE(written(vss).find("DECOMPMETHOD=VSS"), std::string::npos);
}

TEST_F(NisaNeiMarcAbaqusBatchTest, MarcResultFollowsTheFamilyAndAbaqusBatchChoiceWritesMarc) {
  slot(4, "C:\\data\\beam.inp", 30);
  TForm1::Rsol_ABAQ.Checked = true;
  TForm1::C_ABAQ.Text = "バッチ編集ファイル利用";
  TForm1::Make_BatchFile_ABAQ(4, false);
  // With this choice in the ABAQUS box the batch holds Marc's command, while the result name below
  // stays the ABAQUS one, beam.dat.
  EXPECT_EQ(batch(), "CD C:\\VEVUDUVID\\\r\ncall run_marc -j beam -b n\r\n"
                     "dir \"C:\\data\\beam.inp\" > C:\"\\VEVUDUVID\\ktdir.out\"\r\n");
  EXPECT_EQ(run_slot_file[4][2], "C:\\data\\beam.dat");
  // The old family is unchecked first, so that only one is checked when the writer looks.
  TForm1::Rsol_ABAQ.Checked = false;
  TForm1::Rsol_Nis.Checked = true;
  TForm1::Make_BatchFile_Marc(4, false);
  // The same Marc writer gives .t19 in the golden case; with NISA checked it gives .out.
  EXPECT_EQ(run_slot_file[4][2], "C:\\data\\beam.out");
}

TEST_F(NisaNeiMarcAbaqusBatchTest, DecksThatCannotStandInABatchWriteNothing) {
  // The first two decks are too short to give a folder and a name. In "be\ram" and "be\nam" the
  // single backslash makes a carriage return and a line feed, not a folder, and either would split
  // a batch line in two.
  struct Case {
    const char* deck;
    void (*writer)(int, bool);
  } cases[] = {
      {"C:\\", TForm1::Make_BatchFile_Nisa},
      {"a.b", TForm1::Make_BatchFile_NEi},
      {"C:\\data\\be\"am.nis", TForm1::Make_BatchFile_Nisa},
      {"C:\\data\\be\ram.nas", TForm1::Make_BatchFile_NEi},
      {"C:\\data\\be\nam.dat", TForm1::Make_BatchFile_Marc},
      {"C:\\data\\be\"am.inp", TForm1::Make_BatchFile_ABAQ},
  };
  for (const Case& c : cases) {
    slot(1, c.deck, 1);
    c.writer(1, false);
    // The rounds look at one file, so a batch written by mistake makes the later rounds fail too.
    EXPECT_EQ(batch(), "(missing)") << c.deck;
  }
}

TEST_F(NisaNeiMarcAbaqusBatchTest, UnquotedNamesWithBlanksOrOperatorsStayOneArgument) {
  slot(1, "C:\\my data\\beam;$(x).dat", 20);
  TForm1::Make_BatchFile_Marc(1, false);
  // The job name gets quotes only when it needs them: plain beam stays bare in the batch for
  // beam.inp above, while ";" and the brackets here would otherwise end or split the argument.
  EXPECT_EQ(batch(), "CD C:\\VEVUDUVID\\\r\ncall run_marc -j \"beam;$(x)\" -b n\r\n"
                     "dir \"C:\\my data\\beam;$(x).dat\" > C:\"\\VEVUDUVID\\ktdir.out\"\r\n");
}

}  // namespace
}  // namespace rv
