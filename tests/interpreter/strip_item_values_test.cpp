// Values a routine-processing script reads from its strip button.
#include <gtest/gtest.h>

#include "interpreter/expression.h"
#include "interpreter/run_state.h"
#include "interpreter/strip_item_values.h"
#include "interpreter_test_support.h"
#include "script_window/script_window.h"

namespace rv {
namespace {

// Checks what Buf_To_Float returns for the e_item, e_text and e_kariset names of a script. The
// fixture owns two combo boxes and two edit boxes and enters their addresses in slot 3 of the
// global strip_button_items; routine_mode then sets the script file name whose number selects that
// slot. TearDown empties the table because it would otherwise keep pointing at widgets that die
// with the fixture.
class StripValuesTest : public InterpreterTest {
 protected:
  void SetUp() override {
    InterpreterTest::SetUp();
    choice_a.Items = {"10", "2*3", "7"};
    choice_a.ItemIndex = 1;
    choice_a.Text = "2*3";
    box_a.Text = "2*3";
    strip_button_items[3] = StripButtonItems{{&choice_a, &choice_b}, {&box_a, &box_b, nullptr}};
    box_b.Visible = false;
  }
  void TearDown() override {
    strip_button_items = {};
    InterpreterTest::TearDown();
  }
  static void routine_mode(const char* file) {
    TForm2::tandoku_post.Checked = true;
    TForm2::List_Shori_File.Items = {file};
  }
  platform::Form form{"StripTest"};
  platform::ComboBox choice_a{form, "PA_IT03"}, choice_b{form, "PB_IT03"};
  platform::Edit box_a{form, "PA_TX03"}, box_b{form, "PB_TX03"};
};

TEST_F(StripValuesTest, ValuesOfButtonThree) {
  routine_mode("Prepost_3");
  // ItemIndex 1 is the second of three items, so x gives the position counted from one, 2, n gives
  // the item count, 3, and d evaluates the chosen text 2*3 to 6.
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "e_item_x1"), 2);
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "E_ITEM_N1"), 3);
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "e_item_d1"), 6);
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "e_text_x1+1"), 7);
  EXPECT_FALSE(scr_error_stop) << last_message();
}

TEST_F(StripValuesTest, MissingComponentsAreErrors) {
  routine_mode("Prepost_3");
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "e_item_x2"), 0);
  EXPECT_NE(find_message("ERROR setting of items are not correct."), -1);
  TForm2::Trace_Shokica(true);
  routine_mode("Prepost_3");
  TForm2::Buf_To_Float(1, "e_text_x2");
  EXPECT_NE(find_message("ERROR setting of Text are not correct."), -1);
}

TEST_F(StripValuesTest, TextBoxNamingItselfStops) {
  routine_mode("Prepost_3");
  // The box text refers to its own box, so each evaluation asks for another one; the nesting limit
  // has to end this with an error stop.
  box_a.Text = "e_text_x1+1";
  TForm2::Buf_To_Float(1, "e_text_x1");
  EXPECT_TRUE(scr_error_stop);
  EXPECT_NE(find_message("expression nested too deeply"), -1);
}

TEST_F(StripValuesTest, FileNameOutsideTheButtons) {
  // One number past the last button, a suffix that is no number, and a name without the prefix.
  for (const char* file : {"Prepost_16", "Prepost_x", "main"}) {
    SCOPED_TRACE(file);
    TForm2::Trace_Shokica(true);
    routine_mode(file);
    EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "e_text_x1"), kNotFound);
    EXPECT_NE(find_message("ERROR Script file name should be from Prepost_1 to Prepost_15."), -1);
  }
  TForm2::Trace_Shokica(true);
  TForm2::tandoku_post.Checked = false;
  TForm2::Buf_To_Float(1, "e_item_x1");
  EXPECT_TRUE(scr_error_stop);
}

TEST_F(StripValuesTest, ProvisionalRunNumber) {
  EXPECT_EQ(TForm4::kari_settei(), 0);
  scr_provisional = 1;
  const struct {
    const char* tens;
    const char* units;
    int value;
  } cases[] = {{"1", "5", 15}, {"0", "0", 1}, {"", "7", 7}, {"", "x", 1}, {"a", "5", 1}};
  // The two boxes are read as tens and units, so 1 and 5 give 15. Empty tens are accepted, while a
  // result of 0 or a letter in either box gives 1.
  for (const auto& c : cases) {
    TForm2::quit_1kt.Text = c.tens;
    TForm2::quit_2kt.Text = c.units;
    EXPECT_EQ(TForm4::kari_settei(), c.value) << c.tens << "/" << c.units;
  }
  // The save run takes precedence: scr_provisional is still 1 here, yet the value is -1000.
  scr_save_run = 1;
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "e_kariset"), -1000);
  scr_save_run = 0;
  scr_provisional = 0;
}

}  // namespace
}  // namespace rv
