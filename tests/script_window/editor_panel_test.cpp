// The main window's editor panel as the script window serves it: the script handed over, the
// panel's line numbers, its plain writer and the controlDict writer.
#include "script_window/editor_panel.h"

#include "script_window/run_navigation.h"
#include "script_window/script_files.h"
#include "view/main_window.h"
#include "script_window_test_support.h"

namespace rv {
namespace {

using script_window_test::ClockedScriptWindowTest;

// A controlDict as the OpenFOAM cavity tutorial has it.
const std::vector<std::string> kControlDict = {
    "FoamFile", "{", "    version     2.0;", "    format      ascii;", "    class       dictionary;",
    "    object      controlDict;", "}", "", "application     icoFoam;", "",
    "startFrom       latestTime;", "", "startTime       0;", "", "stopAt          endTime;", "",
    "endTime         0.5;", "", "deltaT          0.005;", "", "writeControl    timeStep;", "",
    "writeInterval   20;", "", ""};

class EditorPanel : public ClockedScriptWindowTest {
 protected:
  static std::vector<std::string> file_lines(const std::string& path) {
    const platform::TextReadResult read = platform::read_text_lines(path);
    EXPECT_TRUE(read.ok) << read.error;
    std::vector<std::string> out;
    for (const std::string& l : read.lines) out.push_back(platform::cp932_to_utf8(l));
    return out;
  }
  static void show_numbers(bool shown) {
    TForm2::ghyouji.Font.Color = shown ? platform::clRed : platform::clBlack;
  }

};

TEST_F(EditorPanel, StartFromFollowsTheRestartChoice) {
  struct Case {
    const char* line;
    bool whole;
    const char* written;
  };
  const std::vector<Case> cases = {
      {"startFrom       latestTime;", true, "startFrom       startTime;"},
      {"startFrom       startTime;", true, "startFrom       startTime;"},
      {"STARTFROM latesttime;", true, "startFrom       startTime;"},
      {"startfromX LATESTTIME", true, "startFrom       startTime;"},
      {"startFrom       startTime;", false, "startFrom       latestTime;"},
      {"startFrom       latestTime;", false, "startFrom       latestTime;"},
      {"  startFrom latestTime;", true, "  startFrom latestTime;"},
      {"startTime       0;", false, "startTime       0;"},
  };
  for (const Case& c : cases) {
    int replaced = -2;
    const auto out = control_dict_lines({"// x", c.line, "end of file"}, c.whole, &replaced);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1], c.written) << c.line << " " << c.whole;
    EXPECT_EQ(replaced, out[1] == c.line ? -1 : 1) << c.line;
  }
}

TEST_F(EditorPanel, ControlDictWriterSwitchesAndReloadsTheFile) {
  const std::string dict = "C:\\scripts\\controlDict";
  TForm1::e_panel.Show();
  TForm1::Memo_macro_2.Lines = kControlDict;
  TForm1::Retry.Font.Color = platform::clWhite;  // restart from the beginning
  TForm1::Save_macro_2Con(dict + "*");
  std::vector<std::string> want(kControlDict.begin(), kControlDict.end() - 2);
  want[10] = "startFrom       startTime;";
  EXPECT_EQ(file_lines(dict), want);
  EXPECT_EQ(TForm1::Memo_macro_2.Lines, want);  // reloaded: the switched line is line 10
  EXPECT_NE(TForm1::StatusBar3.Panels[1].Text.find("startFrom       startTime;"), std::string::npos);
  EXPECT_EQ(bytes_of(dict).substr(0, 10), "FoamFile\r\n");

  TForm1::Retry.Font.Color = platform::clBlack;
  TForm1::Save_macro_2Con(dict);
  EXPECT_EQ(file_lines(dict)[10], "startFrom       latestTime;");
}

