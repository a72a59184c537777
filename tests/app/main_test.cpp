// Runs the built program and checks its answers on the command line.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/encoding.h"
#include "platform/image_io.h"

extern char** environ;

namespace {

struct ProgramRun {
  int exit_code = -1;
  std::string out, err;
};

std::string read_all(int fd) {
  std::string text;
  std::array<char, 4096> buf;
  ssize_t n;
  while ((n = read(fd, buf.data(), buf.size())) > 0) text.append(buf.data(), n);
  close(fd);
  return text;
}

// Runs RV_BINARY with the arguments, no shell in between. Standard error goes to a
// temporary file so that neither pipe can fill up while the other is read.
ProgramRun run_program(const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>(RV_BINARY)};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int out_pipe[2];
  EXPECT_EQ(pipe(out_pipe), 0);
  FILE* err_file = std::tmpfile();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fileno(err_file), STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out_pipe[0]);
  pid_t pid = 0;
  ProgramRun run;
  const int spawned = posix_spawn(&pid, RV_BINARY, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out_pipe[1]);
  EXPECT_EQ(spawned, 0);
  run.out = read_all(out_pipe[0]);
  int status = 0;
  if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    run.exit_code = WEXITSTATUS(status);
  std::rewind(err_file);
  run.err = read_all(dup(fileno(err_file)));
  std::fclose(err_file);
  return run;
}

