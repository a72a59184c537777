// The selection list window, headless through its widgets: the lists of the shown nodes and
// elements with their order, limit and separator, the single- and multi-column copies to the
// clipboard, and the CSV file with the headings a script defined, read back by Python's csv
// module. Also the set panel of the main window and the set step of a strip column.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "peer_process.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "selection/named_set_display.h"
#include "selection/selection_list_copies.h"
#include "selection/selection_list_handlers.h"
#include "selection/selection_list_window.h"
#include "selection/selection_strip.h"
#include "script_window/script_window.h"
#include "selection_test_support.h"
#include "window_layout.h"
#include "view/main_window.h"

namespace rv {
namespace {

using namespace TForm6;

// Opens the selection list window on a small model, presses its panels through Click and reads
// what reaches the list boxes, the clipboard or a CSV file. Each test calls open_on_model first:
// it runs a script that fills the node and element tables, marks the elements as shown and opens
// the window from the main window's menu handler. Settings that are read on opening, such as the
// language or the strip's colour, must therefore be set before that call. Widget names without a
// prefix belong to TForm6; the main window has panels of the same names, which need TForm1.
class SelectionListTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    platform::set_clock(&clock_);
  }
  void TearDown() override {
    // The platform holds a pointer to a member of this fixture, so it is released before the
    // fixture is destroyed.
    platform::set_clock(nullptr);
    SelectionTest::TearDown();
  }
  // Hides the base class's run and closes the script; the list is taken by value, so the caller's
  // lines stay as they were.
  int run(std::vector<std::string> lines) {
    lines.push_back("end");
    return SelectionTest::run(lines);
  }
  // Five nodes (x = 3, 1, 5, 2, 4), two quadrilaterals and a wedge, every element shown;
  // then the window opened from the main window's menu item.
  void open_on_model(std::vector<std::string> more = {}) {
    // Coordinates are out of label order, so that sorting by x, by z or by label gives different
    // lists. The last element repeats its third and last nodes, which makes eight entries a wedge
    // with six different nodes.
    std::vector<std::string> script = {"node,1,3,20,5", "node,2,1,40,4", "node,3,5,10,1", "node,4,2,50,2",
                                       "node,5,4,30,3", "node,6,0,0,9", "elem,1,2,3,4", "elem,2,3,4,5",
                                       "elem,1,2,3,3,4,5,6,6"};
    // Extra lines follow the model, so they can select its nodes and elements.
    script.insert(script.end(), more.begin(), more.end());
    run(script);
    // A failure here leaves this helper but not the test that called it.
    ASSERT_EQ(scr_error_stop, 0) << last_message();
    for (int e = 1; e <= elem_count; ++e) {
      elem_flag.at(e, 1) = 1;
      // Labels 10, 20 and 30 differ from the slots 1 to 3, so a list that printed slots would be
      // noticed.
      elem_rec[e].label = 10 * e;
    }
    TForm2::Form.Visible = false;  // with the script window open an element line lists all ten slots
    FormCreate();                  // the captions of the interface language
    TForm1::jyouhou_hClick();
    ASSERT_TRUE(Form.Visible);
  }
  static std::vector<std::string> node_numbers_listed() {
    std::vector<std::string> v;
    // Cuts at the first comma, so it suits lists made with the comma separator.
    for (const std::string& l : ListBox_NXYZ.Items) v.push_back(l.substr(0, l.find(',')));
    return v;
  }
  platform::FakeClock clock_;
};

TEST_F(SelectionListTest, OpeningColoursTheListWindowsButtonsAndLeavesTheMainWindowAsItWas) {
  // Taken before the window opens, to be compared afterwards.
  const platform::TColor main_form = TForm1::Form.Color, main_panels[] = {TForm1::Panel10.Color, TForm1::Panel13.Color,
                                                                         TForm1::Panel26.Color};
  TForm4::Form.Color = platform::rgb(230, 240, 250);
  open_on_model();
  EXPECT_EQ(TForm6::Form.Color, platform::rgb(230, 240, 250)) << "the list window takes the strip's colour";
  EXPECT_EQ(TForm6::Panel13.Color, platform::rgb(200, 230, 255));
  EXPECT_EQ(TForm6::pnode.Color, platform::rgb(200, 230, 255));
  EXPECT_EQ(TForm6::Panel26.Color, platform::rgb(200, 255, 200));
  EXPECT_EQ(TForm6::teisi.Color, platform::rgb(255, 200, 200));
  EXPECT_EQ(TForm1::Form.Color, main_form);
  EXPECT_EQ(TForm1::Panel10.Color, main_panels[0]);
  EXPECT_EQ(TForm1::Panel13.Color, main_panels[1]);
  EXPECT_EQ(TForm1::Panel26.Color, main_panels[2]);
}

