// The frame of the script window: the field view row, the pick panel, the splitters, the
// size bounds, the style panel, the font-size menu and the window's small services.
#include "script_window/field_view_row.h"
#include "script_window/pick_panel.h"
#include "script_window/script_window_services.h"
#include "script_window/script_window_style.h"
#include "script_window_test_support.h"

namespace rv {
namespace {

using script_window_test::ClockedScriptWindowTest;

// The clocked fixture is needed because drags wait on the clock; with the fake one, those waits
// cost no real time.
class ScriptWindowFrame : public ClockedScriptWindowTest {
 protected:
  // right and bottom give the first pixel outside the widget, so a neighbour that touches it
  // without a gap has exactly this value as its Left or Top.
  static int right(const platform::Widget& w) { return w.Left + w.Width; }
  static int bottom(const platform::Widget& w) { return w.Top + w.Height; }
  // The texts of the group marks shown over the field view row, left to right.
  static std::vector<std::string> shown_marks() {
    std::vector<std::string> out;
    // The marks are listed in their order on the screen. Hidden ones are skipped, so the result's
    // length is the number of gaps in the row.
    for (platform::Edit* m : {&TForm2::es2, &TForm2::es4, &TForm2::es6, &TForm2::es8, &TForm2::es10})
      if (m->Visible) out.push_back(m->Text);
    return out;
  }
  // The whole distance is covered in one move event, so a distance limit applies to the full jump
  // and not to small steps.
  static void drag(int x0, int y0, int x1, int y1) {
    TForm2::FormMouseDown(x0, y0);
    TForm2::FormMouseMove(x1, y1);
    TForm2::FormMouseUp();
  }

};

TEST_F(ScriptWindowFrame, GroupMarksFollowTheGapsOfTheCommandWord) {
  struct Case {
    const char* word;
    std::vector<std::string> marks;
  };
  // A mark's text is the number of the field after which a gap opens. "節点選択" has gaps after fields
  // 2, 5 and 8; a word that is not known gets 3, 6 and 9.
  const std::vector<Case> cases = {
      {"節点選択", {"2", "5", "8"}}, {"unknown", {"3", "6", "9"}}, {"節点削除", {"1"}},
      {"桁設定", {"4"}},             {"要素", {"4", "8"}},          {"Rカバー", {"4", "7", "9"}},
  };
  for (const Case& c : cases) {
    TForm2::ec0.Text = c.word;
    // The layout reads the command word from ec0, so the word has to be set first.
    TForm2::text_resize(0);
    EXPECT_EQ(shown_marks(), c.marks) << c.word;
  }
  // Gaps of 13 after fields 2, 5 and 8; the last field ends at the process list's right edge.
  TForm2::ec0.Text = "節点選択";
  TForm2::text_resize(0);
  EXPECT_EQ(TForm2::ec3.Left, right(TForm2::ec2) + 13);
  // Field 3 is not the end of a group, so field 4 touches it, whereas field 3 itself stands 13
  // pixels away from field 2.
  EXPECT_EQ(TForm2::ec4.Left, right(TForm2::ec3));
  EXPECT_EQ(TForm2::es2.Left, right(TForm2::ec2));
  EXPECT_EQ(right(TForm2::ec12), right(TForm2::ListBox_Process));
  EXPECT_EQ(TForm2::ec0.Top, bottom(TForm2::memo_macro) + 2);
  // The process list begins one field height below the top of the row, which sits 2 pixels under
  // the editor.
  EXPECT_EQ(TForm2::ListBox_Process.Top, bottom(TForm2::memo_macro) + 2 + TForm2::ec1.Height);
}

TEST_F(ScriptWindowFrame, FieldViewRowShowsTheStatementOfALine) {
  TForm2::memo_macro.Lines = {"! head", "節点選択,n,xyz,0,1", " "};
  TForm2::edit_sita_set(-1);
  EXPECT_EQ(TForm2::ec0.Text, "節点選択");
  EXPECT_EQ(TForm2::ec1.Text, "n");
  EXPECT_EQ(TForm2::ec4.Text, "1");
  // Filling the row also lays it out again, so the marks match the new command word without a
  // separate text_resize call.
  EXPECT_EQ(shown_marks(), (std::vector<std::string>{"2", "5", "8"}));
}

TEST_F(ScriptWindowFrame, PickPanelMatchesTheCommandList) {
  using TForm2::ComboBo_1, TForm2::ComboBo_2, TForm2::Pick_button, TForm2::script_combo;
  ComboBo_1.Text = "節点";
  ComboBo_2.Text = "選択";
  // The two words are joined and looked up in the command list: "節点" and "選択" give "節点選択". The
  // result is the index there, or -1 when no entry matches, so it must be checked before it is
  // used as an index.
  const int k = TForm3::pick_check();
  ASSERT_GE(k, 0);
  EXPECT_EQ(script_combo.Items[k], "節点選択");
  EXPECT_EQ(Pick_button.BevelWidth, 2);
  EXPECT_EQ(ComboBo_1.Color, platform::rgb(210, 210, 255));
  ASSERT_TRUE(Pick_button.Click());
  EXPECT_EQ(script_combo.Text, "節点選択");
  EXPECT_EQ(Pick_button.BevelOuter, platform::Bevel::Raised);

  ComboBo_1.Text = "If";
  // The text is emptied first; otherwise the word picked earlier would still be there and the
  // check after the click would prove nothing.
  script_combo.Text = "";
  EXPECT_EQ(TForm3::pick_check(), -1);
  EXPECT_EQ(Pick_button.BevelWidth, 1);
  EXPECT_EQ(ComboBo_1.Color, platform::clWhite);
  ASSERT_TRUE(Pick_button.Click());
  EXPECT_EQ(script_combo.Text, "");
  // Upper case in the picker still matches the lower-case word of the list.
  ComboBo_1.Text = "LOOP";
  ComboBo_2.Text = "END";
  EXPECT_EQ(script_combo.Items[TForm3::pick_check()], "loopend");
}

TEST_F(ScriptWindowFrame, PickPanelSitsAtTheEditorsRightAtMostAt800) {
  using TForm2::pick_panel;
  TForm2::F2_Resize(0);
  EXPECT_EQ(pick_panel.Top, 52);
  // The panel keeps 23 pixels free at the editor's right edge, until that position would pass 800.
  EXPECT_EQ(pick_panel.Left, right(TForm2::memo_macro) - pick_panel.Width - 23);
  TForm2::Form.Width = 1600;
  TForm2::F2_Resize(0);
  EXPECT_EQ(pick_panel.Left, 800);
}

TEST_F(ScriptWindowFrame, CommandListLosesTheWordsThePickerDoesNotOffer) {
  const auto& items = TForm2::script_combo.Items;
  for (const char* gone : {"円筒作成", "円筒分割数", "要素並び替え", "節点座標補間", "要素マージ", "要素属性ELF"})
    EXPECT_EQ(std::count(items.begin(), items.end(), gone), 0) << gone;
  // A word that is not in the list yields the list's size. The comparison below therefore also
  // fails if "節点補間" is gone, because size + 1 is beyond every possible position.
  const auto at = [&](const char* w) { return std::find(items.begin(), items.end(), w) - items.begin(); };
  EXPECT_EQ(at("節点補間") + 1, at("最短補間"));
  EXPECT_EQ(items.front(), "ファイル入力");
  EXPECT_EQ(items.back(), "!");
}

TEST_F(ScriptWindowFrame, WindowSizeHasALowerBound) {
  struct Case {
    bool english;
    int w, h, want_w, want_h;
  };
  // The smallest width depends on the language, 870 in English and 680 in Japanese, while 350 is
  // the smallest height for both. The third case lies above the bounds and is left unchanged.
  for (const Case& c : std::vector<Case>{{true, 500, 200, 870, 350}, {false, 500, 200, 680, 350},
                                         {false, 900, 500, 900, 500}}) {
    ui_english = c.english;
    TForm2::Form.Width = c.w;
    TForm2::Form.Height = c.h;
    TForm2::FormResize();
    EXPECT_EQ(TForm2::Form.Width, c.want_w) << c.english << " " << c.w;
    EXPECT_EQ(TForm2::Form.Height, c.want_h) << c.english << " " << c.h;
  }
}

TEST_F(ScriptWindowFrame, SplittersDragEditorHeightAndColumnWidth) {
  using TForm2::memo_macro;
  const int height = memo_macro.Height;
  const int y = bottom(memo_macro);
  // The press lands exactly on the editor's bottom edge and the pointer moves down by 40, so the
  // height grows by 40 and jhaba keeps the new value.
  drag(100, y, 100, y + 40);
  EXPECT_EQ(TForm2::jhaba, height + 40);
  EXPECT_EQ(memo_macro.Height, height + 40);
  // After the release a move drags nothing.
  TForm2::FormMouseMove(100, y + 80);
  EXPECT_EQ(memo_macro.Height, height + 40);

  const int column = TForm2::ihaba[1];
  const int edge = right(memo_macro);
  // The column lies to the right of the editor, so moving left widens it. The new width is
  // measured from the edge and not from the press: the press at edge + 2 and the move to edge - 30
  // add 30, not 32.
  drag(edge + 2, memo_macro.Top + 60, edge - 30, memo_macro.Top + 60);
  EXPECT_EQ(TForm2::ihaba[1], column + 30);
  EXPECT_EQ(TForm2::List_file.Width, column + 30 - 6);
  // A pointer 70 pixels or more from the edge is not followed.
  drag(right(memo_macro) + 2, memo_macro.Top + 60, right(memo_macro) - 100, memo_macro.Top + 60);
  // The pointer jumped 100 pixels from the edge, so the column keeps the width of the previous
  // drag.
  EXPECT_EQ(TForm2::ihaba[1], column + 30);
}

TEST_F(ScriptWindowFrame, EditorWidthDragAndTypedWidthMeetTheLayoutMinimum) {
  using TForm2::memo_macro;
  ASSERT_TRUE(TForm2::style_y.Click());
  const int width = memo_macro.Width;
  drag(right(memo_macro) + 1, memo_macro.Top + 60, right(memo_macro) + 30, memo_macro.Top + 60);
  EXPECT_EQ(memo_macro.Width, width + 30);
  // A drag to 150 is taken; the layout then raises the width to 200.
  TForm2::ihaba[0] = 210;
  // The editor is laid out at 210 first, so that a pointer at 150 is 60 pixels from the edge,
  // within the distance that a drag follows.
  TForm2::F2_Resize(0);
  drag(right(memo_macro) + 1, memo_macro.Top + 60, memo_macro.Left + 150, memo_macro.Top + 60);
  EXPECT_EQ(memo_macro.Width, 200);

  ASSERT_TRUE(TForm2::style_p.Click());
  EXPECT_TRUE(TForm2::Style_MPanel.Visible);
  // With the two columns side by side, the width box can be used and the height box is locked.
  EXPECT_TRUE(TForm2::Edit18.Enabled);
  EXPECT_FALSE(TForm2::Edit16.Enabled);
  TForm2::Edit18.Text = "150";
  ASSERT_TRUE(TForm2::Style_Set_M.Click());
  EXPECT_EQ(memo_macro.Width, 200);
  // The box is rewritten with the width in force, so it does not go on showing the 150 that was
  // typed.
  EXPECT_EQ(TForm2::Edit18.Text, "200");
}

TEST_F(ScriptWindowFrame, StylePanelAppliesTypedValuesAndIgnoresOthers) {
  using namespace TForm2;
  ASSERT_TRUE(style_p.Click());
  Edit16.Text = "99999";
  Edit15.Text = "abc";
  Edit17.Text = "12";
  Style_Radio.ItemIndex = 0;
  ASSERT_TRUE(Style_Set_M.Click());
  // 99999 is cut to the largest editor height, which leaves 160 pixels of the client area for the
  // rest of the window.
  EXPECT_EQ(jhaba, client_height() - 160);
  // "abc" is not a number, so the column keeps its width. One unreadable box does not stop the
  // others from being applied.
  EXPECT_EQ(ihaba[1], 170);
  EXPECT_EQ(memo_macro.Font.Size, 12);
  EXPECT_TRUE(Fsize_12.Checked);
  EXPECT_FALSE(Fsize_10.Checked);
  EXPECT_EQ(Style_Set_M.BevelOuter, platform::Bevel::Raised);

  Edit17.Text = "20";
  Edit16.Text = "";
  ASSERT_TRUE(Style_Set_M.Click());
  // 20 is not taken as a font size and the empty height box is ignored, so the size stays at 12.
  EXPECT_EQ(memo_macro.Font.Size, 12);

  // "閉じる" discards typed values.
  Edit16.Text = "777";
  ASSERT_TRUE(CLOSE_STYLE.Click());
  EXPECT_FALSE(Style_MPanel.Visible);
  // Closing refills the boxes from the values in force: 777 was never applied, and the refused 20
  // in the font box gives way to 12.
  EXPECT_EQ(Edit16.Text, std::to_string(jhaba));
  EXPECT_EQ(Edit17.Text, "12");

  // The radio group chooses the style.
  Style_Radio.ItemIndex = 1;
  // Setting ItemIndex alone does not apply the style, so the handler is called after it.
  Style_RadioClick();
  EXPECT_TRUE(style_y.Checked);
  EXPECT_FALSE(style_t.Checked);
  EXPECT_EQ(ListBox_Process.Top, memo_macro.Top);
  // In this style the pick panel is placed from the bottom of the process list, 30 pixels above
  // it, instead of at the fixed top of 52.
  EXPECT_EQ(pick_panel.Top, bottom(ListBox_Process) - pick_panel.Height - 30);
}

TEST_F(ScriptWindowFrame, FontSizeMenuSizesEditorAndLists) {
  ASSERT_TRUE(TForm2::Fsize_14.Click());
  // The casts to the common base let three different widget types share one initializer list.
  for (const platform::Widget* w : {static_cast<platform::Widget*>(&TForm2::memo_macro),
                                    static_cast<platform::Widget*>(&TForm2::ListBox_Process),
                                    static_cast<platform::Widget*>(&TForm2::List_file)})
    EXPECT_EQ(w->Font.Size, 14) << w->name();
  EXPECT_TRUE(TForm2::Fsize_14.Checked);
  EXPECT_EQ(TForm2::Edit17.Text, "14");
  // The next show keeps the chosen size.
  TForm2::show_window();
  EXPECT_EQ(TForm2::memo_macro.Font.Size, 14);
}

TEST_F(ScriptWindowFrame, SlotListHeightFollowsTheRegisteredSlots) {
  TForm2::F2_Resize(0);
  EXPECT_GE(TForm2::List_file.Height, 30);
  EXPECT_LE(TForm2::List_file.Height, 50);
  // No path is registered here: enabling the menu item of slot 6 is enough, so the height follows
  // the enabled items and not the stored paths.
  TForm2::macrok6.Enabled = true;
  TForm2::F2_Resize(0);
  EXPECT_GE(TForm2::List_file.Height, 90);
}

TEST_F(ScriptWindowFrame, EnglishStyleRadioMatchesTheMenu) {
  // The captions are in English because the fixture sets ui_english before FormCreate. Row 0
  // corresponds to style_t and row 1 to style_y, the order the radio handler relies on.
  EXPECT_EQ(TForm2::Style_Radio.Items, (std::vector<std::string>{"Up Low", "Left Light"}));
  EXPECT_EQ(TForm2::style_t.Caption, "Upper Lower");
  EXPECT_EQ(TForm2::style_y.Caption, "Left Light");
}

TEST_F(ScriptWindowFrame, QuitNumberStepsAsOneTwoDigitNumber) {
  struct Case {
    const char* tens;
    const char* units;
    int j;
    const char* want_tens;
    const char* want_units;
  };
  // The two boxes form tens * 10 + units, to which j is added, with 1 as the lower limit. 9 and 9
  // plus 1 make 100, shown as "10" and "0", so the tens box may hold two digits. A step of 0
  // resets the number to 1, and an unreadable box counts as 0: "x" and "5" plus 1 give 6.
  const std::vector<Case> cases = {
      {"0", "1", -1, "0", "1"}, {"0", "0", -1, "0", "1"}, {"0", "9", 1, "1", "0"}, {"1", "0", -1, "0", "9"},
      {"9", "9", 1, "10", "0"}, {"4", "2", 0, "0", "1"},  {"x", "5", 1, "0", "6"},
  };
  for (const Case& c : cases) {
    TForm2::quit_1kt.Text = c.tens;
    TForm2::quit_2kt.Text = c.units;
    TForm3::quit_up_doun(c.j);
    EXPECT_EQ(TForm2::quit_1kt.Text, c.want_tens) << c.tens << c.units << " " << c.j;
    EXPECT_EQ(TForm2::quit_2kt.Text, c.want_units) << c.tens << c.units << " " << c.j;
  }
  EXPECT_EQ(TForm2::quit_1kt.ItemIndex, 0);
}

TEST_F(ScriptWindowFrame, WideFieldsOfCommandWords) {
  struct Case {
    const char* word;
    int code;
  };
  // The decimal digits of a code are the fields after which gaps open: 479 for "Ｒカバー" corresponds
  // to the marks 4, 7 and 9, and 369 to the default 3, 6 and 9. Longer words must not be caught by
  // a shorter one they begin with: "Ｒカバー分割数" gives 2, not 479.
  const std::vector<Case> cases = {
      {"要素選択", 258}, {"円筒座標", 36},  {"GROBAL", 36},     {"Element", 48},  {"パラメータ警告", 258},
      {"要素削除", 1},   {"elemdel", 1},    {"節点出力カード", 2}, {"Output", 2},    {"Ｒカバー分割数", 2},
      {"Ｒカバー", 479}, {"節点のコピー", 258}, {"nodefix", 368}, {"要素コピー", 246}, {"節点マージ", 2},
      {"", 369},
  };
  for (const Case& c : cases) EXPECT_EQ(TForm3::define_dd(platform::sjis(c.word)), c.code) << c.word;
}

TEST_F(ScriptWindowFrame, ProgramsFolderIsNeverProtectedHere) {
  const std::string path = "C:\\Program Files\\RodarUvur\\a.kva";
  EXPECT_TRUE(TForm3::programs_folder_path(path));
  // The folder name is compared without regard to case, and two leading backslashes are accepted
  // in place of a drive.
  EXPECT_TRUE(TForm3::programs_folder_path("\\\\PROGRAM FILES\\x\\a.kva"));
  // The folder counts at the top of the path alone, not deeper down.
  EXPECT_FALSE(TForm3::programs_folder_path("C:\\scripts\\program files\\a.kva"));
  EXPECT_TRUE(TForm3::programs_folder_path("C:Program Files"));
  EXPECT_FALSE(TForm3::programs_folder_path("Program Files\\a.kva"));
  // The path does lie in the programs folder, yet progra_check answers false, so the two functions
  // are not interchangeable.
  EXPECT_FALSE(TForm3::progra_check(path));
}

}  // namespace
}  // namespace rv