TEST(Main, HelpShowsUsage) {
  ProgramRun r = run_program({"--help"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_NE(r.out.find("rodaruvur OUTPUT SCRIPT [LOG]"), std::string::npos) << r.out;
}

TEST(Main, VersionNamesTheProgram) {
  ProgramRun r = run_program({"--version"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "rodaruvur " RV_VERSION "\n");
}

TEST(Main, UnknownOptionIsAUsageError) {
  ProgramRun r = run_program({"--frobnicate"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("--frobnicate"), std::string::npos) << r.err;
}

TEST(Main, TooManyArgumentsIsAUsageError) {
  ProgramRun r = run_program({"a", "b", "c", "d"});
  EXPECT_EQ(r.exit_code, 2);
}

// An unattended run whose script does not exist ends with a failure status, and its log in
// the work folder says why.
TEST(Main, CommandLineRunOfAMissingScriptFails) {
  char home[] = "/tmp/rv-main-XXXXXX";
  ASSERT_NE(mkdtemp(home), nullptr);
  setenv("XDG_DATA_HOME", home, 1);
  setenv("XDG_RUNTIME_DIR", home, 1);
  ProgramRun r = run_program({"out.dat", "no_such_script.kva", "log.txt"});
  EXPECT_NE(r.exit_code, 0);
  const std::filesystem::path log =
      std::filesystem::path(home) / "rodaruvur" / "c" / "VEVUDUVID" / "log.txt";
  std::ifstream in(log, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("no_such_script"), std::string::npos) << log << ": " << text << r.err;
  std::filesystem::remove_all(home);
}

// The example script of the README runs unattended in the real program: parameters,
// variables, loops, nodes and elements, ending with the closing message.
TEST(Main, ExampleScriptRunsToItsEnd) {
  char home[] = "/tmp/rv-main-XXXXXX";
  ASSERT_NE(mkdtemp(home), nullptr);
  setenv("XDG_DATA_HOME", home, 1);
  setenv("XDG_RUNTIME_DIR", home, 1);
  const std::string script = std::string(RV_FIXTURES) + "/../../examples/plate.kva";
  const std::string log = std::string(home) + "/plate_log.txt";
  ProgramRun r = run_program({std::string(home) + "/plate.inp", script, log});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  std::ifstream in(log, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // CP932: the last element's line and the closing message of the run.
  EXPECT_NE(text.find("\x97\x76\x91\x66\x94\xd4\x8d\x86\x81\x81" "160"), std::string::npos);  // 要素番号＝160
  EXPECT_NE(text.find("\x8f\x49\x97\xb9\x82\xc5\x82\xb7"), std::string::npos);  // 終了です
  std::filesystem::remove_all(home);
}

// Share of the picture's pixels that are painted (no channel above 200).
double painted_share(const std::string& jpeg_file, int* width, int* height) {
  std::ifstream in(jpeg_file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  rv::platform::Bitmap picture(1, 1);
  std::string error;
  EXPECT_TRUE(rv::platform::decode_jpeg(bytes, picture, &error)) << jpeg_file << ": " << error;
  *width = picture.Width();
  *height = picture.Height();
  long painted = 0;
  const rv::platform::TCanvas& canvas = picture.Canvas;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const rv::platform::TColor c = canvas.Pixels(x, y);
      if ((c & 0xFF) <= 200 && ((c >> 8) & 0xFF) <= 200 && ((c >> 16) & 0xFF) <= 200) ++painted;
    }
  return picture.Width() * picture.Height() > 0 ? double(painted) / (picture.Width() * picture.Height()) : 0;
}

// The main job's picture: the shells a run makes are in the view's region and are painted,
// not only their edges.
TEST(Main, ExamplePictureShowsThePaintedShells) {
  char home[] = "/tmp/rv-main-XXXXXX";
  ASSERT_NE(mkdtemp(home), nullptr);
  setenv("XDG_DATA_HOME", home, 1);
  setenv("XDG_RUNTIME_DIR", home, 1);
  const std::string script = std::string(RV_FIXTURES) + "/../../examples/plate.kva";
  ProgramRun r = run_program({std::string(home) + "/plate.inp", script, std::string(home) + "/plate_log.txt"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  int width = 0, height = 0;
  const double share = painted_share(std::string(home) + "/rodaruvur/c/VEVUDUVID/plate.jpg", &width, &height);
  EXPECT_EQ(width, 1000);
  EXPECT_EQ(height, 653);
  EXPECT_GT(share, 0.03);
  std::filesystem::remove_all(home);
}

// A command-line run of a script (UTF-8 lines, written as CP932 with CR LF) in a private home:
// its exit code, its log (as UTF-8) and the home, which the caller removes.
struct ScriptRun {
  int exit_code = -1;
  std::string log;
  std::filesystem::path home;
  std::string file(const std::string& name) const {
    std::ifstream in(home / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
};

ScriptRun run_script(const std::vector<std::string>& utf8_lines, const std::string& output = "out.dat") {
  char home[] = "/tmp/rv-main-XXXXXX";
  EXPECT_NE(mkdtemp(home), nullptr);
  setenv("XDG_DATA_HOME", home, 1);
  setenv("XDG_RUNTIME_DIR", home, 1);
  setenv("HOME", home, 1);
  ScriptRun run;
  run.home = home;
  {
    std::ofstream script(run.home / "script.kva", std::ios::binary);
    for (const std::string& l : utf8_lines) script << rv::platform::sjis(l) << "\r\n";
  }
  const ProgramRun r = run_program({(run.home / output).string(), (run.home / "script.kva").string(),
                                    (run.home / "log.txt").string()});
  run.exit_code = r.exit_code;
  run.log = rv::platform::cp932_to_utf8(run.file("log.txt"));
  return run;
}

// Four shells in a row, all selected.
const std::vector<std::string> kFourShells = {
    "loop1,j=0,j=4",   "node,1+2*j,10*j,0,0, 2+2*j,10*j,10,0", "loopend1",
    "loop1,j=1,j=4",   "elem,2*j-1,2*j+1,2*j+2,2*j",           "loopend1",
    "elemsel,all"};

std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// An element card whose template ends with "elemn" writes each element's nodes there.
TEST(Main, ElementCardTemplateEndingWithTheNodeList) {
  const ScriptRun run = run_script(
      with(kFourShells, {"solver,calculix,cards.inp", "output_elem_card,1,\"E\"+e_num+\":\"+elemn", "end"}),
      "cards.inp");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  const std::string deck = run.file("cards.inp");
  EXPECT_NE(deck.find("E1:1,3,4,2\r\nE2:3,5,6,4\r\n"), std::string::npos) << deck << run.log;
  EXPECT_NE(deck.find("E4:7,9,10,8"), std::string::npos) << deck;
  std::filesystem::remove_all(run.home);
}

// With quoted button captions the Japanese message is the note alone.
TEST(Main, VersionWithButtonCaptionsSaysTheButtonsAreSet) {
  const ScriptRun run = run_script({"sversion,1.2,,\"F\",\"B\"", "end"});
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(("\n" + run.log).find("\n ボタン設定を完了しました"), std::string::npos) << run.log;
  EXPECT_EQ(run.log.find("バージョン　1.2000 ボタン"), std::string::npos) << run.log;
  std::filesystem::remove_all(run.home);
}

// A volume or area without "sall" keeps its value; only the note asks for "sall".
TEST(Main, AreaWithoutSallKeepsItsValueAndTheRunGoesOn) {
  const ScriptRun run = run_script(with(kFourShells, {"a1=menseki", "a2=a1*2", "end"}));
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("sall　として下さい"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("a2 を 8.0000E+02"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("終了です"), std::string::npos) << run.log;
  std::filesystem::remove_all(run.home);
}

}  // namespace
