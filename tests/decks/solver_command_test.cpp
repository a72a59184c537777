// The solver command: codes, deck names, output files, batch slots and its refusals.
#include "decks/batch_slots.h"
#include "decks/decks_test_support.h"
#include "decks/solver_command.h"
#include "runs/after_run.h"
#include "runs/solver_settings.h"
#include "shell/information_window.h"
#include "view/main_window.h"

namespace rv {
namespace {

using SolverCommandTest = DecksTest;

// The whole part of the code stands for the solver word and the fraction for a choice within it:
// calculix gives 40.4 by default, 40.2 with spo, 40.1 with cho and 40.0 with ite. The choice may
// stand in the fourth or the fifth item. The word nyuury makes the code negative and drops the
// fraction, so calculix gives -40.
TEST_F(SolverCommandTest, SolverWordsAndCodes) {
  struct Case {
    const char* statement;
    double code;
  } cases[] = {
      {"solver,nisa,a.dat", 1},        {"solver,heat,a.dat", 2},          {"solver,heat3,a.dat", 3},
      {"solver,ansys,a.txt", 50},      {"solver,blue,a.foam", 70},        {"solver,marc,a.dat", 20},
      {"solver,elf,a.meg", 25},        {"solver,abaqus,a.inp", 30},       {"solver,frontistr,a.msh", 55}, {"solver,front,a.msh", 56},
      {"solver,fronth,a.msh", 56},     {"solver,frontt,a.msh", 56},       {"solver,frontn,a.msh", 58},
      {"solver,nxnastran,a.nas", 12},  {"solver,calculix,a.inp", 40.4},   {"solver,calcu,a.inp,spo", 40.2},
      {"solver,calculix,a.inp,ite", 40.0}, {"solver,calculix,a.inp,,cho", 40.1},
      {"solver,other,a.dat", 500},     {"solver,neinastran,a.nas", 11},   {"solver,*frontc,a.msh", 57.4},
      {"solver,calculix,a.inp,,,,nyuury", -40}, {"solver,nisa,a.dat,,,nyuury", -1},
  };
  for (const Case& c : cases) {
    // All cases share the same global state, so the earlier solver and any error are reset before
    // each statement.
    TForm2::Trace_Shokica(true);
    clear_error();
    line(c.statement);
    EXPECT_FALSE(scr_error_stop) << c.statement << ": " << last_message();
    EXPECT_NEAR(res_kind, c.code, 1e-9) << c.statement;
  }
}

TEST_F(SolverCommandTest, WordTableAndChoiceTable) {
  // A known word with something added, like heatx, is not accepted as heat; 0 means no solver.
  EXPECT_EQ(solver_code_of_word("heatx"), 0);
  EXPECT_EQ(solver_code_of_word("frontc"), 57);
  int item = 0;
  // The result is the fraction digit of the code, so 2 leads to 40.2. item tells where the word
  // stood; with no match it is 0 and the default 4 applies.
  EXPECT_EQ(calculix_choice("par", "", "spo", &item), 2);
  EXPECT_EQ(item, 5);
  EXPECT_EQ(calculix_choice("", "", "", &item), 4);
  EXPECT_EQ(item, 0);
}

TEST_F(SolverCommandTest, DeckNameParts) {
  // The quotes are taken off and the name is split at its dot. Stems are kept for each output file
  // from 1 on, the extension in a single variable.
  line("solver,calculix,\"model_a.inp\"");
  EXPECT_EQ(run_deck_stem[1], "model_a");
  EXPECT_EQ(run_deck_ext, ".inp");
  EXPECT_EQ(out_file_count, 1);
}

TEST_F(SolverCommandTest, Refusals) {
  // The items are checked in several ways: solver word, extension, output number and file names.
  // Output 3 is refused because only 1 exists so far, and output 2 because file 1 has no text yet.
  // The last case gives file 1 two lines first, so that only the repeated name is left to refuse.
  struct Case {
    std::vector<std::string> lines;
    const char* message;
  } cases[] = {
      {{"solver,heatx,a.inp"}, "Solver name is wrong   heatx"},
      {{"solver,calculix,a.i"}, "2nd Item must be blunk"},
      {{"solver,calculix,a.b.inp"}, "拡張子指定が誤りです"},
      {{"solver,calculix,a.inp,,3"}, "現在までの出力回数は1です"},
      {{"solver,calculix,a.inp,,2"}, "1つめのファイルが空白です"},
      {{"solver,calculix,a&b.inp"}, "Deck name must be a plain file name"},
      {{"solver,calculix,a.inp,,,,,x|y.dat"}, "Unaceptable file name x|y.dat"},
      {{"solver,other,a.dat,..\\evil.txt"}, "Unaceptable file name"},
      {{"solver,calculix,r.inp", "output,\"a\"", "output,\"b\"", "solver,calculix,r.inp,,2"}, "同一名称利用は不可"},
  };
  for (const Case& c : cases) {
    TForm2::Trace_Shokica(true);
    clear_error();
    // The message is compared below, so a text from the case before must not be found in its
    // place.
    TForm2::clear_run_messages();
    lines(c.lines);
    const std::string where = c.lines.back();
    if (std::string(c.message).empty()) {
      EXPECT_FALSE(scr_error_stop) << where << ": " << last_message();
      continue;
    }
    EXPECT_TRUE(scr_error_stop) << where;
    EXPECT_NE(last_message().find(c.message), std::string::npos) << where << ": " << last_message();
  }
}

TEST_F(SolverCommandTest, EmptyDeckNameOnlySetsTheCodeAndTheFamily) {
  // With the deck name left out, the statement still chooses code and family, but it stores no
  // stem.
  line("solver,calculix");
  EXPECT_FALSE(scr_error_stop);
  EXPECT_NEAR(res_kind, 40.4, 1e-9);
  EXPECT_TRUE(TForm1::rsol_cal.Checked);
  EXPECT_EQ(run_deck_ext, ".inp") << "the family's extension: no deck name sets another";
  EXPECT_EQ(run_deck_stem[1], "");
}

// Each statement has to switch the family radio, both extensions and the captions together. The
// cases run one after another on the same form, so a value that a statement failed to set would
// show as the one from the case before.
TEST_F(SolverCommandTest, TheFamilyOfTheSolverWordDecidesResultExtensionAndCaptions) {
  using namespace TForm1;
  struct Case {
    const char* statement;
    platform::RadioButton* family;
    const char* deck_ext;
    const char* result_ext;
    const char* read_caption;
  } cases[] = {
      {"solver,calculix,a.inp", &rsol_cal, ".inp", ".frd", "&Read CalculiX"},
      {"solver,nisa,a.dat", &Rsol_Nis, ".dat", ".out", "&Read NISASOFT"},
      {"solver,marc,a.dat", &Rsol_Marc, ".dat", ".t19", "&Read MARC"},
      {"solver,abaqus,a.inp", &Rsol_ABAQ, ".inp", ".dat", "&Read ABAQUS"},
      {"solver,frontistr,a.msh", &Rsol_Front, ".msh", ".vis_psf.inp", "&Read FrontISTR"},
      {"solver,neinastran,a.nas", &rsol_nei, ".nas", ".out", "&Read NEi Nastran"},
      {"solver,elf,a.meg", &rsol_elf, ".meg", ".mag", "&Read ELF"},
  };
  a_panel.Show();  // its radios answer clicks only while it is shown
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statement);
    TForm2::Trace_Shokica(true);
    clear_error();
    line(c.statement);
    EXPECT_FALSE(scr_error_stop) << last_message();
    EXPECT_EQ(selected_family(), c.family);
    EXPECT_EQ(run_deck_ext, c.deck_ext) << "the deck name's extension wins over the family's";
    EXPECT_EQ(run_result_ext, c.result_ext);
    EXPECT_EQ(Dread.Caption, c.read_caption);
    // Only the fixed start of the caption is compared, since the rest depends on the solver.
    EXPECT_EQ(TForm13::Label5.Caption.substr(0, 7), "Solver=");
    // The command locks the family radios only while it runs.
    EXPECT_TRUE(a_panelM.Enabled);
    // This click also moves the selection away, so the next case has to select its family itself.
    ASSERT_TRUE(Rsol_other.Click());
    EXPECT_TRUE(Rsol_other.Checked) << "a click selects again after the command";
  }
}