// Every field has a place of its own inside the window, and the status bar, where a result item
// chosen for the lists is told, runs along the window's bottom.
TEST_F(SelectionListTest, EveryFieldLiesInsideTheWindowAndTheStatusBarAlongItsBottom) {
  open_on_model();
  // The check compares with an empty list rather than testing for emptiness, so a failure prints
  // the faults found.
  EXPECT_EQ(window_layout::outside_faults(TForm6::Form), std::vector<std::string>{});
  EXPECT_EQ(window_layout::overlap_faults(TForm6::Form), std::vector<std::string>{});
  EXPECT_EQ(StatusBar1.Left, 0);
  EXPECT_EQ(StatusBar1.Width, TForm6::Form.Width);
  EXPECT_EQ(StatusBar1.Top + StatusBar1.Height, TForm6::Form.ClientHeight());
}

TEST_F(SelectionListTest, ListsFollowOrderLimitAndSeparator) {
  open_on_model();
  EXPECT_EQ(Edit_n.Text, "6");
  EXPECT_EQ(ListBox_NXYZ.Items[0], "000001,3.0000E+00,2.0000E+01,5.0000E+00");
  EXPECT_EQ(Edit_e.Text, "3");
  // Label 10, three values of 1, then nodes 1 to 4, with a separator after the last.
  EXPECT_EQ(ListBox_Elem.Items[0], "000010,1,1,1,1,2,3,4,");
  EXPECT_EQ(ListBox_Elem.Items[2], "000030,1,1,1,1,2,3,4,5,6,") << "the wedge lists its six nodes";
  EXPECT_TRUE(TForm1::jyouhou_h.Checked);

  struct Case {
    const char* order;
    std::vector<std::string> numbers;
  };
  // The x values of nodes 1 to 6 are 3, 1, 5, 2, 4, 0, so descending x gives 3, 5, 1, 4, 2, 6;
  // their z values 5, 4, 1, 2, 3, 9 give 3, 4, 5, 2, 1, 6.
  for (const Case& c : {Case{"-X (Ｒ)", {"000003", "000005", "000001", "000004", "000002", "000006"}},
                        Case{"-Node", {"000006", "000005", "000004", "000003", "000002", "000001"}},
                        Case{"Z", {"000003", "000004", "000005", "000002", "000001", "000006"}},
                        Case{"Data", {"000001", "000002", "000003", "000004", "000005", "000006"}}}) {
    Combo_nxyz.Text = c.order;
    Panel10.Click();
    EXPECT_EQ(node_numbers_listed(), c.numbers) << c.order;
  }
  EXPECT_EQ(Combo_nxyz.Text, "Node") << "Data falls back to Node while no results are shown";

  // The four boxes are, in order, the line limit, the digits of the number, the exponent digits
  // and the separator, where the word tab stands for the character. The press of Panel10 applies
  // them together.
  Edit8.Text = "2";
  Edit5.Text = "-5";
  Edit3.Text = "3";
  Edit7.Text = "tab";
  Panel10.Click();
  EXPECT_EQ(ListBox_NXYZ.Items.size(), 2u);
  EXPECT_EQ(Edit_n.Text, "6") << "the count tells every shown node";
  EXPECT_EQ(Edit_n.Color, platform::rgb(255, 225, 225));
  EXPECT_TRUE(Panel_jn.Visible);
  EXPECT_NE(Form.Caption.find(" Part of Node Data"), std::string::npos) << Form.Caption;
  EXPECT_EQ(Edit3.Text, "2") << "exponent digits cut to 2";
  EXPECT_EQ(ListBox_NXYZ.Items[0], "1\t3.0000E+00\t2.0000E+01\t5.0000E+00") << "-5 is no digit run: no padding";
  Edit8.Text = "";
  Edit7.Text = ";";
  Panel10.Click();
  EXPECT_EQ(ListBox_NXYZ.Items.size(), 6u) << "an empty limit box lists up to 1000";
  EXPECT_EQ(Edit_n.Color, platform::clWhite);
  // The number is still without leading zeros because the box with -5 was not changed.
  EXPECT_EQ(ListBox_NXYZ.Items[1], "2;1.0000E+00;4.0000E+01;4.0000E+00");
}

