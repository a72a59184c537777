/*
 * Checks how Windows batch lines are parsed and carried out on a POSIX host. The tests write a
 * run.bat and small sh scripts under a host folder that serves as drive C:, start the batch, poll
 * it to its end and then judge it by the files left behind. The output of a `dir ... > file` line
 * serves as the completion marker, so much here turns on when that file appears and when it must
 * not.
 */
#include "platform/batch_runner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "work_folder_fixture.h"

namespace rv::platform {
namespace {
namespace fs = std::filesystem;

class BatchRunner : public WorkFolderTest {
 protected:
  // Writes a test program (a small sh script) into C:\bin and returns its program path.
  std::string program(const std::string& name, const std::string& body) {
    make_dir("C:\\bin");
    const fs::path host = c_drive_folder() / "bin" / name;
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before it is made executable and started.
    std::ofstream(host) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(host, fs::perms::owner_all);
    return "C:\\bin\\" + name;
  }
  void write_batch(const std::vector<std::string>& lines) { ASSERT_TRUE(write_text_file("C:\\work\\run.bat", lines)); }
  // Runs the batch to its end (at most 20 s).
  std::optional<BatchRun> run(std::string* error = nullptr) {
    std::optional<BatchRun> r = BatchRun::start("C:\\work\\run.bat", error);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // poll() is true while the batch is still going. A refused batch skips the loop and comes back
    // as nullopt; one that passes the deadline comes back unfinished.
    while (r && r->poll() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return r;
  }
  // The placeholder makes a missing file fail a comparison visibly instead of looking like an
  // empty one.
  std::string read(const std::string& path) { return read_bytes_file(path).value_or("<missing>"); }
};

TEST_F(BatchRunner, LinesItKnowsAndLinesItRefuses) {
  struct Case {
    std::string line;
    bool known;
    BatchLine::Kind kind = BatchLine::Kind::Empty;
    std::vector<std::string> args = {};
  };
  using K = BatchLine::Kind;
  // Quotes are taken off, even when they open in the middle of a word or only close, while $( ), ;
  // and ' inside them stay plain text. Redirection is accepted for `dir` alone, where it is
  // required, and its target is not among the args. `if exist` yields the kind and args of the
  // line it guards. Pipes, &&, %NAME% and unknown commands are refused, not passed on.
  const std::vector<Case> cases = {
      {"", true, K::Empty},
      {"C:", true, K::Drive, {"C:"}},
      {"set HOME=C:\\VEVUDUVID", true, K::Set, {"HOME", "C:\\VEVUDUVID"}},
      {"CD C:\\VEVUDUVID\\", true, K::Cd, {"C:\\VEVUDUVID\\"}},
      {"cd \"C:\\a b\"", true, K::Cd, {"C:\\a b"}},
      {"del \"C:\\W\\ktemp.*\"", true, K::Del, {"C:\\W\\ktemp.*"}},
      {"del *.tmp\"", true, K::Del, {"*.tmp"}},
      {"copy \"C:\\d e\\a.inp\" \"C:\\W\\ktemp.inp\"", true, K::Copy, {"C:\\d e\\a.inp", "C:\\W\\ktemp.inp"}},
      {"dir \"C:\\d\\a.frd\" > \"C:\\VEVUDUVID\\ktdir.out\"", true, K::Dir, {"C:\\d\\a.frd"}},
      {"dir \"C:\\d\\a.out\"> C:\"\\VEVUDUVID\\ktdir.out\"", true, K::Dir, {"C:\\d\\a.out"}},
      {"timeout 2", true, K::Timeout, {"2"}},
      {"call \"Z:\\usr\\bin\\ccx\" \"C:\\x $(y); 'z'\\b\"", true, K::Program, {"Z:\\usr\\bin\\ccx", "C:\\x $(y); 'z'\\b"}},
      {"call abaqus job=ktemp interactive", true, K::Program, {"abaqus", "job=ktemp", "interactive"}},
      {"echo hello", false},
      {"ccx a | tee log", false},
      {"ccx a && rm -rf x", false},
      {"ccx a > log", false},
      {"set x", false},
      {"ccx %HOME%", false},
      {"dir a", false},
      {"if exist \"C:\\W\\k.inp\" del \"C:\\W\\k.inp\"", true, K::Del, {"C:\\W\\k.inp"}},
      {"if exist a dir a > \"C:\\VEVUDUVID\\ktdir.out\"", true, K::Dir, {"a"}},
      {"if not exist a del a", false},
      {"if a==b del a", false},
      {"if exist a set x=1", false},
      {"if exist a", false},
      {"@echo off", false},
      {"timeout -1", false},
  };
  for (const Case& c : cases) {
    std::string why;
    const std::optional<BatchLine> line = parse_batch_line(c.line, &why);
    EXPECT_EQ(line.has_value(), c.known) << c.line;
    // Without a parsed line there is nothing to compare, but a refusal must give its reason.
    if (!line || !c.known) {
      EXPECT_FALSE(why.empty()) << c.line;
      continue;
    }
    EXPECT_EQ(line->kind, c.kind) << c.line;
    EXPECT_EQ(line->args, c.args) << c.line;
  }
}

TEST_F(BatchRunner, ARefusedLineStopsTheWholeBatchBeforeAnythingRuns) {
  const std::string touch = program("mark", "touch \"$1\"");
  write_batch({"\"" + touch + "\" C:\\work\\ran", "echo hi", ""});
  std::string error;
  EXPECT_FALSE(BatchRun::start("C:\\work\\run.bat", &error));
  EXPECT_NE(error.find("line 2 (echo hi)"), std::string::npos) << error;
  EXPECT_NE(error.find("run.bat"), std::string::npos) << error;
  EXPECT_FALSE(file_exists("C:\\work\\ran"));
}

TEST_F(BatchRunner, CarriesOutEveryKindOfLineAndWritesTheMarkerLast) {
  ASSERT_TRUE(make_dir("C:\\deck dir"));
  // A shell given this name unquoted would run `touch pwned`, so a pwned file in either folder
  // would show that the name was interpreted rather than passed as one argument.
  const std::string odd = "C:\\deck dir\\it's $(touch pwned); x.inp";
  ASSERT_TRUE(write_text_file(odd, {"*NODE"}));
  ASSERT_TRUE(write_text_file("C:\\work\\old.TMP", {"x"}));
  ASSERT_TRUE(write_text_file("C:\\work\\keep.txt", {"x"}));
  // The solver stand-in: its arguments, its folder, HOME and whether the marker exists yet.
  const std::string solver = program(
      "solver", "printf '%s|' \"$@\" > args.txt; pwd > where.txt; printf '%s' \"$HOME\" > home.txt; cp \"$1\" result.frd");
  // The probe runs after the `dir` line and leaves marker_seen.txt if the marker is already there.
  // The marker must therefore be held back until the remaining lines are done, not written when
  // its own line is reached.
  const std::string probe = program("probe", "if [ -e \"$1\" ]; then echo early > marker_seen.txt; fi");
  write_batch({"set HOME=C:\\work",
               "C:",
               "CD \"C:\\work\"",
               "del \"C:\\work\\*.tmp\"",
               "copy \"" + odd + "\" \"C:\\work\\ktemp.inp\"",
               "call \"" + solver + "\" \"C:\\work\\ktemp.inp\" \"" + odd + "\" plain",
               "dir \"C:\\work\\result.frd\" > \"C:\\work\\ktdir.out\"",
               "\"" + probe + "\" \"C:\\work\\ktdir.out\"",
               "timeout 0"});
  std::string error;
  std::optional<BatchRun> r = run(&error);
  ASSERT_TRUE(r) << error;
  EXPECT_TRUE(r->succeeded()) << r->failure();
  const std::string host_odd = host_path(odd)->string();
  // Arguments that are C: paths reach the program as host paths, and other words unchanged. The
  // script ends each argument with |, so a name split at its spaces would show.
  EXPECT_EQ(read("C:\\work\\args.txt"), host_path("C:\\work\\ktemp.inp")->string() + "|" + host_odd + "|plain|");
  EXPECT_EQ(read("C:\\work\\where.txt"), work_.string() + "\n");
  EXPECT_EQ(read("C:\\work\\home.txt"), work_.string());
  // The pattern was *.tmp: matching ignores case, as on Windows.
  EXPECT_FALSE(file_exists("C:\\work\\old.TMP"));
  EXPECT_TRUE(file_exists("C:\\work\\keep.txt"));
  EXPECT_FALSE(file_exists("C:\\work\\marker_seen.txt"));
  EXPECT_NE(read("C:\\work\\ktdir.out").find(" result.frd\r\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(work_ / "pwned"));
  EXPECT_FALSE(fs::exists(c_drive_folder() / "deck dir" / "pwned"));
}

TEST_F(BatchRunner, AFailedProgramOrMissingResultEndsTheBatchWithoutAMarker) {
  const std::string failing = program("failing", "exit 3");
  for (const std::vector<std::string>& lines :
       {std::vector<std::string>{"\"" + failing + "\"", "dir \"C:\\work\\run.bat\" > \"C:\\work\\ktdir.out\""},
        std::vector<std::string>{"dir \"C:\\work\\none.frd\" > \"C:\\work\\ktdir.out\""},
        std::vector<std::string>{"copy \"C:\\work\\none.inp\" \"C:\\work\\ktemp.inp\"",
                                 "dir \"C:\\work\\run.bat\" > \"C:\\work\\ktdir.out\""},
        std::vector<std::string>{"cd \"C:\\nowhere\"", "dir \"C:\\work\\run.bat\" > \"C:\\work\\ktdir.out\""},
        std::vector<std::string>{"no_such_program_here", "dir \"C:\\work\\run.bat\" > \"C:\\work\\ktdir.out\""}}) {
    write_batch(lines);
    std::optional<BatchRun> r = run();
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->succeeded()) << lines[0];
    EXPECT_NE(r->failure().find("line 1"), std::string::npos) << r->failure();
    EXPECT_FALSE(file_exists("C:\\work\\ktdir.out")) << lines[0];
  }
}

TEST_F(BatchRunner, IfExistRunsItsLineOnlyWhenTheFileExists) {
  ASSERT_TRUE(write_text_file("C:\\work\\a.inp", {"x"}));
  write_batch({"if exist \"C:\\work\\a.inp\" copy \"C:\\work\\a.inp\" \"C:\\work\\b.inp\"",
               "if exist \"C:\\work\\none.inp\" copy \"C:\\work\\none.inp\" \"C:\\work\\c.inp\"",
               "if exist \"C:\\work\\none.inp\" dir \"C:\\work\\none.inp\" > \"C:\\work\\ktdir.out\"",
               "if exist \"C:\\work\\b.inp\" dir \"C:\\work\\b.inp\" > \"C:\\work\\ktdir.out\""});
  std::optional<BatchRun> r = run();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->succeeded()) << r->failure();
  EXPECT_TRUE(file_exists("C:\\work\\b.inp"));
  EXPECT_FALSE(file_exists("C:\\work\\c.inp"));
  EXPECT_NE(read("C:\\work\\ktdir.out").find(" b.inp\r\n"), std::string::npos);
}

// A stopped run leaves nothing of its program behind: neither a program it started nor one that
// takes a moment to end after the stop (here a helper that tidies up for 0.3 s on SIGTERM, long
// after the program itself has ended).
class BatchRunnerStop : public BatchRunner, public ::testing::WithParamInterface<const char*> {};

TEST_P(BatchRunnerStop, StopEndsTheRunningProgramsGroup) {
  const std::string slow = program("slow", GetParam());
  write_batch({"\"" + slow + "\"", "dir \"C:\\work\\run.bat\" > \"C:\\work\\ktdir.out\""});
  std::optional<BatchRun> r = BatchRun::start("C:\\work\\run.bat");
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->poll());
  // The program leads its own process group, so its pid also names the group and can still be
  // asked about after the program has ended.
  const pid_t group = r->program_pid();
  ASSERT_GT(group, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the program has set itself up
  const auto t0 = std::chrono::steady_clock::now();
  r->stop();
  // Far below the 30 s sleep of the first script, so the group was ended and not waited for.
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
  EXPECT_FALSE(r->poll());
  EXPECT_FALSE(r->succeeded());
  EXPECT_FALSE(group_running(group));  // nothing of the group runs
  EXPECT_FALSE(file_exists("C:\\work\\ktdir.out"));
}

// In both scripts the shell waits on a background child, so ending the shell alone would leave the
// child running. The second child sleeps in steps of 0.05 s because a shell runs its trap only
// once the current command has finished.
INSTANTIATE_TEST_SUITE_P(Programs, BatchRunnerStop,
                         ::testing::Values("sleep 30 & wait",
                                           "(trap 'sleep 0.3; exit 0' TERM; while :; do sleep 0.05; done) & wait"));

}  // namespace
}  // namespace rv::platform
