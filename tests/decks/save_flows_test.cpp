// Saving the decks: what reaches the disk, and that the old deck survives every failure.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "decks/batch_slots.h"
#include "decks/deck_file.h"
#include "decks/decks_test_support.h"
#include "decks/replay.h"
#include "decks/save_flows.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "shell/information_window.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

// The cases here run a script inside the test program, which leaves text lines, digit settings and
// output ranges in global tables. TForm1::hozon then replays those tables into the files named by
// out_file_name. What counts afterwards is the exact bytes on disk, the reason in save_failure and
// the texts in the dialog log. The last two cases start the built program itself instead and read
// the deck it leaves.
class SaveFlowsTest : public DecksTest {
 protected:
  static constexpr const char* kDeck = "C:\\decks\\model.inp";
  void SetUp() override {
    DecksTest::SetUp();
    ASSERT_TRUE(platform::make_dir("C:\\decks"));
    // failure_reported searches the whole log, so texts from before the test must not remain in
    // it.
    platform::clear_dialog_log();
  }
  // Runs the script and points output file 1 at kDeck.
  void run_script(const std::vector<std::string>& lines) {
    // An ASSERT in this helper ends only the helper, not the test that called it. The path is set
    // after the run, because the script names just model.inp and the save needs the folder too.
    run(lines);
    ASSERT_FALSE(scr_error_stop) << last_message();
    out_file_name[1] = kDeck;
  }
  static std::vector<std::string> text_script() {
    return {"solver,calculix,model.inp", "output,\"*HEADING\"", "output,\"model\"", "end"};
  }
  static bool failure_reported() {
    for (const auto& d : platform::dialog_log())
      if (d.text.find("not written") != std::string::npos) return true;
    return false;
  }
  // Counts the entries of the folder, so a half-written file left beside the deck shows up as a
  // second one.
  static std::size_t files_in(const std::string& folder) { return platform::list_dir(folder)->size(); }
};

TEST_F(SaveFlowsTest, TextLinesReachTheDeck) {
  run_script(text_script());
  ASSERT_TRUE(TForm1::hozon()) << save_failure;
  EXPECT_EQ(lines_of(kDeck), (std::vector<std::string>{"*HEADING", "model"}));
  // The line comparison above does not show the line ends, so the bytes are checked as well: each
  // line ends in CR LF, the last one included.
  EXPECT_EQ(bytes_of(kDeck), "*HEADING\r\nmodel\r\n");
  EXPECT_TRUE(save_failure.empty());
}

TEST_F(SaveFlowsTest, SavingTwiceWritesTheSameDeck) {
  // The settings change between the two text lines. A replay that began with the digits left by
  // the first save, rather than with the first triple, could write a different first line.
  run_script({"solver,calculix,model.inp", "format,10,1,0", "output,\"a\"", "format,8,2,,4", "output,\"b\"", "end"});
  ASSERT_TRUE(TForm1::hozon());
  const std::string first = bytes_of(kDeck);
  ASSERT_TRUE(TForm1::hozon());
  EXPECT_EQ(bytes_of(kDeck), first);
  EXPECT_EQ(out_digit_format_count, 2);  // the replay loaded both triples again
  EXPECT_EQ(out_int_digits, 4);
}

TEST_F(SaveFlowsTest, AStopDuringTheReplayKeepsTheOldDeck) {
  run_script(text_script());
  ASSERT_TRUE(platform::write_bytes_file(kDeck, "old deck\r\n"));
  platform::post_event([] { ui_stop = 1; });  // the Stop button, pressed while the first line is written
  EXPECT_FALSE(TForm1::hozon());
  EXPECT_EQ(bytes_of(kDeck), "old deck\r\n");
  // One entry means that only the old deck is there and the unfinished new one is gone.
  EXPECT_EQ(files_in("C:\\decks"), 1u);
  EXPECT_TRUE(failure_reported());
  EXPECT_FALSE(save_failure.empty());
}

