// The batches of NISA, NEi Nastran, Marc, ABAQUS, FrontISTR, ELF and a batch-making file,
// written by the dispatcher and carried out by the program's batch runner. None of these
// solvers exists for Linux, so a stand-in program of the test (an sh script installed under
// each solver's name) records how it was called and writes the result file the batch
// expects. The decks lie in a folder whose name holds blanks, apostrophes, "$(...)" and ";":
// each path reaches the runner's copies and the programs whole, and nothing else runs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/batch_runner.h"
#include "platform/paths.h"
#include "runs/batch_files.h"
#include "runs/batch_writer_test_support.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

// Records its name, folder and arguments into $RV_STANDIN_LOG, then writes what the solver
// it stands for leaves behind.
constexpr const char* kStandIn = R"(#!/bin/sh
name=${0##*/}
{
  printf 'program=%s\n' "$name"
  printf 'folder=%s\n' "$PWD"
  for a in "$@"; do printf 'arg=%s\n' "$a"; done
} >> "$RV_STANDIN_LOG"
case "$name" in
  nisa|heat|heat3) printf '%s result\n' "$name" > "$2" ;;
  nastran) printf 'nastran result\n' > ktemp.out ;;
  run_marc) printf 'marc result\n' > "$2.t19" ;;
  abaqus) printf 'abaqus result\n' > ktemp.dat ;;
  fistr1) for m in *.msh; do
            printf 'step 0\n' > "${m%.msh}.vis_psf.0000.inp"
            printf 'step 1\n' > "${m%.msh}.vis_psf.0001.inp"
          done ;;
  magh) printf 'field\n' > ktemp.mag; printf 'elements\n' > ktemp.mao ;;
  mysolver) printf 'own result\n' > "${1%.*}.res" ;;
esac
)";

// A folder name that a shell would take apart; the runner must not.
const std::string kFolder = "C:\\my 'data' $(touch pwned); x";

