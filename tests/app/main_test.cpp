// Runs the built program and checks its answers on the command line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "platform/canvas.h"
#include "platform/encoding.h"
#include "platform/image_io.h"

namespace {

using rv_test::ProgramRun;
using rv_test::run_program;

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
  const ScriptRun run = run_script({"sversion,1.2,,\"F\",\"B\"", "solver,calculix,out.dat", "output,\"x\"", "end"});
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(("\n" + run.log).find("\n ボタン設定を完了しました"), std::string::npos) << run.log;
  EXPECT_EQ(run.log.find("バージョン　1.2000 ボタン"), std::string::npos) << run.log;
  std::filesystem::remove_all(run.home);
}

// A script's window size gives the picture's size: the main window's layout runs as after any
// resize, and the view picture is the window less its frame.
TEST(Main, ScriptWindowSizeGivesThePictureSize) {
  const ScriptRun run = run_script(
      with(kFourShells, {"temp,window_x,800", "temp,window_y,600", "draw,3,,size.jpg",
                         "solver,calculix,out.dat", "output,\"x\"", "end"}));
  EXPECT_EQ(run.exit_code, 0) << run.log;
  int width = 0, height = 0;
  painted_share((run.home / "rodaruvur" / "c" / "VEVUDUVID" / "size.jpg").string(), &width, &height);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 553);
  std::filesystem::remove_all(run.home);
}

// A volume or area without "sall" keeps its value; only the note asks for "sall".
TEST(Main, AreaWithoutSallKeepsItsValueAndTheRunGoesOn) {
  const ScriptRun run =
      run_script(with(kFourShells, {"a1=menseki", "a2=a1*2", "solver,calculix,out.dat", "output,\"x\"", "end"}));
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("sall　として下さい"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("a2 を 8.0000E+02"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("終了です"), std::string::npos) << run.log;
  std::filesystem::remove_all(run.home);
}

}  // namespace
