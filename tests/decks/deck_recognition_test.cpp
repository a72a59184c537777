// Recognition of decks on disk by extension and keywords.
#include "decks/deck_recognition.h"
#include "decks/decks_test_support.h"
#include "platform/dialogs.h"
#include "view/main_window.h"

namespace rv {
namespace {

// Writes small decks to a test folder and checks the solver code that recognition returns for
// them. The file extension, the words in its lines, the ABAQUS button and the colour of the
// FrontISTR path field all feed into that code. Tests also count the dialogs shown, so the log is
// emptied before each one. A last test reads a CalculiX version out of a startup file.
class DeckRecognitionTest : public DecksTest {
 protected:
  void SetUp() override {
    DecksTest::SetUp();
    ASSERT_TRUE(platform::make_dir("C:\\decks"));
    platform::clear_dialog_log();
  }
  // Each call writes the file anew, so rows that share a name such as a.dat are judged by their
  // own lines only. The path is fully built here, and callers give just the name.
  static double recognise(const std::string& name, const std::vector<std::string>& lines) {
    const std::string path = "C:\\decks\\" + name;
    EXPECT_TRUE(platform::write_text_file(path, lines));
    return TForm2::Input_type(path);
  }
};

TEST_F(DeckRecognitionTest, KeywordsAndExtensions) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    // Matters for .inp decks that do not name their solver: *NODE alone gives 40 with the button
    // off and 30 with it on, but a comment line naming CalculiX gives 40 even with it on.
    bool abaqus_button;
    double code;
  } cases[] = {
      {"a.nas", {"$ x", "ANALYSIS = HEAT", "BEGIN BULK"}, false, 12},
      {"a.dat", {"ANALYSIS = HEAT", "x", "BEGIN BULK"}, false, 12},
      {"a.dat", {"SOL 101", "GPSTRESS", "BEGIN BULK"}, false, 11},
      {"a.msh", {"!NODE, SPOOLES"}, false, 57.2},
      {"a.msh", {"!HEADER", "!NODE", "x pardiso"}, false, 55},
      // A word inside a line: the leftmost decides; one that ends its line does not count.
      {"a.msh", {"x cholesky, spooles", "!NODE"}, false, 57.1},
      {"a.msh", {"x nastran", "!NODE"}, false, 58},
      {"a.msh", {"x nastr", "!NODE"}, false, 55},
      {"a.inp", {"** SPOOLES or CHOLESKY"}, false, 40.2},
      {"a.inp", {"** CHOLESKY or SPOOLES"}, false, 40.1},
      {"a.inp", {"*NODE"}, false, 40},
      {"a.inp", {"*NODE"}, true, 30},
      {"a.inp", {"** CalculiX deck", "*NODE"}, true, 40},
      {"a.inp", {"*HEADING", "SOLVER=SPOOLES"}, false, 40.2},
      {"a.inp", {"*Include, input=x.inp"}, false, 40},
      {"a.dat", {"  Coordinates"}, false, 20},
      {"a.dat", {"SIZING 0 100"}, false, 20},
      {"a.txt", {"/PREP7", "N,1,0,0,0"}, false, 50},
      {"a.dat", {"ANALYSIS STATIC"}, false, 1},
      {"a.dat", {"ANALYSIS SHEAT"}, false, 2},
      {"a.meg", {}, false, 25},
      {"a.dat", {"BOOK 1"}, false, 25},
      {"a.dat", {"nothing to see"}, false, 0},
  };
  for (const Case& c : cases) {
    // The button is a static that keeps its value, so every row sets it, including those that want
    // it off.
    TForm1::Rsol_ABAQ.Checked = c.abaqus_button;
    // Compared with a tolerance because codes such as 57.1 and 40.2 carry a fraction that binary
    // floating point cannot hold exactly.
    EXPECT_NEAR(recognise(c.name, c.lines), c.code, 1e-9) << c.name << " " << (c.lines.empty() ? "" : c.lines[0]);
  }
}

