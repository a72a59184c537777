// The items command and the item tabs of the parameter window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/interpreter_test_support.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/script_variables.h"
#include "params/item_tabs.h"
#include "params/param_window.h"
#include "platform/encoding.h"
#include "shell/information_window_ops.h"
#include "shell/ui_flags.h"

namespace rv {
namespace {

// Runs short scripts, then checks what they leave behind: the item names in TForm2::Koumoku, the
// tab list that koumoku_set() builds, and how cjyousuu_on() matches a tab to an item number. Names
// outlive a run, which the first test relies on and the second has to clear.
class ItemTabsTest : public InterpreterTest {};

TEST_F(ItemTabsTest, TheItemsCommandNamesItemsAndKeepsTheOthers) {
  TForm13::vista = true;
  run({"group,\"Fin\",Tube", "end"});
  EXPECT_EQ(TForm2::Koumoku[1], "Fin");
  EXPECT_EQ(TForm2::Koumoku[2], "Tube");
  EXPECT_NE(find_message("Define Items as folows   Item(1)= Fin Item(2)= Tube Item(3)= "), -1) << last_message();
  EXPECT_FALSE(scr_error_stop);
  // The empty first field leaves "Fin" from the previous run in place.
  run({"group,,\"Pipe\"", "end"});
  EXPECT_EQ(TForm2::Koumoku[1], "Fin");
  EXPECT_EQ(TForm2::Koumoku[2], "Pipe");
}

TEST_F(ItemTabsTest, TabsFollowTheLargestItemNumber) {
  TForm13::vista = true;
  ui_english = 0;
  struct Case {
    std::vector<std::string> script;
    std::vector<std::string> tabs;
  };
  // Item 3 has a parameter but no name, so its tab reads 項目-3; item 1 alone adds no tab.
  const std::vector<Case> cases = {
      {{"項目,\"フィン\",\"管\"", "a==1", "b==2", "c==3", "パラメータ変更,\"A\",a", "パラメータ変更2,\"B\",b",
        "パラメータ変更3,\"C\",c", "end"},
       {"全て", "フィン", "管", "項目-3"}},
      {{"a==1", "パラメータ変更1,\"A\",a", "end"}, {"全て"}},
  };
  for (const Case& c : cases) {
    TForm2::Koumoku = {};
    drop_script_parameters();
    run(c.script);
    ASSERT_FALSE(scr_error_stop) << last_message();
    TForm5::koumoku_set();
    EXPECT_EQ(TForm17::koumoku.Items, c.tabs);
  }
}

// Tab 0 takes item 5; other tabs go by the last digit, so 12 shows under 2 but 10 not under 10.
TEST_F(ItemTabsTest, RowsShowUnderTheTabOfTheirItem) {
  EXPECT_TRUE(TForm5::cjyousuu_on(0, 5));
  EXPECT_TRUE(TForm5::cjyousuu_on(3, 3));
  EXPECT_FALSE(TForm5::cjyousuu_on(2, 3));
  EXPECT_TRUE(TForm5::cjyousuu_on(2, 12));
  EXPECT_FALSE(TForm5::cjyousuu_on(10, 10));
}

}  // namespace
}  // namespace rv
