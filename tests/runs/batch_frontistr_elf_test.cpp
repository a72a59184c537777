// The run batches of FrontISTR (work copies and deck folder) and ELF slots, byte for byte
// against golden files; step copy-back, result fields and refusals.
#include <gtest/gtest.h>

#include <string>

#include "runs/batch_files.h"
#include "runs/batch_writer_test_support.h"

namespace rv {
namespace {

// Runs the two batch writers through global state: SetUp fills the program boxes, a test fills
// slot k with slot() and calls a writer, and the batch is read back from disk as bytes. The same k
// indexes run_slot_file and run_extra_out_file, so slot() and suffixes() must both be called for
// it before the writer. A refused batch shows as the text "(missing)" when it is read back.
class FrontistrElfBatchTest : public BatchWriterTest {
 protected:
  void SetUp() override {
    BatchWriterTest::SetUp();
    // The FrontISTR writer refuses a program that does not exist, so the file has to be there and
    // not only its path in the box.
    make_file("C:\\FrontISTR\\fistr1.exe");
    TForm1::E_Front.Text = "C:\\FrontISTR\\fistr1.exe";
    TForm1::E_ELF.Text = "C:\\elf430\\bin\\magh1430_64.exe";
  }
  static void suffixes(int k, const std::string& first, const std::string& second) {
    // The empty first element puts the two suffixes at indexes 1 and 2, where the tests read them
    // back.
    run_extra_out_file[static_cast<std::size_t>(k)] = {"", first, second};
  }
  static std::string batch() { return written(path_work + "kivun_bat.bat"); }
};

TEST_F(FrontistrElfBatchTest, WorkFolderRunsWithAndWithoutStepFiles) {
  struct Case {
    const char* golden;
    const char* deck;
    const char* first;
    const char* second;
    const char* result;
    const char* result2;
  } cases[] = {
      {"front_work_default.bat", "C:\\data\\beam.msh", "", "", "C:\\data\\beam.vis_psf.0001.inp", ""},
      {"front_work_step3.bat", "C:\\data\\beam.msh", ".vis_psf.0001.inp", ".vis_psf.0003.inp",
       "C:\\data\\beam.vis_psf.0001.inp", "C:\\data\\beam.vis_psf.0003.inp"},
      {"front_work_plain_spaces.bat", "C:\\my data\\beam.msh", ".res.0.1", "", "C:\\my data\\beam.res.0.1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    slot(5, c.deck, 55);
    // Cleared because the step-3 case leaves its second result name here, while the case after it
    // expects an empty one.
    run_slot_file[5][5].clear();
    suffixes(5, c.first, c.second);
    TForm1::Make_BatchFile_Front_Vevuduvid(5, false);
    EXPECT_EQ(batch(), golden(c.golden));
    // The suffix replaces the deck's extension: beam.msh with .res.0.1 gives beam.res.0.1.
    EXPECT_EQ(run_slot_file[5][2], c.result);
    EXPECT_EQ(run_slot_file[5][5], c.result2);
  }
  EXPECT_EQ(run_extra_out_file[5][1], ".res.0.1");
  suffixes(5, "", "");
  slot(5, "C:\\data\\beam.msh", 55);
  TForm1::Make_BatchFile_Front_Vevuduvid(5, false);
  EXPECT_EQ(run_extra_out_file[5][1], ".vis_psf.0001.inp");  // the default is kept for the slot
}

TEST_F(FrontistrElfBatchTest, NegativeCodeRunsInTheDeckFolder) {
  ASSERT_TRUE(platform::make_dir("C:\\data"));
  slot(2, "C:\\data\\beam.msh", -55);
  suffixes(2, ".vis_psf.0001.inp", ".vis_psf.0002.inp");
  TForm1::Make_BatchFile_Front_Vevuduvid(2, false);
  // Both names are set by the forward run; the second argument only chooses which of the two files
  // is written.
  EXPECT_EQ(run_batch_file, "C:\\data\\run_front.bat");
  EXPECT_EQ(run_batch_file_rev, "C:\\data\\run_front_rev.bat");
  EXPECT_EQ(written("C:\\data\\run_front.bat"), golden("front_deck_folder.bat"));
  EXPECT_EQ(batch(), "(missing)");
  TForm1::Make_BatchFile_Front_Vevuduvid(2, true);
  EXPECT_EQ(written("C:\\data\\run_front_rev.bat"), golden("front_deck_folder.bat"));
}

TEST_F(FrontistrElfBatchTest, StepSuffixWithoutDigitsCountsAsNoStep) {
  slot(1, "C:\\data\\beam.msh", 56);
  suffixes(1, ".vis_psf.00x1.inp", "");
  TForm1::Make_BatchFile_Front_Vevuduvid(1, false);
  // "00x1" is not all digits, so no step number can be read from it, and the file is copied once
  // under its suffix as given.
  EXPECT_NE(batch().find("\r\ncopy C:\\VEVUDUVID\\ktemp.vis_psf.00x1.inp C:\\data\\beam.vis_psf.00x1.inp\r\n"),
            std::string::npos)
      << batch();
}

TEST_F(FrontistrElfBatchTest, MissingProgramOrShortDeckWritesNothing) {
  slot(1, "C:\\data\\beam.msh", 55);
  TForm1::E_Front.Text = "C:\\FrontISTR\\missing.exe";
  TForm1::Make_BatchFile_Front_Vevuduvid(1, false);
  EXPECT_EQ(batch(), "(missing)");
  TForm1::E_Front.Text = "C:\\FrontISTR\\fistr1.exe";
  slot(1, "C:", 55);
  TForm1::Make_BatchFile_Front_Vevuduvid(1, false);
  EXPECT_EQ(batch(), "(missing)");
  slot(1, "C:\\data\\be\"am.msh", -55);
  TForm1::Make_BatchFile_Front_Vevuduvid(1, false);
  // The negative code sends this batch to the deck folder, so that is the file that must stay
  // absent.
  EXPECT_EQ(written("C:\\data\\run_front.bat"), "(missing)");
}

TEST_F(FrontistrElfBatchTest, ElfBatchInCp932) {
  slot(6, "C:\\解析\\coil.mai", 25);
  TForm3::Make_BatchFile_Elf(6, false);
  EXPECT_EQ(batch(), golden("elf.bat"));
  // The slot keeps its names as CP932 bytes, so the expected name is converted before the
  // comparison.
  EXPECT_EQ(run_slot_file[6][2], platform::sjis("C:\\解析\\coil.mag"));
  // Unquoted paths with blanks get quotes; the program less ".exe" is the solver line.
  slot(6, "C:\\my data\\coil.mai", 25);
  TForm1::E_ELF.Text = "C:\\Program Files\\elf\\magh.exe";
  TForm3::Make_BatchFile_Elf(6, false);
  const std::string b = batch();
  EXPECT_NE(b.find("\r\n\"C:\\Program Files\\elf\\magh\" ktemp.mai\r\n"), std::string::npos) << b;
  EXPECT_NE(b.find("\r\ncopy ktemp.mag \"C:\\my data\\coil.mag\"\r\n"), std::string::npos) << b;
}

}  // namespace
}  // namespace rv
