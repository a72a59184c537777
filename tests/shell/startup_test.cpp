// Start-up from the main block: the work folder and the start-up file in an empty home, the
// reading back at the next start, bad start-up file lines, the Stop button during the
// allocation of the model tables.

#include "shell/startup.h"

#include <sys/stat.h>

#include "launchers/prepost_strip.h"
#include "params/param_picture_window.h"
#include "platform/application.h"
#include "platform/files.h"
#include "results/post_panel.h"
#include "script_window/script_window.h"
#include "selection/selection_strip.h"
#include "shell/capacities.h"
#include "shell/control_lock.h"
#include "shell/model_tables.h"
#include "shell/shell_test_env.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/main_window.h"
#include "view/view_window.h"

namespace rv {
namespace {

using platform::sjis;

class Startup : public testing_env::ShellEnv {
 protected:
  std::filesystem::path ini() { return host("C:\\VEVUDUVID\\RODARUVUR\\RodarUvur_32H.ini"); }
};

TEST_F(Startup, EmptyHomeGetsThePrivateWorkFolderAndTheDefaultStartupFile) {
  ASSERT_EQ(program_main(run_headless_message_loop), 0);
  ASSERT_TRUE(std::filesystem::exists(ini()));
  EXPECT_EQ(read_bytes(ini()), fixture("RodarUvur_32H.ini"));
  EXPECT_TRUE(dialog_shown("を作成します"));
  struct stat st {};
  ASSERT_EQ(::stat(host("C:\\").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u);  // nobody else can enter the work folder
  EXPECT_EQ(path_work, "C:\\VEVUDUVID\\");
  // A headless start does not wait for the scale choice: the built-in capacities hold.
  EXPECT_EQ(cap_count, 500000);
  EXPECT_EQ(cap_face, -2000000);
  EXPECT_EQ(node_xyz.rows(), 500001u);
  EXPECT_EQ(node_index_of_label.size(), 1000001u);
  EXPECT_EQ(TForm1::Teisi.Font.Color, platform::clRed);
  EXPECT_TRUE(TForm1::Form.closed());
}

// The tool windows come without a Close item: the program shows and hides them. The main
// window keeps its own, but not while a long piece of work runs.
TEST_F(Startup, OnlyTheMainWindowClosesFromItsTitleBarAndNotWhileWorkRuns) {
  platform::set_screen_size({1024, 768});
  in_program([] {
    for (platform::Form* tool : {&TForm4::Form, &TForm7::Form, &TForm11::Form, &TForm14::Form, &TForm18::Form}) {
      tool->Show();
      EXPECT_FALSE(tool->CloseByUser()) << tool->name();
      EXPECT_TRUE(tool->Visible) << tool->name();
    }
    // The last window made gave the main window its first place and size for the screen.
    EXPECT_EQ(TForm1::Form.Left, 100);
    EXPECT_EQ(TForm1::Form.Width, 924);
    EXPECT_EQ(TForm1::Form.Height, 468);
    TForm1::pal_visi(2);
    EXPECT_FALSE(TForm1::Form.CloseByUser()) << "closed in the middle of a run";
    EXPECT_FALSE(TForm1::Form.closed());
    TForm1::pal_visi(1);
    EXPECT_TRUE(TForm1::Form.close_item_enabled());
  });
  platform::set_screen_size({});
}

TEST_F(Startup, SecondStartReadsTheFileBackWithoutRewritingIt) {
  ASSERT_EQ(program_main(run_headless_message_loop), 0);
  const auto written = std::filesystem::last_write_time(ini());
  start_fresh();
  ASSERT_EQ(program_main(run_headless_message_loop), 0);
  EXPECT_FALSE(dialog_shown("を作成します"));
  EXPECT_EQ(std::filesystem::last_write_time(ini()), written);
  EXPECT_EQ(cap_preset[2].field, (std::array<std::int32_t, 6>{900000, 1500000, 900000, 500000, 200, 200}));
  EXPECT_EQ(cap_preset[3].field, (std::array<std::int32_t, 6>{1000000, 2000000, 1000000, 500000, 200, 200}));
  EXPECT_TRUE(TForm1::NER2.Visible);
  EXPECT_TRUE(TForm1::NER3.Visible);
  EXPECT_TRUE(TForm1::scrip_sets.Checked);
  EXPECT_EQ(ui_user_mode, 2);
  EXPECT_EQ(path_settings, "C:\\VEVUDUVID\\RODARUVUR\\Kivun_set_V15J1.ini");
  EXPECT_EQ(path_settings_task2, "C:\\VEVUDUVID\\RODARUVUR\\Kivun_set_V15J1_2T.ini");
}

// The command-line mode and a start without a desktop take the preset the start-up file
// selects with its start mode line, so a large model runs unattended.
TEST_F(Startup, AStartWithoutADesktopRunsAtThePresetTheFileSelects) {
  struct Case {
    const char* start_mode;
    std::int32_t count, labels;
  };
  for (const Case& c : {Case{"shoki=1", 500000, 1000000}, Case{"shoki=2", 120000, 300000},
                        Case{"shoki=3", 3100000, 3200000}}) {
    SCOPED_TRACE(c.start_mode);
    start_fresh();
    write_bytes(ini(), std::string("2\r\nParametric_Size\r\n"
                                   "node_ele_max=120000\r\nnode_num_max=300000\r\nnode_ele_dat=120000\r\n"
                                   "node_ele_max=3100000\r\nnode_num_max=3200000\r\nnode_ele_dat=100000\r\n") +
                           c.start_mode + "\r\nend\r\n");
    ASSERT_EQ(program_main(run_headless_message_loop), 0);
    EXPECT_EQ(cap_count, c.count);
    EXPECT_EQ(cap_node_label, c.labels);
    EXPECT_EQ(node_xyz.rows(), static_cast<std::size_t>(c.count) + 1);
    EXPECT_EQ(node_index_of_label.size(), static_cast<std::size_t>(c.labels) + 1);
    EXPECT_EQ(TForm1::Teisi.Font.Color, platform::clRed);  // the allocation went through
  }
}

TEST_F(Startup, BadLinesAreReportedOrIgnoredAndTheStartGoesOn) {
  write_bytes(ini(), "4\r\nnode_ele_max=99999999999\r\nnode_ele_set=5\r\nshoki=\r\nshoki_men=\r\n"
                     "Parametric_Size\r\n\xff\xfe garbage\r\nEnglish\r\n1024-768\r\nend\r\n3\r\n");
  set_program_folder("C:\\prog\\");  // a program folder without the example folders
  ASSERT_EQ(program_main(run_headless_message_loop), 0);
  EXPECT_TRUE(dialog_shown("2 行目"));
  EXPECT_TRUE(dialog_shown("99999999999"));
  EXPECT_EQ(ui_user_mode, 4);
  EXPECT_EQ(ui_english, 0);  // no English example folders beside the program
  EXPECT_EQ(TForm1::Edit32.Text, "1024-768");
  EXPECT_EQ(cap_preset[2], cap_preset[1]);
  EXPECT_FALSE(TForm1::NER2.Visible);
  EXPECT_EQ(cap_count, 500000);
}

// With the English example folders beside the program, the start-up file's word "English"
// starts the program in English: the script window's command list is the English one.
TEST_F(Startup, AnEnglishStartListsEnglishCommandWords) {
  for (const bool english : {false, true}) {
    start_fresh();
    write_bytes(ini(), std::string("2\r\n") + (english ? "English" : "Japanese") + "\r\nend\r\n");
    set_program_folder("C:\\prog\\");
    for (const char* f : {"Demo_Script", "Vaper_CoiL", "Rainforced_concrete", "RaiL_Script", "Molecular_Script",
                          "Heat_exchanger_e", "BEARING", "BGA"})
      ASSERT_TRUE(platform::make_dir(std::string("C:\\prog\\") + f));
    ASSERT_EQ(program_main(run_headless_message_loop), 0);
    EXPECT_EQ(ui_english, english ? 1 : 0);
    ASSERT_FALSE(TForm2::script_combo.Items.empty());
    EXPECT_EQ(TForm2::script_combo.Items[0], english ? "Temp" : "ファイル入力");
    if (english) {
      EXPECT_EQ(TForm2::script_combo.Items.size(), 45u);
    }
    set_program_folder("");
  }
}

// The heat-exchanger edition is off unless the start-up file has the line "rastovin"; the
// switch is set once the capacities and the model scale are settled.
TEST_F(Startup, TheRastovinLineTurnsTheEditionOn) {
  for (const bool asked : {false, true}) {
    start_fresh();
    write_bytes(ini(), std::string("2\r\n") + (asked ? " Rastovin ! edition\r\n" : "") + "end\r\n");
    ASSERT_EQ(program_main(run_headless_message_loop), 0);
    EXPECT_EQ(ui_edition_hx, asked ? 1 : 0);
  }
}

TEST_F(Startup, WorkFolderOnAnUnmappedDriveStaysOnC) {
  write_bytes(ini(), "d:\\vevuduvid\r\n");
  ASSERT_EQ(program_main(run_headless_message_loop), 0);
  EXPECT_TRUE(dialog_shown("d:\\vevuduvid\\"));
  EXPECT_EQ(ui_confirm_exit, 0);
}

TEST_F(Startup, WorkFolderMovesOnlyToAPrivateFolder) {
  const std::filesystem::path d = root_ / "d";
  std::filesystem::create_directories(d / "vevuduvid");
  std::filesystem::permissions(d / "vevuduvid", std::filesystem::perms::owner_all);
  ASSERT_TRUE(platform::map_drive('D', d));
  write_bytes(ini(), "d:\\vevuduvid\r\n");
  ASSERT_EQ(program_main(run_headless_message_loop), 0);
  EXPECT_EQ(path_work, "d:\\vevuduvid\\");

  start_fresh();
  ASSERT_TRUE(platform::map_drive('D', d));
  std::filesystem::permissions(d / "vevuduvid", std::filesystem::perms::all);
  ASSERT_EQ(program_main(run_headless_message_loop), 0);
  EXPECT_EQ(path_work, "C:\\VEVUDUVID\\");
  EXPECT_TRUE(dialog_shown("d:\\vevuduvid\\"));
}

TEST_F(Startup, StopDuringTheAllocationLeavesTheRestUnallocatedAndTheMenusOff) {
  platform::post_event([] { TForm1::Teisi.Click(); });
  ASSERT_EQ(program_main(run_headless_message_loop), 0);
  EXPECT_EQ(ui_stop, 1);
  EXPECT_TRUE(elem_conn.empty());
  EXPECT_TRUE(sel_region.empty());
  EXPECT_EQ(TForm1::Teisi.Font.Color, platform::clGreen);
  EXPECT_FALSE(TForm1::Read.Visible);
  EXPECT_FALSE(TForm1::Macro_Panel.Visible);
  EXPECT_EQ(TForm1::File1.Caption, "RODARUVUR 終了");
}

}  // namespace
}  // namespace rv
