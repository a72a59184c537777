// The command-line mode with mistaken and hostile arguments: decks and pictures are written
// only where OUTPUT names, the run never replaces its own script or log, and the exit status
// and stderr tell every failure.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/program_run.h"

namespace {

namespace fs = std::filesystem;
using rv_test::ProgramRun;

class OutputPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/rv-paths-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    home_ = dir;
    jobs_ = home_ / "jobs" / "deep";
    fs::create_directories(jobs_);
  }
  void TearDown() override { fs::remove_all(home_); }

  std::map<std::string, std::string> env() const {
    return {{"HOME", home_.string()}, {"XDG_DATA_HOME", home_.string()}, {"XDG_RUNTIME_DIR", home_.string()}};
  }
  ProgramRun run(const std::vector<std::string>& args, std::chrono::seconds limit = std::chrono::seconds(60)) const {
    return rv_test::run_program(args, env(), limit);
  }
  // A script of ASCII lines, CR LF.
  static fs::path write_script(const fs::path& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    write_bytes(path, bytes);
    return path;
  }
  static void write_bytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string bytes_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Every file below the temporary home, outside the private data folder.
  std::set<std::string> files_outside_data() const {
    std::set<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(home_)) {
      const std::string rel = fs::relative(e.path(), home_).string();
      if (rel.rfind("rodaruvur", 0) == 0 || e.is_directory()) continue;
      files.insert(rel);
    }
    return files;
  }
  fs::path work_folder() const { return home_ / "rodaruvur" / "c" / "VEVUDUVID"; }

  fs::path home_, jobs_;
};

const std::vector<std::string> kTwoDecks = {
    "solver,calculix,run_a.inp", "output,\"first\"", "output,\"again\"",
    "solver,calculix,run_b.inp,,2", "output,\"second\"", "end"};

const std::vector<std::string> kOneSquare = {
    "solver,calculix,job.inp", "node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0",
    "elem,1,2,3,4", "output,\"*NODE\"", "end"};

// The second deck takes its own name beside OUTPUT, whatever OUTPUT is called; when OUTPUT
// ends in the first deck's name, the second keeps OUTPUT's prefix.
TEST_F(OutputPathsTest, FurtherDecksGoBesideOutput) {
  const fs::path script = write_script(home_ / "scripts" / "two.kva", kTwoDecks);
  ProgramRun r = run({(jobs_ / "out.inp").string(), script.string(), (jobs_ / "log.txt").string()});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(bytes_of(jobs_ / "out.inp"), "first\r\nagain\r\n");
  EXPECT_EQ(bytes_of(jobs_ / "run_b.inp"), "second\r\n");
  // Each deck has its parameter files beside it.
  const std::set<std::string> expected = {"jobs/deep/out.inp", "jobs/deep/out", "jobs/deep/out_Pam.txt",
                                          "jobs/deep/run_b.inp", "jobs/deep/run_b", "jobs/deep/run_b_Pam.txt",
                                          "jobs/deep/log.txt", "scripts/two.kva"};
  for (const std::string& f : files_outside_data()) EXPECT_TRUE(expected.count(f) || f.ends_with("_temp.jpg")) << f;

  r = run({(jobs_ / "case_run_a.inp").string(), script.string(), (jobs_ / "log.txt").string()});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(bytes_of(jobs_ / "case_run_b.inp"), "second\r\n");
}

// A second deck that would land on OUTPUT, the script or the log is refused, and none of
// them is touched.
TEST_F(OutputPathsTest, AFurtherDeckNeverReplacesOutputScriptOrLog) {
  const fs::path script = write_script(jobs_ / "run_b.inp.kva", kTwoDecks);
  write_bytes(jobs_ / "run_b.inp", "old\r\n");
  ProgramRun r = run({(jobs_ / "run_b.inp").string(), script.string(), (jobs_ / "log.txt").string()});
  EXPECT_NE(r.exit_code, 0);
  EXPECT_EQ(bytes_of(jobs_ / "run_b.inp"), "old\r\n");
  EXPECT_NE(r.err.find("run_b.inp"), std::string::npos) << r.err;
  EXPECT_NE(bytes_of(jobs_ / "log.txt").find("run_b.inp"), std::string::npos);
}

// The picture saved beside the deck stays in OUTPUT's folder when OUTPUT has no extension.
TEST_F(OutputPathsTest, TheDeckPictureStaysBesideADeckWithoutExtension) {
  const fs::path script = write_script(home_ / "scripts" / "square.kva", kOneSquare);
  ProgramRun r = run({(jobs_ / "model").string(), script.string(), (jobs_ / "log.txt").string()});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(fs::exists(jobs_ / "model_temp.jpg"));
  // The named parameter file would be the deck itself: only the full one is written.
  const std::set<std::string> expected = {"jobs/deep/model", "jobs/deep/model_temp.jpg", "jobs/deep/model_Pam.txt",
                                          "jobs/deep/log.txt", "scripts/square.kva"};
  EXPECT_EQ(files_outside_data(), expected);
}

