// The placeholder words of batch-making lines: their values for a slot's deck and for the
// output files, the words each class converts, the previous slot's deck and its refusal in
// slot 1.
#include <gtest/gtest.h>

#include <string>

#include "decks/batch_slots.h"
#include "decks/solver_code.h"
#include "interpreter/command_line.h"
#include "interpreter/interpreter_test_support.h"
#include "runs/batch_placeholders.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv {
namespace {

// Feeds single batch-making lines through TForm1::henkan_marc_line and compares the converted
// text. SetUp gives two slots a deck and two outputs a file name, and the tests pick between them
// with the number they hand to convert. The solver word also depends on res_kind and on the solver
// paths of the main window. A refusal shows in scr_error_stop and in the last message as well as
// in the text, so the tests check these too.
class BatchPlaceholdersTest : public InterpreterTest {
 protected:
  void SetUp() override {
    InterpreterTest::SetUp();
    ui_apostrophe = "'";  // as the start-up takes it from the main menu
    run_slot_file[1][1] = "C:\\data\\beam.dat";
    run_slot_file[2][1] = "C:\\data\\plate.dat";
    out_file_name[1] = "C:\\w\\run_a.inp";
    out_file_name[2] = "C:\\w\\run_b.inp";
  }
  static std::string convert(const std::string& line, int k) { return TForm1::henkan_marc_line(line, 7, k); }
};

TEST_F(BatchPlaceholdersTest, WordsOfASlotDeck) {
  struct Case {
    const char* line;
    const char* converted;
  } cases[] = {
      {"call run_marc -j aat_4 -b n", "call run_marc -j \"beam\" -b n"},
      {"dir aat_2.t19", "dir \"C:\\data\\beam\".t19"},
      {"cd dname", "cd \"\"C:\\data\"\""},
      {"cd dnamy", "cd \"\"C:\\data\\\"\""},
      {"x AAT_1 Aat_3", "x \"C:\\data\\beam.dat\" \"beam.dat\""},
      {"x aat_5", "x aat_5"},
      {"aat2h aat2s aat4h aat4s", "\"C:\\data\\beah\" \"C:\\data\\beas\" \"beah\" \"beas\""},
      {"aaq_1 aaq_2 aaq_3 aaq_4", "'C:\\data\\beam.dat' 'C:\\data\\beam' 'beam.dat' 'beam'"},
      {"aaw_1 aaw_4", "\"C:\\data\\beam.dat\" \"beam\""},
      {"qname qnamy", "'C:\\data' 'C:\\data\\'"},
      {"wname wnamy", "\"\"C:\\data\"\" \"\"C:\\data\\\"\""},
      {"aat_", "aat_"},
      {"aat_1aat_3", "\"C:\\data\\beam.dat\"\"beam.dat\""},
  };
  // Matching ignores case, and a word without a known ending, such as aat_5 or a bare aat_, stays
  // as it is. The h and s forms replace the last letter of the stem: C:\data\beam becomes
  // C:\data\beah for aat2h, and beam becomes beas for aat4s.
  for (const Case& c : cases) EXPECT_EQ(convert(c.line, 1), c.converted) << c.line;
  EXPECT_FALSE(scr_error_stop) << last_message();
}

TEST_F(BatchPlaceholdersTest, InsertedTextIsNotScannedAgain) {
  run_slot_file[1][1] = "C:\\aat_1\\slv_a.dat";
  // The inserted path holds aat_1 itself, so scanning the result again would insert the path into
  // itself.
  EXPECT_EQ(convert("aat_1", 1), "\"C:\\aat_1\\slv_a.dat\"");
  // The second byte of a double-byte character never starts a word (∥ is 0x81 0x61).
  const std::string line = platform::sjis("∥") + "at_1 aat_3";
  // The byte 0x61 is an ASCII a, so a bytewise search would find aat_1 across the character's
  // border. Slot 1 still has the deck set above, hence slv_a.dat.
  EXPECT_EQ(convert(line, 1), platform::sjis("∥") + "at_1 \"slv_a.dat\"");
}

TEST_F(BatchPlaceholdersTest, PreviousSlotDeck) {
  // Slot 2 takes the deck of slot 1, and the bbt words insert it without quotes.
  EXPECT_EQ(convert("copy bbt_1 bbt_2 bbt_3 bbt_4 bbt2h bbt4s", 2),
            "copy C:\\data\\beam.dat C:\\data\\beam beam.dat beam C:\\data\\beah beas");
  EXPECT_FALSE(scr_error_stop);
  // With no earlier slot the word becomes empty, which leaves two blanks, and the rest of the line
  // is kept. The flag is raised here, so its clear state had to be checked before.
  EXPECT_EQ(convert("copy bbt_1 x", 1), "copy  x");
  EXPECT_TRUE(scr_error_stop);
  EXPECT_EQ(last_message(), "エラー　1番目の実行で　bbtは利用できません。");
}

TEST_F(BatchPlaceholdersTest, OutputFileClassesConvertTheirWords) {
  const std::string line = "slv_a aat_3 dname qname aaq_3 bbt_1";
  res_kind = 40.4;
  TForm1::E_CAL.Text = "/opt/ccx";
  struct Case {
    int k;
    const char* converted;
  } cases[] = {
      {21, "/opt/ccx \"run_a.inp\" \"\"C:\\w\"\" qname aaq_3 bbt_1"},
      {22, "slv_a \"run_a.inp\" dname qname aaq_3 bbt_1"},
      {23, "slv_a aat_3 \"\"C:\\w\"\" qname aaq_3 bbt_1"},
      {24, "/opt/ccx aat_3 dname qname aaq_3 bbt_1"},
      {32, "slv_a \"run_b.inp\" dname qname aaq_3 bbt_1"},
      {10, "/opt/ccx \"run_a.inp\" \"\"C:\\w\"\" 'C:\\w' 'run_a.inp' "},
      {9, "/opt/ccx \"\" \"\"\"\" '' '' "},
  };
  // In the twenties the last digit selects the words: 1 converts slv_a, aat_3 and dname, 2 only
  // aat_3, 3 only dname, 4 only slv_a. 32 does as 22 with the second output name. 10 and 9 convert
  // every word of this line and empty bbt_1 without an error, unlike slot 1.
  for (const Case& c : cases) EXPECT_EQ(convert(line, c.k), c.converted) << c.k;
  EXPECT_FALSE(scr_error_stop) << last_message();
}

TEST_F(BatchPlaceholdersTest, SolverExecutableFollowsTheCode) {
  TForm1::e_NEi.Text = "C:\\NEi";
  TForm1::E_ABAQ.Text = "abq2023";
  TForm1::E_CAL.Text = "ccx";
  TForm1::E_Front.Text = "fistr1";
  struct Case {
    double code;
    const char* executable;
  } cases[] = {{11, "C:\\NEi\\NASTRAN.EXE"}, {30, "abq2023"}, {40.2, "ccx"}, {55, "fistr1"},
               {56, "fistr1"},               {500, "fistr1"}, {57.4, ""},   {-40, ""}, {1, ""}};
  for (const Case& c : cases) {
    res_kind = c.code;
    // Class 24 converts slv_a alone. A code without an executable here, such as 57.4 or the
    // negative -40, leaves just "run " with its blank.
    EXPECT_EQ(convert("run slv_a", 24), std::string("run ") + c.executable) << c.code;
  }
}

}  // namespace
}  // namespace rv
