// Detection of installed solvers: the probe order, the places never taken from, and the
// colour marks of the path fields.

#include "shell/solver_detection.h"

#include <stdlib.h>

#include "platform/encoding.h"
#include "shell/information_window.h"
#include "shell/shell_test_env.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

// Most tests here plant stub solver programs or folders in a temporary tree, run a detection call
// of TForm18 and check the path, colour mark or choice it leaves in TForm1's fields. The fields
// are input as well as output: a path in them that exists is kept, so a test empties the field
// when it wants a new search. Folder modes matter as much as the files, because a program in a
// folder others can write is refused. Files are made at host paths while the fields hold program
// paths in UTF-8, and utf8_of joins the two.
class SolverDetection : public testing_env::ShellEnv {
 protected:
  void SetUp() override {
    testing_env::ShellEnv::SetUp();
    const char* path = std::getenv("PATH");
    saved_path_ = path ? path : "";
    ::setenv("PATH", "", 1);
    fs::create_directories(host("C:\\VEVUDUVID"));
  }
  void TearDown() override {
    ::setenv("PATH", saved_path_.c_str(), 1);
    // Goes last because the base puts back the PATH it remembered before the test; setting
    // saved_path_ after it would leave the test's value behind.
    testing_env::ShellEnv::TearDown();
  }
  // An executable file at a host path, in a folder of the given mode.
  static void make_program(const fs::path& file, fs::perms folder_perms = fs::perms::owner_all) {
    write_bytes(file, "#!/bin/sh\nexit 0\n");
    fs::permissions(file, fs::perms::owner_all);
    // Only the direct parent gets this mode; folders above it keep what their creation gave them.
    fs::permissions(file.parent_path(), folder_perms);
  }
  // A folder (and its missing parents) that only its owner can write.
  static void make_folder(const fs::path& folder) {
    fs::create_directories(folder);
    // Climbs from the folder to just below the one named "c", the host folder of drive C:. That
    // name is the only stop, so the folder must lie under it.
    for (fs::path f = folder; f.filename() != "c"; f = f.parent_path())
      fs::permissions(f, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
  }
  static std::string utf8_of(const fs::path& host_file) {
    return platform::cp932_to_utf8(*platform::program_path(host_file));
  }
  std::string saved_path_;
};

TEST_F(SolverDetection, FindsCcxOnThePath) {
  const fs::path bin = root_ / "usr_bin";
  make_program(bin / "ccx");
  ::setenv("PATH", ("relative:" + bin.string()).c_str(), 1);
  TForm18::cal_set();
  EXPECT_EQ(TForm1::E_CAL.Text, utf8_of(bin / "ccx"));
  EXPECT_EQ(TForm1::E_CAL.Font.Color, platform::clRed);
  EXPECT_EQ(TForm1::c_cal.ItemIndex, 0);
}

TEST_F(SolverDetection, NeverTakesAProgramFromTheWorkFolderOrAFolderOthersCanWrite) {
  // This folder is writable by its owner alone, so only its place below the work folder rules it
  // out; the shared one lies elsewhere and fails by its mode alone.
  const fs::path planted = host("C:\\VEVUDUVID\\bin");
  make_program(planted / "ccx");
  const fs::path shared = root_ / "shared";
  make_program(shared / "ccx", fs::perms::all);
  ::setenv("PATH", (planted.string() + ":" + shared.string()).c_str(), 1);
  TForm18::cal_set();
  EXPECT_EQ(TForm1::E_CAL.Text, TForm1::E_CAL.design().Text);  // the initial text stays
  EXPECT_EQ(TForm1::E_CAL.Font.Color, platform::rgb(0, 0, 155));
}

TEST_F(SolverDetection, AnExistingPathIsNeverReplaced) {
  const fs::path mine = root_ / "mine" / "magh1440_64.exe";
  make_program(mine);
  make_program(host("C:\\elf450\\bin\\magh1450_64.exe"));
  TForm1::E_ELF.Text = utf8_of(mine);
  TForm18::elf_set();
  EXPECT_EQ(TForm1::E_ELF.Text, utf8_of(mine));
  // With the field empty the same call takes the other program, which shows that the first call
  // had a candidate and still kept the existing path.
  TForm1::E_ELF.Text = "";
  TForm18::elf_set();
  EXPECT_EQ(TForm1::E_ELF.Text, "C:\\elf450\\bin\\magh1450_64.exe");
}

TEST_F(SolverDetection, OpenFoamUnderProgramFilesWinsOverTheDriveRoot) {
  make_folder(host("C:\\BlueCFD\\blueCFD-Core-2016"));
  TForm18::blue_set();
  EXPECT_EQ(TForm1::E_Blue.Text, "C:\\BlueCFD\\blueCFD-Core-2016");
  make_folder(host("C:\\Program Files\\BlueCFD\\blueCFD-Core-2016"));
  TForm1::E_Blue.Text = "";
  TForm18::blue_set();
  EXPECT_EQ(TForm1::E_Blue.Text, "C:\\Program Files\\BlueCFD\\blueCFD-Core-2016");
  EXPECT_EQ(TForm1::E_Blue.Font.Color, platform::clBlue);
}

// The Linux installs come last and win: Debian's folder, then the newest of OpenFOAM's own
// packages under opt, looked for under the probe root the test gives.
TEST_F(SolverDetection, OpenFoamOfTheLinuxInstallsWinsAndIsFoundUnderTheProbeRoot) {
  make_folder(host("C:\\BlueCFD\\blueCFD-Core-2016"));
  // Folders only their owner can write, up to the probe root.
  const auto install = [&](const fs::path& folder) {
    write_bytes(folder / "etc" / "bashrc", "");
    // Walks up to, but not including, root_: for the Debian folder that is etc, openfoam, share,
    // usr and host. make_folder does not fit here, as these paths have no "c" folder to stop at.
    for (fs::path f = folder / "etc"; f != root_; f = f.parent_path())
      fs::permissions(f, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
  };
  const fs::path debian = root_ / "host" / "usr" / "share" / "openfoam";
  install(debian);
  TForm1::E_Blue.Text = "";  // the initial text names the drive-root folder, which exists here
  TForm18::blue_set();
  EXPECT_EQ(TForm1::E_Blue.Text, utf8_of(debian));
  const fs::path packaged = root_ / "host" / "opt" / "openfoam2312";
  install(packaged);
  // Sorts after openfoam2312, so taking the last name under opt without checking it would pick
  // this folder.
  fs::create_directories(root_ / "host" / "opt" / "other");
  TForm1::E_Blue.Text = "";
  TForm18::blue_set();
  EXPECT_EQ(TForm1::E_Blue.Text, utf8_of(packaged));
}

TEST_F(SolverDetection, SecondCalculixPassesOverTheMainOneAndSearchesByFileName) {
  set_program_folder("C:\\prog\\bin\\");
  make_program(host("C:\\prog\\bin\\ccx213\\ccx_2.13_MT.exe"));
  make_program(host("C:\\prog\\bin\\ccx_2.13_MT.exe"));
  // Both programs share one file name, so only the full path tells the main one from the second.
  TForm1::E_CAL.Text = "C:\\prog\\bin\\ccx213\\ccx_2.13_MT.exe";
  TForm18::Cal_Set_SPooles(false, 2);
  EXPECT_EQ(TForm1::E_Spooles.Text, "C:\\prog\\bin\\ccx_2.13_MT.exe");
  EXPECT_EQ(TForm1::C_Spooles.ItemIndex, 3);
  EXPECT_EQ(run_solver_choice[3], 4);
  EXPECT_EQ(TForm1::E_Spooles.Font.Color, platform::clRed);
}

TEST_F(SolverDetection, NoUseGivesTheMissingMarkEvenForAnExistingProgram) {
  const fs::path ccx = root_ / "bin" / "ccx.exe";
  make_program(ccx);
  TForm1::E_CAL.Text = utf8_of(ccx);
  TForm1::c_cal.Text = "No use";
  TForm18::Cal_Set_SPooles(true, 2);
  EXPECT_EQ(TForm1::E_CAL.Font.Color, platform::rgb(0, 0, 155));
  // The path stays the same throughout; the choice alone turns the mark from missing to found.
  TForm1::c_cal.Text = TForm1::c_cal.Items[0];
  TForm18::Cal_Set_SPooles(true, 2);
  EXPECT_EQ(TForm1::E_CAL.Font.Color, platform::clRed);
  EXPECT_EQ(TForm1::E_Spooles.Font.Color, platform::rgb(0, 0, 155));  // nothing found
}

TEST_F(SolverDetection, NeiNastranNewestVersionFirst) {
  make_program(host("C:\\NEi Nastran Engine V91\\NASTRAN.EXE"));
  make_program(host("C:\\NEi Nastran Engine V95\\NASTRAN.EXE"));
  TForm18::NEi_set();
  // The field receives the engine's folder, not the path of NASTRAN.EXE.
  EXPECT_EQ(TForm1::e_NEi.Text, "C:\\NEi Nastran Engine V95");
  EXPECT_EQ(TForm1::c_NEi.Text, "Other");
  EXPECT_EQ(run_solver_choice[1], 90);
}

TEST_F(SolverDetection, FrontIstrBesideTheProgram) {
  set_program_folder("C:\\prog\\");
  make_program(host("C:\\prog\\fistr1b.exe"));
  make_program(host("C:\\prog\\fistr1_v4a.exe"));
  TForm18::Front_set();
  EXPECT_EQ(TForm1::E_Front.Text, "C:\\prog\\fistr1_v4a.exe");
  EXPECT_EQ(TForm1::E_Front.Color, platform::rgb(255, 220, 220));
}

TEST_F(SolverDetection, PardisoBuildFromThePathAndTheChoice) {
  // No file is made at this path, so the answer comes from the text and the choice.
  TForm1::E_CAL.Text = "C:\\x\\calculix_212_win64_MKL\\ccx.exe";
  EXPECT_TRUE(TForm18::mkl_pardiso_check(1));
  EXPECT_FALSE(TForm18::mkl_pardiso_check(2));
  EXPECT_TRUE(TForm18::mkl_pardiso_check(0));
  TForm1::c_cal.Text = "No use";
  EXPECT_FALSE(TForm18::mkl_pardiso_check(0));
}

}  // namespace
}  // namespace rv