// OUTPUT equal to SCRIPT or LOG, or LOG equal to SCRIPT, is refused before anything is
// written: the script and the log stay as they were.
TEST_F(OutputPathsTest, NoArgumentReplacesAnother) {
  const std::string script_text = "solver,calculix,x.inp\r\noutput,\"x\"\r\nend\r\n";
  write_bytes(jobs_ / "job.kva", script_text);
  write_bytes(jobs_ / "job", script_text);
  write_bytes(jobs_ / "log.txt", "old log\r\n");
  struct Case {
    std::vector<std::string> args;
    fs::path kept;
  };
  const std::vector<Case> cases = {
      {{(jobs_ / "job.kva").string(), (jobs_ / "job.kva").string(), (jobs_ / "log.txt").string()}, jobs_ / "job.kva"},
      {{(jobs_ / "log.txt").string(), (jobs_ / "job.kva").string(), (jobs_ / "log.txt").string()}, jobs_ / "log.txt"},
      {{(jobs_ / "out.inp").string(), (jobs_ / "job").string(), (jobs_ / "job").string()}, jobs_ / "job"},
  };
  for (const Case& c : cases) {
    const std::string before = bytes_of(c.kept);
    ProgramRun r = run(c.args);
    EXPECT_NE(r.exit_code, 0) << c.kept;
    EXPECT_EQ(bytes_of(c.kept), before) << c.kept;
    EXPECT_NE(r.err.find(c.kept.filename().string()), std::string::npos) << r.err;
  }
}

