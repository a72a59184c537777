// The examples list: a click writes the example into the memo, saves it as the example file
// in the private work drive and runs it; explanation pages never run.
#include <gtest/gtest.h>

#include "help/help_examples.h"
#include "script_window/script_window.h"
#include "help_test_support.h"
#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "view/main_window.h"
#include "shell/model_tables.h"
#include "shell/work_folder.h"

namespace rv::help_test {
namespace {

class HelpExamplesTest : public HelpTest {};

TEST_F(HelpExamplesTest, PlanePlateOneClickedWritesTheFileAndBuildsThePlate) {
  create(true);
  THELP::HELP_SET(3);
  // Opening the tab shows row 0 without running it.
  EXPECT_EQ(line(0), "!  Plane Plate 1");
  EXPECT_LE(node_count, 0);
  click(THELP::ListBox4, "Plane Plate 1");
  EXPECT_EQ(node_count, 189);
  EXPECT_EQ(elem_count, 160);
  EXPECT_FALSE(ui_busy);
  EXPECT_TRUE(THELP::ListBox4.Enabled);
  const std::string file = THELP::example_file();
  EXPECT_EQ(file, path_work.substr(0, 2) + "\\VEVUDUVID\\Test_sample.kva");
  EXPECT_EQ(path_script, file);
  EXPECT_EQ(scr_slot_path[1], file);
  const platform::TextReadResult saved = platform::read_text_lines(file);
  ASSERT_TRUE(saved.ok);
  ASSERT_GE(saved.lines.size(), 33u);
  EXPECT_EQ(saved.lines[0], "!  Plane Plate 1");
  EXPECT_EQ(saved.lines[32], "end");
  EXPECT_EQ(saved.lines.size(), THELP::list_top.Lines.size());
}

// Every example script of both lists runs to its end or its stop line without an error and
// builds a model; the explanation pages and blank rows are not run.
TEST_F(HelpExamplesTest, EveryExampleRunsWithoutAnError) {
  for (const bool english : {false, true}) {
    create(english);
    THELP::HELP_SET(3);
    const std::vector<std::string> rows = THELP::ListBox4.Items;
    int run = 0;
    for (const std::string& row : rows) {
      const std::string lower = words::lower(row);
      if (row.find_first_not_of(' ') == std::string::npos || lower.rfind("abo", 0) == 0 ||
          lower.rfind("rul", 0) == 0 || row == "例題の簡易実行について" || row == "モデル構築のコツ")
        continue;
      click(THELP::ListBox4, row);
      EXPECT_EQ(scr_error_stop, 0) << row << ": " << TForm1::Edit11.Text;
      EXPECT_GT(node_count, 0) << row;
      EXPECT_GT(elem_count, 0) << row;
      EXPECT_FALSE(ui_busy) << row;
      ++run;
    }
    EXPECT_GE(run, english ? 19 : 23);
    reset_model_tables();
    reset_capacities();
    reset_program();
  }
}

TEST_F(HelpExamplesTest, JapanesePlateQuotedWholeAndRun) {
  create(false);
  THELP::HELP_SET(3);
  EXPECT_EQ(line(0), "!  平板");
  EXPECT_EQ(line(1), " ");
  EXPECT_EQ(line(19), "節点コピー,NL+1,AD,1,NW+1,,LNAGA,m,m   ! 節点１～NW+1 を 節点増分(ADD) 座標増分(LNAGA,m,m)　(m=そのまま)でコピー");
  EXPECT_EQ(line(27), "end");
  EXPECT_EQ(line(28), " ");
  EXPECT_GE(memo().size(), 91u);
  click(THELP::ListBox4, "平板");
  EXPECT_EQ(node_count, 189);
  EXPECT_EQ(elem_count, 160);
}

TEST_F(HelpExamplesTest, PlateVariantsDifferOnTheirOwnLines) {
  create(true);
  THELP::Panel_set_4("Plane Plate 1");
  const std::vector<std::string> one = memo();
  THELP::Panel_set_4("Plane Plate 2");
  std::vector<std::string> two = memo();
  EXPECT_EQ(two[19].rfind("nodecopy,NL+1,AD,1,NW+1,,LNAGA,m,m,,NC1,NC2,1 ! Copy Nodes", 0), 0u);
  for (int k : {23, 24, 25, 26, 30}) EXPECT_EQ(two[static_cast<std::size_t>(k)], " ") << k;
  for (int k = 0; k <= 32; ++k)
    if (k != 0 && k != 19 && k != 23 && k != 24 && k != 25 && k != 30) {
      EXPECT_EQ(two[static_cast<std::size_t>(k)], one[static_cast<std::size_t>(k)]) << k;
    }
  THELP::Panel_set_4("Plane Plate 3");
  EXPECT_EQ(line(6), "j==1");
  EXPECT_EQ(line(9), "change_para,\"Set Sence of Elem. Gereration\",j ");
}

TEST_F(HelpExamplesTest, PagesAreShownButNeverRun) {
  create(true);
  THELP::HELP_SET(3);
  for (const char* entry : {"about Examples", "Rule of the Scripts"}) {
    click(THELP::ListBox4, entry);
    EXPECT_EQ(line(0), std::string("!  ") + entry);
    EXPECT_LE(node_count, 0) << entry;
    EXPECT_FALSE(platform::file_exists(THELP::example_file())) << entry;
  }
  EXPECT_EQ(line(1), "Rules of how to write down the scripts are as folows.");
  reset_program();
  create(false);
  THELP::HELP_SET(3);
  click(THELP::ListBox4, "モデル構築のコツ");
  EXPECT_EQ(line(0), "モデル構築のコツ");
  EXPECT_FALSE(platform::file_exists(THELP::example_file()));
  // A blank row writes nothing.
  const std::vector<std::string> before = memo();
  THELP::ListBox4.ItemIndex = 18;
  THELP::ListBox4.Click();
  EXPECT_EQ(memo(), before);
}

// The example file is replaced whole; a memo that does not start with a comment line is not
// run, and a write that fails runs nothing and leaves the list usable.
TEST_F(HelpExamplesTest, SimpleExecutionNeedsACommentTitleAndAWrittenFile) {
  create(true);
  THELP::list_top.Lines = {"node,1,0,0,0", "end"};
  THELP::kani_jikkou();
  EXPECT_LE(node_count, 0);
  EXPECT_FALSE(platform::file_exists(THELP::example_file()));
  // A folder stands where the example file goes: the file cannot be written.
  ASSERT_TRUE(platform::make_dir(path_work.substr(0, 2) + "\\VEVUDUVID"));
  ASSERT_TRUE(platform::make_dir(THELP::example_file()));
  THELP::list_top.Lines = {"!  x", "node,1,0,0,0", "end"};
  THELP::kani_jikkou();
  EXPECT_LE(node_count, 0);
  EXPECT_FALSE(ui_busy);
  EXPECT_TRUE(THELP::ListBox4.Enabled);
}

}  // namespace
}  // namespace rv::help_test
