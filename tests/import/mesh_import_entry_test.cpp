// The read menu's mesh items: ".msh" files told apart by their first lines (FrontISTR,
// ADVENTURE, CalculiX), STAR-CD cell files and Atlas files of any name; a file that will not
// be read is refused before the model is cleared.
#include <gtest/gtest.h>

#include "import/import_entry.h"
#include "import/import_test_support.h"
#include "shell/information_window.h"

namespace rv {
namespace {

class MeshImportEntry : public SmallModelImportTest {
 protected:
  static void choose(platform::MenuItem& item, const std::string& path) {
    platform::queue_file_answer(path);
    item.Click();
  }
};

TEST_F(MeshImportEntry, MshFilesAreReadByTheirKind) {
  choose(TForm1::Read_Msh, deck("odd.msh", {"hello", "world"}));
  expect_model_kept();
  EXPECT_EQ(last_dialog(), "不適切な ファイル　です");

  choose(TForm1::Read_Msh, deck("front.msh", {"!HEADER", "x", "!NODE", "1, 0, 0, 0", "2, 1, 0, 0", "3, 1, 1, 0",
                                              "!ELEMENT, TYPE=731", "1, 1, 2, 3"}));
  EXPECT_EQ(node_count, 3);
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{1, 2, 3, 3}));
  EXPECT_EQ(TForm13::edit_ver.Text, "FrontISTR");
  EXPECT_EQ(TForm1::StatusBar1.Panels[2].Text, "FrontISTR Input File  front.msh");

  choose(TForm1::Read_Msh, deck("adv.msh", {"1", "0 1 2 3", "4", "0 0 0", "1 0 0", "0 1 0", "0 0 1"}));
  EXPECT_EQ(node_count, 4);
  EXPECT_EQ(elem_rec[1].property, -1);
  EXPECT_EQ(TForm13::edit_ver.Text, "Adventure");

  // The CalculiX item reads a CalculiX mesh, and says what another mesh is before reading it.
  choose(TForm1::Read_Adv, deck("cal.msh", {"*NODE", "1, 0, 0, 0", "2, 1, 0, 0", "*ELEMENT, TYPE=T3D2", "1, 1, 2"}));
  EXPECT_EQ(node_count, 2);
  EXPECT_EQ(TForm13::edit_ver.Text, "Abaqus CalculiX");
  choose(TForm1::Read_Adv, std::string(kFolder) + "\\front.msh");
  EXPECT_EQ(node_count, 3);
  EXPECT_EQ(TForm13::edit_ver.Text, "FrontISTR");
  bool told = false;
  for (const auto& d : platform::dialog_log()) told = told || d.text == "FontISTR  Format";
  EXPECT_TRUE(told);
}

TEST_F(MeshImportEntry, TheFormatQuestionCanKeepTheModel) {
  TForm1::Front_Adv_Keikoku.ItemIndex = 1;
  TForm1::Front_Adv_Keikoku.Text = "Show Arrert";
  platform::queue_message_answer(platform::MsgResult::No);
  choose(TForm1::Read_Msh, deck("adv.msh", {"1", "0 1 2 3", "4", "0 0 0", "1 0 0", "0 1 0", "0 0 1"}));
  expect_model_kept();
  EXPECT_EQ(last_dialog(), "Adventure フォーマットです 読込みますか  (形式 判別)");
}

TEST_F(MeshImportEntry, AtlasFilesOfAnyNameAndStarCdCells) {
  choose(TForm1::read_atlas, deck("plain.dat", {"*NODE", "1, 0, 0, 0"}));
  expect_model_kept();
  EXPECT_EQ(last_dialog(), "Atlas フォーマットでありません");

  choose(TForm1::read_atlas, deck("mesh.dat", {"grid (i8,3e16.8)", "1 0 0 0", "2 1 0 0", "3 1 1 0", "-1", "", "", "", "", "",
                                               "conc (8i8)", "5 203 2 1 2 3", "-1"}));
  EXPECT_EQ(node_count, 3);
  EXPECT_EQ(elem_rec[1].label, 5);
  EXPECT_EQ(elem_rec[1].type, 203);

  deck("box.vrt", {"1 0 0 0", "2 1 0 0", "3 1 1 0", "4 0 1 0"});
  deck("box.bnd", {"1 1 2 3 4 0 1 top"});
  choose(TForm1::Read_star, deck("box.cel", {"1 1 2 3 4 1 1"}));
  EXPECT_EQ(node_count, 4);
  EXPECT_EQ(elem_count, 2);
  EXPECT_EQ(set_name[1], "top");
}

}  // namespace
}  // namespace rv
