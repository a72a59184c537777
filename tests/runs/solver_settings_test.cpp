// The solver settings panel: what each family radio and build choice sets, the settings file
// round trip, the colour schemes, and the executable pickers and check buttons (programs made
// by the test on a PATH the test sets; the real ccx found through /usr/bin only).

#include "runs/solver_settings.h"

#include <stdlib.h>
#include <sys/stat.h>

#include "decks/output_list.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "runs/after_run.h"
#include "runs/solver_checks.h"
#include "shell/information_window.h"
#include "shell/settings_file.h"
#include "shell/shell_test_env.h"
#include "shell/solver_detection.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv {
namespace {

namespace fs = std::filesystem;
using namespace TForm1;

constexpr const char* kSettingsFolder = "C:\\VEVUDUVID\\RODARUVUR";
// The fixture stores this path in path_settings, so the settings file lies inside kSettingsFolder
// and that folder has to exist before anything is written.
constexpr const char* kBase = "C:\\VEVUDUVID\\RODARUVUR\\Kivun_set_V15J1.ini";

// Fixture in which each test begins with an existing settings folder, a known settings path, an
// empty dialog log and the panel shown. The helpers build programs on the host disk and drive the
// combo boxes through their click handlers.
class SolverSettings : public testing_env::ShellEnv {
 protected:
  void SetUp() override {
    ShellEnv::SetUp();
    prepare();
  }
  void prepare() {
    // After restart() the folder may already be there, so either a successful creation or an
    // existing folder is accepted.
    ASSERT_TRUE(platform::make_dir(kSettingsFolder) || platform::dir_exists(kSettingsFolder));
    path_settings = kBase;
    platform::clear_dialog_log();
    a_panel.Show();  // the panel's controls answer only while it is shown
  }
  // Starts the program afresh and repeats the preparation. Whatever a test finds afterwards must
  // come from the initial state or from the settings file, not from variables set earlier.
  void restart() {
    start_fresh();
    prepare();
  }
  // A shell script made by the test, executable or not, in a folder only its owner writes.
  fs::path make_script(const std::string& folder, const std::string& name, const std::string& body, bool executable = true) {
    const fs::path dir = root_ / folder;
    fs::create_directories(dir);
    // fs::permissions replaces the mode by default, so group and others end up without access
    // whatever the umask allowed when the folder was created.
    fs::permissions(dir, fs::perms::owner_all);
    const fs::path file = dir / name;
    write_bytes(file, "#!/bin/sh\n" + body + "\n");
    // The execute bit is the only difference between the two modes: the owner can read and write
    // the script in both cases.
    fs::permissions(file, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    return file;
  }
  // Turns a host path into the text a path field shows: the program path comes back in CP932 and
  // the widgets hold UTF-8. The result is dereferenced unchecked, so the file must lie where a
  // program path exists for it.
  static std::string program(const fs::path& host_file) { return platform::cp932_to_utf8(*platform::program_path(host_file)); }
  // Imitates a pick from the list. Text and ItemIndex are both set before Click, so the handler
  // sees the finished choice. A text that is not among the items leaves ItemIndex at -1, and among
  // equal items the last one wins.
  static void choose(platform::Widget& combo, const std::string& utf8) {
    combo.Text = utf8;
    combo.ItemIndex = -1;
    for (std::size_t k = 0; k < combo.Items.size(); ++k)
      if (combo.Items[k] == utf8) combo.ItemIndex = static_cast<int>(k);
    combo.Click();
  }
};

// Each radio button is clicked once in Japanese and once in English, because the click is what
// writes the captions in the current language.
TEST_F(SolverSettings, EachFamilyRadioSetsExtensionsCaptionsAndTheHighlightedField) {
  struct Case {
    platform::RadioButton* radio;
    const char* deck;
    const char* result;
    const char* face;
    const char* read_ja;
    const char* read_en;
    const char* solver_ja;
    platform::Widget* field;
  };
  const Case cases[] = {
      {&rsol_nei, ".nas", ".out", "Nisa", "&NEi Nastran 結果読込", "&Read NEi Nastran", "ソルバー=NEiNastran", &e_NEi},
      {&Rsol_Nis, ".nis", ".out", "Nisa", "&NISASOFT 結果読込", "&Read NISASOFT", "ソルバー=NISA", &E_Nis},
      {&Rsol_Marc, ".dat", ".t19", "Marc", "&MARC 結果読込", "&Read MARC", "ソルバー=MARC", &E_Marc},
      {&Rsol_Front, ".msh", ".vis_psf.inp", "Nisa", "&FrontISTR 結果読込", "&Read FrontISTR", "ソルバー=FrontISTR", &E_Front},
      {&Rsol_ABAQ, ".inp", ".dat", "ABAQUS", "&ABAQUS 結果読込", "&Read ABAQUS", "ソルバー=ABAQUS", &E_ABAQ},
      {&rsol_cal, ".inp", ".frd", "CalculiX", "&CalculiX 結果読込", "&Read CalculiX", "ソルバー=CalculiX", &E_CAL},
      {&rsol_elf, ".meg", ".mag", "ELF", "&ELF 結果読込", "&Read ELF", "ソルバー=ELF", &E_ELF},
  };
  const platform::TColor highlight = platform::rgb(255, 180, 255), base = platform::rgb(245, 235, 235);
  for (const Case& c : cases) {
    // The extension alone would not tell the cases apart: ABAQUS and CalculiX both use .inp, so
    // the face name is added.
    SCOPED_TRACE(c.deck + std::string(" ") + c.face);
    ui_english = 0;
    ASSERT_TRUE(c.radio->Click());
    EXPECT_TRUE(c.radio->Checked);
    EXPECT_EQ(selected_family(), c.radio);
    EXPECT_EQ(run_deck_ext, c.deck);
    EXPECT_EQ(run_result_ext, c.result);
    EXPECT_EQ(face_label.Text, std::string(c.face) + " 面番号");
    EXPECT_EQ(Dread.Caption, c.read_ja);
    EXPECT_EQ(TForm13::Label5.Caption, c.solver_ja);
    EXPECT_EQ(c.field->Color, highlight);
    EXPECT_EQ(T_Other.Color, base);
    ui_english = 1;
    // The button is already checked here; the second click must still rewrite the captions after
    // the language change.
    c.radio->Click();
    EXPECT_EQ(face_label.Text, std::string(c.face) + " face No.");
    EXPECT_EQ(Dread.Caption, c.read_en);
  }
  // The second result menu in Japanese, the CalculiX pair and the cores choice.
  ui_english = 0;
  rsol_nei.Click();
  // The second menu depends on the chosen family: it offers FrontISTR and CalculiX under NEi
  // Nastran, and NEi Nastran under CalculiX.
  EXPECT_EQ(Dread_2.Caption, "&FrontISTR CalculiX 結果読込");
  EXPECT_EQ(d_cal.Color, E_CAL.Color);
  rsol_cal.Click();
  EXPECT_EQ(Dread_2.Caption, "&NEi Nastran 結果読込");
  EXPECT_EQ(E_Spooles.Color, highlight);
  EXPECT_EQ(c_cal.Color, highlight);
  EXPECT_EQ(d_cal.Color, platform::rgb(200, 255, 255));
  EXPECT_EQ(bch_wait.Color, d_cal.Color);
  // OpenFOAM keeps the extensions of the family before; "other" names itself.
  Rsol_Blue.Click();
  EXPECT_FALSE(rsol_cal.Checked);
  // Both extensions are left over from the rsol_cal click above, while the face label in the same
  // click goes back to Nisa.
  EXPECT_EQ(run_deck_ext, ".inp");
  EXPECT_EQ(run_result_ext, ".frd");
  EXPECT_EQ(face_label.Text, "Nisa 面番号");
  EXPECT_EQ(Dread.Caption, "&OpenFoam 結果読込 (VTK形式)");
  Rsol_other.Click();
  EXPECT_EQ(TForm13::Label5.Caption, "ソルバー=その他");
  EXPECT_EQ(T_Other.Color, highlight);
}

// While a check runs (the lock on) a click on another family's radio button chooses nothing:
// the family of the check stays chosen; once the lock is off the click chooses.
TEST_F(SolverSettings, TheCheckLockKeepsTheCheckedFamilyAgainstClicks) {
  ASSERT_TRUE(rsol_cal.UserClick());
  auto_mode(true);
  // UserClick still returns true under the lock, so its result does not show whether the family
  // changed; the Checked flags do.
  EXPECT_TRUE(Rsol_Nis.UserClick());
  EXPECT_TRUE(rsol_cal.Checked);
  EXPECT_FALSE(Rsol_Nis.Checked);
  // select_family works while the lock is on, unlike a click, so a check can still switch to the
  // family it needs.
  select_family(Rsol_ABAQ);  // the check's own choice of its family
  EXPECT_TRUE(rsol_nei.UserClick());
  EXPECT_TRUE(Rsol_ABAQ.Checked);
  EXPECT_FALSE(rsol_nei.Checked);
  auto_mode(false);
  EXPECT_TRUE(Rsol_Nis.UserClick());
  EXPECT_TRUE(Rsol_Nis.Checked);
  EXPECT_FALSE(Rsol_ABAQ.Checked);
}

TEST_F(SolverSettings, BuildChoicesSetTheStoredChoiceAndTheDefaultProgramPath) {
  // One pick and its effect. The entry indexes run_solver_choice and also run_solver_other_path: 1
  // for NEi, 2 for NISA, 5 for ABAQUS.
  struct Case {
    platform::Widget* combo;
    const char* text;
    std::size_t entry;
    double choice;
    platform::Widget* field;
    std::string path;  // CP932
    bool editable;
  };
  // Three characters take in the drive's backslash, so the ABAQUS paths below go on directly with
  // SIMULIA. The notice takes only two, since its literal brings its own backslash.
  const std::string root = path_drive.substr(0, 3);
  const std::string notice = path_work.substr(0, 2) +
                             platform::sjis("\\VEVUDUVID\\RODARUVUR　内の　バッチ編集ファイル　により、バッチ計算指定を行います。");
  // Choice 90 shows the path kept for the entry. Entry 1 gets one here and entry 2 does not, which
  // is why the last NISA case expects an empty field.
  run_solver_other_path[1] = "C:\\mine\\NEi";
  const Case cases[] = {
      {&c_NEi, "V10.0_64", 1, 6, &e_NEi, path_program_files + "\\NEiNastran Engine V100", false},
      {&c_NEi, "V10.0_32", 1, 5, &e_NEi, path_program_files_x86 + "\\NEiNastran Engine V100", false},
      {&c_NEi, "Other (DoubleClick&ReadNastran.EXE)", 1, 90, &e_NEi, "C:\\mine\\NEi", true},
      {&C_ABAQ, "6.8.4", 5, 4, &E_ABAQ, root + "SIMULIA\\Abaqus\\6.8-4\\exec\\abq684", false},
      {&C_ABAQ, "6.8.2 Student Edition", 5, 1, &E_ABAQ, root + "SIMULIA\\Abaqus\\6.8-2SE\\exec\\abq682se", false},
      {&C_NIS, "V16", 2, 4, &E_Nis, "NISA2", false},
      {&C_NIS, "バッチ編集ファイル利用", 2, 20, &E_Nis, notice, false},
      {&C_NIS, "その他", 2, 90, &E_Nis, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    choose(*c.combo, c.text);
    EXPECT_DOUBLE_EQ(run_solver_choice[c.entry], c.choice);
    EXPECT_EQ(platform::utf8_to_cp932(c.field->Text), c.path);
    // Only choice 90 opens the field for typing; the fixed versions and the batch file notice stay
    // read-only.
    EXPECT_EQ(c.field->ReadOnly, !c.editable);
  }
  EXPECT_TRUE(Rsol_Nis.Checked);  // a NISA choice selects its family
}

TEST_F(SolverSettings, ChoicesAndTypedPathsRoundTripThroughTheSettingsFile) {
  TForm1::Readfile_F2();
  choose(c_NEi, "V9.2");
  choose(C_ABAQ, "その他");
  E_ABAQ.Text = "/opt/abaqus/abq";
  // Index and text are set without a click, so the stored choice can only come from the read at
  // the set-up click below. It is one more than the index: item 2 is stored as 3.
  C_Front.ItemIndex = 2;
  C_Front.Text = C_Front.Items[2];
  choose(C_Spooles, "No_use");
  rsol_cal.Click();
  ASSERT_TRUE(sol_Set_panel.Click());  // keeps the typed path, reads the choices, writes the file
  EXPECT_DOUBLE_EQ(run_solver_choice[7], 3);

  restart();
  // The empty text shows that the restart dropped the earlier choice, so the values checked after
  // Readfile_F2 were read from the file.
  EXPECT_EQ(c_NEi.Text, "");
  TForm1::Readfile_F2();
  EXPECT_TRUE(rsol_cal.Checked);
  EXPECT_DOUBLE_EQ(run_solver_choice[1], 4);
  EXPECT_EQ(c_NEi.Text, "V9.2");
  EXPECT_DOUBLE_EQ(run_solver_choice[5], 90);
  EXPECT_EQ(C_ABAQ.Text, "その他");
  EXPECT_EQ(run_solver_other_path[5], "/opt/abaqus/abq");
  EXPECT_EQ(E_ABAQ.Text, "/opt/abaqus/abq");
  EXPECT_EQ(C_Spooles.Text, "No_use");
  EXPECT_EQ(C_Front.ItemIndex, 2);
  // A stored FrontISTR choice past the items shows the last item.
  run_solver_choice[7] = 5;
  // A stored 5 would mean index 4, beyond the list, so the index is held at 2.
  solve_set_b();
  EXPECT_EQ(C_Front.ItemIndex, 2);
  EXPECT_EQ(C_Front.Text, C_Front.Items[2]);
}

TEST_F(SolverSettings, OpeningPlacesThePanelAndEachSetUpMovesToTheNextColourScheme) {
  ASSERT_TRUE(s_set.Click());
  EXPECT_TRUE(a_panel.Visible);
  EXPECT_EQ(a_panel.Left, Batch_Panel.Left);
  // The panel sits 4 pixels above the batch panel, unless that would bring it closer than 3 pixels
  // to i_Panel; the larger top value wins.
  EXPECT_EQ(a_panel.Top, std::max(Batch_Panel.Top - a_panel.Height - 4, i_Panel.Top + i_Panel.Height + 3));
  // The width of the close panel doubles as the scheme counter, running from 71 to 75. Each click
  // on s_set advances it twice: 71 to 73, then 75, then over the wrap to 72.
  EXPECT_EQ(sol_close_panel.Width, 73);  // two set-ups from 71: scheme 3
  EXPECT_EQ(a_panel.Color, platform::rgb(0, 10, 75));
  EXPECT_EQ(P_blue.Color, platform::rgb(205, 230, 255));
  s_set.Click();
  EXPECT_EQ(a_panel.Color, platform::rgb(0, 0, 50));  // scheme 5
  s_set.Click();
  EXPECT_EQ(sol_close_panel.Width, 72);  // 76 wraps to 71, then 72: scheme 2
  EXPECT_EQ(SWork_panel.Color, platform::rgb(0, 80, 0));
  // A drag stops at top 26 and above the launch panel.
  a_panelM.OnMouseDown(a_panelM, platform::MouseButton::Left, {}, 10, 10);
  a_panelM.OnMouseMove(a_panelM, {}, 10, -5000);
  EXPECT_EQ(a_panel.Top, 26);
  a_panelM.OnMouseMove(a_panelM, {}, 10, 5000);
  int lowest = Macro_Panel.Top - a_panel.Height - 6;
  if (Batch_Panel.Visible) lowest = std::min(lowest, Batch_Panel.Top - a_panel.Height - 6);
  // If the panels below leave too little room, the upper limit of 26 takes precedence over the
  // lower one.
  EXPECT_EQ(a_panel.Top, std::max(lowest, 26));
  a_panelM.OnMouseUp(a_panelM, platform::MouseButton::Left, {}, 0, 0);
  EXPECT_EQ(ui_panel_drag_x + ui_panel_drag_y, 0);
  ASSERT_TRUE(sol_close_panel.Click());
  EXPECT_FALSE(a_panel.Visible);
}

TEST_F(SolverSettings, TheCalculixCheckFindsCcxOnThePathAndReportsItsVersion) {
  // The script ends with status 201, and the check still has to succeed: the version line in its
  // output is what the test expects to be picked up.
  const fs::path ccx = make_script("bin", "ccx", "echo\necho '                This is Version 2.19'\nexit 201");
  ::setenv("PATH", (root_ / "bin").c_str(), 1);
  platform::queue_message_answer(platform::MsgResult::Yes);
  choose(c_cal, "Auto (bConverged)");
  // The field holds the resolved path, so symbolic links in the test folder must be resolved here
  // too.
  EXPECT_EQ(E_CAL.Text, program(fs::canonical(ccx)));
  ASSERT_TRUE(p_cal.Click());
  EXPECT_EQ(VE_cal.Text, " 2.19");
  EXPECT_TRUE(dialog_shown("OKです"));
  EXPECT_EQ(p_cal.BevelOuter, platform::Bevel::Lowered);
  EXPECT_EQ(p_cal.BevelWidth, 2);
  EXPECT_TRUE(rsol_cal.Checked);
  EXPECT_EQ(Edit25.Text, "kivun_bat.bat");
}

TEST_F(SolverSettings, AFileThatIsNotExecutableIsRefusedWithoutBeingStarted) {
  // The script would create this file if it ran, so its absence proves that the program was not
  // started.
  const fs::path marker = root_ / "started";
  const fs::path ccx = make_script("bin", "ccx", "touch '" + marker.string() + "'", false);
  E_CAL.Text = program(ccx);
  ASSERT_TRUE(p_cal.Click());
  EXPECT_TRUE(dialog_shown("アプリケーションファイルが確認できません"));
  EXPECT_TRUE(dialog_shown("is not executable"));
  EXPECT_FALSE(fs::exists(marker));
  EXPECT_NE(p_cal.BevelOuter, platform::Bevel::Lowered);
  // The initial texts name no full path.
  restart();
  p_cal.Click();
  EXPECT_TRUE(dialog_shown("設定が、なされていません"));
}

TEST_F(SolverSettings, AbaqusCheckStartsTheProgramInArgvFormAndNeverATypedCommandLine) {
  const fs::path marker = root_ / "abaqus_ran";
  // The script records its argument count and first argument; "0:" therefore means it ran with no
  // arguments.
  const fs::path abq = make_script("abq", "abq684", "echo \"$#:$1\" > '" + marker.string() + "'");
  E_ABAQ.Text = program(abq);
  ASSERT_TRUE(P_ABAQ.Click());
  EXPECT_EQ(read_bytes(marker), "0:\n");  // started, without arguments
  EXPECT_EQ(P_ABAQ.BevelOuter, platform::Bevel::Lowered);
  // The marker from the first start has to go, or the next check could not tell an old run from a
  // new one.
  fs::remove(marker);
  // A shell would split this text at the semicolon and create the marker. Taken as one program
  // name, it matches no file.
  E_ABAQ.Text = program(abq) + "; touch " + marker.string();
  P_ABAQ.Click();
  EXPECT_FALSE(fs::exists(marker));
  // A program that does not end is ended at the time limit.
  solver_check_time_limit_ms = 300;
  const fs::path slow = make_script("abq", "abq_slow", "sleep 30");
  E_ABAQ.Text = program(slow);
  const auto t0 = std::chrono::steady_clock::now();
  P_ABAQ.Click();
  // The script sleeps for 30 seconds and the limit is 300 ms, so a bound of 5 seconds separates
  // the two outcomes even on a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
}

TEST_F(SolverSettings, PickersStoreWhatFitsTheFamilysRule) {
  struct Case {
    void (*picker)();
    platform::Widget* field;
    const char* picked;
    const char* stored;  // nullptr: unchanged
  };
  // The NEi and blueCFD pickers keep the folder of the picked file, the others the file itself.
  // The NEi rule accepts upper case, the blueCFD folder name must match in case, and "C:\c\..\c"
  // is reduced to "C:\c".
  const Case cases[] = {
      {set_Nei, &e_NEi, "C:\\NEI_V100\\bin\\NASTRAN.EXE", "C:\\NEI_V100\\bin"},
      {set_Nei, &e_NEi, "C:\\NEI_V100\\bin\\nastran.exe.bak", nullptr},
      {set_Blue2016, &E_Blue, "C:\\x\\blueCFD-Core-2016\\setvars.bat", "C:\\x\\blueCFD-Core-2016"},
      {set_Blue2016, &E_Blue, "C:\\x\\bluecfd-core-2016\\setvars.bat", nullptr},
      {set_Elf1430, &E_ELF, "C:\\elf\\MAGH1450_64.exe", "C:\\elf\\MAGH1450_64.exe"},
      {set_Elf1430, &E_ELF, "C:\\elf\\elf.exe", nullptr},
      {set_Frontistr, &E_Front, "C:\\f\\FISTR1.exe", "C:\\f\\FISTR1.exe"},
      {set_CalculiX, &E_CAL, "C:\\c\\..\\c\\ccx_2.20", "C:\\c\\ccx_2.20"},
      {set_CalculiX, &E_CAL, "C:\\c\\solver.exe", nullptr},
      {set_CalculiX_spooles, &E_Spooles, "C:\\c\\ccx_MT.EXE", "C:\\c\\ccx_MT.EXE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picked);
    // A known text makes a refused pick visible: the field must still hold it afterwards.
    c.field->Text = "unchanged";
    platform::clear_dialog_log();
    platform::queue_file_answer(std::string(c.picked));
    c.picker();
    EXPECT_EQ(c.field->Text, c.stored ? c.stored : "unchanged");
    // Only the blueCFD picker tells why it stored nothing.
    EXPECT_EQ(dialog_shown("フォルダ名 改変せず"), c.picker == set_Blue2016 && !c.stored);
  }
  // Double clicks open the picker only for the choices that name a file.
  platform::clear_dialog_log();
  choose(C_Spooles, "Auto (ccx_2.13_MT)");
  // Cleared again after the choice, so that an empty log speaks for the double click alone.
  platform::clear_dialog_log();
  E_Spooles.DblClick();
  EXPECT_TRUE(platform::dialog_log().empty());
  C_Spooles.ItemIndex = 2;
  C_Spooles.Text = "No_use";
  E_Spooles.DblClick();
  // Stops the test on an empty log, because front() on an empty container is undefined.
  ASSERT_FALSE(platform::dialog_log().empty());
  EXPECT_EQ(platform::dialog_log().front().kind, platform::DialogRecord::Kind::Open);
}

TEST_F(SolverSettings, TheRealCcxIsFoundThroughTheSystemFolderAndTellsItsVersion) {
  ::setenv("PATH", "/usr/bin", 1);
  if (!fs::exists("/usr/bin/ccx")) GTEST_SKIP() << "calculix-ccx (packages.txt) is not installed";
  platform::queue_message_answer(platform::MsgResult::Yes);
  choose(c_cal, "Auto (bConverged)");
  EXPECT_EQ(platform::utf8_to_cp932(E_CAL.Text), *platform::program_path(fs::canonical("/usr/bin/ccx")));
  p_cal.Click();
  // rfind with position 0 matches only at the start of the text. The minor version is left open,
  // as it depends on the installed package.
  EXPECT_EQ(VE_cal.Text.rfind(" 2.", 0), 0u) << VE_cal.Text;
  EXPECT_TRUE(dialog_shown("OKです"));
}

}  // namespace
}  // namespace rv
