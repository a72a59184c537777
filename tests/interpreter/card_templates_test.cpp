// Card templates: freezing variables and variable array indexes, the used-variable list
// with its limit, and the re-check that refuses a later change of a used variable.
#include <gtest/gtest.h>

#include "interpreter/card_templates.h"
#include "interpreter/output_records.h"
#include "shell/number_text.h"
#include "values_test_support.h"

namespace rv {
namespace {

// Card templates are texts of quoted pieces and names joined by +. The tests check how TForm3
// replaces variables in them by their current values, and how it records each used variable with
// its value so that a later change can be refused. The record is the shared card_check list,
// filled by check_NE_CARD_Moji and compared by check_NE_CARD_ALL or when an assignment runs, so it
// must be emptied before each test.
class CardTemplatesTest : public ValuesTest {
 protected:
  void SetUp() override {
    ValuesTest::SetUp();
    reset_card_checks();
    // With no digit setting for integers, 7 is expected as plain "7".
    out_int_digits = 0;
  }
};

TEST_F(CardTemplatesTest, VariablesBetweenQuotedPiecesAreFrozen) {
  var("xa", 2.5);
  var("na", 7);
  var("ia", 3);
  var_array_value[array("xs", {5})][3] = 4.5;
  // The expected text comes from the program's own formatter, so the cases hold for whatever digit
  // settings are in force.
  const std::string real = TForm1::henkan_xxx_keta_e2(2.5, out_real_digits, out_exp_digits);
  // A variable is frozen when it is the whole template or stands next to a quoted piece. Elsewhere
  // only a variable array index is frozen, so xs[ia]+na becomes xs[3]+na as ia is 3. Quoted names
  // and unknown names such as n_num stay as written.
  struct Case {
    const char* template_text;
    std::string expected;
  };
  const Case cases[] = {
      {"\"GRID,\"+xa+\",\"", "\"GRID,\"+\"" + real + "\"+\",\""},
      {"\"N\"+na", "\"N\"+\"7\""},
      {"xa", "\"" + real + "\""},
      {"\"xa\"", "\"xa\""},
      {"xa+na", "xa+na"},  // neither item stands next to a quoted piece
      {"\"a\"+n_num+\"b\"", "\"a\"+n_num+\"b\""},
      {"xs[ia]+na", "xs[3]+na"},
      {"xs[3]+na", "xs[3]+na"},
      {"\"v\"+xs[ia]", "\"v\"+\"" + TForm1::henkan_xxx_keta_e2(4.5, out_real_digits, out_exp_digits) + "\""},
  };
  for (const Case& c : cases) EXPECT_EQ(TForm3::henkan_buf2_card(1, c.template_text), c.expected) << c.template_text;
}

TEST_F(CardTemplatesTest, NamesThatCanBeFrozen) {
  var("xa", 1);
  param("len", 2);
  array("arr", {4, 4});
  scr_loop_active[2] = true;
  scr_loop_name[2] = "i";
  EXPECT_TRUE(TForm3::hencheck_buf("XA"));
  EXPECT_TRUE(TForm3::hencheck_buf("len"));
  EXPECT_TRUE(TForm3::hencheck_buf("i"));
  EXPECT_TRUE(TForm3::hencheck_buf("arr[1][2]"));
  // An array name needs an index to be frozen.
  EXPECT_FALSE(TForm3::hencheck_buf("arr[]"));
  EXPECT_FALSE(TForm3::hencheck_buf("other"));
  scr_loop_active[2] = false;
}

TEST_F(CardTemplatesTest, UsedVariablesAreRegisteredOnce) {
  var("xa", 2.5);
  EXPECT_EQ(TForm3::check_NE_CARD_Moji(1, 2, "\"GRID\"+xa"), " xa");
  // Names compare without regard to case, so XA adds no entry and the returned list of new names
  // is empty.
  EXPECT_EQ(TForm3::check_NE_CARD_Moji(1, 3, "XA"), "");
  EXPECT_EQ(card_check_count, 1);
  EXPECT_EQ(card_check_name[1], "*xa");
  EXPECT_EQ(TForm3::kosu_ne_cardc(1, "Xa", 2.5), 1);
  EXPECT_FALSE(scr_error_stop);
}

TEST_F(CardTemplatesTest, LaterChangeOfAUsedVariableIsAnError) {
  const std::int32_t k = var("xa", 2.5);
  TForm3::check_NE_CARD_Moji(1, 2, "xa");
  EXPECT_EQ(TForm3::check_NE_CARD_ALL(1), "Checking Card Output has finished  xa Number of Checked items =1");
  // Writing the table directly bypasses the assignment command, so only the re-check can notice
  // the change from 2.5 to 3.
  var_value[k] = 3;
  EXPECT_EQ(TForm3::check_NE_CARD_ALL(1),
            platform::sjis("ERROR ERROR at xa　Nodecard Output=2.5  AfterOutput=3　Temporary xa has changed  but it is "
                           "not acceptable."));
  EXPECT_TRUE(scr_error_stop);
}

TEST_F(CardTemplatesTest, TheHundredAndFiftiethEntryIsRefused) {
  for (int n = 1; n <= 150; ++n) var("v" + std::to_string(n), n);
  for (int n = 1; n <= 149; ++n) TForm3::check_NE_CARD_Moji(1, 1, "v" + std::to_string(n));
  EXPECT_EQ(card_check_count, 149);
  EXPECT_FALSE(scr_error_stop);
  // The list takes 149 entries; the next name gives an error and leaves the count as it was.
  TForm3::check_NE_CARD_Moji(1, 1, "v150");
  EXPECT_EQ(card_check_count, 149);
  EXPECT_EQ(last_message(), "ERROR ERROR at v150");
}

TEST_F(CardTemplatesTest, AssignmentChangingAUsedVariableStopsTheRun) {
  prepare({"xa=2", "end"});
  // The variable is set and recorded between loading and running the script, so its first line,
  // xa=2, meets a recorded value of 2.5 and the run stops before end.
  var("xa", 2.5);
  TForm3::check_NE_CARD_Moji(1, 2, "xa");
  run_prepared();
  EXPECT_TRUE(has_message("ERROR ERROR at xa　Nodecard Output=2.5  AfterOutput=2")) << last_message();
  EXPECT_FALSE(scr_end_reached);
}

}  // namespace
}  // namespace rv