TEST_F(EditorPanel, PlainWriterDropsNumberPrefixesAndTrailingShortLines) {
  path_editor_file = "C:\\scripts\\panel.kva";
  TForm1::Memo_macro_2.Lines = {"0000| 節点,1,0,0,0", "0001| @node,2", "x", "", " "};
  show_numbers(true);
  scr_text_changed = 1;
  TForm1::Save_macro_2();
  EXPECT_EQ(file_lines(path_editor_file), (std::vector<std::string>{"節点,1,0,0,0", "@node,2"}));
  EXPECT_EQ(scr_text_changed, 0);

  show_numbers(false);
  TForm1::Memo_macro_2.Lines = {"0000| kept", "", ""};
  TForm1::Save_macro_2();
  EXPECT_EQ(file_lines(path_editor_file), (std::vector<std::string>{"0000| kept"}));
  // A panel without two characters on any line writes lines 0 to 10.
  TForm1::Memo_macro_2.Lines = {"a"};
  TForm1::Save_macro_2();
  EXPECT_EQ(file_lines(path_editor_file).size(), 11u);
}

TEST_F(EditorPanel, ScriptGoesToThePanelAsSaved) {
  const std::string path = "C:\\scripts\\main.kva";
  write_script(path, {"! 例", "node,1,0,0,0", "end"});
  open_in_slot(1, path);
  edit_line(1, "node,1,9,9,9");  // not saved: the panel shows the file
  ASSERT_TRUE(TForm2::trans_form1.Click());
  EXPECT_EQ(TForm1::Memo_macro_2.Lines, (std::vector<std::string>{"! 例", "node,1,0,0,0", "end"}));
  EXPECT_EQ(path_editor_file, path);
  EXPECT_TRUE(TForm1::e_panel.Visible);
  EXPECT_TRUE(TForm1::macro_h2.Checked);
  EXPECT_TRUE(TForm1::BitBtn3.Enabled);
  EXPECT_EQ(TForm1::StatusBar4.Panels[0].Text, path);
  // The panel's save button asks before it writes the panel back to that file: No keeps the
  // file, Yes overwrites it.
  TForm1::Memo_macro_2.Lines[1] = "node,1,5,5,5";
  platform::clear_dialog_log();
  platform::queue_message_answer(platform::MsgResult::No);
  ASSERT_TRUE(TForm1::BitBtn3.Click());
  ASSERT_EQ(platform::dialog_log().size(), 1u);
  EXPECT_EQ(platform::dialog_log()[0].text, "Overwrite " + path + "  ?  ");
  EXPECT_EQ(file_lines(path), (std::vector<std::string>{"! 例", "node,1,0,0,0", "end"}));
  platform::queue_message_answer(platform::MsgResult::Yes);
  ASSERT_TRUE(TForm1::BitBtn3.Click());
  EXPECT_EQ(file_lines(path), (std::vector<std::string>{"! 例", "node,1,5,5,5", "end"}));

  // Nothing after the first line: nothing happens.
  TForm1::e_panel.Hide();
  TForm2::memo_macro.Lines = {"! only", " "};
  ASSERT_TRUE(TForm2::trans_form1.Click());
  EXPECT_FALSE(TForm1::e_panel.Visible);
}

TEST_F(EditorPanel, PanelLineNumbersComeAndGo) {
  path_editor_file = "C:\\scripts\\panel.kva";
  TForm1::e_panel.Show();
  TForm1::Memo_macro_2.Lines = {"node,1", "123 a number", "", "end", ""};
  show_numbers(true);
  TForm1::Edit17.Text = "3";
  TForm1::auto_num_2();
  EXPECT_EQ(TForm1::Memo_macro_2.Lines,
            (std::vector<std::string>{"0000| node,1", "0001| 123 a number", "0002| ", "0003| end", ""}));
  // The caret goes to the start of line 3 (three lines of 12, 18 and 6 characters before it).
  EXPECT_EQ(TForm1::Memo_macro_2.SelStart, 12 + 2 + 18 + 2 + 6 + 2);
  TForm1::auto_num_2();  // numbering again replaces the old prefixes
  EXPECT_EQ(TForm1::Memo_macro_2.Lines[1], "0001| 123 a number");

  show_numbers(false);
  TForm1::auto_num_2();
  EXPECT_EQ(TForm1::Memo_macro_2.Lines, (std::vector<std::string>{"node,1", "123 a number", "", "end", ""}));

  // Settings files (".ini") are never numbered.
  path_editor_file = "C:\\scripts\\start.INI";
  show_numbers(true);
  TForm1::auto_num_2();
  EXPECT_EQ(TForm1::Memo_macro_2.Lines[0], "node,1");
}

}  // namespace
}  // namespace rv