TEST_F(DeckRecognitionTest, FrontIstrCodeFollowsTheExecutableColour) {
  struct Case {
    platform::TColor colour;
    double code;
  } cases[] = {{platform::clBlack, 55}, {platform::clGreen, 56}, {platform::clBlue, 57}, {platform::clRed, 58}};
  // The deck stays the same in all four rows, so the step from 55 to 58 can come only from the
  // colour.
  for (const Case& c : cases) {
    TForm1::E_Front.Font.Color = c.colour;
    EXPECT_EQ(recognise("b.msh", {"!HEADER", "!NODE"}), c.code);
  }
}

TEST_F(DeckRecognitionTest, UnrecognisedAndNastranWithoutGpstressAreReported) {
  EXPECT_EQ(recognise("c.dat", {"nothing"}), 0);
  ASSERT_EQ(platform::dialog_log().size(), 1u);
  EXPECT_NE(platform::dialog_log()[0].text.find("Cannot recognize"), std::string::npos);
  // BEGIN BULK is enough for code 11, yet the lack of GPSTRESS adds a second message: a report
  // does not imply code 0.
  EXPECT_EQ(recognise("d.dat", {"BEGIN BULK"}), 11);
  ASSERT_EQ(platform::dialog_log().size(), 2u);
  EXPECT_NE(platform::dialog_log()[1].text.find("GPSTRESS"), std::string::npos);
  // A missing file gives the same code 0 as an unknown one but adds no message, so the log stays
  // at two.
  EXPECT_EQ(TForm2::Input_type("C:\\decks\\missing.inp"), 0);
  EXPECT_EQ(platform::dialog_log().size(), 2u);
}

// No file (nothing there, or a folder of that name) is no deck: code 0, no report, and the
// solver button colour the recognition sets is left alone.
TEST_F(DeckRecognitionTest, NoFileIsRecognisedInSilence) {
  ASSERT_TRUE(platform::make_dir("C:\\decks\\folder.inp"));
  // An empty .meg file is recognised by its extension alone, as 25, so this folder and missing.meg
  // show that the name does not count until a file is found.
  ASSERT_TRUE(platform::make_dir("C:\\decks\\folder.meg"));
  for (const char* name : {"missing.inp", "missing.meg", "missing.dat", "folder.inp", "folder.meg"}) {
    TForm1::bch_wait.Font.Color = platform::clGreen;
    // Called directly, since the recognise helper would create the very file that has to be
    // missing.
    EXPECT_EQ(TForm2::Input_type(std::string("C:\\decks\\") + name), 0) << name;
    EXPECT_EQ(TForm1::bch_wait.Font.Color, platform::clGreen) << name;
  }
  EXPECT_TRUE(platform::dialog_log().empty());
  // A file that is there sets the colour back before it is read.
  TForm1::Rsol_ABAQ.Checked = false;
  // The colour is still green from the loop above, so black afterwards proves that this call reset
  // it.
  EXPECT_EQ(recognise("here.inp", {"*HEADING", "*NODE"}), 40);
  EXPECT_EQ(TForm1::bch_wait.Font.Color, platform::clBlack);
}

TEST_F(DeckRecognitionTest, CalculixVersionOfAStartupFile) {
  struct Case {
    const char* line;
    double version;
  } cases[] = {{"set CCX=ccx_2.12", 2.12}, {"ccx 2.7", 2.7}, {"ccx 2.4", 1.0}, {"ccx 2.10", 2.1}};
  // The version is returned as a decimal number: 2.10 compares equal to 2.1. The line with 2.4
  // yields 1.0, the same value as a startup file that does not exist.
  for (const Case& c : cases) {
    ASSERT_TRUE(platform::write_text_file("C:\\decks\\start.bat", {"@echo off", c.line}));
    EXPECT_DOUBLE_EQ(TForm2::Input_type_cmtstartup("C:\\decks\\start.bat"), c.version) << c.line;
  }
  EXPECT_EQ(TForm2::Input_type_cmtstartup("C:\\decks\\none.bat"), 1.0);
}

}  // namespace
}  // namespace rv
