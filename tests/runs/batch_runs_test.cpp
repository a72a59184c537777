// Solver runs from the batch panel: the CalculiX batch files, a script's deck saved,
// registered and solved by the real ccx from the start button, slots in their order, a deck
// path that a shell would misread, a refused slot, and a solver that is killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "decks/batch_slots.h"
#include "decks/decks_test_support.h"
#include "decks/save_flows.h"
#include "platform/application.h"
#include "platform/batch_runner.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "runs/after_run.h"
#include "runs/batch_files.h"
#include "runs/batch_panel.h"
#include "runs/exit_cleanup.h"
#include "runs/run_history.h"
#include "runs/run_sequence.h"
#include "runs/solver_settings.h"
#include "shell/stop_button.h"
#include "test_ccx_batch_panel.h"
#include "shell/work_folder.h"
#include "view/layout_dialog.h"
#include "view/main_window.h"

namespace rv {
namespace {

namespace fs = std::filesystem;
using platform::cp932_to_utf8;

// Checks the batch panel from the written batch file to the coloured slot row. Most run tests save
// a deck with save_block, which also registers it in a slot, then click B_Start; the click returns
// only when the series has ended, so files and rows can be read right after it. Where a solver has
// to hang or must not be the cause of a failure, a small sh script takes the place of the real
// program. The slots, solver paths and run flags are shared program state, so each test sets what
// it relies on before the click.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(RV_FIXTURES) + "/runs/" + name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class BatchRunsTest : public DecksTest {
 protected:
  void SetUp() override {
    DecksTest::SetUp();
    platform::set_clock(nullptr);
    ASSERT_TRUE(platform::make_dir(path_work));
    ASSERT_TRUE(platform::make_dir("C:\\decks"));
    platform::clear_dialog_log();
    use_test_ccx_in_batch_panel();
  }
  void TearDown() override {
    // A test may have installed a FakeClock that lived on its own stack, so the pointer is dropped
    // before the base class cleans up.
    platform::set_clock(nullptr);
    DecksTest::TearDown();
  }