TEST_F(SelectionListTest, CopiesToTheClipboard) {
  open_on_model();
  Panel19.Click();  // z of every listed node, one bare value a line
  EXPECT_TRUE(Memo_NList.Visible);
  // Lines end with CR LF, the last one included.
  EXPECT_EQ(platform::clipboard_text(),
            "5.0000E+00\r\n4.0000E+00\r\n1.0000E+00\r\n2.0000E+00\r\n3.0000E+00\r\n9.0000E+00\r\n");
  Panel25.Click();  // node numbers of the elements: every line keeps its separator
  EXPECT_EQ(platform::clipboard_text(), "1,2,3,4,\r\n2,3,4,5,\r\n1,2,3,4,5,6,\r\n");
  // These two presses choose the columns, label and nodes, which pcopy_e then copies together.
  pe.Click();
  pne.Click();
  pcopy_e.Click();  // the multi-column copy cuts the last separator
  EXPECT_EQ(platform::clipboard_text(), "10,1,2,3,4\r\n20,2,3,4,5\r\n30,1,2,3,4,5,6\r\n");
  Panel10.Click();
  EXPECT_FALSE(Memo_NList.Visible) << "a redisplay puts the lists back";
  EXPECT_FALSE(Memo_Elist.Visible);
}

TEST_F(SelectionListTest, CsvFileWithHeadingsReadByPython) {
  // Set before the window opens, because FormCreate takes its captions from the language.
  ui_english = 0;
  // Headings can be set with the words of either language, and by the copy command as well as the
  // selection command.
  open_on_model({"節点選択,head,1,\"Case A\"", "nodesel,head,2,item", "節点コピー,head,3,file", "節点選択,head,4,\"x\""});
  // The stored heading keeps its quotes; the message shows it without them.
  EXPECT_EQ(csv_head[1], "\"Case A\"");
  EXPECT_EQ(csv_head[3], "file");
  EXPECT_NE(find_message("CSV ヘッダ設定 1 行目 　出力=Case A"), -1);
  pnode.Click();
  pz.Click();
  ASSERT_TRUE(platform::make_dir("C:\\out"));
  // The answer has to be queued before the press, since the save dialog opens and takes it during
  // Click.
  platform::queue_file_answer(std::string("C:\\out\\sel.csv"));
  pcopy_ncsv.Click();
  const auto host = platform::host_path("C:\\out\\sel.csv");
  ASSERT_TRUE(host && std::filesystem::exists(*host));
  EXPECT_TRUE(Memo_NList.Visible);
  EXPECT_EQ(pcopy_ncsv.BevelOuter, platform::Bevel::Lowered);
  const std::filesystem::path folder = host->parent_path();
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before Python starts.
  std::ofstream(folder / "read.py") << "import csv\n"
                                       "with open('sel.csv', newline='', encoding='cp932') as f:\n"
                                       "    for row in csv.reader(f): print('|'.join(row))\n";
  // Runs in the folder of the CSV file, because the script opens sel.csv by its bare name.
  ASSERT_EQ(run_in(folder, {"/usr/bin/python3", "read.py"}, folder / "py.out"), 0);
  std::ifstream in(folder / "py.out");
  const std::string rows((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The headings item and file are replaced by the column names and by the state of the results,
  // here Pre Processing. The data rows hold the two chosen columns, number and z.
  EXPECT_EQ(rows,
            "Case A\n"
            "節点番号  Z  \n"
            "Pre Processing \n"
            "1|5.0000E+00\n2|4.0000E+00\n3|1.0000E+00\n4|2.0000E+00\n5|3.0000E+00\n6|9.0000E+00\n");

  // Heading 2 emptied: only heading 1 is written; a cancelled dialog writes nothing.
  csv_head[2].clear();
  platform::queue_file_answer(std::string("C:\\out\\two.csv"));
  pcopy_ncsv.Click();
  const auto two = platform::read_text_lines("C:\\out\\two.csv").lines;
  ASSERT_GE(two.size(), 2u);
  EXPECT_EQ(two[0], "Case A");
  EXPECT_EQ(two[1], "1,5.0000E+00");
  // An empty optional is the answer of a cancelled dialog.
  platform::queue_file_answer(std::nullopt);
  pcopy_ncsv.Click();
  EXPECT_FALSE(std::filesystem::exists(folder / "none.csv"));
}

TEST_F(SelectionListTest, NothingChosenShowsTheHintAndWritesNoFile) {
  open_on_model();
  // Noted before the press, so that dialogs logged earlier do not count.
  const std::size_t dialogs = platform::dialog_log().size();
  pcopy_ncsv.Click();
  EXPECT_EQ(platform::dialog_log().size(), dialogs) << "no save dialog";
  // The wait is read from the fake clock. Once it is over the node hint is hidden again, unlike
  // the element hint below, which stays visible.
  EXPECT_GE(clock_.slept_ms(), 1700) << "the hint stays for 1.7 s";
  EXPECT_FALSE(sentaku_sitei.Visible);
  Panel20.Click();
  EXPECT_TRUE(panel_keikokun.Visible) << "no result item chosen";
  pcopy_e.Click();
  EXPECT_TRUE(sentaku_sitei.Visible) << "the element hint stays";
  EXPECT_NE(Panel13.Caption.find("Please Push Element,Real,Mat.,TYPE,Node"), std::string::npos) << Panel13.Caption;
}

TEST_F(SelectionListTest, SetPanelShowsASetAndAStripColumnNarrowsByMode) {
  // Each set stores the selection made just before it: pair holds nodes 2 and 3, wedge holds
  // element 3.
  open_on_model({"nodesel,n,n,2,3", "nodesel,set,pair", "elemsel,n,e,3,3", "elemsel,set,wedge"});
  // Capitals on purpose: the set was saved as pair and must be found all the same.
  TForm1::Combo_NE.Text = "PAIR";
  TForm4::NE_SET_Click(2);
  std::vector<int> shown;
  // Flag column 1 marks the shown nodes, and it is these that the list window follows.
  for (int s = 1; s <= node_count; ++s)
    if (node_flag.at(s, 1)) shown.push_back(node_label[s]);
  EXPECT_EQ(shown, (std::vector<int>{2, 3}));
  EXPECT_EQ(TForm1::Combo_NE.Color, platform::rgb(200, 200, 255));
  EXPECT_EQ(TForm1::StatusBar1.Panels[1].Text, "選択節点数 = 2 J=1");
  EXPECT_EQ(ListBox_NXYZ.Items.size(), 2u) << "the list follows";
  TForm1::Combo_NE.Text = "wedge";
  TForm4::NE_SET_Click(1);
  EXPECT_EQ(sel_elem_count, 1);
  EXPECT_EQ(ListBox_Elem.Items.size(), 1u);
  // A name that belongs to no set turns the box back to white from the colour of a set that was
  // found.
  TForm1::Combo_NE.Text = "nothing";
  TForm4::NE_SET_Click(1);
  EXPECT_EQ(TForm1::Combo_NE.Color, platform::clWhite);

  // The strip functions receive the combo box as an argument, so one on a form of its own is
  // enough.
  platform::Form strip{"StripStandIn"};
  platform::ComboBox column{strip, "Combo_NE_1"};
  column.Text = "pair";
  TForm4::NE_SET_Click_2m(column);
  EXPECT_EQ(column.Font.Color, platform::clBlue);
  EXPECT_EQ(TForm5::ne_set_click_e(column, 1), 0) << "a node set leaves the elements alone";
  // Shows the six nodes again, so that removing the two of the set leaves 4.
  for (int s = 1; s <= node_count; ++s) node_flag.at(s, 1) = 1;
  sel_mode = kSelRemove;
  EXPECT_EQ(TForm5::ne_set_click_n(column, 1), 1);
  EXPECT_EQ(sel_node_count, 4);
  // Nodes 1, 4, 5 and 6 are shown at this point and share none with the set, so a count of 2 can
  // only come from starting anew: adding would give 6 and narrowing 0.
  sel_mode = -3;
  EXPECT_EQ(TForm5::ne_set_click_n(column, 2), 1);
  EXPECT_EQ(sel_node_count, 2) << "-3 acts as a new selection";
}

}  // namespace
}  // namespace rv
