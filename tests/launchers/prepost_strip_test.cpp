// The routine-processing strip: the naming rule of its scripts, the strip built from the
// scripts beside a script and their header lines, and a button run that reads the user's
// choices.

#include "launchers/prepost_strip.h"

#include <functional>
#include <string>
#include <vector>

#include "interpreter/command_line.h"
#include "interpreter/run_state.h"
#include "interpreter/script_variables.h"
#include "launchers/launch_panel.h"
#include "launchers/launch_runs.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "script_window/script_window.h"
#include "shell/model_tables.h"
#include "shell/shell_test_env.h"
#include "shell/startup.h"
#include "shell/ui_flags.h"
#include "selection/selection_strip.h"
#include "view/layout_dialog.h"
#include "view/main_window.h"
#include "view/strip_columns.h"
#include "view/view_window.h"
#include "window_layout.h"

namespace rv {
namespace {

using platform::sjis;

class PrepostStrip : public testing_env::ShellEnv {
 protected:
  static std::string process_list() {
    std::string all;
    for (const std::string& l : TForm2::ListBox_Process.Items) all += l + "\n";
    return all;
  }

  static constexpr const char* kMain = "C:\\job\\main.kva";
};

// The strip is the last window made: its creation gives the main window its first place and
// size and the strip its button cell width (and the script panel's), both for the screen.
TEST_F(PrepostStrip, ItsCreationFitsTheMainWindowAndTheCellsToTheScreen) {
  struct Case {
    int screen_width, screen_height, main_width, main_height, cell;
    const char* script_panel;
  };
  for (const Case& c : {Case{1024, 768, 924, 468, 85, "136"}, Case{1099, 900, 999, 600, 85, "136"},
                        Case{1100, 1024, 1000, 700, 90, "140"}, Case{1299, 1000, 1000, 700, 90, "140"},
                        Case{1300, 1200, 1000, 700, 95, "144"}}) {
    platform::set_screen_size({c.screen_width, c.screen_height});
    TForm18::FormCreate();
    const std::string screen = std::to_string(c.screen_width) + "x" + std::to_string(c.screen_height);
    EXPECT_EQ(TForm1::Form.Left, 100) << screen;
    EXPECT_EQ(TForm1::Form.Width, c.main_width) << screen;
    EXPECT_EQ(TForm1::Form.Height, c.main_height) << screen;
    EXPECT_EQ(ui_strip_size[2], c.cell) << screen;
    EXPECT_EQ(TForm1::Edit42.Text, c.script_panel) << screen;
    EXPECT_FALSE(TForm18::Form.close_item_enabled()) << screen;
  }
  platform::set_screen_size({});
}

TEST(PrepostNames, RoutineScriptNameRule) {
  struct Case {
    const char* path;
    int button;
  };
  for (const Case& c : {Case{"C:\\a\\prepost_12.kva", 12}, Case{"C:\\a\\PrePost_1.KVA", 1}, Case{"C:\\a\\prepost_16.kva", 0},
                        Case{"C:\\a\\prepost_0.kva", 0}, Case{"prep_3.kva", 0}, Case{"C:\\prepost\\xpre_3.kva", 3},
                        Case{"C:\\a\\main.kva", 0}, Case{"C:\\a\\prepost_3.txt", 0}})
    EXPECT_EQ(TForm4::Define_Post_Name_k_mfile(0, c.path), c.button) << c.path;
  EXPECT_EQ(TForm18::define_k("C:\\a\\prepost_12.kva"), 12);
  EXPECT_EQ(TForm18::define_k("C:\\a\\PrePost_1.kva"), 1);
  EXPECT_EQ(TForm18::define_k("C:\\a\\prepost_16.kva"), 0);
  EXPECT_EQ(TForm4::Define_Post_Name_k("C:\\job\\main.kva", 7), "C:\\job\\PrePost_7.kva");
}

// Scripts of buttons 2 and 11 beside the main script: a 4-column strip, buttons 13 to 15
// hidden, 2 and 11 live and captioned from their headers, slot 6 on button 2's script.
TEST_F(PrepostStrip, StripOfAFolderWithTwoRoutineScripts) {
  in_program([] {
    write_script(kMain, {"end"});
    write_script("C:\\job\\PrePost_2.kva", {"ボタン名,\"座標で選択\"", "アイテム,,\"x\",\"y\",\"z\"", "アイテム,2-text,\"20\"", "end"});
    write_script("C:\\job\\PrePost_11.kva", {"button,Eleven", "button,Second", "item,fig,0.5,2*3", "end"});
    scr_slot_path[1] = kMain;
    TForm4::set_post_button_form18_all(kMain);
    EXPECT_TRUE(TForm18::Form.Visible);
    EXPECT_EQ(TForm18::post_form_typ, 4);
    for (int j : {13, 14, 15}) EXPECT_FALSE(TForm18::button(j).Visible) << j;
    EXPECT_TRUE(TForm18::button(12).Visible);
    EXPECT_FALSE(TForm18::absent(2));
    EXPECT_FALSE(TForm18::absent(11));
    EXPECT_TRUE(TForm18::absent(3));
    EXPECT_EQ(scr_slot_path[6], "C:\\job\\PrePost_2.kva");
    EXPECT_EQ(TForm18::button(2).Caption, "座標で選択");
    EXPECT_EQ(TForm18::first_items(2).Items, (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_TRUE(TForm18::text_box(2, 2).Visible);
    EXPECT_EQ(TForm18::text_box(2, 2).Text, "20");
    EXPECT_EQ(TForm18::button(11).Caption, "Eleven");  // only the first button line
    EXPECT_EQ(TForm18::first_items(11).Items, (std::vector<std::string>{"0.5", "6"}));
    // Reading the headers wrote no message and left the run state alone.
    EXPECT_TRUE(TForm2::ListBox_Process.Items.empty());
    EXPECT_EQ(scr_error_stop, 0);
  });
}

// The strip stands beside the selection strip's right edge, and goes along when the user
// changes the selection strip's column count; docked under the view window, its buttons show
// whole in its client area, 63 high.
TEST_F(PrepostStrip, TheStripDocksBesideTheSelectionStripAndUnderTheView) {
  in_program([] {
    write_script(kMain, {"end"});
    write_script("C:\\job\\PrePost_2.kva", {"button,Two", "end"});
    TForm4::set_post_button_form18_all(kMain);
    ASSERT_TRUE(TForm18::Form.Visible);
    int width_before = TForm4::Form.Width;
    TForm4::Form.Show();
    TForm7::Form.Show();
    for (platform::Panel* button : {&TForm1::Panel_UP, &TForm1::Panel_DN}) {
      SCOPED_TRACE(button->name());
      ASSERT_TRUE(button->Click());
      EXPECT_NE(TForm4::Form.Width, width_before) << "the selection strip takes the new count's width";
      width_before = TForm4::Form.Width;
      EXPECT_EQ(TForm18::Form.Left, TForm4::Form.Left + TForm4::Form.Width);
      EXPECT_EQ(TForm18::Form.Top, TForm7::Form.Top);
    }
    ASSERT_TRUE(TForm1::kidou_mac.Click());  // the layout panel
    TForm1::Location_Teikei.ItemIndex = 1;
    ASSERT_TRUE(TForm1::Location_Teikei.Click());
    EXPECT_EQ(TForm18::Form.Top, TForm7::Form.Top + TForm7::Form.Height);
    EXPECT_EQ(TForm18::Form.ClientHeight(), 63);
    for (const std::string& fault : window_layout::outside_faults(TForm18::Form)) {
      const std::string name = fault.substr(0, fault.find(' '));
      EXPECT_TRUE(name != "Panel_B" && name != "spanel") << fault;
    }
  });
}

// At most four item lines are applied, and an "end" line stops the reading.
TEST_F(PrepostStrip, HeaderLinesStopAtFourItemsAndAtEnd) {
  in_program([] {
    write_script(kMain, {"end"});
    write_script("C:\\job\\PrePost_1.kva", {"button,One", "item,add,\"a\"", "item,add,\"b\"", "item,add,\"c\"",
                                            "item,add,\"d\"", "item,add,\"e\"", "end"});
    write_script("C:\\job\\PrePost_3.kva", {"button,Three", "item,,\"p\"", "end", "button,Late", "item,2,\"q\""});
    TForm4::set_post_button_form18_all(kMain);
    EXPECT_EQ(TForm18::first_items(1).Items, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(TForm18::button(3).Caption, "Three");
    EXPECT_FALSE(TForm18::second_items(3).Visible);
    EXPECT_EQ(TForm18::post_form_typ, 3);
    EXPECT_FALSE(TForm18::button(10).Visible);
  });
}

// A button runs its script with the user's choices: the second item and the text 20 reach
// the script's value names; the same script run as the launch script gets the name error.
TEST_F(PrepostStrip, AButtonRunsItsScriptWithTheChosenItems) {
  in_program([] {
    write_script(kMain, {"node,1,0,0,0", "end"});
    write_script("C:\\job\\PrePost_2.kva",
                 {"button,Pick", "item,,\"x\",\"y\",\"z\"", "item,1-text,\"5\"", "node,e_item_x1*10,0,0,e_text_x1", "end"});
    scr_launch_path[1] = kMain;
    TForm1::kidou_jikkou_j(1);
    ASSERT_EQ(node_count, 1);
    ASSERT_TRUE(TForm18::Form.Visible);
    EXPECT_EQ(TForm18::first_items(2).ItemIndex, 0);  // a new list offers its first item
    EXPECT_EQ(TForm18::Form.Caption, "定型処理パネル");
    TForm18::first_items(2).ItemIndex = 1;
    TForm18::text_box(2, 1).Text = "4*5";
    TForm18::panel_set(2);  // the pressed button keeps the user's choices
    TForm18::PrePost_jikkou(2);
    EXPECT_EQ(scr_error_stop, 0) << process_list();
    ASSERT_NE(node_index_of_label[20], 0) << process_list();
    EXPECT_DOUBLE_EQ(node_xyz.at(static_cast<std::size_t>(node_index_of_label[20]), 3), 20.0);
    EXPECT_EQ(TForm18::Form.Caption.rfind("定型処理パネル PrePost_2 Pick", 0), 0u) << TForm18::Form.Caption;
    EXPECT_NE(TForm18::Form.Caption.find("[y]"), std::string::npos);

    // The routine script as an ordinary launch script: the button command refuses the name.
    scr_launch_path[2] = "C:\\job\\PrePost_2.kva";
    TForm1::kidou_jikkou_j(2);
    EXPECT_NE(process_list().find("Prepost_1"), std::string::npos);
    EXPECT_NE(scr_error_stop, 0);
  });
}

}  // namespace
}  // namespace rv
