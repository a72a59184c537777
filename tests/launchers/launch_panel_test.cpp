// The launch panel: its layout by the registered entries, the launch table kept with the
// settings over a restart, and the runs of its buttons in a started program.

#include "launchers/launch_panel.h"

#include <functional>
#include <string>
#include <vector>

#include "interpreter/command_line.h"
#include "launchers/launch_runs.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "script_window/script_slots.h"
#include "shell/control_lock.h"
#include "shell/information_window.h"
#include "shell/information_window_ops.h"
#include "shell/model_tables.h"
#include "shell/startup.h"
#include "shell/settings_file.h"
#include "shell/shell_test_env.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/view_navigation.h"

namespace rv {
namespace {

using platform::sjis;

class LaunchPanel : public testing_env::ShellEnv {
 protected:
  // Registers a script "end" on each entry of the list, all others free.
  static void register_entries(const std::vector<int>& entries) {
    for (auto& p : scr_launch_path) p.clear();
    for (int k : entries) {
      const std::string path = "C:\\launch\\entry" + std::to_string(k) + ".kva";
      write_script(path, {"end"});
      scr_launch_path[static_cast<std::size_t>(k)] = path;
    }
  }

  static platform::Widget& button(int j) { return *launch_buttons()[static_cast<std::size_t>(j)]; }
};

// The normal layout, from the counted entries alone: the cases of a panel that shows only as
// many columns and rows as the registered entries need.
TEST(LaunchLayout, ColumnsAndRowsFollowTheRegisteredEntries) {
  struct Case {
    std::vector<int> registered;
    int columns, last, rows;
  };
  for (const Case& c : {Case{{}, 2, 24, 3}, Case{{1, 5}, 5, 5, 1}, Case{{13}, 3, 13, 2}, Case{{20}, 10, 20, 2},
                        Case{{3, 27}, 7, 27, 3}}) {
    launchers::LaunchLayoutInput in;
    for (int k : c.registered)
      if (k >= 2) in.counts[static_cast<std::size_t>(k)] = true;
    in.available = 1000;
    const launchers::LaunchLayout lay = launchers::launch_layout(in);
    EXPECT_EQ(lay.columns, c.columns) << c.registered.size();
    EXPECT_EQ(lay.last, c.last);
    EXPECT_EQ(lay.rows, c.rows);
  }
}

TEST(LaunchLayout, HeightsAndWidthsOfTheDesigns) {
  launchers::LaunchLayoutInput in;
  in.available = 1000;
  in.height_setting = 17;
  in.gap = 1;
  in.w0 = 95;
  in.w1 = 105;
  launchers::LaunchLayout lay = launchers::launch_layout(in);
  EXPECT_EQ(lay.button_height, 16);
  EXPECT_EQ(lay.panel_height, 52);  // 3 x 16 + 4
  EXPECT_EQ(lay.normal_width, 95);
  EXPECT_EQ(lay.selected_width, 105);
  // Automatic widths (E below 1): at most 200, the selected one at most 30 more.
  in.height_setting = -17;
  lay = launchers::launch_layout(in);
  EXPECT_EQ(lay.normal_width, 200);
  EXPECT_EQ(lay.selected_width, 230);
  EXPECT_EQ(launchers::launch_design(4).gap, 0);
  EXPECT_EQ(launchers::launch_design(3).button_bevel, 0);
}

// The layout applied to the 30 buttons of a started program.
TEST_F(LaunchPanel, ButtonsShownFollowTheRegisteredEntries) {
  in_program([] {
    register_entries({});
    TForm1::Macro_panel_size_set();
    EXPECT_TRUE(button(21).Visible);  // three rows, two columns
    EXPECT_EQ(TForm1::Macro_Panel.Width, button(2).Left + button(2).Width + 1);
    EXPECT_EQ(TForm1::Macro_Panel.Height, 3 * (TForm13::Etaka - 1) + 4);

    register_entries({1, 5});
    TForm1::Macro_panel_size_set_full();
    TForm1::Macro_panel_size_set();
    EXPECT_TRUE(button(5).Visible);
    EXPECT_FALSE(button(6).Visible);   // column 6 hidden
    EXPECT_FALSE(button(11).Visible);  // one row
    EXPECT_FALSE(button(25).Visible);

    register_entries({13});
    TForm1::Macro_panel_size_set_full();
    TForm1::Macro_panel_size_set();
    EXPECT_TRUE(button(13).Visible);
    EXPECT_FALSE(button(4).Visible);  // column 4 hidden
    EXPECT_FALSE(button(14).Visible);
    EXPECT_FALSE(button(21).Visible);  // two rows

    register_entries({20});
    TForm1::Macro_panel_size_set_full();
    TForm1::Macro_panel_size_set();
    EXPECT_TRUE(button(20).Visible);
    EXPECT_TRUE(button(9).Visible);
    EXPECT_EQ(TForm1::Macro_Panel.Width, std::min(button(10).Left + button(10).Width + 1, TForm1::Form.Width - 1));

    // The full layout shows all 30 again, 19 high in a 10 x 3 grid.
    TForm1::Macro_panel_size_set_full();
    for (int j = 1; j <= 30; ++j) EXPECT_TRUE(button(j).Visible) << j;
    EXPECT_EQ(button(21).Top, 41);
    EXPECT_EQ(TForm1::Macro_Panel.Height, 61);
  });
}

// The 30 paths, pan steps and chain pairs come back in entry order after a restart.
TEST_F(LaunchPanel, ThirtyEntriesSurviveARestart) {
  std::array<std::string, 31> paths;
  in_program([&] {
    for (int k = 1; k <= 30; ++k) {
      paths[static_cast<std::size_t>(k)] = "C:\\launch\\s" + std::to_string(k) + ".kva";
      write_script(paths[static_cast<std::size_t>(k)], {"end"});
      scr_launch_path[static_cast<std::size_t>(k)] = paths[static_cast<std::size_t>(k)];
      view_pan_step_by_launch[static_cast<std::size_t>(k)] = 1.5 * k;
      scr_launch_chain[static_cast<std::size_t>(k)] = {"C:\\launch\\a" + std::to_string(k) + ".kva",
                                                       "C:\\launch\\b" + std::to_string(k) + ".kva"};
    }
    TForm1::Wsetfile_F2();
  });
  start_fresh();
  in_program([&] {
    for (int k = 1; k <= 30; ++k) {
      const auto K = static_cast<std::size_t>(k);
      EXPECT_EQ(scr_launch_path[K], paths[K]) << k;
      EXPECT_DOUBLE_EQ(view_pan_step_by_launch[K], 1.5 * k) << k;
      EXPECT_EQ(scr_launch_chain[K][0], "C:\\launch\\a" + std::to_string(k) + ".kva") << k;
      EXPECT_EQ(scr_launch_chain[K][1], "C:\\launch\\b" + std::to_string(k) + ".kva") << k;
    }
    // Every button is captioned by its script, every unregister item enabled.
    TForm1::Kiv_pane_text_set();
    EXPECT_EQ(button(17).Caption, "s17");
    EXPECT_TRUE(TForm1::mp[30]->Enabled);
  });
}

// A launch button runs its script provisionally: it stops at the first "quit"; the start-up
// run then takes the lowered button's entry.
TEST_F(LaunchPanel, AButtonRunsItsScriptUpToItsFirstQuit) {
  in_program([] {
    register_entries({});
    write_script("C:\\launch\\plate.kva", {"node,1,0,0,0", "quit", "node,2,1,0,0", "end"});
    scr_launch_path[12] = "C:\\launch\\plate.kva";
    TForm1::Kiv_pane_text_set();
    TForm1::Macro_panel_size_set();
    ASSERT_TRUE(button(12).Click());
    EXPECT_EQ(node_count, 1);
    EXPECT_EQ(button(12).BevelOuter, platform::Bevel::Lowered);
    EXPECT_EQ(TForm13::Script_Num.Text, "12");
    EXPECT_EQ(scr_launch_current, 12);
    EXPECT_EQ(TForm1::gokan_c.ItemIndex, 1);
    EXPECT_NE(TForm1::StatusBar1.Panels[2].Text.find("plate"), std::string::npos);
    EXPECT_NE(TForm1::Set_kidou[12]->Caption.find(" *"), std::string::npos);
    TForm1::kidou_jikkou();
    EXPECT_EQ(scr_launch_current, 12);
    EXPECT_EQ(TForm1::lowered_launch_entry(), 12);
  });
}

// A script named "連鋳ノ..." runs with compatibility level 0; a missing entry runs nothing and
// leaves the loaded model's number index as it was.
TEST_F(LaunchPanel, CompatibilityLevelAndAMissingEntry) {
  in_program([] {
    register_entries({});
    const std::string old = "C:\\launch\\" + sjis("連鋳ノ板") + ".kva";
    write_script(old, {"node,7,0,0,0", "end"});
    scr_launch_path[2] = old;
    TForm1::gokan_c.ItemIndex = 1;
    TForm1::kidou_jikkou_j(2);
    EXPECT_EQ(TForm1::gokan_c.ItemIndex, 0);
    ASSERT_EQ(node_count, 1);
    ASSERT_NE(node_index_of_label[7], 0);
    scr_launch_path[9] = "C:\\launch\\gone.kva";
    TForm1::kidou_jikkou_j(9);
    EXPECT_NE(node_index_of_label[7], 0);
    EXPECT_EQ(node_count, 1);
  });
}

// Registering entry 5 asks nothing; unregistering entry 7 forgets its chain scripts in both
// languages.
TEST_F(LaunchPanel, RegisterAndUnregister) {
  for (const int english : {0, 1}) {
    in_program([english] {
      ui_english = static_cast<std::uint8_t>(english);
      register_entries({7});
      write_script("C:\\launch\\five.kva", {"end"});
      platform::clear_dialog_log();
      platform::queue_file_answer("C:\\launch\\five.kva");
      TForm1::Set_kidou[5]->Click();
      EXPECT_EQ(scr_launch_path[5], "C:\\launch\\five.kva");
      for (const platform::DialogRecord& r : platform::dialog_log())
        EXPECT_NE(r.kind, platform::DialogRecord::Kind::Message);
      scr_launch_chain[7] = {"C:\\launch\\next.kva", ""};
      platform::queue_message_answer(platform::MsgResult::Yes);
      TForm1::k_sakujyo(7);
      EXPECT_EQ(scr_launch_path[7], "");
      EXPECT_EQ(scr_launch_chain[7][0], "");
      EXPECT_FALSE(TForm1::mp[7]->Enabled);
    });
    start_fresh();
  }
}

}  // namespace
}  // namespace rv