class BatchRunsEndToEndTest : public BatchWriterTest {
 protected:
  void SetUp() override {
    BatchWriterTest::SetUp();
    for (const char* name : {"nisa", "heat", "nastran", "run_marc", "abaqus", "fistr1", "magh", "mysolver"})
      install(name);
    ASSERT_TRUE(platform::make_dir("C:\\NEI_V100"));
    fs::copy_file(host("C:\\bin\\nastran"), host("C:\\NEI_V100\\nastran"));
    ASSERT_TRUE(platform::make_dir(kFolder));
    log_ = home_ / "standin.log";
    saved_path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (host("C:\\bin").string() + ":/usr/bin:/bin").c_str(), 1);
    ::setenv("RV_STANDIN_LOG", log_.c_str(), 1);
    TForm1::E_Nis.Text = "C:\\bin\\nisa";
    TForm1::e_NEi.Text = "C:\\NEI_V100";
    TForm1::vsn_use.ItemIndex = 1;
    TForm1::vsn_use.Text = "No use";
    TForm1::E_ABAQ.Text = "abaqus";
    TForm1::E_Front.Text = "C:\\bin\\fistr1";
    TForm1::E_ELF.Text = "C:\\bin\\magh.exe";
  }
  void TearDown() override {
    ::setenv("PATH", saved_path_.c_str(), 1);
    ::unsetenv("RV_STANDIN_LOG");
    BatchWriterTest::TearDown();
  }

  static fs::path host(const std::string& program_path) { return *platform::host_path(program_path); }

  static void install(const std::string& name) {
    ASSERT_TRUE(platform::make_dir("C:\\bin"));
    const fs::path p = host("C:\\bin\\" + name);
    std::ofstream(p) << kStandIn;
    fs::permissions(p, fs::perms::owner_all);
  }

  // A deck in the special folder, registered in slot k.
  static std::string deck(int k, const std::string& name, double code) {
    const std::string path = kFolder + "\\" + name;
    make_file(path, "deck\r\n");
    slot(k, path, code);
    return path;
  }

  // Writes the batch of slot k and runs it to its end; the runner's failure text, empty when
  // it succeeded.
  static std::string run_slot(int k) {
    platform::remove_file(path_work + "ktdir.out");
    TForm1::Make_BatchFile(k, false);
    std::string error;
    std::optional<platform::BatchRun> run = platform::BatchRun::start(run_batch_file, &error);
    if (!run) return "not started: " + error;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (run->poll() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (run->running()) run->stop();
    return run->succeeded() ? std::string() : run->failure();
  }

  // The stand-in's record of its calls.
  std::string calls() const {
    std::ifstream in(log_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  static bool marker_written() { return platform::file_exists(path_work + "ktdir.out"); }

  // Nothing took the folder name for a command.
  void expect_nothing_else_ran() const {
    for (const fs::path& root : {home_, host(kFolder), host(path_work)})
      EXPECT_FALSE(fs::exists(root / "pwned")) << root;
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
  }

  fs::path log_;
  std::string saved_path_;
};

TEST_F(BatchRunsEndToEndTest, BuiltInBatchesOfEverySolverRunToTheirResult) {
  const std::string work = host(path_work).string(), W = work + "/";
  struct Case {
    const char* name;
    double code;
    const char* result;   // beside the deck
    const char* content;  // of the result
    std::vector<std::string> expected_call;
  } cases[] = {
      {"be am;$(touch pwned).nis", 1, "be am;$(touch pwned).out", "nisa result\n",
       {"program=nisa", "arg=" + W + "ktemp.nis", "arg=" + W + "ktemp.out", "arg=return"}},
      {"heat deck.nis", 2, "heat deck_Heat.out", "heat result\n",
       {"program=heat", "arg=" + W + "ktemp.nis", "arg=" + W + "ktemp.out", "arg=return"}},
      {"plate's $x.nas", 11, "plate's $x.out", "nastran result\n",
       {"program=nastran", "arg=" + host("C:\\NEI_V100\\nastran.ini").string(), "arg=" + W + "ktemp.nas"}},
      {"solid & co.inp", 30, "solid & co.dat", "abaqus result\n",
       {"program=abaqus", "arg=job=ktemp", "arg=interactive"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(log_);
    deck(1, c.name, c.code);
    EXPECT_EQ(run_slot(1), "");
    EXPECT_TRUE(marker_written());
    EXPECT_EQ(run_slot_file[1][2], kFolder + "\\" + c.result);
    EXPECT_EQ(written(run_slot_file[1][2]), c.content);
    std::string expected;
    for (const std::string& l : c.expected_call)
      expected += l + "\n" + (l.starts_with("program=") ? "folder=" + work + "\n" : "");
    EXPECT_EQ(calls(), expected);
  }
  expect_nothing_else_ran();
}

TEST_F(BatchRunsEndToEndTest, MarcGetsTheDeckNameAsOneArgument) {
  deck(2, "beam;$(touch pwned) x.dat", 20);
  EXPECT_EQ(run_slot(2), "");
  EXPECT_TRUE(marker_written());
  EXPECT_EQ(calls(), "program=run_marc\nfolder=" + host(path_work).string() +
                         "\narg=-j\narg=beam;$(touch pwned) x\narg=-b\narg=n\n");
  expect_nothing_else_ran();
}

TEST_F(BatchRunsEndToEndTest, FrontistrInTheWorkFolderAndInTheDeckFolder) {
  deck(3, "block $(id).msh", 55);
  make_file(kFolder + "\\block $(id).cnt", "control\r\n");
  EXPECT_EQ(run_slot(3), "");
  EXPECT_TRUE(marker_written());
  // Step 0 is copied as step 1 first; the step-1 file then wins.
  EXPECT_EQ(written(kFolder + "\\block $(id).vis_psf.0001.inp"), "step 1\n");

  deck(4, "ring; x.msh", -55);
  EXPECT_EQ(run_slot(4), "");
  EXPECT_EQ(run_batch_file, kFolder + "\\run_front.bat");
  EXPECT_TRUE(marker_written());
  EXPECT_EQ(written(kFolder + "\\ring; x.vis_psf.0001.inp"), "step 1\n");
  EXPECT_NE(calls().find("folder=" + host(kFolder).string() + "\n"), std::string::npos) << calls();
  expect_nothing_else_ran();
}

TEST_F(BatchRunsEndToEndTest, ElfCopiesBothResultsBack) {
  deck(5, "coil (1).mai", 25);
  make_file(kFolder + "\\coil (1).meg", "mesh\r\n");
  EXPECT_EQ(run_slot(5), "");
  EXPECT_TRUE(marker_written());
  EXPECT_EQ(written(kFolder + "\\coil (1).mag"), "field\n");
  EXPECT_EQ(written(kFolder + "\\coil (1).mao"), "elements\n");
  EXPECT_NE(calls().find("program=magh\n"), std::string::npos);
  expect_nothing_else_ran();
}

TEST_F(BatchRunsEndToEndTest, BatchMakingFileRunsBesideTheDeck) {
  const std::string path = deck(6, "own $(touch pwned).dat", 500);
  const std::string tmpl = path_work + "RODARUVUR\\batch_make_other.txt";
  make_file(tmpl, "nyuuryoku\r\nrun_h.bat\r\n\r\ncall C:\\bin\\mysolver aat_1 aat_3\r\n"
                  "dir aat_2.res > C:\"\\VEVUDUVID\\ktdir.out\"\r\nend\r\n");
  run_batch_make_file[6] = tmpl;
  EXPECT_EQ(run_slot(6), "");
  EXPECT_EQ(run_batch_file, kFolder + "\\run_h.bat");
  EXPECT_TRUE(marker_written());
  EXPECT_EQ(written(kFolder + "\\own $(touch pwned).res"), "own result\n");
  EXPECT_EQ(calls(), "program=mysolver\nfolder=" + host(kFolder).string() + "\narg=" + host(path).string() +
                         "\narg=own $(touch pwned).dat\n");
  expect_nothing_else_ran();
}

TEST_F(BatchRunsEndToEndTest, AFailedSolverWritesNoMarker) {
  deck(7, "crash.inp", 30);
  std::ofstream(host("C:\\bin\\abaqus")) << "#!/bin/sh\nexit 3\n";
  EXPECT_NE(run_slot(7), "");
  EXPECT_FALSE(marker_written());
}

}  // namespace
}  // namespace rv