TEST_F(SaveFlowsTest, AnErrorInTheRunKeepsTheOldDeck) {
  run_script(text_script());
  ASSERT_TRUE(platform::write_bytes_file(kDeck, "old deck\r\n"));
  // run_script insists on a clean run, so the error flag is raised by hand afterwards.
  scr_error_stop = 1;
  EXPECT_FALSE(TForm1::hozon());
  EXPECT_EQ(bytes_of(kDeck), "old deck\r\n");
  EXPECT_TRUE(failure_reported());
}

TEST_F(SaveFlowsTest, AFullDiskKeepsTheOldDeck) {
  run_script(text_script());
  ASSERT_TRUE(platform::write_bytes_file(kDeck, "old deck\r\n"));
  // A file-size limit below the new deck's size fails its writes as a full disk does.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Passing the size limit raises SIGXFSZ, which by default ends the process. With the signal
  // ignored, the write returns an error that the save can handle.
  const auto old_handler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered, as an unprivileged process could not raise the hard limit
  // again. The new deck needs 17 bytes (10 for *HEADING and 7 for model, with line ends), so 4 is
  // too few. The old deck has 10 bytes and must therefore be written before this point.
  small.rlim_cur = 4;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = TForm1::hozon();
  // The limit and the handler go back before any check, since a failing check writes output of its
  // own and the limit holds for the whole process.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(saved);
  EXPECT_EQ(bytes_of(kDeck), "old deck\r\n");
  EXPECT_EQ(files_in("C:\\decks"), 1u);
  EXPECT_TRUE(failure_reported());
}

TEST_F(SaveFlowsTest, AFolderThatCannotBeWrittenKeepsTheOldDeck) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser (the full-disk case covers root)";
  run_script(text_script());
  ASSERT_TRUE(platform::write_bytes_file(kDeck, "old deck\r\n"));
  const fs::path folder = *platform::host_path("C:\\decks");
  // Without the write bit the folder takes no new or renamed entry, although the old deck itself
  // could still be opened for writing.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const bool saved = TForm1::hozon();
  // Restored before the checks, so that a failing one cannot leave a locked folder behind for the
  // clean-up.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_FALSE(saved);
  EXPECT_EQ(bytes_of(kDeck), "old deck\r\n");
  EXPECT_TRUE(failure_reported());
}

TEST_F(SaveFlowsTest, AMissingFolderIsReported) {
  run_script(text_script());
  // Has to follow run_script, which sets the name to kDeck.
  out_file_name[1] = "C:\\no_such_folder\\model.inp";
  EXPECT_FALSE(TForm1::hozon());
  EXPECT_TRUE(failure_reported());
  EXPECT_NE(save_failure.find("no_such_folder"), std::string::npos) << save_failure;
}

TEST_F(SaveFlowsTest, AFileChangeFirstWritesEverythingUnderTheNewName) {
  // The change comes before any text, so nothing belongs to the first name and that file is never
  // made. The new name has no folder and takes the one of kDeck; TForm16::replace then holds the
  // full path that was really written.
  run_script({"solver,calculix,model.inp", "change_f,\"other.inp\",new", "output,\"x\"", "end"});
  ASSERT_TRUE(TForm1::hozon()) << save_failure;
  EXPECT_EQ(bytes_of("C:\\decks\\other.inp"), "x\r\n");
  EXPECT_EQ(bytes_of(kDeck), "<missing>");
  EXPECT_EQ(TForm16::replace, "C:\\decks\\other.inp");
}

TEST_F(SaveFlowsTest, AFileChangeInTheMiddleContinuesInTheNewFile) {
  // Here one line is already written when the change comes, so both files exist. TForm16::replace
  // stays empty because the first name is still valid, and the form shows the second name.
  run_script({"solver,calculix,model.inp", "output,\"a\"", "change_f,\"other.inp\",new", "output,\"b\"", "end"});
  ASSERT_TRUE(TForm1::hozon()) << save_failure;
  EXPECT_EQ(bytes_of(kDeck), "a\r\n");
  EXPECT_EQ(bytes_of("C:\\decks\\other.inp"), "b\r\n");
  EXPECT_TRUE(TForm16::replace.empty());
  EXPECT_EQ(TForm13::fname_out_1.Text, "other.inp");
}