  // Runs the block script (or `script`) and saves its deck under `deck` through "save as":
  // the deck is written and registered in the next slot.
  void save_block(const std::string& deck, std::vector<std::string> script = two_block_ccx_script("beam.inp")) {
    const std::string name = deck.substr(deck.rfind('\\') + 1);
    write_script(kMain, script);
    TForm2::memo_macro.Lines = script;
    run(script);
    // A fatal assertion in a helper leaves only the helper, not the test that called it.
    ASSERT_FALSE(scr_error_stop) << last_message();
    // Both answers have to wait in the queue before save_rename runs, as it takes them for the
    // file name and the confirmation it asks for.
    platform::queue_file_answer(deck);
    platform::queue_message_answer(platform::MsgResult::Yes);
    TForm1::save_rename(false);
    ASSERT_TRUE(platform::file_exists(deck)) << name;
  }
  static std::string text(const platform::Widget& w) { return w.Text; }
  static fs::path host(const std::string& p) { return *platform::host_path(p); }
  // A solver stand-in (sh) in C:\bin; returns its program path.
  static std::string stand_in(const std::string& name, const std::string& body) {
    // EXPECT is used because the fatal ASSERT form cannot stand in a function that returns a
    // value.
    EXPECT_TRUE(platform::make_dir("C:\\bin"));
    const fs::path h = platform::c_drive_folder() / "bin" / name;
    std::ofstream(h) << "#!/bin/sh\n" << body << "\n";
    // The owner's execute bit is needed, or the script could not be started as a program.
    fs::permissions(h, fs::perms::owner_all);
    return "C:\\bin\\" + name;
  }
};

TEST_F(BatchRunsTest, CalculixBatchFilesOfBothModes) {
  run_slot_file[1][1] = "C:\\decks\\beam.inp";
  run_solver_code[1] = 40;
  TForm1::d_cal.Text = "04-Core";
  TForm1::bch_wait.Text = "Copy後の待時間";
  TForm1::Make_BatchFile(1, false);
  EXPECT_EQ(run_batch_file, path_work + "kivun_bat.bat");
  // The comparison is bytewise, so line ends and encoding count as well as the commands.
  EXPECT_EQ(platform::read_bytes_file(run_batch_file).value_or(""), fixture("calculix_deck_folder.bat"));
  EXPECT_EQ(run_slot_file[1][2], "C:\\decks\\beam.frd");
  TForm1::bch_wait.Text = "1 sec";
  // The second argument selects the other mode, which goes to a batch file of its own,
  // kivun_bat_rev.bat.
  TForm1::Make_BatchFile(1, true);
  EXPECT_EQ(platform::read_bytes_file(path_work + "kivun_bat_rev.bat").value_or(""), fixture("calculix_work_copy.bat"));
  // Cores as the choice gives them; the untouched "1Core" writes no thread count.
  TForm1::d_cal.Text = "1Core";
  TForm1::Make_BatchFile(1, false);
  EXPECT_EQ(platform::read_bytes_file(run_batch_file).value_or("").find("OMP_NUM_THREADS"), std::string::npos);
  // Every line the writer makes is one the batch runner carries out.
  std::string error;
  // Reading parses the batch without running it, and the error text tells which line was not
  // accepted.
  EXPECT_TRUE(platform::read_batch_file(run_batch_file, &error)) << error;
  EXPECT_TRUE(platform::read_batch_file(path_work + "kivun_bat_rev.bat", &error)) << error;
}

TEST_F(BatchRunsTest, VersionsFromProgramPaths) {
  struct Case {
    const char* path;
    double version;
    const char* shown;
  } cases[] = {
      {"C:\\cal\\ccx_2.10.exe", 2.1, " 2.10"},
      {"C:\\cal\\ccx28.exe", 2.8, " 2.80"},
      {"C:\\cal\\solver28.exe", -2.8, "**"},
      {"C:\\cal\\CalculiX_212_win64\\solver.exe", 2.12, " 2.12"},
      {"C:\\CalculiX_212_win64\\bin\\solver.exe", 0, "**"},
      {"Z:\\usr\\bin\\ccx", 0, "**"},
  };
  for (const Case& c : cases) {
    TForm1::E_CAL.Text = c.path;
    // The digits come from the program name or from the folder directly above it: 212 gives 2.12,
    // while the same folder two levels up gives 0. Digits in a name without ccx, as in
    // solver28.exe, give the negative -2.8, and the panel shows ** for it as for 0.
    EXPECT_DOUBLE_EQ(TForm5::calc_2_8_check(1), c.version) << c.path;
    EXPECT_EQ(TForm1::VE_cal.Text, c.shown) << c.path;
  }
}

TEST_F(BatchRunsTest, TheStartButtonSolvesRegisteredDecksWithCalculixInSlotOrder) {
  save_block("C:\\decks\\first_beam.inp");
  save_block("C:\\decks\\second_beam.inp");
  ASSERT_EQ(run_slot_count, 2);
  ASSERT_TRUE(TForm1::cdata_1.Checked);
  ASSERT_TRUE(TForm1::cdata_2.Checked);
  EXPECT_EQ(text(TForm1::bfe2), "second_beam.inp");
  // Another family chosen on the settings panel meanwhile: each slot's run follows its own.
  TForm1::select_family(TForm1::Rsol_Nis);
  TForm1::solve_color_set();
  // The extension now belongs to the other family, so the .frd expected after the click proves
  // that the start switched to the slot's own solver.
  ASSERT_EQ(run_result_ext, ".out");

  ASSERT_TRUE(TForm1::B_Start.Click());
  EXPECT_TRUE(TForm1::rsol_cal.Checked);
  EXPECT_EQ(run_result_ext, ".frd");

  for (const char* stem : {"first_beam", "second_beam"}) {
    const std::string frd = std::string("C:\\decks\\") + stem + ".frd";
    EXPECT_TRUE(platform::file_exists(frd)) << stem << ": " << text(TForm1::bfe1) << " / " << text(TForm1::bfe2);
  }
  // Slot 1 ran before slot 2.
  EXPECT_LE(*platform::file_time("C:\\decks\\first_beam.frd"), *platform::file_time("C:\\decks\\second_beam.frd"));
  for (int k : {1, 2}) {
    SlotRow r = slot_row(k);
    EXPECT_EQ(r.name.Color, kSlotFinished) << k;
    // A finished slot loses its tick, so a further start would not solve it again; the refused
    // slots in the tests below keep theirs.
    EXPECT_FALSE(r.tick.Checked) << k;
    EXPECT_NE(r.time.Text.find("Cal "), std::string::npos) << r.time.Text;
    EXPECT_NE(r.time.Text.find("sec"), std::string::npos) << r.time.Text;
  }
  EXPECT_EQ(text(TForm1::bfe1), "first_beam.inp→first_beam.frd");
  EXPECT_TRUE(TForm1::B_Start.Visible);
  EXPECT_FALSE(TForm1::Teisi.Visible);
}

TEST_F(BatchRunsTest, OddDeckPath) {
  save_block("C:\\decks\\beam.inp");
  const std::string odd_folder = "C:\\o $(touch p)";
  const std::string odd = odd_folder + "\\it's ;$(touch q).inp";
  ASSERT_TRUE(platform::make_dir(odd_folder));
  ASSERT_TRUE(platform::copy_file("C:\\decks\\beam.inp", odd));
  // Only the path is replaced; the solver code, the tick and the row stay as save_block registered
  // them.
  run_slot_file[1][1] = odd;
  ASSERT_TRUE(TForm1::B_Start.Click());
  EXPECT_TRUE(platform::file_exists(odd_folder + "\\it's ;$(touch q).frd")) << text(TForm1::bfe1);
  EXPECT_EQ(TForm1::bfe1.Color, kSlotFinished) << text(TForm1::bfe1);
  // Had a shell expanded the folder or file name, touch would have left a file p or q somewhere
  // below the test's home.
  for (const auto& e : fs::recursive_directory_iterator(home_))
    EXPECT_TRUE(e.path().filename() != "p" && e.path().filename() != "q") << e.path();
}

TEST_F(BatchRunsTest, ARefusedSlotStaysRefusedAndAStaleMarkerNeverCounts) {
  // A NISA slot whose deck path is too short for its writer: no batch is written, so nothing
  // may run for it.
  const std::string nisa = stand_in("nisa", "exit 0");
  // The solver itself would succeed, so the refusal can only come from the batch that was not
  // written.
  TForm1::E_Nis.Text = nisa;
  ASSERT_TRUE(platform::write_text_file("C:\\decks\\plate.nis", {"x"}));
  run_slot_file[1][1] = "C:x";
  run_solver_code[1] = 1;
  run_slot_count = 1;
  TForm1::cdata_1.Checked = true;
  TForm1::bfe1.Text = "plate.nis";
  TForm1::BZset_x();
  // This leftover batch would list an existing deck into the marker file if it were run, and the
  // old marker beside it would look like a completed run. The start has to remove the batch and
  // count neither.
  ASSERT_TRUE(platform::write_text_file(path_work + "kivun_bat.bat", {"CD C:\\", "dir \"C:\\decks\\plate.nis\" > \"C:\\VEVUDUVID\\ktdir.out\""}));
  ASSERT_TRUE(platform::write_text_file(path_work + "ktdir.out", {"old listing"}));
  ASSERT_TRUE(TForm1::B_Start.Click());
  EXPECT_EQ(TForm1::bfe1.Color, kSlotRefused);
  EXPECT_TRUE(TForm1::cdata_1.Checked);
  EXPECT_NE(cp932_to_utf8(platform::utf8_to_cp932(text(TForm1::bfe1))).find("kivun_bat.bat"), std::string::npos);
  EXPECT_FALSE(platform::file_exists(path_work + "kivun_bat.bat"));
}

TEST_F(BatchRunsTest, KillingTheSolverEndsTheWaitWithAFailure) {
  save_block("C:\\decks\\beam.inp");
  // With exec the sleep takes over the shell's process, so the number written by $$ is the one to
  // kill. HOME is the work folder during a batch, which is where the killer thread looks.
  const std::string slow = stand_in("ccx", "echo $$ > \"$HOME/solver.pid\"; exec sleep 60");
  TForm1::E_CAL.Text = slow;
  // Tells the killer thread to give up once the click has returned; without it a solver that never
  // started would hold the join until the 30 second deadline.
  std::atomic<bool> done{false};
  std::thread killer([&] {
    const fs::path pid_file = host(path_work + "solver.pid");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done && std::chrono::steady_clock::now() < deadline) {
      std::ifstream in(pid_file);
      int pid = 0;
      // The file can exist before its number is written, so a failed read just tries again. The
      // number must be positive because kill takes 0 and negative values as process groups.
      if (in >> pid && pid > 0) {
        ::kill(pid, SIGKILL);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  const auto t0 = std::chrono::steady_clock::now();
  ASSERT_TRUE(TForm1::B_Start.Click());
  done = true;
  killer.join();
  // Well below the 60 seconds of the sleep, so the wait ended through the kill and not by itself.
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(20));
  EXPECT_EQ(TForm1::bfe1.Color, kSlotRefused) << text(TForm1::bfe1);
  // A shell reports death by a signal as 128 plus its number: SIGKILL is 9, which gives 137.
  EXPECT_NE(TForm1::bfe1.Text.find("status 137"), std::string::npos) << text(TForm1::bfe1);
  EXPECT_TRUE(TForm1::cdata_1.Checked);
  EXPECT_FALSE(platform::file_exists(path_work + "ktdir.out"));
  EXPECT_FALSE(run_active);
}

TEST_F(BatchRunsTest, TheStopButtonEndsTheSolversProcessGroupAndTheSeries) {
  save_block("C:\\decks\\beam.inp");
  save_block("C:\\decks\\other_beam.inp");
  // The sleep runs as a child of the script, and its own number is recorded. Ending only the
  // script would leave it alive, which is what this test has to notice.
  TForm1::E_CAL.Text = stand_in("ccx", "sleep 60 & echo $! > \"$HOME/child.pid\"; wait");
  platform::FakeClock fake;
  platform::set_clock(&fake);
  // Stop once the solver has started what it runs.
  const fs::path pid_file = host(path_work + "child.pid");
  // A std::function and not auto, because the lambda names itself to be scheduled again. It runs
  // while the click on B_Start is still waiting, the only time at which the stop button has
  // something to stop.
  std::function<void()> stop_when_started = [&] {
    if (fs::exists(pid_file) && fs::file_size(pid_file) > 0) {
      TForm1::Teisi.Click();
    } else {
      // Fake time can pass without real time, so a real pause lets the solver process get going
      // before the next look 100 fake milliseconds later.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      fake.at(fake.now_ms() + 100, stop_when_started);
    }
  };
  fake.at(1000, stop_when_started);
  const auto t0 = std::chrono::steady_clock::now();
  ASSERT_TRUE(TForm1::B_Start.Click());
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10));
  std::ifstream in(host(path_work + "child.pid"));
  int child = 0;
  ASSERT_TRUE(in >> child);
  // What the solver started has ended too (gone, or a zombie waiting for its new parent).
  auto alive = [child] {
    // The stat file starts with the number, the name in brackets and the state. Splitting at
    // blanks works as "sleep" has none, and a process that is gone has no file, so the read fails
    // and counts as not alive.
    std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
    std::string pid, name, state;
    return stat >> pid >> name >> state && state != "Z";
  };
  // The signal takes effect with a delay, so up to 100 looks of 20 ms, about 2 seconds, are
  // allowed.
  for (int i = 0; i < 100 && alive(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(alive());
  EXPECT_NE(TForm1::bfe1.Color, kSlotFinished);
  EXPECT_TRUE(TForm1::cdata_1.Checked);
  EXPECT_TRUE(TForm1::cdata_2.Checked);  // the series ended before slot 2
  EXPECT_FALSE(platform::file_exists("C:\\decks\\other_beam.frd"));
  EXPECT_EQ(TForm1::StatusBar2.Panels[0].Text, "計算を停止させました");
  EXPECT_FALSE(run_active);
}

// A deck the real ccx refuses (no material): the row shows the failure and where the solver's
// own words are. With the run history on they are in the slot's history file, with the lines
// the batch ran; with it off the row names the switch that keeps them.
TEST_F(BatchRunsTest, ARefusedDeckLeavesTheSolversWordsInTheHistoryTheRowNames) {
  std::vector<std::string> no_material = two_brick_model("beam.inp", "C3D8");
  no_material.insert(no_material.end(), {"output,\"*STEP\"", "output,\"*STATIC\"", "output,\"*END STEP\"", "end"});
  save_block("C:\\decks\\beam.inp", no_material);
  const std::string history = path_work + "Rireki_1.txt";
  // Off comes first, while no history file exists yet; the run with it on then leaves the file
  // that is read after the loop.
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    platform::queue_message_answer(platform::MsgResult::OK);  // the history's notice
    if (on) ASSERT_TRUE(TForm1::rireki_set_yes.Click());
    else ASSERT_TRUE(TForm1::rireki_set_no.Click());
    EXPECT_EQ(TForm1::Rireki_group.ItemIndex, on ? 0 : 1);
    // The start runs only ticked slots, so the tick is set anew for each pass.
    TForm1::cdata_1.Checked = true;
    ASSERT_TRUE(TForm1::B_Start.Click());
    const std::string row = cp932_to_utf8(platform::utf8_to_cp932(text(TForm1::bfe1)));
    EXPECT_EQ(TForm1::bfe1.Color, kSlotRefused) << row;
    EXPECT_NE(row.find("status 201"), std::string::npos) << row;
    EXPECT_EQ(platform::file_exists(history), on);
    // With the history on, its path has to begin within the first 40 bytes of the row, before the
    // longer failure text; with it off the path must not appear at all.
    EXPECT_EQ(row.find(history) != std::string::npos && row.find(history) < 40, on) << row;
    // The switch may be named in English or in Japanese, and either wording counts.
    const bool names_switch = row.find("Write down process") != std::string::npos || row.find("計算履歴保存で") != std::string::npos;
    EXPECT_EQ(names_switch, !on) << row;
  }
  const std::string kept = platform::read_bytes_file(history).value_or("");
  EXPECT_NE(kept.find("*ERROR in calinput: no material was assigned"), std::string::npos) << kept;
  EXPECT_NE(kept.find("C:\\VEVUDUVID>set HOME=C:\\VEVUDUVID"), std::string::npos) << kept;
  EXPECT_NE(kept.find("ended with the status 201"), std::string::npos) << kept;
  EXPECT_FALSE(platform::file_exists("C:\\decks\\beam.frd"));
}

TEST_F(BatchRunsTest, ExitCleansTheWorkFolderButNeverARunningBatch) {
  for (const char* f : {"kivun_bat.bat", "KTDIR.OUT", "ktemp.inp", "Rireki_3.txt", "keep.txt"})
    ASSERT_TRUE(platform::write_text_file(path_work + f, {"x"}));
  // Any running batch still needs its temporary files, so the cleaning has to leave them while
  // this flag is set.
  run_active = 1;
  TForm1::Delete_temp();
  EXPECT_TRUE(platform::file_exists(path_work + "ktemp.inp"));
  run_active = 0;
  TForm1::Delete_temp();
  // KTDIR.OUT is in capitals to show that names are matched without regard to case, as on Windows.
  for (const char* f : {"kivun_bat.bat", "KTDIR.OUT", "ktemp.inp", "Rireki_3.txt"})
    EXPECT_FALSE(platform::file_exists(path_work + f)) << f;
  EXPECT_TRUE(platform::file_exists(path_work + "keep.txt"));
}

TEST_F(BatchRunsTest, ElapsedTimeTexts) {
  struct Case {
    int ms;
    const char* text;
  } cases[] = {{-5230, "05sec  23"}, {-75000, "01min 15sec "}, {-60000, "01min 00sec  00"}, {-59999, "59sec  100"}};
  // The time comes in as negative milliseconds. -5230 gives 5 seconds and 23 hundredths; -75000
  // gives 1 minute 15 without hundredths, though exactly 60 seconds still shows them. The
  // hundredths are rounded without a carry, so 999 ms reads as 100.
  for (const Case& c : cases) EXPECT_EQ(TForm4::Time_Time_S100(c.ms), c.text) << c.ms;
  // The counter has wrapped between start and end: from 0xFFFFFFF0 it takes 16 steps to zero and 5
  // more, so the unsigned difference is 21.
  EXPECT_EQ(TForm4::Time_Time_sum(5u, 0xFFFFFFF0u), 21);
}

}  // namespace
}  // namespace rv