TEST_F(SolverCommandTest, ABatchMakingFileOffersTheBatchInformation) {
  // The item after the deck name can hold a choice such as spo or, as in the second statement, the
  // name of a batch-making file. Only the file name brings up the check box and the batch
  // information.
  line("solver,calculix,a.inp");
  EXPECT_FALSE(TForm1::CheckBox2.Visible) << "a built-in batch has no batch-making file to show";
  line("solver,calculix,a.inp,make_a.txt");
  EXPECT_TRUE(TForm1::CheckBox2.Visible);
  EXPECT_TRUE(TForm1::batch_inf.Visible);
}

TEST_F(SolverCommandTest, SecondOutputFileAndItsSlot) {
  // The output number may be an expression, so 1+1 opens file 2. The two text lines before it
  // belong to file 1, whose range is therefore closed at entry 2.
  lines({"solver,calculix,a.inp", "output,\"x\"", "output,\"y\"", "solver,calculix,b.inp,,1+1"});
  EXPECT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(out_file_count, 2);
  EXPECT_EQ(run_deck_stem[2], "b");
  EXPECT_EQ(out_file_range[1].last, 2);
  EXPECT_NE(last_message().find("バッチ順=2"), std::string::npos) << last_message();
}

TEST_F(SolverCommandTest, ExtraOutputNamesAreKeptForTheSlot) {
  // The extra names begin at the eighth item, counting the command word as the first. They are
  // stored under slot 1 and numbered from 1 in the order given.
  line("solver,calculix,a.inp,,,,,res.frd,res.dat");
  EXPECT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(run_extra_out_file[1][1], "res.frd");
  EXPECT_EQ(run_extra_out_file[1][2], "res.dat");
}

TEST_F(SolverCommandTest, ParameterSweepFormLeavesTheSolverAlone) {
  // Starts from a code that no default would give here, so any change by the sweep form would be
  // seen.
  res_kind = 30;
  line("solver,parameter,x,1,2");
  EXPECT_EQ(res_kind, 30);
}

}  // namespace
}  // namespace rv
