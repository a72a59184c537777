// The read menu's ABAQUS / CalculiX entry: the chosen deck replaces the model and its sets are
// listed; a file that will not be read is refused before anything is cleared.
#include <gtest/gtest.h>

#include "import/import_entry.h"
#include "import/import_test_support.h"
#include "shell/information_window.h"

namespace rv {
namespace {

class ImportEntry : public SmallModelImportTest {
 protected:
  // The model of SetUp is still there, in its place.
  static void expect_model_kept() {
    SmallModelImportTest::expect_model_kept();
    expect_point(at(3), 6, 6, 5);
  }
};

TEST_F(ImportEntry, ACalculixDeckReplacesTheModelAndListsItsSets) {
  const std::string path = deck("beam.inp", {"** written by CalculiX", "*NODE, NSET=NALL", "1, 0, 0, 0", "2, 1, 0, 0",
                                             "3, 1, 1, 0", "4, 0, 1, 0", "*ELEMENT, TYPE=S4, ELSET=PSHELL_7", "1, 1, 2, 3, 4",
                                             "*SURFACE, NAME=TOP", "1, S1"});
  platform::queue_file_answer(path);
  TForm1::Read_ABAQ.Click();
  EXPECT_EQ(node_count, 4);
  EXPECT_EQ(elem_count, 1);
  EXPECT_EQ(elem_rec[1].property, 7);  // from the set name
  expect_point(at(3), 1, 1, 0);
  EXPECT_TRUE(TForm1::NodeElem_setp.Visible);
  EXPECT_TRUE(TForm1::men_setp.Visible);
  EXPECT_EQ(TForm1::Combo_NE.Items, (std::vector<std::string>{"nall", "pshell_7"}));
  EXPECT_EQ(TForm1::Combo_men.Items, (std::vector<std::string>{"top"}));
  EXPECT_EQ(TForm1::face_label.Text, "Abaqus 面番号");
  EXPECT_EQ(TForm13::edit_ver.Text, "Abaqus CalculiX");
  EXPECT_EQ(TForm1::StatusBar1.Panels[2].Text, "CalculiX Input File  beam.inp");
  EXPECT_EQ(path_input_folder, "C:\\decks\\");
  EXPECT_FALSE(TForm1::Output.Enabled);
  EXPECT_EQ(ui_busy, 0);
}

TEST_F(ImportEntry, ARefusedFileLeavesTheModel) {
  // Cancelled, missing, another solver's deck, a kind this entry does not read.
  platform::queue_file_answer(std::nullopt);
  TForm1::Read_ABAQ.Click();
  expect_model_kept();

  platform::queue_file_answer(std::string("C:\\decks\\none.inp"));
  TForm1::Read_ABAQ.Click();
  expect_model_kept();
  EXPECT_EQ(last_dialog(), "none.inp が存在しません。");

  platform::queue_file_answer(deck("ansys.inp", {"/prep7", "n,1,0,0,0"}));
  TForm1::Read_ABAQ.Click();
  expect_model_kept();
  EXPECT_EQ(last_dialog(), "Input Data Type= 50");

  platform::queue_file_answer(deck("result.frd", {"    1C"}));
  TForm1::Read_ABAQ.Click();
  expect_model_kept();
  EXPECT_EQ(ui_busy, 0);
}

TEST_F(ImportEntry, AFileItsReaderRefusesLeavesTheModel) {
  // The reader refuses these files part way or finds nothing in them: the model of before stays
  // whole, with no part of the file in it, and the refusal names the file.
  struct Case {
    platform::MenuItem* item;
    std::string path;
    const char* words;
  };
  std::string noise;
  for (int k = 0; k < 3000; ++k) noise += static_cast<char>((k * 7919 + 13) % 251 + 1);
  ASSERT_TRUE(platform::write_bytes_file("C:\\decks\\noise.unv", noise));
  const Case cases[] = {
      {&TForm1::Read_ABAQ, deck("badnum.inp", {"*NODE", "1, 0, 0, 0", "2, 3, 0, 0", "3, 3, 2, 0", "4, 0, 2, 0", "5, 0, 0, 1",
                                               "6, 3, 0, 1", "7, 0, abc, 0", "8, 0, 2, 1", "*ELEMENT, TYPE=C3D8",
                                               "1, 1, 2, 3, 4, 5, 6, 7, 8"}),
       "'abc' is not a valid floating point value  (file C:\\decks\\badnum.inp, line 8)"},
      {&TForm1::Read_univ, "C:\\decks\\noise.unv", "No node, element or set was found in the file C:\\decks\\noise.unv"},
      {&TForm1::Read_nas, deck("twice.nas", {"GRID,1,,0.,0.,0.", "GRID,1,,1.,0.,0."}), "twice.nas, line 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    platform::clear_dialog_log();
    platform::queue_file_answer(c.path);
    c.item->Click();
    expect_model_kept();
    EXPECT_NE(last_dialog().find(c.words), std::string::npos) << last_dialog();
    EXPECT_EQ(ui_busy, 0);
  }
}

TEST_F(ImportEntry, ADeckNotRecognisedIsReadOnlyAsACalculixDeck) {
  std::vector<std::string> lines(60, "** made by hand");
  for (const char* l : {"*NODE", "1, 0, 0, 0", "2, 1, 0, 0", "3, 1, 1, 0", "4, 0, 1, 0", "*ELEMENT, TYPE=S4", "1, 1, 2, 3, 4"})
    lines.push_back(l);
  const std::string path = deck("late.inp", lines);
  platform::queue_file_answer(path);
  TForm1::Read_ABAQ.Click();
  expect_model_kept();
  EXPECT_EQ(last_dialog(), "Input Data Type= 0");
  platform::queue_file_answer(path);
  TForm1::Read_Adv.Click();
  EXPECT_EQ(node_count, 4);
  EXPECT_EQ(elem_count, 1);
  EXPECT_EQ(TForm1::StatusBar1.Panels[2].Text, "ABAQUS入力ファイル 　late.inp");  // the entry adds nothing
}

TEST_F(ImportEntry, TheProcessBarEndsInWhatBecameOfTheRead) {
  // The readers write their stages ("　要素データ　読み込み中") into the process bar; at the end
  // it tells that the file was read, or what the reader reported.
  struct Case {
    const char* name;
    const char* node_7;
    const char* status;
  } cases[] = {
      {"block.inp", "7, 1, 1, 1", "Reading　Data file (block.inp)　has finished"},
      {"bad.inp", "7, 1, abc, 1", "ERROR  'abc' is not a valid floating point value  (file C:\\decks\\bad.inp, line 8)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::queue_file_answer(deck(c.name, {"*NODE", "1, 0, 0, 0", "2, 1, 0, 0", "3, 1, 1, 0", "4, 0, 1, 0", "5, 0, 0, 1",
                                              "6, 1, 0, 1", c.node_7, "8, 0, 1, 1", "*ELEMENT, TYPE=C3D8",
                                              "1, 1, 2, 3, 4, 5, 6, 7, 8"}));
    TForm1::Read_ABAQ.Click();
    EXPECT_EQ(TForm1::StatusBar3.Panels[1].Text, c.status);
  }
}

TEST_F(ImportEntry, AnUnknownTagIsRefused) {
  TForm1::read_nisa_nas_rr(".xyz");
  EXPECT_EQ(last_dialog(), ".xyz は不適切な拡張子です。ファイルを正しく指定してください。");
  expect_model_kept();
  EXPECT_EQ(import::import_filter(".inpa"), "Abacus Input files (*.inp)|*.Inp");
}

}  // namespace
}  // namespace rv