TEST_F(SaveFlowsTest, TwoOutputFilesTakeTheirStems) {
  run_script({"solver,calculix,run_a.inp", "output,\"first\"", "output,\"again\"",
              "solver,calculix,run_b.inp,,2", "output,\"second\"", "end"});
  // The chosen name is case_ followed by the script's stem run_a. name_further_output_files
  // carries the same addition over to the second stem, giving case_run_b in the same folder. It
  // must run before the save, which reads out_file_name[2].
  out_file_name[1] = "C:\\decks\\case_run_a.inp";
  name_further_output_files();
  EXPECT_EQ(out_file_name[2], "C:\\decks\\case_run_b.inp");
  ASSERT_TRUE(TForm1::hozon()) << save_failure;
  EXPECT_EQ(bytes_of("C:\\decks\\case_run_a.inp"), "first\r\nagain\r\n");
  EXPECT_EQ(bytes_of("C:\\decks\\case_run_b.inp"), "second\r\n");
}

TEST_F(SaveFlowsTest, AnEmptyRangeCreatesNoFile) {
  // A digit setting alone produces no text. The save still succeeds, and it leaves no empty file
  // behind.
  run_script({"solver,calculix,model.inp", "format,8,2,0", "end"});
  ASSERT_TRUE(TForm1::hozon());
  EXPECT_EQ(bytes_of(kDeck), "<missing>");
}

TEST_F(SaveFlowsTest, AnalysisLinesSetTheSolverCode) {
  struct Case {
    double code_before;
    const char* line;
    int entry;
    double code_after;
  } cases[] = {
      {0, "ANALYSIS HEAT", 1, 3}, {0, "analysis sheat", 1, 2}, {0, "ANALYSIS STATIC", 1, 1},
      {0, "SOL STATIC", 1, 11},   {40, "ANALYSIS HEAT", 1, 40}, {0, "ANALYSIS HEAT", 11, 0},
      {0, "ANAL", 1, 0},
  };
  for (const Case& c : cases) {
    out_text_file.begin_save();
    ASSERT_TRUE(out_text_file.open(kDeck));
    start_output_tables_for_run();
    res_kind = c.code_before;
    // Entries are counted from 1, so the table needs one element more than its capacity.
    out_text.resize(static_cast<std::size_t>(cap_out_text) + 1);  // as a stored text leaves it
    out_text[static_cast<std::size_t>(c.entry)] = c.line;
    out_file_number = c.entry;
    TForm1::Save_Sengen();
    EXPECT_EQ(res_kind, c.code_after) << c.line << " entry " << c.entry;
    // Drops the file opened for this case, so the next one can begin its own save.
    out_text_file.abandon_all();
  }
}

TEST_F(SaveFlowsTest, DeckNameCheckWantsStemAndExtension) {
  // The chosen name has to end in the script's full deck name. case1_model_a.inp does; case1.inp
  // has the right extension but lacks the stem, and the dialog names what was expected.
  run_script({"solver,calculix,model_a.inp", "output,\"x\"", "end"});
  EXPECT_TRUE(TForm2::kakuchousi_check("C:\\work\\case1_model_a.inp"));
  EXPECT_FALSE(TForm2::kakuchousi_check("C:\\work\\case1.inp"));
  ASSERT_FALSE(platform::dialog_log().empty());
  EXPECT_NE(platform::dialog_log().back().text.find("model_a.inp"), std::string::npos);
}

TEST_F(SaveFlowsTest, SaveAsWritesAndRegistersTheDeck) {
  write_script(kMain, text_script());
  scr_slot_path[1] = kMain;
  path_script = kMain;
  TForm2::memo_macro.Lines = text_script();
  run(text_script());
  // Both answers are queued before the call, because save_rename asks its questions while it runs.
  // The chosen name ends in model.inp, the deck name of the script.
  platform::queue_file_answer(std::string("C:\\decks\\case_model.inp"));
  platform::queue_message_answer(platform::MsgResult::Yes);  // "Write New file to ..."
  TForm1::save_rename(false);
  EXPECT_EQ(bytes_of("C:\\decks\\case_model.inp"), "*HEADING\r\nmodel\r\n");
  EXPECT_EQ(run_slot_count, 1);
  EXPECT_EQ(run_slot_file[1][1], "C:\\decks\\case_model.inp");
  EXPECT_EQ(run_solver_code[1], 40.4);
  EXPECT_EQ(out_last_save_count, 1);
  EXPECT_FALSE(scr_save_run);
}

