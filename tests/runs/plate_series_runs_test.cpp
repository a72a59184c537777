// A repeated-run series of the plate example saves one deck per width; the decks are then
// chosen in the batch panel and solved by ccx from its start button.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "decks/batch_slots.h"
#include "decks/decks_test_support.h"
#include "decks/output_list.h"
#include "interpreter/run_entry.h"
#include "interpreter/script_parameters.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "params/param_window_view.h"
#include "params/repeat_counts.h"
#include "params/repeat_series.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "runs/batch_panel.h"
#include "runs/run_sequence.h"
#include "shell/work_folder.h"
#include "test_ccx_batch_panel.h"
#include "view/main_window.h"
#include "plate_example.h"

namespace rv {
namespace {

class PlateSeriesRunsTest : public DecksTest {
 protected:
  void SetUp() override {
    DecksTest::SetUp();
    platform::set_clock(nullptr);
    ASSERT_TRUE(platform::make_dir(path_work));
    ASSERT_TRUE(platform::make_dir("C:\\study"));
    platform::clear_dialog_queue();
    use_test_ccx_in_batch_panel();
  }
  void TearDown() override {
    platform::set_clock(nullptr);
    DecksTest::TearDown();
  }
};

TEST_F(PlateSeriesRunsTest, WidthSeriesDecksAreSolvedFromTheBatchPanel) {
  prepare_run(plate_script());
  TForm2::Macro_jikkou_0();
  ASSERT_FALSE(scr_error_stop) << last_message();
  TForm1::k_set.Checked = true;
  TForm5::kihon_set_0();
  TForm17::h_set();
  // Width 20 to 30 in two values, named by value.
  TForm17::StringGrid2.Col = 0;
  TForm17::StringGrid2.Row = 0;
  TForm17::Edit8Z.Text = "2";
  TForm17::ComboBox1.ItemIndex = 1;
  TForm17::Edit9Z.Text = "30";
  TForm17::Edit10Z.Text = "1";
  TForm17::panel_to_grid();
  ASSERT_DOUBLE_EQ(params::pattern_saves(1), 2);
  TForm17::Edit13.Text = "C:\\study";
  TForm17::Edit12.Text = "wplate";
  TForm17::Edit17.ItemIndex = param_name_choice = 1;
  platform::queue_message_answer(platform::MsgResult::Yes);
  TForm17::renzoku_hozon(true);
  const std::vector<std::string> decks = {"C:\\study\\w_20plate.inp", "C:\\study\\w_30plate.inp"};
  for (const std::string& deck : decks) ASSERT_TRUE(platform::file_exists(deck)) << deck;
  // The last node of the first row lies at the width of its step.
  const auto second = lines_of(decks[1]);
  EXPECT_NE(std::find(second.begin(), second.end(), "       9,0.000000E+00,0.000000E+00,3.000000E+01,"), second.end());

  for (int k = 1; k <= 2; ++k) {
    platform::queue_file_answer(decks[static_cast<std::size_t>(k - 1)]);
    TForm1::touroku_bfile_Dyomi(k);
  }
  ASSERT_EQ(run_slot_count, 2);
  ASSERT_TRUE(TForm1::B_Start.Click());
  for (const char* frd : {"C:\\study\\w_20plate.frd", "C:\\study\\w_30plate.frd"}) EXPECT_TRUE(platform::file_exists(frd)) << frd;
}

}  // namespace
}  // namespace rv
