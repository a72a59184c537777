// The help window's tabs, lists, pages and pictures, and its link with the script window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <iterator>

#include "help/help_link.h"
#include "help/help_picture_files.h"
#include "platform/image_io.h"
#include "shell/work_folder.h"
#include "help_test_support.h"
#include "script_window/script_window.h"
#include "view/main_window.h"
#include "window_layout.h"

namespace rv::help_test {
namespace {

class HelpWindowTest : public HelpTest {};

bool shown(const char* picture) { return THELP::picture(picture)->Visible; }

// What of the list frame, its lists and the page memo leaves the window's client area or the
// frame: their last rows and the scroll bars' lower arrows would be out of sight.
std::vector<std::string> cut_off_parts() {
  std::vector<std::string> faults;
  for (const std::string& fault : window_layout::outside_faults(THELP::Form)) {
    const std::string name = fault.substr(0, fault.find(' '));
    if (name == "TabControl1" || name == "list_top" || name.rfind("ListBox", 0) == 0) faults.push_back(fault);
  }
  return faults;
}

// The window as its menu entry opens it, and made lower by the user: on every tab the list frame,
// the shown list and the page lie wholly inside it.
TEST_F(HelpWindowTest, TheListsAndThePageLieInsideTheWindowOnEveryTab) {
  create(false);
  ASSERT_TRUE(TForm1::SHELP.Click());
  ASSERT_TRUE(THELP::Form.Visible);
  EXPECT_EQ(THELP::Form.ClientHeight(), 651);
  for (const int height : {static_cast<int>(THELP::Form.Height), 520}) {
    THELP::Form.Height = height;
    for (platform::Panel* tab : {&THELP::BP_1, &THELP::BP_2, &THELP::BP_3, &THELP::BP_4, &THELP::BP_5, &THELP::BP_6}) {
      SCOPED_TRACE(std::to_string(height) + " " + tab->name());
      ASSERT_TRUE(tab->Click());
      EXPECT_EQ(cut_off_parts(), std::vector<std::string>{});
    }
  }
}

// Tab switching pads the memo and never shrinks it; pages that need more lines extend it.
TEST_F(HelpWindowTest, TabsPadTheMemoAndNeverShrinkIt) {
  create(false);
  THELP::HELP_SET(5);
  EXPECT_GE(memo().size(), 54u);  // the batch-making page writes up to line 53
  EXPECT_EQ(line(53), "end");
  EXPECT_TRUE(THELP::ListBox6.Visible);
  EXPECT_FALSE(THELP::ListBox1.Visible);
  EXPECT_EQ(THELP::current_tab(), 5);
  THELP::HELP_SET(1);
  EXPECT_EQ(memo().size(), 95u);
  for (int tab : {0, 2, 3, 4, 5}) {
    THELP::HELP_SET(tab);
    EXPECT_GE(memo().size(), 95u) << tab;
    EXPECT_EQ(THELP::current_tab(), tab);
    EXPECT_EQ(THELP::tab_buttons()[static_cast<std::size_t>(tab)]->Font.Color, platform::clWhite);
  }
  EXPECT_TRUE(TForm1::SHELP.Checked);
  THELP::HELP_SET(3);
  EXPECT_TRUE(TForm1::HELP_EX.Checked);
  EXPECT_FALSE(TForm1::SHELP.Checked);
}

TEST_F(HelpWindowTest, ReenteringWithoutACurrentTabChangesNoList) {
  create(false);
  for (platform::Panel* b : THELP::tab_buttons()) b->BevelOuter = platform::Bevel::Raised;
  const std::vector<bool> before = {THELP::ListBox1.Visible, THELP::ListBox2.Visible, THELP::ListBox3.Visible};
  THELP::HELP_SET(-1);
  EXPECT_EQ(before, (std::vector<bool>{THELP::ListBox1.Visible, THELP::ListBox2.Visible, THELP::ListBox3.Visible}));
  EXPECT_EQ(THELP::current_tab(), -1);
}

TEST_F(HelpWindowTest, MainOperationPages) {
  create(false);
  THELP::HELP_SET(0);
  // An item ending in "ル" is written by the writing-rules page, whose lines pass the padding.
  click(THELP::ListBox1, "スクリプト記述ルール");
  EXPECT_EQ(line(55).rfind("  a=array[jarray[1]]", 0), 0u);
  EXPECT_TRUE(shown("scripw_1"));
  click(THELP::ListBox1, "仮作成・作成");
  EXPECT_EQ(line(7), "●「仮作成・作成」 は、スクリプトウィンドウからも可能です");
  click(THELP::ListBox1, "パラメータ設定（モデル作成）");
  EXPECT_EQ(line(3), "  【 値設定 】　値のみ設定で処理は行わない");
  click(THELP::ListBox1, "モデル(抽出)表示(理解のイメ-ジ図)");
  EXPECT_EQ(THELP::list_top.Height, 115);
  EXPECT_TRUE(shown("Image_NodeSEL_Image"));
  EXPECT_EQ(THELP::picture("setten_sel_1")->Top, 320);
  click(THELP::ListBox1, "パラメータ復元（保存データから）");
  EXPECT_TRUE(shown("yomikomi"));
  EXPECT_EQ(THELP::Form.Caption, "HELP　 メイン画面操作　　パラメータ復元（保存データから）");
}

TEST_F(HelpWindowTest, RoutineProcessingPagesInBothLanguages) {
  create(true);
  THELP::HELP_SET(4);
  click(THELP::ListBox5, "Nodesel");
  EXPECT_EQ(line(0).rfind("節点選択は", 0), 0u);
  click(THELP::ListBox5, "elemsel");
  EXPECT_EQ(line(0), "要素選択は　パターン５まで");
  click(THELP::ListBox5, "Draw");
  EXPECT_EQ(line(4), "Draw,1  Draw only sellected nodes.");
  click(THELP::ListBox5, " ");
  EXPECT_EQ(line(0), " ");
}

TEST_F(HelpWindowTest, CommandWordToListEntry) {
  create(false);
  THELP::listbox2_make();
  const auto selected = [] { return THELP::ListBox2.Items[static_cast<std::size_t>(THELP::ListBox2.ItemIndex)]; };
  THELP::List2_itemindex_set(platform::sjis("パラメーター"));
  EXPECT_EQ(selected(), "パラメータ");
  THELP::List2_itemindex_set(platform::sjis("データバージョン"));
  EXPECT_EQ(selected(), "スクリプトバージョン");
  TForm2::script_combo.Text = "loopend";
  THELP::List2_itemindex_set(platform::sjis("節点"));
  EXPECT_EQ(selected(), "loopend");
}

TEST_F(HelpWindowTest, PicturesOfACommandWord) {
  create(false);
  THELP::list_idou("Rcover_ij");
  EXPECT_TRUE(shown("Rcover_iRA"));
  EXPECT_TRUE(shown("Rcover_H"));
  EXPECT_FALSE(shown("Rcover"));
  THELP::list_idou(platform::sjis("ボタン名"));
  EXPECT_TRUE(shown("teikei_1"));
  EXPECT_EQ(THELP::list_top.Height, std::max(static_cast<int>(THELP::Form.Height) - 380, 300));
  THELP::list_idou("frob");
  EXPECT_FALSE(THELP::Panel1.Visible);
}

// The pictures are read from "help_pictures" beside the program, each fitted into its
// widget on white; a picture without a file stays empty.
TEST_F(HelpWindowTest, PicturesAreReadFromBesideTheProgram) {
  set_program_folder("C:\\prog\\");
  ASSERT_TRUE(platform::make_dir("C:\\prog"));
  ASSERT_TRUE(platform::make_dir("C:\\prog\\help_pictures"));
  platform::Bitmap red;
  red.SetSize(60, 30);
  red.Canvas.Brush.Color = platform::clRed;
  red.Canvas.FillRect({0, 0, 60, 30});
  ASSERT_TRUE(platform::save_png(red, "C:\\prog\\help_pictures\\Rcover.png"));
  create(false);
  const platform::Bitmap* rcover = THELP::help_picture_bitmap("Rcover");
  ASSERT_NE(rcover, nullptr);
  EXPECT_EQ(rcover->Width(), THELP::picture("Rcover")->Width);
  EXPECT_EQ(rcover->Height(), THELP::picture("Rcover")->Height);
  EXPECT_EQ(rcover->Canvas.Pixels(0, 0) & 0xFFFFFF, platform::clRed & 0xFFFFFF);
  EXPECT_EQ(rcover->Canvas.Pixels(5, rcover->Height() - 5) & 0xFFFFFF, platform::clWhite & 0xFFFFFF);  // fitted: 2:1
  EXPECT_EQ(THELP::help_picture_bitmap("Image_elem")->Width(), 0);
  EXPECT_EQ(THELP::help_picture_bitmap("no such picture"), nullptr);
  set_program_folder("");
}

// Every picture the help window names is installed beside the built program, made by the
// project's picture script from the program's own windows; no two pictures are the same.
TEST(HelpPictureFiles, EveryPictureIsBesideTheBuiltProgram) {
  const std::filesystem::path folder = std::filesystem::path(RV_BINARY).parent_path() / "help_pictures";
  ASSERT_EQ(THELP::pictures().size(), 43u);
  std::map<std::string, std::string> picture_of_bytes;
  for (const platform::Image* p : THELP::pictures()) {
    const std::filesystem::path file = folder / (p->name() + ".png");
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::Bitmap picture;
    EXPECT_TRUE(platform::decode_png(bytes, picture)) << file;
    EXPECT_GT(picture.Width(), 100) << file;
    EXPECT_GT(picture.Height(), 100) << file;
    const auto [same, first] = picture_of_bytes.emplace(bytes, p->name());
    EXPECT_TRUE(first) << p->name() << " is the same picture as " << same->second;
  }
}

// With the link off a pick in the script window changes nothing here, but an input box
// click still explains the picker's command while the window is shown; with the link on a
// clicked editor line explains its command.
TEST_F(HelpWindowTest, LinkWithTheScriptWindow) {
  create(false);
  TForm2::script_combo.Text = "要素";
  THELP::HELP1Click();
  ASSERT_TRUE(THELP::Form.Visible);
  EXPECT_EQ(line(0), "要素");
  EXPECT_EQ(THELP::current_tab(), 1);
  THELP::RENDOU(2);
  TForm2::script_combo.Text = "節点";
  THELP::script_picker_clicked();
  EXPECT_EQ(line(0), "要素");
  THELP::script_input_clicked();
  EXPECT_EQ(line(0), "節点");
  THELP::RENDOU(1);
  EXPECT_TRUE(TForm2::HELP_REN_ON.Checked);
  EXPECT_EQ(THELP::BP_R.Caption, "連動させる");
  TForm2::memo_macro.Lines = {"節点,1,0,0,0", "要素コピー,2,1,-1", "end"};
  THELP::script_line_clicked(1);
  EXPECT_EQ(line(0), "要素コピー");
}

}  // namespace
}  // namespace rv::help_test
