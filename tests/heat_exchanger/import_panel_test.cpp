// The import panel's widgets and handlers: its layout by script name and companion data, the
// keep box and its question for data the companion program did not calculate, the grey
// panel, the information grid, the companion-value panel after a run, and the menu read of a
// design that rebuilds the script with the companion values in its parameters.
#include <string>
#include <vector>

#include "decks/save_flows.h"
#include "heat_exchanger/import_panel.h"
#include "heat_exchanger/model_halves.h"
#include "hx_test_support.h"
#include "interpreter/run_entry.h"
#include "interpreter/script_parameters.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "shell/model_tables.h"

namespace rv {
namespace {

using qui_test::QuiDesign;

class ImportPanelTest : public HxTest {
 protected:
  void SetUp() override {
    HxTest::SetUp();
    reset_import_panel();
    reset_model_halves();
    platform::clear_dialog_log();
    platform::clear_dialog_queue();
    hx_head_values[25][0] = 50;
    hx_head_values[25][1] = 12;
  }
  // A small body: 2 x 2 body plates, with the panel command of mode `a` at the end.
  void run_with_panel(const std::string& script_name, int a) {
    scr_slot_path[0] = "C:\\scripts\\" + script_name;
    hx_data_loaded = 1;
    run({"node,1,0,0,0", "node,2,10,0,0", "node,3,20,0,0", "node,4,0,16,0", "node,5,10,16,0", "node,6,20,16,0",
         "elem,1,2,5,4", "elem,2,3,6,5", "dhaba=1", "UER=2", "ttx2=3", "取込パネル," + std::to_string(a), "end"});
    ASSERT_FALSE(error_shown()) << last_message();
  }
  static std::string dialogs() {
    std::string all;
    for (const auto& d : platform::dialog_log()) all += d.text + "\n";
    return all;
  }
};

TEST_F(ImportPanelTest, LayoutByScriptNameAndCompanionData) {
  struct Case {
    const char* script;
    double line20;
    int a;
    bool shown, enabled, wide, strip;
    int width;
  };
  for (const Case& k : {Case{"12_half.kva", 8.99, 1, true, true, true, false, 140},
                        Case{"21x.kva", 8.99, 1, true, false, false, false, 37},
                        Case{"12_half.kva", 9, 1, false, false, true, false, 140},
                        Case{"12_half.kva", 8.99, 2, true, true, true, true, 140}}) {
    SCOPED_TRACE(std::string(k.script) + " " + std::to_string(k.line20) + " " + std::to_string(k.a));
    reset_import_panel();
    hx_head_values[20][0] = k.line20;
    run_with_panel(k.script, k.a);
    EXPECT_EQ(TForm1::torikomi.Visible, k.shown);
    if (k.shown) {
      EXPECT_EQ(TForm1::torikomi.Enabled, k.enabled);
    }
    EXPECT_EQ(TForm1::naka.Visible, k.wide);
    EXPECT_EQ(TForm1::migi.Visible, k.wide);
    EXPECT_EQ(TForm1::torikomi.Width, k.width);
    EXPECT_EQ(TForm1::torikomi_2.Visible, k.strip);
    EXPECT_EQ(TForm1::torikomi_2.Text, k.strip ? "show" : "no_show");
    if (k.enabled) {
      EXPECT_EQ(TForm1::ComboBox10.Color, k.strip ? platform::rgb(255, 225, 225) : platform::clWhite);
      // The information grid shows the current model's row.
      EXPECT_EQ(TForm1::StringGrid2.Cells[0][1], "現在");
      EXPECT_EQ(TForm1::StringGrid2.Cells[1][0], "ケ-ス");
      EXPECT_EQ(TForm1::StringGrid2.Cells[4][1], "50");
      EXPECT_TRUE(TForm1::Edit43.Visible);
    }
  }
}

TEST_F(ImportPanelTest, KeepBoxAsksForUncalculatedDataAndAGreyPanelDoesNothing) {
  run_with_panel("12_half.kva", 1);
  TForm1::fname_genzai.Caption = "12_half.kva";
  // The companion program did not calculate the data: the question, answered No, keeps nothing.
  TForm1::qb_time.Font.Color = platform::clGreen;
  platform::queue_message_answer(platform::MsgResult::No);
  EXPECT_FALSE(tick(true));
  EXPECT_EQ(hx_kept_body.nodes(), 0);
  EXPECT_NE(dialogs().find("Quelbarnにて計算実行されておりません。"), std::string::npos) << dialogs();
  // Answered Yes: the body is kept, its file name shown, the strip shown.
  platform::queue_message_answer(platform::MsgResult::Yes);
  ASSERT_TRUE(tick(true));
  EXPECT_EQ(hx_kept_body.nodes(), 6);
  EXPECT_EQ(TForm1::fname_torikomi.Caption, "12_half.kva");
  EXPECT_TRUE(TForm1::torikomi_2.Visible);
  EXPECT_EQ(TForm1::CheckBox1.Color, platform::rgb(255, 205, 205));
  EXPECT_EQ(TForm1::StringGrid2.Cells[0][2], "取込");
  // A grey panel takes no click.
  TForm1::torikomi.Color = platform::clGray;
  TForm1::CheckBox1.Checked = false;
  TForm1::CheckBox1Click();
  EXPECT_EQ(hx_kept_body.nodes(), 6);
  EXPECT_EQ(press(true), 0);
  // Released: the file name and the kept counts are cleared, the strip hidden ("no_show").
  TForm1::torikomi.Color = platform::clBtnFace;
  ASSERT_TRUE(tick(false));
  EXPECT_EQ(TForm1::fname_torikomi.Caption, "");
  EXPECT_EQ(hx_ref_values[1][1], 0);
  EXPECT_FALSE(TForm1::torikomi_2.Visible);
  // "分離" hides the pipe distance.
  TForm1::ComboBox10.Text = "分離";
  TForm1::ComboBox10.Change();
  EXPECT_FALSE(TForm1::Edit43.Visible);
  EXPECT_FALSE(TForm1::label27.Visible);
}

TEST_F(ImportPanelTest, CompanionValuesAfterARun) {
  hx_head_values[26][0] = -4.5;
  hx_head_values[26][1] = 12;
  hx_head_values[24][2] = 60;
  hx_head_values[25][2] = -0.25;
  hx_head_values[25][4] = 24;
  struct Case {
    double unit;
    const char* fuel;
    const char* fint;  // the script's value
    const char* shown;
    bool green;
  };
  for (const Case& k : {Case{2, "24 kw", "0.25", "0.25", false}, Case{4, "24 号", "0.3", "0.3", true},
                        Case{7, "24", "-0.25", "0.25", false}}) {
    SCOPED_TRACE(k.fuel);
    hx_head_values[24][4] = k.unit;
    hx_data_loaded = 1;
    prepare_run({std::string("fint=") + k.fint, "end"});
    TForm2::Macro_jikkou();
    EXPECT_TRUE(TForm1::qb_panel.Visible);
    EXPECT_EQ(TForm1::Panel8.Caption, "12");
    EXPECT_EQ(TForm1::Panel12.Caption, "60");
    EXPECT_EQ(TForm1::Panel19.Caption, "4.5 %");
    EXPECT_EQ(TForm1::Panel20.Caption, k.fuel);
    EXPECT_EQ(TForm1::fint_st.Caption, k.shown);
    EXPECT_EQ(TForm1::fint_st.Color, k.green ? platform::rgb(155, 255, 155) : platform::clWhite);
  }
  // Without companion data the panel is hidden after a run.
  hx_data_loaded = 0;
  TForm2::Macro_jikkou();
  EXPECT_FALSE(TForm1::qb_panel.Visible);
}

// The menu read of a design: the script is rebuilt with the companion fin thickness and
// combustion region in its parameters, provisionally while "仮作成" is ticked.
TEST_F(ImportPanelTest, MenuReadRebuildsWithTheCompanionValues) {
  QuiDesign d;
  d.cells[{25, 2}] = -0.4;
  d.cells[{77, 0}] = 5;
  d.cells[{77, 4}] = 30;
  d.calc_counts = {1500};
  ASSERT_TRUE(platform::write_text_file("C:\\designs\\d.qui", d.lines()));
  prepare_run({"sk_kyori=10", "fint==0.1", "dd_z1_shoki==0", "dd_z2_shoki==0", "change_para,\"F\",fint,dd_z1_shoki,dd_z2_shoki",
               "node,1,0,0,0", "node,2,fint,0,0", "end"});
  TForm2::Macro_jikkou_0();
  ASSERT_FALSE(error_shown()) << last_message();
  hx::show_edition_menus();
  EXPECT_TRUE(TForm1::Quelbarn1.Visible);
  platform::queue_file_answer("C:\\designs\\d.qui");
  ASSERT_TRUE(TForm1::Quelbarn1.Click());
  ASSERT_EQ(hx_data_loaded, 1) << dialogs();
  EXPECT_FALSE(error_shown()) << last_message();
  auto parameter = [](const char* name) {
    const std::int32_t k = find_parameter(name);
    return k > 0 ? param_value[static_cast<std::size_t>(k)] : -999.0;
  };
  EXPECT_DOUBLE_EQ(parameter("fint"), 0.4);
  EXPECT_DOUBLE_EQ(parameter("dd_z1_shoki"), 5);
  EXPECT_DOUBLE_EQ(parameter("dd_z2_shoki"), 30);
  EXPECT_DOUBLE_EQ(at(2)[0], 0.4);  // the rebuilt model used it
  EXPECT_EQ(scr_provisional, 1);
  // The run count below 2001 is shown green: the data were not calculated.
  EXPECT_TRUE(hx::companion_not_calculated());
  EXPECT_TRUE(TForm1::qb_panel.Visible);
  EXPECT_EQ(TForm1::fint_st.Caption, "0.4");
}

// A combustion region that differs from the design's is asked about before a save; No saves
// nothing (no file dialog follows).
TEST_F(ImportPanelTest, SaveAsksAboutADifferentCombustionRegion) {
  hx_data_loaded = 1;
  hx_head_values[77][0] = -20;
  hx_head_values[77][4] = 40;
  prepare_run({"dd_z1_shoki=0", "dd_z2_shoki=40", "node,1,0,0,0", "end"});
  TForm2::Macro_jikkou();
  platform::clear_dialog_log();
  platform::queue_message_answer(platform::MsgResult::No);
  TForm1::save_rename(false);
  ASSERT_EQ(platform::dialog_log().size(), 1u) << dialogs();
  EXPECT_NE(dialogs().find("Quelbarn計算の（非）燃焼域（前後）は20 40ですがRastovin の設定領域は 0 40 です"), std::string::npos)
      << dialogs();
}

}  // namespace
}  // namespace rv
