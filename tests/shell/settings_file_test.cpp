// The settings file: the round trip of every block, the cell forms, the numbered versions,
// damaged files and missing launch scripts, the trust check and the private mode of the file.

#include "shell/settings_file.h"

#include <sys/stat.h>

#include <cstdio>

#include "interpreter/command_line.h"
#include "platform/files.h"
#include "decks/save_flows.h"
#include "view/view_state.h"
#include "interpreter/run_state.h"
#include "import/import_entry.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "shell/layout_settings.h"
#include "script_window/script_window_frame.h"
#include "selection/selection_strip.h"
#include "shell/colour_set.h"
#include "shell/redraw_interval.h"
#include "shell/settings_cells.h"
#include "shell/settings_controls.h"
#include "view/axes.h"
#include "view/view_window.h"
#include "runs/solver_settings.h"
#include "heat_exchanger/hx_state.h"
#include "view/image_capture_window.h"
#include "shell/settings_versions.h"
#include "shell/shell_test_env.h"
#include "shell/ui_flags.h"
#include "shell/window_colours.h"
#include "shell/work_folder.h"
#include "view/main_window.h"
#include "view/view_navigation.h"
#include "results/result_state.h"

namespace rv {
namespace {

using settings::ctl;

class SettingsFile : public testing_env::ShellEnv {
 protected:
  void SetUp() override {
    ShellEnv::SetUp();
    prepare_names();
  }

  void prepare_names() {
    ASSERT_TRUE(platform::make_dir("C:\\VEVUDUVID") || platform::dir_exists("C:\\VEVUDUVID"));
    ASSERT_TRUE(platform::make_dir(kFolder) || platform::dir_exists(kFolder));
    path_settings = kBase;
    path_settings_task2 = std::string(kFolder) + "\\Kivun_set_V15J1_2T.ini";
  }

  // A new process with the same files.
  void restart() {
    start_fresh();
    prepare_names();
  }

  std::string file(const std::string& program_path) { return read_bytes(host(program_path)); }

  // Values in every block of the file, each different from its start value.
  void set_user_state() {
    ctl("Form1", "Edit20").Text = "200";
    ctl("Form1", "Edit21").Text = "220";
    ctl("Form1", "Edit42").Text = "148";
    ctl("Form1", "Edit24").Text = "85";
    ctl("Form1", "Edit26").Text = "120";
    TForm2::ivb[3] = 22;
    TForm2::ivb[4] = 95;
    ctl("Form3", "shade_xyz").ItemIndex = 1;
    ctl("Form1", "Edit40").Text = "260";
    ctl("Form1", "Location_Teikei").ItemIndex = 1;
    ctl("Form1", "qb_zentai").Checked = true;
    TForm2::ihaba = {333, 160};
    ctl("Form1", "gokan_c").ItemIndex = 0;
    ctl("Form1", "set_min_max_f4").ItemIndex = 2;
    ctl("Form1", "data_Edit_combo").ItemIndex = 3;
    ui_color_rgb[1] = 200;
    ui_color_rgb[10] = 17;
    ui_theme_rgb[0][3] = 44;
    ui_theme_rgb[32][14] = 250;
    ui_color_theme = 9;
    TForm3::c_set();
    TForm1::Form.SetBounds(120, 140, 1100, 800);
    TForm2::Form.SetBounds(30, 40, 900, 600);
    TForm2::jhaba = 260;
    ctl("Form1", "bch_wait").ItemIndex = 2;
    ctl("Form1", "edit_hika").Text = "44";
    ctl("Form5", "Radio_yaji_sen").Checked = true;
    ctl("Form5", "radio_yaji_ume").Checked = false;
    ctl("Form1", "ik_idou").ItemIndex = 2;
    ctl("Form1", "design_color").ItemIndex = 1;
    path_script_folder = "C:\\scripts\\";
    path_picture_folder = "C:\\pictures\\";
    path_data_folder = "C:\\data\\";
    path_result_folder = "C:\\results\\";
    path_input_folder = "C:\\decks\\";
    ctl("Form2", "kensaku_combo_2").Items[3] = "検索語";
    view_registered[7] = {30000, -45000, 12000, 1500, -2500, 2000, 0};
    view_axis_marker[0][5] = 15;
    view_pan_step_by_launch[5] = 8;
    scr_launch_path[5] = "C:\\scripts\\five.kva";
    write_bytes(host(scr_launch_path[5]), "end\r\n");
    view_rot_step = 5;
    view_zoom_step = 1.16;
    res_deform_scale = 20;
    view_rot_x = 30;
    view_rot_y = -60;
    view_rot_z = 15;
    view_legend_box[0] = 321;
    view_capture_rect = {10, 20, 300, 400, 0, 0};
    TForm1::kankaku_set(500);
    ctl("Form1", "combo_sentaku_num").ItemIndex = 3;
    TForm4::ComboBox_2.Text = "要素番号";
    TForm4::Edit_min_2.Text = "10";
    TForm1::E_CAL.Text = "C:\\ccx\\ccx.exe";
    TForm1::rsol_cal.Checked = true;
    run_solver_other_path[6] = "C:\\ccx\\other.exe";
    hx_title_v5 = 2.5;
    hx_heat_solver = 8;
    ctl("Form1", "solid_check").ItemIndex = 1;
    ctl("Form1", "para_nomi").Checked = true;
    ctl("Form17", "Form17").Left = 333;
    scr_launch_chain[5] = {"C:\\a.kva", "C:\\b.kva"};
    TForm1::color_set();
  }

