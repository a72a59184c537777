// The command-line mode, as a user runs it: `rodaruvur OUTPUT SCRIPT [LOG]`, with its exit
// status and its log; and the checks of the names given to it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "interpreter/command_line.h"
#include "interpreter_test_support.h"
#include "platform/application.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

// The first tests write a script to disk, start the built program through the shell and judge it
// by its exit status and log file. Its home and data folders point into the test's own home_, so
// the program's C: drive lies below that folder. The last two tests call the name checks of TForm4
// inside the test process instead, where error state and messages are globals that must be reset
// by hand.
class CommandLineTest : public InterpreterTest {
 protected:
  // Writes a script of CP932 lines with CR LF at a host path.
  static void write_host_script(const fs::path& path, const std::vector<std::string>& utf8_lines) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // Scripts are stored as CP932 with CR LF, so the UTF-8 text of the tests is converted line by
    // line.
    for (const std::string& l : utf8_lines) out << platform::sjis(l) << "\r\n";
  }
  // Runs the program with the arguments (each quoted) and returns its exit status.
  int run_program(const std::vector<std::string>& args) const {
    std::string command = "XDG_DATA_HOME='" + home_.string() + "' HOME='" + home_.string() + "' '" RV_BINARY "'";
    // Single quotes keep blanks and backslashes from the shell; an argument must therefore hold no
    // single quote itself.
    for (const std::string& a : args) command += " '" + a + "'";
    command += " 2>" + (home_ / "stderr.txt").string();
    const int status = std::system(command.c_str());
    // A program that did not exit normally gives -1, which no exit status can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The log's lines in UTF-8.
  static std::vector<std::string> log_lines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
      // The file is read as binary, so getline leaves the CR of each CR LF, which would spoil
      // whole-line comparisons.
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lines.push_back(platform::cp932_to_utf8(l));
    }
    return lines;
  }
  // The closing message depends on the interface language, so either wording counts.
  static bool is_finish_message(const std::string& line) {
    return line == "Processing script has finished." || line == "スクリプト処理　終了です ";
  }
  fs::path work_folder() const { return home_ / "rodaruvur" / "c" / "VEVUDUVID"; }
};

TEST_F(CommandLineTest, GoodScriptInTheWorkFolderExitsZero) {
  write_host_script(work_folder() / "job.kva", {"! a comment", "solver,calculix,out.inp", "output,\"x\"", "end"});
  // Bare names are looked up in the work folder, which is where the log is then read.
  EXPECT_EQ(run_program({"out.inp", "job.kva", "log.txt"}), 0);
  const auto lines = log_lines(work_folder() / "log.txt");
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(is_finish_message(lines.back())) << lines.back();
}

TEST_F(CommandLineTest, ScriptWithAnErrorExitsNonZeroAndLogsTheError) {
  const fs::path dir = home_ / "jobs";
  write_host_script(dir / "bad.kva", {"! first", "frobnicate,1", "! after", "end"});
  EXPECT_NE(run_program({(dir / "out.inp").string(), (dir / "bad.kva").string(), (dir / "bad.txt").string()}), 0);
  const auto lines = log_lines(dir / "bad.txt");
  ASSERT_FALSE(lines.empty());
  // The error must be the last line and name the bad command. The comment "! after" must not show
  // up in the log, which proves that the script stopped there.
  EXPECT_NE(lines.back().find("frobnicate"), std::string::npos) << lines.back();
  for (const std::string& l : lines) EXPECT_EQ(l.find("after"), std::string::npos);
}

TEST_F(CommandLineTest, AbsoluteHostPathsAreAccepted) {
  const fs::path dir = home_ / "jobs";
  write_host_script(dir / "job.kva", {"solver,calculix,out.inp", "output,\"x\"", "end"});
  EXPECT_EQ(run_program({(dir / "out.inp").string(), (dir / "job.kva").string(), (dir / "job.txt").string()}), 0);
  const auto lines = log_lines(dir / "job.txt");
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(is_finish_message(lines.back()));
}

TEST_F(CommandLineTest, MissingScriptExitsNonZero) {
  // The log has a path of its own, so it can be written and tell the reason even though the script
  // cannot be opened.
  EXPECT_NE(run_program({"out.inp", (home_ / "nosuch.kva").string(), (home_ / "log.txt").string()}), 0);
  const auto lines = log_lines(home_ / "log.txt");
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("nosuch"), std::string::npos);
}

TEST_F(CommandLineTest, NamesAreCheckedBeforeUse) {
  // The folder must exist, since a name in an unknown folder is refused, as the C:\nosuch case
  // shows.
  platform::make_dir("C:\\jobs");
  struct Case {
    std::string name;
    std::string full;  // empty: refused
  };
  // Surrounding quotes are removed from an accepted name. Refused are an unknown folder, a drive
  // without a backslash after it, a path without a drive, and a name with a full-width space.
  const std::vector<Case> cases = {
      {"C:\\jobs\\a.kva", "C:\\jobs\\a.kva"},
      {"\"C:\\jobs\\a.kva\"", "C:\\jobs\\a.kva"},
      {"C:\\nosuch\\a.kva", ""},
      {"d:a.kva", ""},
      {"\\a.kva", ""},
      {platform::sjis("C:\\jobs\\a　b.kva"), ""},
  };
  for (const Case& c : cases) {
    // The reset clears the error of the case before, which would otherwise make an accepted name
    // look refused.
    TForm2::Trace_Shokica(true);
    EXPECT_EQ(TForm4::out_chok_inpout(1, c.name), c.full) << c.name;
    EXPECT_EQ(scr_error_stop != 0, c.full.empty()) << c.name;
  }
  TForm2::Trace_Shokica(true);
  EXPECT_EQ(TForm4::out_chok_jpeg(1, "C:\\jobs\\view.JPEG"), "C:\\jobs\\view.JPEG");
  // A wrong picture extension only gives an empty name; unlike out_chok_inpout, this check does
  // not stop the run. The extension matches in either case, as .JPEG above shows.
  EXPECT_EQ(TForm4::out_chok_jpeg(1, "C:\\jobs\\view.png"), "");
  EXPECT_FALSE(scr_error_stop);
}

TEST_F(CommandLineTest, ScriptNameMustEndInKva) {
  platform::make_dir("C:\\jobs");
  // The script argument ends in .txt, so the check must report it as the first message and leave
  // the launch path empty.
  platform::set_arguments({"rodaruvur", "C:\\jobs\\out.inp", "C:\\jobs\\job.txt"});
  TForm4::hikisuu_check();
  EXPECT_EQ(find_message("Unaceptable file Name"), 0);
  EXPECT_TRUE(scr_launch_path[1].empty());
  // The log file and its lines are static members that outlive the test, so they are closed and
  // emptied here.
  TForm2::FF.close();
  TForm2::L_OUT.clear();
}

}  // namespace
}  // namespace rv