// A name that Shift-JIS cannot hold is refused; nothing is written under a "?" name.
TEST_F(OutputPathsTest, NamesOutsideShiftJisAreRefused) {
  const fs::path script = write_script(jobs_ / "job.kva", {"solver,calculix,x.inp", "output,\"x\"", "end"});
  for (const std::string name : {"\xC3\xA9.inp", "\xF0\x9F\x99\x82.inp"}) {  // é, an emoji
    ProgramRun r = run({(jobs_ / name).string(), script.string(), (jobs_ / "log.txt").string()});
    EXPECT_NE(r.exit_code, 0) << name;
    EXPECT_NE(r.err.find("OUTPUT"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(jobs_ / "?.inp"));
    EXPECT_FALSE(fs::exists(jobs_ / name));
  }
}

// A run that wrote no OUTPUT, could not save its picture or could not write its log ends
// with a failure status and says why on stderr and, where it can, in the log.
TEST_F(OutputPathsTest, EveryFailureGivesAFailureStatus) {
  fs::create_directories(work_folder() / "pic.jpg");  // a folder where the picture should go
  fs::create_directories(jobs_ / "folder.txt");
  struct Case {
    const char* what;
    std::vector<std::string> script;
    std::string output = "out.inp";
    std::string log = "log.txt";
    std::string said;  // on stderr
  };
  const std::vector<Case> cases = {
      {"no output statement", {"node,1,0,0,0", "end"}, "out.inp", "log.txt", "out.inp"},
      {"file change first", {"solver,calculix,x.inp", "change_f,\"other.inp\",new", "output,\"x\"", "end"}, "out.inp", "log.txt", "out.inp"},
      {"empty OUTPUT", {"solver,calculix,x.inp", "output,\"x\"", "end"}, "", "log.txt", "OUTPUT"},
      {"picture not saved",
       {"solver,calculix,x.inp", "node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "elem,1,2,3,4", "draw,3,,pic.jpg",
        "output,\"x\"", "end"},
       "out.inp", "log.txt", "pic.jpg"},
      {"log not written", {"solver,calculix,x.inp", "output,\"x\"", "end"}, "out.inp", "folder.txt", "folder.txt"},
  };
  for (const Case& c : cases) {
    const fs::path script = write_script(jobs_ / "job.kva", c.script);
    fs::remove(jobs_ / "log.txt");
    const std::string output = c.output.empty() ? std::string() : (jobs_ / c.output).string();
    ProgramRun r = run({output, script.string(), (jobs_ / c.log).string()});
    EXPECT_NE(r.exit_code, 0) << c.what;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << c.what << ": " << r.err;
    if (c.log == "log.txt") {
      EXPECT_NE(bytes_of(jobs_ / "log.txt").find(c.said), std::string::npos) << c.what;
    }
  }
}

// The script's own error statement ends the run with its text in the log and on stderr.
TEST_F(OutputPathsTest, TheScriptsOwnErrorIsTold) {
  const fs::path script = write_script(jobs_ / "job.kva", {"node,1,0,0,0", "error,\"my own stop\"", "output,\"x\"", "end"});
  ProgramRun r = run({(jobs_ / "out.inp").string(), script.string(), (jobs_ / "log.txt").string()});
  EXPECT_NE(r.exit_code, 0);
  EXPECT_NE(r.err.find("my own stop"), std::string::npos) << r.err;
  EXPECT_NE(bytes_of(jobs_ / "log.txt").find("my own stop"), std::string::npos);
  EXPECT_FALSE(fs::exists(jobs_ / "out.inp"));
}

// Two runs at once with the default log: each writes a whole log of its own. The first run
// is held still while the second runs from start to end.
TEST_F(OutputPathsTest, TwoRunsAtOnceKeepTheirLogsApart) {
  auto script_of = [&](const std::string& name, int first, int count) {
    return write_script(jobs_ / (name + ".kva"),
                        {"solver,calculix,x.inp", "loop1,j=1,j=" + std::to_string(count),
                         "  node," + std::to_string(first) + "+j,j,0,0", "loopend1", "output,\"" + name + "\"", "end"});
  };
  // The first run is long enough not to end before it is stopped, however busy the machine: a
  // run that ended would leave its log to be replaced by the second.
  const fs::path a = script_of("a", 100000, 60000), b = script_of("b", 200000, 12000);
  const fs::path list = work_folder() / "LIST.txt";
  rv_test::StartedProgram run_a({(jobs_ / "a.inp").string(), a.string()}, env());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  std::error_code ec;
  while (!(fs::exists(list, ec) && fs::file_size(list, ec) > 0) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  kill(run_a.pid(), SIGSTOP);
  const ProgramRun rb = rv_test::run_program({(jobs_ / "b.inp").string(), b.string()}, env());
  kill(run_a.pid(), SIGCONT);
  const ProgramRun ra = run_a.finish();
  EXPECT_EQ(ra.exit_code, 0) << ra.err;
  EXPECT_EQ(rb.exit_code, 0) << rb.err;
  bool whole_a = false, whole_b = false;
  for (const auto& e : fs::directory_iterator(work_folder())) {
    if (!e.path().filename().string().starts_with("LIST")) continue;
    const std::string log = bytes_of(e.path());
    auto has = [&](const char* node) { return log.find(node) != std::string::npos; };
    whole_a |= has("100500") && has("160000") && !has("200500") && !has("212000");
    whole_b |= has("200500") && has("212000") && !has("100500") && !has("160000");
  }
  EXPECT_TRUE(whole_a) << "the first run has no whole log of its own";
  EXPECT_TRUE(whole_b) << "the second run has no whole log of its own";
}

// Mistaken arguments are each told on stderr with what is wrong, and the run fails.
TEST_F(OutputPathsTest, ArgumentMistakesAreTold) {
  const fs::path script = write_script(jobs_ / "job.kva", {"solver,calculix,x.inp", "output,\"x\"", "end"});
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string("solver,calculix,x.inp\r\noutput,\"x\"\r\nend\r\n")) utf16 += std::string{c, '\0'};
  write_bytes(jobs_ / "wide.kva", utf16);
  const fs::path blocked = home_ / "not_a_folder";
  write_bytes(blocked, "x");
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string said;
    std::map<std::string, std::string> env = {};
  };
  const std::vector<Case> cases = {
      {"unmapped drive", {"Q:\\out.inp", script.string()}, "Q:"},
      {"one argument", {(jobs_ / "out.inp").string()}, "SCRIPT"},
      {"log not .txt", {(jobs_ / "out.inp").string(), script.string(), (jobs_ / "run.log").string()}, "run.log"},
      {"UTF-16 script", {(jobs_ / "out.inp").string(), (jobs_ / "wide.kva").string()}, "UTF-16"},
      {"data folder", {(jobs_ / "out.inp").string(), script.string()}, "not_a_folder",
       {{"XDG_DATA_HOME", blocked.string()}}},
  };
  for (const Case& c : cases) {
    std::map<std::string, std::string> environment = env();
    for (const auto& [k, v] : c.env) environment[k] = v;
    const ProgramRun r = rv_test::run_program(c.args, environment);
    EXPECT_NE(r.exit_code, 0) << c.what;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << c.what << ": " << r.err;
  }
}

// Scripts that used to run for minutes end quickly: a distance walk from a node number far
// past every node stops at its first error, and an 800 KB line of bracket groups compiles in
// time linear in its length.
TEST_F(OutputPathsTest, LongWalksAndLongLinesEndQuickly) {
  const fs::path walk = write_script(jobs_ / "walk.kva", {"node,1,0,0,0", "node,2,1,0,0",
                                                          "nodesel,ndis,,0.5,2147483647,1", "output,\"x\"", "end"});
  ProgramRun r = run({(jobs_ / "walk.inp").string(), walk.string(), (jobs_ / "walk.txt").string()});
  EXPECT_FALSE(r.timed_out);
  EXPECT_NE(r.exit_code, 0);
  EXPECT_NE(r.err.find("2147483647"), std::string::npos) << r.err;

  std::string line = "x=(1)";
  for (int k = 1; k < 200000; ++k) line += "+(1)";
  const fs::path sum = write_script(jobs_ / "sum.kva", {"solver,calculix,x.inp", line, "output,\"sum\"", "end"});
  r = run({(jobs_ / "sum.inp").string(), sum.string(), (jobs_ / "sum.txt").string()});
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(bytes_of(jobs_ / "sum.txt").find("2.0000E+05"), std::string::npos);
}

}  // namespace
