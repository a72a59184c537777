// Parameter-file, parameter-change and parameter-warning commands.
#include <gtest/gtest.h>

#include "interpreter/command_routines.h"
#include "interpreter/parameter_commands.h"
#include "shell/information_window.h"
#include "values_test_support.h"
#include "view/main_window.h"

namespace rv {
namespace {

class ParameterCommandsTest : public ValuesTest {
 protected:
  void SetUp() override {
    ValuesTest::SetUp();
    reset_script_parameters();
    reset_parameter_commands();
  }
  void define_param(std::initializer_list<std::string> cells) {
    fields(cells);
    TForm2::Define_param(1);
  }
};

TEST_F(ParameterCommandsTest, ParameterFileSuffixIsCheckedAndKeptBare) {
  struct Case {
    const char* field;
    const char* stored;   // empty: refused
    const char* message;  // start of the message
  };
  // The suffix must have 9 to 31 characters: _param.txt has 10, _p.txt only 6. Enclosing quotes
  // are dropped before it is stored. Slashes, a double dot, a colon or a control character are
  // refused even where length and ending are right, so the name cannot lead to another folder.
  const Case cases[] = {
      {"_param.txt", "_param.txt", "Parametor string has set to"},
      {"\"_param.csv\"", "_param.csv", "Parametor string has set to"},
      {"-run_1234.CSV", "-run_1234.CSV", "Parametor string has set to"},
      {"_p.txt", "", "ERROR ERROR. Parametor Ansistring is not proper.  It must be 9 to 31"},
      {"_this_name_is_far_too_long_for_it.txt", "", "ERROR ERROR. Parametor Ansistring is not proper.  It must be 9"},
      {"param_x.txt", "", "ERROR ERROR. Parametor Ansistring is not proper. lFirst part"},
      {"_param.dat", "", "ERROR ERROR. Parametor Ansistring is not proper.  Later part"},
      {"_\\..\\..\\x.txt", "", "ERROR ERROR. Parametor Ansistring is not proper.  Folders"},
      {"_a/../../b.txt", "", "ERROR ERROR. Parametor Ansistring is not proper.  Folders"},
      {"_..abcdef.txt", "", "ERROR ERROR. Parametor Ansistring is not proper.  Folders"},
      {"_ab:cdef.txt", "", "ERROR ERROR. Parametor Ansistring is not proper.  Folders"},
      {"_ab\x01" "cdef.txt", "", "ERROR ERROR. Parametor Ansistring is not proper.  Folders"},
  };
  for (const Case& c : cases) {
    TForm2::Trace_Shokica(true);
    define_param({"paramfile", c.field});
    // A refused suffix has to leave the path empty, although earlier rows stored one.
    EXPECT_EQ(param_file_path, c.stored) << c.field;
    // rfind from position 0 compares just the start, so the rest of the message may vary.
    EXPECT_EQ(last_message().rfind(c.message, 0), 0u) << c.field << ": " << last_message();
    EXPECT_EQ(scr_error_stop != 0, std::string(c.stored).empty()) << c.field;
  }
}

TEST_F(ParameterCommandsTest, SuffixWithDoubleByteCharacterIsAccepted) {
  // 表 ends in the byte 0x5C, which must not be taken as a folder separator.
  define_param({"paramfile", "_表示テスト.txt"});
  EXPECT_EQ(param_file_path, platform::sjis("_表示テスト.txt"));
  EXPECT_FALSE(scr_error_stop);
}

TEST_F(ParameterCommandsTest, EqualLengthSuffixBecomesTheSubFile) {
  define_param({"paramfile", "_first1.txt"});
  // Both suffixes have 11 characters, so the former one moves to the sub file, here with its
  // ending in capitals. The .csv suffix of equal length below pushes out _secnd2.txt unchanged;
  // the last one has 15 characters and leaves the sub file as it was.
  define_param({"paramfile", "_secnd2.txt", "", "10"});
  EXPECT_EQ(param_file_path, "_secnd2.txt");
  EXPECT_EQ(param_sub_file_path, "_first1.TXT");
  EXPECT_EQ(TForm13::Para_Edit_E.Text, "_secnd2.txt");
  EXPECT_TRUE(TForm1::Read_para_Kivun.Enabled);
  define_param({"paramfile", "_third3.csv"});
  EXPECT_EQ(param_sub_file_path, "_secnd2.txt");
  define_param({"paramfile", "_longer_one.csv"});
  EXPECT_EQ(param_sub_file_path, "_secnd2.txt");
}

TEST_F(ParameterCommandsTest, ParameterFileOfADeckNamesOnlyAFileBesideIt) {
  // The suffix takes the place of the deck's extension. An empty result means that there is no
  // usable file name, and a suffix with folders is rejected here independently of the command.
  EXPECT_EQ(parameter_file_of_deck("C:\\work\\plate.inp", "_param.txt"), "C:\\work\\plate_param.txt");
  EXPECT_EQ(parameter_file_of_deck("C:\\work\\plate.inp", "_\\..\\x.txt"), "");
  EXPECT_EQ(parameter_file_of_deck("C:\\work\\plate.inp", ""), "");
}

TEST_F(ParameterCommandsTest, ParameterChangeDefinesARow) {
  param("w", 10);
  param("h", 20);
  // After the title come the positions, and an empty cell leaves its position free. Positions 1
  // and 3 are filled, which gives the flags 1010000000.
  fields({"parachange", "wide", "w", "", "H"});
  TForm2::Set_Combob(1, 1);
  ASSERT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(param_table_rows, 1);
  EXPECT_EQ(param_table_name[1][0], "1010000000");
  EXPECT_EQ(param_table_name[1][1], "w");
  EXPECT_EQ(param_table_name[1][3], "H");
  EXPECT_EQ(param_table_value[1][3], 20);
  // Index 2 is h, the second parameter defined; the 1 is the table row that holds it. The script
  // wrote H, so the name matched regardless of case.
  EXPECT_EQ(param_in_table[2], 1);
  EXPECT_EQ(TForm1::para_combo.Items, (std::vector<std::string>{" ", "wide"}));
  EXPECT_FALSE(TForm1::Edit1.Visible);
  EXPECT_EQ(last_message(), "  Parametor Change has set   wide    w  H   Item(s)=1");
}

TEST_F(ParameterCommandsTest, PositionCountOutsideItsRangeGivesNine) {
  param("w", 10);
  // The 15 stands behind the ten position cells. Being out of range it yields nine flags, where
  // the row without a count above has ten.
  fields({"parachange", "\"key\"", "w", "", "", "", "", "", "", "", "", "", "15"});
  TForm2::Set_Combob(1, 1);
  EXPECT_EQ(param_table_name[1][0], "100000000");
}

TEST_F(ParameterCommandsTest, ParameterChangeRefusals) {
  struct Case {
    std::initializer_list<std::string> cells;
    const char* message;
  };
  const Case cases[] = {
      {{"parachange", "k\"ey", "w"}, "ERROR ERROR unacceptable use of \""},
      {{"parachange", "key", "w", "w"}, "Error Duplicate setting of w  (2)"},
      {{"parachange", "key", "nothing"}, "ERROR ERROR  nothing  has not Defined"},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh table, or the w of an earlier row could be reported as a duplicate.
    SetUp();
    param("w", 1);
    fields(c.cells);
    TForm2::Set_Combob(1, 1);
    EXPECT_EQ(last_message(), c.message);
  }
  SetUp();
  fields({"parachange", "key", "w"});
  TForm2::Set_Combob(1, 1);
  EXPECT_EQ(last_message(), "ERROR ERROR  No contsant defined");

  SetUp();
  param("w", 1);
  fields({"parachange", "a", "w"});
  TForm2::Set_Combob(1, 1);
  // The duplicate check reaches across rows and ignores case: W is refused because row 1 already
  // holds w.
  fields({"parachange", "b", "W"});
  TForm2::Set_Combob(1, 1);
  EXPECT_EQ(last_message(), "Error Duplicate setting of W  (1)");
}

TEST_F(ParameterCommandsTest, ItemCountInTheJapaneseWord) {
  param("w", 1);
  param("h", 2);
  ui_english = 0;
  fields({"パラメータ変更3", "a", "w"});
  TForm2::Set_Combobx(1);
  EXPECT_EQ(param_table_items[1], 3);
  EXPECT_FALSE(scr_error_stop) << last_message();
  // An item count of 8 is reported as too many, but the row is still entered, so the table grows
  // to 2.
  fields({"パラメータ変更_8", "b", "h"});
  TForm2::Set_Combobx(1);
  EXPECT_EQ(param_table_rows, 2);
  EXPECT_EQ(param_table_name[2][1], "h");
  EXPECT_EQ(last_message(), "エラー　項目数オーバーです8");
}

TEST_F(ParameterCommandsTest, WarningsKeepOneEntryPerParameter) {
  param("w", 10);
  fields({"parachange", "a", "w"});
  TForm2::Set_Combob(1, 1);

  // A warning value equal to the parameter's present value, 10, is not kept.
  fields({"replace", "w", "10"});
  TForm2::Set_Tikan(1);
  EXPECT_EQ(param_subst_count, 0);
  EXPECT_NE(last_message().find("  No Warning Value=10"), std::string::npos) << last_message();

  fields({"replace", "w", "12"});
  TForm2::Set_Tikan(1);
  // The value may come before the name, and W finds the entry of w: 15 replaces 12 and the count
  // stays 1.
  fields({"replace", "15", "W"});
  TForm2::Set_Tikan(1);
  EXPECT_EQ(param_subst_count, 1);
  EXPECT_EQ(param_subst_name[1], "w");
  EXPECT_EQ(param_subst_value[1], 15);
  EXPECT_FALSE(scr_error_stop) << last_message();

  fields({"replace", "x", "y"});
  TForm2::Set_Tikan(1);
  EXPECT_EQ(last_message(), "Error error sentence wrong!");
}

}  // namespace
}  // namespace rv