  static constexpr const char* kFolder = "C:\\VEVUDUVID\\RODARUVUR";
  static constexpr const char* kBase = "C:\\VEVUDUVID\\RODARUVUR\\Kivun_set_V15J1.ini";
};

TEST(SettingsControls, ANameAskedAgainFromTheSameTextFindsTheControlItNowNames) {
  // The same buffers asked with other names in turn (a name built at run time); each answer
  // must be the control the text names at that moment, also after it was asked before.
  char form[8] = "";
  char name[16] = "";
  const struct {
    const char* form;
    const char* name;
  } asks[] = {{"Form1", "KI_panel_1"}, {"Form1", "KI_panel_2"}, {"Form3", "Edit5"},
              {"Form1", "Form1"},      {"Form1", "Edit20"},     {"Form1", "KI_panel_1"}};
  // All are built controls of their window (or the window itself).
  for (const auto& a : asks) {
    const platform::Form* f = platform::find_form(a.form);
    ASSERT_NE(f, nullptr) << a.form;
    EXPECT_TRUE(f->name() == a.name || f->find(a.name) != nullptr) << a.name;
  }
  for (int round = 0; round < 2; ++round)
    for (const auto& a : asks) {
      std::snprintf(form, sizeof form, "%s", a.form);
      std::snprintf(name, sizeof name, "%s", a.name);
      EXPECT_EQ(&ctl(form, name), &ctl(a.form, a.name)) << a.form << "." << a.name;
    }
  EXPECT_NE(&ctl("Form1", "KI_panel_1"), &ctl("Form1", "KI_panel_2"));
}

TEST(SettingsCells, TextFormsOfTheCells) {
  using namespace settings;
  struct Case {
    std::string got, want;
  };
  const Case cases[] = {
      {r3(7), "  7"},          {r3(45), " 45"},         {r3(255), "255"},       {r3(1234), "123"},
      {z4(7), "0007"},         {z4(123), "0123"},       {z4(-12), "-012"},      {z4(-5), "-005"},
      {z4(12345), "1234"},     {pn(42, 5), "00042"},    {e10(12.3456), "1.2346E+01"},
      {e10(0), "0.0000E+00"},  {e10(-12.3456), "-1.235E+01"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(SettingsFile, RoundTripOfEveryBlockIsByteForByte) {
  // A first save and load settles the cells whose stored form is clamped (colours 0 become 1).
  TForm1::Readfile_F2();
  ASSERT_TRUE(TForm1::Wsetfile_F2k(kBase));
  restart();
  ASSERT_TRUE(TForm1::Readfile_F2x(kBase, 3));
  set_user_state();
  const std::string first = std::string(kFolder) + "\\first.ini";
  ASSERT_TRUE(TForm1::Wsetfile_F2k(first));

  restart();
  ASSERT_TRUE(TForm1::Readfile_F2x(first, 3)) << settings::last_read().stop_reason;
  const std::string second = std::string(kFolder) + "\\second.ini";
  ASSERT_TRUE(TForm1::Wsetfile_F2k(second));
  EXPECT_EQ(file(first), file(second));

  // The state itself, one value per block.
  EXPECT_EQ(ctl("Form1", "Edit20").Text, "200");
  EXPECT_EQ(ui_color_rgb[10], 17);
  EXPECT_EQ(ui_color_theme, 9);
  EXPECT_EQ(ui_theme_rgb[32][14], 250);
  EXPECT_EQ(TForm1::Form.Width, 1100);
  EXPECT_EQ(TForm2::Form.Left, 30);
  EXPECT_EQ(TForm5::zen_set(-10), 0);  // outlined arrow heads
  EXPECT_EQ(path_input_folder, "C:\\decks\\");
  EXPECT_EQ(view_registered[7][1], -45000);
  EXPECT_EQ(scr_launch_path[5], "C:\\scripts\\five.kva");
  EXPECT_DOUBLE_EQ(view_pan_step_by_launch[5], 8);
  EXPECT_DOUBLE_EQ(view_rot_y, -60);
  EXPECT_EQ(TForm1::Get_kankaku(), 500);
  EXPECT_EQ(TForm4::ComboBox_2.Text, "要素番号");
  EXPECT_EQ(TForm1::E_CAL.Text, "C:\\ccx\\ccx.exe");
  EXPECT_DOUBLE_EQ(hx_heat_solver, 8);
  EXPECT_EQ(ctl("Form17", "Form17").Left, 333);
  EXPECT_EQ(scr_launch_chain[5][1], "C:\\b.kva");

  struct stat st {};
  ASSERT_EQ(::stat(host(second).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SettingsFile, NumberedVersionRules) {
  const auto v = [&](int i) { return settings::version_name(kBase, i); };
  const auto make = [&](std::initializer_list<int> versions) {
    for (const auto& e : std::filesystem::directory_iterator(host(kFolder))) std::filesystem::remove(e.path());
    for (int i : versions) write_bytes(host(v(i)), "x");
  };
  const auto present = [&](std::initializer_list<int> versions) {
    std::vector<int> got;
    for (int i = 0; i <= 1000; ++i)
      if (platform::file_exists(v(i))) got.push_back(i);
    return got == std::vector<int>(versions);
  };
  struct Case {
    std::initializer_list<int> before;
    int mode;
    int answer;
    std::initializer_list<int> after;
  };
  const Case cases[] = {
      {{}, 0, 0, {}},                      // no file: the base, which does not exist
      {{}, 1, 0, {}},                      // the first save writes the base itself
      {{0}, 1, 1, {0}},                    // the second save writes version 1
      {{0, 1, 2, 3}, 1, 4, {2, 3}},        // versions 0 and 1 go
      {{12, 13, 14}, 1, 15, {13, 14}},     // 12 goes
      {{5, 6, 7}, 0, 7, {5, 6, 7}},        // newest
      {{5, 6, 7}, -1, 6, {5, 6, 7}},       // the one before it
      {{5, 6, 7}, -2, 5, {5, 6, 7}},
      {{999, 1000}, 0, 2, {1, 2}},         // the numbering starts again
      {{998, 999, 1000}, 1, 3, {1, 2}},    // a save never goes to 1001, which no read looks for
  };
  for (const Case& c : cases) {
    make(c.before);
    EXPECT_EQ(TForm4::Define_Setf2(kBase, c.mode), v(c.answer)) << "mode " << c.mode;
    EXPECT_TRUE(present(c.after)) << "mode " << c.mode << " answer " << c.answer;
  }
  make({});
  EXPECT_EQ(TForm4::Define_Setf2(kBase, -1), v(0));
}

// The versions are found by one listing of the folder: a version spelled in other letter case
// counts as the file checks take it, a folder named like a version does not, and the exact
// spelling wins over another one.
TEST_F(SettingsFile, NumberedVersionsFoundAsTheFileChecksFindThem) {
  const auto v = [&](int i) { return settings::version_name(kBase, i); };
  const std::filesystem::path folder = host(kFolder);
  for (const auto& e : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(e.path());
  write_bytes(folder / "Kivun_set_V15J1.ini", "x");
  write_bytes(folder / "KIVUN_SET_V15J1_4.INI", "x");
  std::filesystem::create_directory(folder / "Kivun_set_V15J1_9.ini");
  EXPECT_EQ(TForm4::Define_Setf2(kBase, 0), v(4));
  EXPECT_EQ(TForm4::Define_Setf2(kBase, -1), v(3));
  // A folder in the exact spelling hides a file spelled otherwise, as it does for a check.
  std::filesystem::create_directory(folder / "Kivun_set_V15J1_6.ini");
  write_bytes(folder / "kivun_set_v15j1_6.ini", "x");
  EXPECT_EQ(platform::file_exists(v(6)), false);
  EXPECT_EQ(TForm4::Define_Setf2(kBase, 0), v(4));
  write_bytes(folder / "kivun_set_v15j1_7.ini", "x");
  EXPECT_EQ(TForm4::Define_Setf2(kBase, 0), v(7));
}

TEST_F(SettingsFile, SavesMakeNewVersionsAndHundredCopies) {
  TForm1::Wsetfile_F2();
  TForm1::Wsetfile_F2();
  EXPECT_TRUE(platform::file_exists(kBase));
  EXPECT_TRUE(platform::file_exists(settings::version_name(kBase, 1)));
  write_bytes(host(settings::version_name(kBase, 299)), "x");
  write_bytes(host(std::string(kFolder) + "\\Kivun_set_V15J1_200k.ini"), "x");
  TForm1::Wsetfile_F2();
  EXPECT_TRUE(platform::file_exists(settings::version_name(kBase, 300)));
  EXPECT_TRUE(platform::file_exists(std::string(kFolder) + "\\Kivun_set_V15J1_300k.ini"));
  EXPECT_FALSE(platform::file_exists(std::string(kFolder) + "\\Kivun_set_V15J1_200k.ini"));
  EXPECT_EQ(file(settings::version_name(kBase, 300)), file(std::string(kFolder) + "\\Kivun_set_V15J1_300k.ini"));
}

TEST_F(SettingsFile, DamagedNewestVersionStartsWithAMessageAndLosesNothing) {
  set_user_state();
  TForm1::Wsetfile_F2();  // the base: the version before
  restart();
  ASSERT_TRUE(TForm1::Readfile_F2x(kBase, 3));
  ctl("Form1", "Edit20").Text = "168";
  view_legend_box[0] = 99;
  TForm1::Wsetfile_F2();  // version 1: the newest
  const std::string newest = settings::version_name(kBase, 1);
  std::vector<std::string> lines = platform::read_text_lines(newest).lines;
  lines[98].pop_back();  // the view-step line is one character short
  ASSERT_TRUE(platform::write_private_text_file(newest, lines));
  const std::string damaged = file(newest);

  restart();
  TForm1::Readfile_F2();
  EXPECT_TRUE(dialog_shown("99 行目から読めません"));
  EXPECT_EQ(settings::last_read().stop_line, 99);
  EXPECT_EQ(ctl("Form1", "Edit20").Text, "168");     // from the newest, before the damage
  EXPECT_EQ(view_legend_box[0], 321);                // from the version before
  EXPECT_EQ(scr_launch_path[5], "C:\\scripts\\five.kva");
  EXPECT_FALSE(platform::file_exists(newest));
  EXPECT_EQ(file(newest + settings::kDamagedSuffix), damaged);  // kept, not deleted
  EXPECT_TRUE(platform::file_exists(kBase));
}

TEST_F(SettingsFile, MissingLaunchScriptsResetThatEntryOnly) {
  set_user_state();
  scr_launch_path[6] = "C:\\scripts\\gone.kva";
  ASSERT_TRUE(TForm1::Wsetfile_F2k(kBase));
  restart();
  TForm1::Readfile_F2();
  EXPECT_TRUE(settings::last_read().complete);
  ASSERT_EQ(settings::last_read().warnings.size(), 1u);
  EXPECT_TRUE(dialog_shown("gone.kva"));
  EXPECT_EQ(scr_launch_path[6], "");
  EXPECT_EQ(scr_launch_path[5], "C:\\scripts\\five.kva");
  EXPECT_EQ(TForm1::Get_kankaku(), 500);
  EXPECT_TRUE(platform::file_exists(kBase));
}

TEST_F(SettingsFile, AFileOthersMayChangeIsNotRead) {
  set_user_state();
  ASSERT_TRUE(TForm1::Wsetfile_F2k(kBase));
  std::filesystem::permissions(host(kBase), std::filesystem::perms::others_write, std::filesystem::perm_options::add);
  restart();
  EXPECT_FALSE(TForm1::Readfile_F2x(kBase, 3));
  EXPECT_TRUE(dialog_shown("other users may change the file"));
  EXPECT_EQ(ctl("Form1", "Edit20").Text, "152");
}

TEST_F(SettingsFile, BrokenCellsKeepTheirValuesAndTheRedrawIntervalIsNeverZero) {
  set_user_state();
  ASSERT_TRUE(TForm1::Wsetfile_F2k(kBase));
  std::vector<std::string> lines = platform::read_text_lines(kBase).lines;
  lines[1].replace(0, 3, "abc");                 // a first colour cell of letters counts as 300
  lines[1].replace(3, 3, "xyz");                 // a later one repeats the cell before it
  lines[3].pop_back();                           // a theme line of 98 characters is passed over
  lines[17].replace(12, 4, "zzzz");               // the script window's top stays
  lines[99].replace(36, 5, "00000");             // redraw interval 0
  ASSERT_TRUE(platform::write_private_text_file(kBase, lines));
  restart();
  TForm2::Form.Top = 77;
  ui_theme_rgb[0][2] = 3;
  ASSERT_TRUE(TForm1::Readfile_F2x(kBase, 3));
  EXPECT_EQ(ui_color_rgb[1], 255);
  EXPECT_EQ(ui_color_rgb[2], 255);
  EXPECT_EQ(ui_theme_rgb[0][2], 3);
  EXPECT_EQ(TForm2::Form.Top, 77);
  EXPECT_EQ(TForm1::Get_kankaku(), 50);
}

TEST_F(SettingsFile, ColourCellsReadByTheirValueAndCarryItToTheNextBrokenCell) {
  set_user_state();
  ASSERT_TRUE(TForm1::Wsetfile_F2k(kBase));
  const std::vector<std::string> saved = platform::read_text_lines(kBase).lines;
  // The first cell's text, the colour read from it, and that of a second cell of letters,
  // which repeats the value before it.
  struct Case {
    const char* cell;
    std::int32_t colour;
    std::int32_t repeated;
  };
  const Case cases[] = {{"007", 7, 7},     {"000", 1, 1},     {"255", 255, 255}, {"256", 255, 255},
                        {"999", 255, 255}, {" 42", 42, 42},   {"42 ", 42, 42},   {"+42", 42, 42},
                        {"-42", 1, 1},     {"4 2", 255, 255}, {"0x1", 255, 255}, {"   ", 255, 255}};
  for (const Case& c : cases) {
    std::vector<std::string> lines = saved;
    lines[1].replace(0, 3, c.cell);
    lines[1].replace(3, 3, "xyz");
    ASSERT_TRUE(platform::write_private_text_file(kBase, lines));
    restart();
    ASSERT_TRUE(TForm1::Readfile_F2x(kBase, 3)) << c.cell;
    EXPECT_EQ(ui_color_rgb[1], c.colour) << c.cell;
    EXPECT_EQ(ui_color_rgb[2], c.repeated) << c.cell;
  }
}

TEST_F(SettingsFile, FirstStartGetsTheDefaults) {
  TForm1::Readfile_F2();
  EXPECT_DOUBLE_EQ(view_rot_x, 10);
  EXPECT_DOUBLE_EQ(view_rot_y, 160);
  EXPECT_EQ(ctl("Form4", "Form4").Top, 70);
  EXPECT_EQ(TForm1::Get_kankaku(), 2000);
  EXPECT_EQ(ui_color_theme, 4);
  EXPECT_EQ(ui_color_rgb[13], 185);  // item 5 of theme 4
}

TEST(LaunchChain, SplitsAtTheSeparators) {
  struct Case {
    const char* line;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"_$$__$$_", "", ""},
      {"a.kva_$$__$$_", "a.kva", ""},
      {"a.kva_$$_b.kva_$$_", "a.kva", "b.kva"},
      {"a.kva_$$_b.kva_$$_c_$$_", "a.kva", "b.kva"},
  };
  for (const Case& c : cases) {
    scr_launch_chain[3] = {"x", "y"};
    TForm4::set_sub_file(3, c.line);
    EXPECT_EQ(scr_launch_chain[3][0], c.first);
    EXPECT_EQ(scr_launch_chain[3][1], c.second);
  }
}

}  // namespace
}  // namespace rv
