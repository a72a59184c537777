// Text output, file change, digits and constraint commands.
#include "decks/decks_test_support.h"
#include "interpreter/command_line.h"
#include "params/output_item_text.h"
#include "view/main_window.h"

namespace rv {
namespace {

using TextOutputTest = DecksTest;

// Without a solver there is no output file for the line to belong to, so it is refused rather than
// stored.
TEST_F(TextOutputTest, OutputNeedsASolver) {
  line("output,\"*NODE\"");
  EXPECT_TRUE(scr_error_stop);
  EXPECT_NE(last_message().find("Solver is not defined yet"), std::string::npos) << last_message();
}

TEST_F(TextOutputTest, TextLinesAndTheRange) {
  // The digit setting takes an entry of its own between the two texts, with kind 5. The range
  // therefore ends at 3, while out_text counts only the texts and holds the second one at 2. The
  // argument is an expression, so the two strings are joined before they are stored.
  lines({"solver,calculix,a.inp", "output,\"*HEADING\"", "format,8,2,,0", "output,\"x\"+\"y\""});
  ASSERT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(out_text[1], "*HEADING");
  EXPECT_EQ(out_text[2], "xy");
  EXPECT_EQ(out_file_range[1].first, 1);
  EXPECT_EQ(out_file_range[1].last, 3);
  EXPECT_EQ(kinds(), (std::vector<int>{0, 5, 0}));
}

TEST_F(TextOutputTest, KeywordLinesSetTheAfterBoundaryFlag) {
  line("solver,abaqus,a.inp");
  // A line starting with a star sets or clears the flag: case, a space after the star and the
  // short form *bound make no difference. A data line leaves the flag alone, so the last case gets
  // its 1 from the case before it. The order of the cases matters, and the loop resets nothing
  // between them.
  struct Case {
    const char* statement;
    int flag;
  } cases[] = {
      {"output,\"* Boundary\"", 1}, {"output,\"*NODE\"", 0}, {"output,\"*bound\"", 1},
      {"output,\"1, 2, 3\"", 1},
  };
  for (const Case& c : cases) {
    line(c.statement);
    EXPECT_EQ(out_after_boundary, c.flag) << c.statement;
  }
}

TEST_F(TextOutputTest, ExpansionWithoutPlaceholdersIsRefused) {
  // The word henkan asks for expansion, which is an error when the line holds nothing to replace.
  lines({"solver,calculix,a.inp", "output,\"plain text\",,henkan"});
  EXPECT_TRUE(scr_error_stop);
  EXPECT_NE(last_message().find("aat** must be needed"), std::string::npos) << last_message();
}

// The expansion puts the names of the output file's deck into the line, by the placeholder
// families the line holds; the converted line is kept as written.
TEST_F(TextOutputTest, ExpansionPutsInTheDeckNames) {
  // slv_a is replaced by this text. From the deck path, aat_1 gives the full name, aat_3 the file
  // name, aat_4 the stem, dname the folder and dnamy the folder with its closing backslash. When
  // slv_a stands beside aat_4 or dnamy, as in two of the cases, it is left as it is.
  TForm1::E_CAL.Text = "ccx";
  struct Case {
    const char* statement;
    const char* text;
  } cases[] = {
      {"output,\"*INCLUDE, INPUT=aat_3\",,henkan", "*INCLUDE, INPUT=\"beam.inp\""},
      {"output,\"cd dname\",,HENKANF", "cd \"\"C:\\data\"\""},
      {"output,\"slv_a -i aat_4\",,henkand", "slv_a -i \"beam\""},    // A and C: the A-only class
      {"output,\"slv_a dnamy\",,henkan", "slv_a \"\"C:\\data\\\"\""},  // B only: slv_a stays
      {"output,\"run slv_a\",,henkan", "run ccx"},
      {"output,\"aat_1 dname qname\",,henkan", "\"C:\\data\\beam.inp\" \"\"C:\\data\"\" qname"},
      {"output,\"x aat_1\"", "x aat_1"},  // no expansion word
  };
  for (const Case& c : cases) {
    TForm2::Trace_Shokica(true);
    clear_error();
    // The expansion happens while the command runs, not at the save, so the full name has to be
    // set before the script.
    out_file_name[1] = "C:\\data\\beam.inp";
    lines({"solver,calculix,beam.inp", c.statement});
    EXPECT_FALSE(scr_error_stop) << c.statement << ": " << last_message();
    EXPECT_EQ(out_text[1], c.text) << c.statement;
  }
}

TEST_F(TextOutputTest, ExpansionForTheSecondFileTakesItsDeck) {
  // Both names are known before the script runs. Each expansion uses the one of the output file
  // that is open at that moment, so the same aat_3 gives run_a.inp first and run_b.inp after the
  // second solver command.
  out_file_name[1] = "C:\\w\\run_a.inp";
  out_file_name[2] = "C:\\w\\run_b.inp";
  lines({"solver,calculix,run_a.inp", "output,\"first aat_3\",,henkan", "output,\"x\"",
         "solver,calculix,run_b.inp,,2", "output,\"second aat_3\",,henkan"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(out_text[1], "first \"run_a.inp\"");
  EXPECT_EQ(out_text[3], "second \"run_b.inp\"");
}

TEST_F(TextOutputTest, ExpansionRefusalInBothLanguages) {
  // The line holds only broken pieces of the placeholders, which must not count as matches.
  // Japanese comes last.
  for (const bool english : {true, false}) {
    TForm2::Trace_Shokica(true);
    clear_error();
    ui_english = english;
    lines({"solver,calculix,a.inp", "output,\"aa t dnam slv\",,henkan"});
    EXPECT_TRUE(scr_error_stop);
    EXPECT_EQ(last_message(), english ? "ERROR ERROR not aceptable! aat** must be needed."
                                      : "エラー、aat*　dname  dnamy　slv_a いずれかが、記載されていません。");
  }
}

TEST_F(TextOutputTest, FileChangeEntries) {
  // The entry is the file name followed by a number three characters wide: 0 when none is given
  // and 999 for the word new. Refused are a name without a dot, a full path without new, the
  // number 100 and a quote left open.
  struct Case {
    const char* statement;
    const char* entry;  // empty: refused
  } cases[] = {
      {"change_f,\"part2.inp\"", "part2.inp  0"},
      {"change_f,\"part2.inp\",-5", "part2.inp -5"},
      {"change_f,\"C:\\x\\y.inp\",new", "C:\\x\\y.inp999"},
      {"change_f,\"nodot\"", ""},
      {"change_f,\"C:\\x\\y.inp\"", ""},
      {"change_f,\"y.inp\",100", ""},
      {"change_f,\"y.inp", ""},
  };
  for (const Case& c : cases) {
    TForm2::Trace_Shokica(true);
    clear_error();
    lines({"solver,calculix,a.inp", c.statement});
    if (std::string(c.entry).empty()) {
      EXPECT_TRUE(scr_error_stop) << c.statement;
    } else {
      EXPECT_FALSE(scr_error_stop) << c.statement << ": " << last_message();
      EXPECT_EQ(out_text[1], c.entry) << c.statement;
    }
  }
}

TEST_F(TextOutputTest, WorkFolderMarkerInAFileChange) {
  // A path that begins at the colon gets the drive letter C in front.
  lines({"solver,calculix,a.inp", "change_f,\":\\VEVUDUVID\\b.inp\",new"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(out_text[1], "C:\\VEVUDUVID\\b.inp999");
}

TEST_F(TextOutputTest, NewNamesAtSave) {
  // With 0 the entry replaces as many characters at the end of the name as it has itself: _b.nas
  // has 6, so model.nas keeps mod. A number moves that point to the right, so 2 keeps model. With
  // 99 the whole file name is replaced, and with 999 the entry is taken as the full path. 50
  // points past the end of the name, which then stays unchanged.
  struct Case {
    const char* entry;
    const char* name;
  } cases[] = {
      {"abcdefghi  0", "C:\\w\\abcdefghi"},          // the tail of the deck name replaced
      {"_b.nas  0", "C:\\w\\mod_b.nas"},
      {"_b.nas  2", "C:\\w\\model_b.nas"},
      {"x.nas 99", "C:\\w\\x.nas"},
      {"D:\\y\\x.nas999", "D:\\y\\x.nas"},
      {"a_very_long_new_name.nas  0", "C:\\w\\a_very_long_new_name.nas"},  // never outside the folder
      {"x.nas 50", "C:\\w\\model.nas"},
  };
  for (const Case& c : cases) EXPECT_EQ(TForm4::Change_output_name("C:\\w\\model.nas", c.entry), c.name) << c.entry;
}

TEST_F(TextOutputTest, DigitSettings) {
  // The items are real digits, exponent digits, one left empty here, integer digits and the zero
  // threshold. A negative integer width is allowed and is answered with a message about filling.
  line("format,10,1,,-6,0.000001");
  EXPECT_EQ(out_real_digits, 10);
  EXPECT_EQ(out_exp_digits, 1);
  EXPECT_EQ(out_int_digits, -6);
  EXPECT_EQ(out_zero_below, 0.000001);
  EXPECT_NE(last_message().find("filled by brunc"), std::string::npos) << last_message();
  line("format,12,2,,0");
  EXPECT_EQ(out_zero_below, 0);  // an empty threshold turns it off
  // Three exponent digits are refused; the lines above show that 1 and 2 are accepted.
  line("format,12,3");
  EXPECT_TRUE(scr_error_stop);
}

TEST_F(TextOutputTest, TheNinthDigitsCommandIsAnError) {
  for (int k = 1; k <= 8; ++k) line("format,12,2");
  EXPECT_FALSE(scr_error_stop) << last_message();
  line("format,12,2");
  EXPECT_TRUE(scr_error_stop);
  EXPECT_NE(last_message().find("Usage Exceed limitation"), std::string::npos) << last_message();
  // The refused ninth command is still counted, so the counter stands one above the limit of
  // eight.
  EXPECT_EQ(out_digit_format_count, 9);
}

TEST_F(TextOutputTest, ConstraintCommand) {
  node_line(3);
  // Only the code 12 is stored, once for each of the two selected nodes. The codes 0 and -3 add no
  // entry and leave the stored code as it was.
  lines({"nodesel,n,n,2,3", "disp,12", "disp,0", "disp,-3"});
  ASSERT_EQ(node_constraint_count, 2);
  EXPECT_EQ(node_constraint[1].node, 2);
  EXPECT_EQ(node_constraint[2].code, 12);
}

TEST_F(TextOutputTest, BufcheckStopsAtAComment) {
  // Quotes have to be paired up to the comment sign. In the first line the odd quote comes after
  // the sign and is ignored. In the second the sign stands inside an open string, so it starts no
  // comment and the third quote remains unpaired.
  EXPECT_TRUE(TForm4::bufcheck(1, "\"a\" ! \"odd"));
  EXPECT_FALSE(TForm4::bufcheck(1, "\"a\" \"b ! x"));
}

}  // namespace
}  // namespace rv
