// The tolerance command.
#include "selection/selection_strip.h"
#include "selection_test_support.h"
#include "view/main_window.h"

namespace rv {
namespace {

class ToleranceTest : public SelectionTest {};

TEST_F(ToleranceTest, FirstSettingAndItsMessage) {
  line("tolerance,0.05");
  EXPECT_FALSE(error_shown());
  EXPECT_DOUBLE_EQ(node_tolerance, 0.05);
  EXPECT_EQ(TForm4::Edit1.Text, "0.05");
  EXPECT_EQ(last_message(), "Tolerance has set to 0.05 .");
  EXPECT_TRUE(sel_tolerance_set);
}

TEST_F(ToleranceTest, SecondSettingNeedsTheTwo) {
  line("tolerance,0.05");
  // Once a tolerance has been set, a further one is taken only with 2 in the third field; the
  // first setting needs no such field.
  line("tolerance,0.02");
  EXPECT_TRUE(error_shown());
  EXPECT_DOUBLE_EQ(node_tolerance, 0.05) << "the refused command changes nothing";
  // Drops the refusal, so that the next error check speaks for the two confirmed commands alone.
  clear_error();
  lines({"tolerance,0.02,2", "tolerance,0.03,2"});
  EXPECT_FALSE(error_shown());
  EXPECT_DOUBLE_EQ(node_tolerance, 0.03);
}

TEST_F(ToleranceTest, ScaleTempAndCompatibility) {
  line("tolerance,0.01,,1000");
  EXPECT_DOUBLE_EQ(out_coord_scale, 1000);
  EXPECT_EQ(TForm4::Edit2.Text, "1000.00");
  EXPECT_EQ(last_message(), "Tolerance has set to 0.01 .   Scale has set to 1000 .");
  // The empty second field keeps the tolerance at 0.01. The fourth field takes either a scale or a
  // temperature word, and the fifth becomes the index chosen in gokan_c.
  line("tolerance,,2,Temperature,1");
  EXPECT_TRUE(scr_temp_mark);
  EXPECT_DOUBLE_EQ(out_coord_scale, 1000) << "a temp word leaves the divisor";
  EXPECT_EQ(TForm1::gokan_c.ItemIndex, 1);
  EXPECT_EQ(last_message(), "Tolerance has set to 0.01 .   Scale has set to 1000 .    Compatibility set to 1");
  ui_english = 0;
  // With no fourth field the scale of 1000 set earlier stays in force, and the message repeats it.
  line("tolerance,0.5,2");
  EXPECT_EQ(last_message(),
            "座標による選択時の許容値(トレランス)設定を、0.5　と設定しました。　寸法倍率を1000　と設定しました");
}

TEST_F(ToleranceTest, RunStartPutsTheStartValuesBack) {
  line("tolerance,0.5,,3");
  // A new run must not inherit the tolerance, the scale or the mark that a tolerance was already
  // set.
  selection::start_selection_run();
  EXPECT_DOUBLE_EQ(node_tolerance, 0.01);
  EXPECT_DOUBLE_EQ(out_coord_scale, 1.0);
  EXPECT_EQ(TForm4::Edit2.Text, "1.00");
  EXPECT_FALSE(sel_tolerance_set);
}

}  // namespace
}  // namespace rv
