// The script-command pages of the help window in English, from the main window's script-help
// entry and the rows of the command list: the draw command shows its English text, and a
// command without an English text says so in one line instead of showing a bare title.
#include <gtest/gtest.h>

#include "help_test_support.h"
#include "script_window/english_rewrite.h"
#include "view/main_window.h"

namespace rv::help_test {
namespace english_pages {

class EnglishScriptPages : public HelpTest {};

TEST_F(EnglishScriptPages, EveryCommandPageShowsMoreThanItsTitle) {
  create(true);
  TForm2::Combo_replace();  // the command list in English, as showing the selection strip leaves it
  ASSERT_TRUE(TForm1::SHELP.Click());
  for (const std::string& item : THELP::ListBox2.Items) {
    if (item.empty() || item == "*") continue;
    click(THELP::ListBox2, item);
    std::string page;
    for (std::size_t k = 1; k < memo().size(); ++k) page += memo()[k];
    EXPECT_NE(page.find_first_not_of(' '), std::string::npos) << item << ": the page shows its title only";
  }
  click(THELP::ListBox2, "Draw");
  EXPECT_EQ(line(0), "Draw");
  EXPECT_EQ(line(2), "User can set Draw node otherwise Draw element setting Number from 1 to 4.");
  EXPECT_EQ(line(7), "Draw,4  Draw both unsellected Black colored elements and selleted Red colored elements.");
}

}  // namespace english_pages
}  // namespace rv::help_test
