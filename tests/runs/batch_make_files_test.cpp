// Batch-making files: a template with every placeholder word against its golden batch, the
// batch folder and name lines, the end line, the 20-line limit and the template of each
// solver family.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decks/solver_code.h"
#include "interpreter/statement_fields.h"
#include "platform/dialogs.h"
#include "shell/information_window.h"
#include "runs/batch_files.h"
#include "runs/batch_writer_test_support.h"

namespace rv {
namespace {

// Turns small template files into batches and compares the text. A test registers a template for a
// slot, calls hozon_batch and then reads the file named by run_batch_file, because the template's
// first two lines can change the folder and name. Commands start at the template's fourth line.
// The last two tests cover the step before this, where Define_Batch_Make_file picks the template
// from the checked solver family or from the name in scr_field[3].
class BatchMakeFilesTest : public BatchWriterTest {
 protected:
  void SetUp() override {
    BatchWriterTest::SetUp();
    ui_apostrophe = "'";
    slot(1, "C:\\data\\beam.dat", 20);
    // In CP932 the second byte of 表 is 5C, the code of the backslash, so a search for backslashes
    // byte by byte would find one inside this character.
    slot(2, "C:\\データ\\表\\plate.dat", 20);
    // hozon_batch writes nothing when the deck's folder does not exist, so both folders are made
    // before any test runs.
    ASSERT_TRUE(platform::make_dir(platform::sjis("C:\\データ\\表")));
    ASSERT_TRUE(platform::make_dir("C:\\data"));
  }
  // A template in the RODARUVUR folder of the work folder, registered for slot k.
  static std::string use_template(int k, const std::vector<std::string>& lines) {
    // The path is the same for each call, so a later call also replaces the text for slots
    // registered earlier.
    const std::string path = path_work + "RODARUVUR\\batch_make_test.txt";
    std::string bytes;
    for (const std::string& l : lines) bytes += platform::sjis(l) + "\r\n";
    make_file(path, bytes);
    run_batch_make_file[static_cast<std::size_t>(k)] = path;
    return path;
  }
  // Call this after hozon_batch, which may put a new name into run_batch_file.
  static std::string batch_file() { return written(run_batch_file); }
};

TEST_F(BatchMakeFilesTest, EveryPlaceholderWordInTheDeckFolderBatch) {
  const std::string tmpl = path_work + "RODARUVUR\\batch_make_other.txt";
  make_file(tmpl, golden("batch_make_every_word.txt"));
  // Slot 2 is used because a template may name the previous slot's deck, which slot 1 does not
  // have.
  run_batch_make_file[2] = tmpl;
  res_kind = 40;
  TForm1::E_CAL.Text = "C:\\ccx\\ccx.exe";
  TForm1::hozon_batch(0, 2, false);
  const std::string target = platform::sjis("C:\\データ\\表\\run_h.bat");
  EXPECT_EQ(run_batch_file, target);
  EXPECT_EQ(run_batch_file_rev, platform::sjis("C:\\データ\\表\\run_h_rev.bat"));
  EXPECT_EQ(run_slot_batch_file[2], target);
  EXPECT_EQ(written(target), golden("batch_make_every_word.bat"));
  EXPECT_EQ(TForm1::Edit22.Text, "C:\\データ\\表\\");
  // The reverse run writes the same lines into the _rev file of that folder.
  TForm1::hozon_batch(0, 2, true);
  EXPECT_EQ(written(run_batch_file_rev), golden("batch_make_every_word.bat"));
  // The slot remembers the file of its latest run, so the reverse name replaces the forward one
  // checked above.
  EXPECT_EQ(run_slot_batch_file[2], run_batch_file_rev);
  EXPECT_FALSE(scr_error_stop);
}

TEST_F(BatchMakeFilesTest, BatchNameLines) {
  struct Case {
    const char* line1;
    const char* line2;
    const char* batch;
    const char* folder;
  } cases[] = {
      {"", "run_h.bat", "C:\\VEVUDUVID\\run_h.bat", "C:\\VEVUDUVID\\"},
      {"! comment only", "!run_h.bat", "C:\\VEVUDUVID\\kivun_bat.bat", "C:\\VEVUDUVID\\"},
      {"C:\\elsewhere", "x.b", "C:\\VEVUDUVID\\kivun_bat.bat", "C:\\VEVUDUVID\\"},
      {"NyuRyoku", "run_h.bat ! name", "C:\\data\\run_h.bat ", "C:\\data\\"},
      {"nyuuryoku", "C:\\VEVUDUVID\\runs\\mine.bat", "C:\\VEVUDUVID\\runs\\mine.bat", "C:\\VEVUDUVID\\runs\\"},
  };
  ASSERT_TRUE(platform::make_dir("C:\\VEVUDUVID\\runs"));
  for (const Case& c : cases) {
    // Reset in each round, since the call leaves the template's name here and the second and third
    // cases expect the default.
    run_batch_file = path_work + "kivun_bat.bat";
    use_template(1, {c.line1, c.line2, "", "dir aat_1 > C:\\VEVUDUVID\\ktdir.out"});
    TForm1::hozon_batch(0, 1, false);
    EXPECT_EQ(run_batch_file, c.batch) << c.line1 << " / " << c.line2;
    EXPECT_EQ(path_batch_folder, c.folder) << c.line1 << " / " << c.line2;
    // aat_1 becomes the deck path in quotes, and the header lines never reach the batch.
    EXPECT_EQ(written(c.batch), "dir \"C:\\data\\beam.dat\" > C:\\VEVUDUVID\\ktdir.out\r\n");
  }
}

TEST_F(BatchMakeFilesTest, EndLineAndTheTwentyLineLimit) {
  use_template(1, {"", "", "end", "dir aat_1 > C:\\VEVUDUVID\\ktdir.out"});
  TForm1::hozon_batch(0, 1, false);
  // "end" on the third line stops the reading before the first command, which leaves a single
  // empty line.
  EXPECT_EQ(batch_file(), "\r\n");

  std::vector<std::string> lines = {"", "", ""};
  // The three header lines do not count: x1 to x20 are exactly 20 commands, so the batch is
  // complete and no box appears.
  for (int n = 1; n <= 20; ++n) lines.push_back("del x" + std::to_string(n));
  use_template(1, lines);
  platform::clear_dialog_log();
  TForm1::hozon_batch(0, 1, false);
  EXPECT_TRUE(platform::dialog_log().empty());
  EXPECT_NE(batch_file().find("del x20\r\n"), std::string::npos);

  lines.push_back("del x21");
  lines.push_back("End");
  use_template(1, lines);
  TForm1::hozon_batch(0, 1, false);
  ASSERT_EQ(platform::dialog_log().size(), 1U);
  // x21 is command 21: it is left out and reported once.
  EXPECT_EQ(platform::dialog_log()[0].text, "バッチファイルの行数は、20行が上限です");
  EXPECT_EQ(batch_file().find("x21"), std::string::npos);
}

TEST_F(BatchMakeFilesTest, PreviousDeckInTheFirstSlotIsAnError) {
  use_template(1, {"", "", "", "copy bbt_1 x"});
  TForm1::hozon_batch(12, 1, false);
  // With no earlier deck, bbt_1 is replaced by nothing, hence the two blanks. The batch is still
  // written, so only scr_error_stop tells of the error.
  EXPECT_EQ(batch_file(), "copy  x\r\n");
  EXPECT_TRUE(scr_error_stop);
}

TEST_F(BatchMakeFilesTest, MissingTemplateOrDeckFolderWritesNothing) {
  run_batch_make_file[1] = path_work + "RODARUVUR\\none.txt";
  TForm1::hozon_batch(0, 1, false);
  EXPECT_EQ(batch_file(), "(missing)");
  // This template exists and its blank header keeps the batch in the work folder, so the deck's
  // missing folder is what stops it.
  use_template(3, {"", "", "", "dir aat_1 > C:\\VEVUDUVID\\ktdir.out"});
  slot(3, "C:\\gone\\beam.dat", 20);
  TForm1::hozon_batch(0, 3, false);
  EXPECT_EQ(batch_file(), "(missing)");
  // A deck whose path would break out of the quotes of a batch line is refused.
  slot(3, "C:\\data\\be\"am.dat", 20);
  TForm1::hozon_batch(0, 3, false);
  EXPECT_EQ(batch_file(), "(missing)");
}

TEST_F(BatchMakeFilesTest, TemplateOfTheSolverFamily) {
  using namespace TForm1;
  struct Case {
    platform::RadioButton* family;
    const char* path;
  } cases[] = {
      {&Rsol_Marc, "C:\\VEVUDUVID\\RODARUVUR\\batch_make_marc.txt"},
      {&Rsol_Nis, "C:\\VEVUDUVID\\RODARUVUR\\batch_make_nisa.txt"},
      {&rsol_nei, "C:\\VEVUDUVID\\RODARUVUR\\batch_make_nei.txt"},
      {&rsol_cal, "C:\\VEVUDUVID\\RODARUVUR\\batch_make_calc.txt"},
      {&Rsol_ABAQ, "C:\\VEVUDUVID\\RODARUVUR\\batch_make_abaq.txt"},
      {&Rsol_Front, "C:\\VEVUDUVID\\RODARUVUR\\batch_make_front.txt"},
      {&Rsol_other, "C:\\VEVUDUVID\\RODARUVUR\\batch_make_other.txt"},
      {&rsol_elf, ""},
  };
  // A template name left in this field would be used instead of the family's own.
  scr_field[3].clear();
  for (const Case& c : cases) {
    // All eight buttons are set in each round, so that exactly one family is checked whatever the
    // round before left.
    for (platform::RadioButton* r : {&Rsol_Marc, &Rsol_Nis, &rsol_nei, &rsol_cal, &Rsol_ABAQ, &Rsol_Front, &Rsol_other, &rsol_elf})
      r->Checked = r == c.family;
    EXPECT_EQ(TForm4::Define_Batch_Make_file(0), c.path);
    EXPECT_EQ(Edit23.Text, c.path);
  }
  EXPECT_TRUE(platform::dialog_log().empty());
}

TEST_F(BatchMakeFilesTest, TemplateNamedInTheSolverCommand) {
  const std::string path = use_template(1, {"nyuuryoku", "run_h.bat", "", "x"});
  scr_field[3] = "missing_make.TXT";
  platform::clear_dialog_log();
  // A name that is not found still comes back as a full path; the message box is what reports it.
  EXPECT_EQ(TForm4::Define_Batch_Make_file(0), "C:\\VEVUDUVID\\RODARUVUR\\missing_make.TXT");
  ASSERT_EQ(platform::dialog_log().size(), 1U);
  EXPECT_NE(platform::dialog_log()[0].text.find("が存在しません。"), std::string::npos);
  EXPECT_TRUE(TForm1::Batch_Panel2.Visible);

  // Names ignore case as on Windows.
  scr_field[3] = "BATCH_make_test.TXT";
  platform::clear_dialog_log();
  // The returned path keeps the spelling typed in the command, not that of the file on disk.
  EXPECT_EQ(TForm4::Define_Batch_Make_file(0), "C:\\VEVUDUVID\\RODARUVUR\\BATCH_make_test.TXT");
  ASSERT_EQ(platform::dialog_log().size(), 1U);
  EXPECT_NE(platform::dialog_log()[0].text.find("存在を確認しました"), std::string::npos);
  EXPECT_EQ(TForm1::Edit22.Text, "ソルバー用入力ファイル保存フォルダが、ワークとなります。");
  EXPECT_EQ(TForm13::Edit25.Text, "run_h.bat");
  // From a script line: no message box.
  platform::clear_dialog_log();
  scr_field[3] = "batch_make_test.txt";
  EXPECT_EQ(TForm4::Define_Batch_Make_file(4), path);
  EXPECT_TRUE(platform::dialog_log().empty());
  // Only a bare file name may be named.
  scr_field[3] = "..\\other.txt";
  // The refusal is an empty path together with scr_error_stop, without a fallback to the family's
  // template.
  EXPECT_EQ(TForm4::Define_Batch_Make_file(4), "");
  EXPECT_TRUE(scr_error_stop);
}

}  // namespace
}  // namespace rv