// The command-line mode saves OUTPUT through the deck writer.
TEST_F(SaveFlowsTest, CommandLineModeWritesTheDeck) {
  // The program keeps its drive C under XDG_DATA_HOME, so this host folder is where it looks up
  // the bare names out.inp and job.kva.
  const fs::path work = home_ / "rodaruvur" / "c" / "VEVUDUVID";
  fs::create_directories(work);
  {
    // The inner block closes the stream, so the script is completely on disk before the program
    // starts.
    std::ofstream out(work / "job.kva", std::ios::binary);
    for (const char* l : {"solver,calculix,out.inp", "output,\"*HEADING\"", "output,\"cli\"", "end"}) out << l << "\r\n";
  }
  const std::string command = "XDG_DATA_HOME='" + home_.string() + "' HOME='" + home_.string() + "' '" RV_BINARY
                              "' out.inp job.kva 2>" + (home_ / "stderr.txt").string();
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(work / "out.inp", std::ios::binary);
  const std::string deck((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(deck, "*HEADING\r\ncli\r\n");
}

// A large deck written again replaces the first one whole (the old file's blocks are freed
// while the run goes on), and nothing but the deck and the run's own files is left beside it.
TEST_F(SaveFlowsTest, CommandLineModeReplacesALargeDeckLeavingNoTemporary) {
  const fs::path work = home_ / "rodaruvur" / "c" / "VEVUDUVID";
  fs::create_directories(work);
  const auto run_box = [&](int n) {
    {
      std::ofstream out(work / "box.kva", std::ios::binary);
      // N is the number of elements along an edge, A the nodes along an edge and P the nodes of
      // one layer. One row of nodes is copied to A rows and then to A layers; one element is
      // copied N times in each direction, with node steps 1, A and P.
      const std::vector<std::string> script = {
          "N=" + std::to_string(n), "A=N+1", "P=A*A", "node,1,0,0,0, A,1,0,0", "nodecopy,A,A,1,A,,m,1,m",
          "nodecopy,A,P,1,P,,m,m,1", "elem,1,2,2+A,1+A,1+P,2+P,2+A+P,1+A+P", "elemcopy,N,1,-1", "elemcopy,N,A,-N",
          "elemcopy,N,P,-N*N", "solver,calculix,box.inp", "nodesel,all", "output_node,calc", "elemsel,all",
          "output_elem,calc", "end"};
      for (const std::string& l : script)
        out << l << "\r\n";
    }
    const std::string command = "XDG_DATA_HOME='" + home_.string() + "' HOME='" + home_.string() + "' '" RV_BINARY
                                "' box.inp box.kva 2>" + (home_ / "stderr.txt").string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
  };
  run_box(48);  // 117,649 nodes and 110,592 elements: more than 8 MB
  const auto first = fs::file_size(work / "box.inp");
  ASSERT_GT(first, 8u << 20);
  // The second box is larger, so the line count and the last line cannot come from the first deck.
  run_box(50);
  std::ifstream in(work / "box.inp", std::ios::binary);
  std::string line, last;
  std::size_t lines = 0;
  while (std::getline(in, line)) ++lines, last = line;
  // One line for each node and each element and no keyword cards: 132,651 + 125,000 = 257,651
  // lines.
  EXPECT_EQ(lines, 51u * 51 * 51 + 50 * 50 * 50);
  // With N=50, A is 51 and P is 2601. The first corner of the last element is 1 + 49 + 49*51 +
  // 49*2601 = 129998, and the upper face adds 2601, giving 132599. The CR stays because getline
  // removes only the LF.
  EXPECT_EQ(last, "125000,129998,129999,130050,130049,132599,132600,132651,132650\r");
  for (const auto& entry : fs::directory_iterator(work))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace rv
