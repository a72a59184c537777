// What the start-up leaves behind besides the model tables: the start values of the launch
// entries and the model name, the CalculiX core choice, and the looks the start applies (the
// launch-panel design, the font size, the help window's link button, the axis colouring, the
// run-history choice).

#include "help/help_window.h"
#include "params/output_item_text.h"
#include "script_window/script_window.h"
#include "shell/axis_marker_dialog.h"
#include "shell/shell_test_env.h"
#include "view/colour_settings_window.h"
#include "view/main_window.h"
#include "view/view_navigation.h"
#include "view/view_state.h"

namespace rv {
namespace {

using StartupCalls = testing_env::ShellEnv;

platform::Widget& main_widget(const char* name) {
  platform::Widget* w = TForm1::Form.find(name);
  if (w == nullptr) throw std::runtime_error(std::string("no widget ") + name);
  return *w;
}

TEST_F(StartupCalls, TheStartSetsItsStartValuesAndAppliesItsLooks) {
  in_program([] {
    for (int k = 1; k <= 30; ++k) EXPECT_DOUBLE_EQ(view_pan_step_by_launch[static_cast<std::size_t>(k)], 4.0) << k;
    EXPECT_EQ(path_data_name, "Missttei");
    EXPECT_EQ(TForm1::d_cal.ItemIndex, 0) << "one CalculiX core on the standard build";
    EXPECT_TRUE(TForm1::d_cal.Enabled);

    struct Look {
      const char* what;
      platform::TColor got, want;
    };
    const Look looks[] = {
        // the launch-panel design 1
        {"design label", main_widget("Design_panel").Font.Color, platform::rgb(205, 255, 205)},
        {"design combo", main_widget("design_combo").Color, platform::rgb(205, 255, 205)},
        // the help window's tab buttons after its link button is set
        {"help tab button", THELP::BP_1.Color, TForm3::p_ve5.Color},
        // X axis blue: the axis dialog's colouring panel copies the colour dialog's
        {"axis colouring panel", TForm5::Xjiku_panel.Color, platform::rgb(0, 0, 100)},
        {"axis colouring text", TForm5::Xjiku_panel.Font.Color, platform::rgb(0, 255, 255)},
        // the batch runner keeps a run's history: the choice is offered, in black
        {"history choice", main_widget("Rireki_group").Font.Color, platform::clBlack},
    };
    for (const Look& l : looks) EXPECT_EQ(l.got, l.want) << l.what;
    EXPECT_EQ(main_widget("Design_panel").Caption, "起動パネルデザイン  　配色");
    EXPECT_TRUE(main_widget("Rireki_group").Enabled);
    EXPECT_TRUE(main_widget("rireki_set").Enabled);
    // Font size 10: the view's file-name box is 21 high (20 at size 9).
    EXPECT_EQ(view_fname_box[3], 21);
    EXPECT_EQ(TForm2::Edit17.Text, "10");
  });
}

}  // namespace
}  // namespace rv
