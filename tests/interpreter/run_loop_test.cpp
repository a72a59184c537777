// The run loop's block words: labels and jumps, end, quit, chained script files, and the
// guards that end a run instead of overrunning a table or looping for ever.
#include <gtest/gtest.h>

#include "interpreter/run_loop.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter_test_support.h"
#include "view/main_window.h"

namespace rv {
namespace {

class RunLoopTest : public InterpreterTest {
 protected:
  // The message that contains `text` was written for `line` of script file `file`.
  static void expect_at(const std::string& text, int line, int file) {
    // The index of the message leads to its line, counted from 0, and to its file, which is the
    // number of the reading and not of the slot.
    const int n = find_message(text);
    // Keeps -1 from being used as an index below. It leaves only this helper; the calling test
    // goes on.
    ASSERT_GE(n, 0) << "no message with: " << text;
    EXPECT_EQ(TForm2::List_to_Memo(n), line) << text;
    EXPECT_EQ(TForm2::List_to_File(n).file, file) << text;
  }
};

TEST_F(RunLoopTest, EndFinishesTheRun) {
  run({"!a", "end", "!never"});
  EXPECT_EQ(last_message(), "Processing script has finished.");
  EXPECT_TRUE(scr_end_reached);
  EXPECT_EQ(find_message("never"), -1);
}

// A comment is not a statement, so end on the second line still counts as the first one. The
// second run has a node before its end and must not get the note.
TEST_F(RunLoopTest, EndAsTheFirstStatementIsNoted) {
  run({"! only a comment before it", "end", "node,1,0,0,0"});
  EXPECT_GE(find_message("ends at its first statement"), 0);
  EXPECT_FALSE(scr_error_stop);
  run({"node,1,0,0,0", "end"});
  EXPECT_LT(find_message("ends at its first statement"), 0);
}

// The last line is carried out before the missing end is reported, so the message of !b is there
// as well as the error.
TEST_F(RunLoopTest, MissingEndRunsTheLastLineThenStops) {
  run({"!a", "!b"});
  EXPECT_GE(find_message("b"), 0);
  EXPECT_EQ(last_message(), "ERROR ERROR. End statement is necessaly  at bottom of the script lines");
  EXPECT_FALSE(scr_end_reached);
  EXPECT_TRUE(scr_error_stop);
}

// A label is a comment line whose text matches the goto word in any case. Each line passed on the
// way is reported as cut, and the label line itself gives the jump message instead of its usual
// comment message.
TEST_F(RunLoopTest, GotoJumpsForwardToItsLabelInAnyCase) {
  run({"goto,abc", "!skipped", "!ABC", "!after", "end"});
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "Jump to abc. cannot goes to upper line.",
                            "Processing this line has cut.  !skipped",
                            "Jumped!   !ABC",
                            "　** Coment Line **　after",
                            "Processing script has finished.",
                        }));
  EXPECT_TRUE(scr_end_reached);
}

TEST_F(RunLoopTest, GotoWithoutItsLabelIsReportedAtTheEndLine) {
  // One label does not exist and the other stands above its goto. The search only goes forward, so
  // both reach the end line, index 2 in each script, with the jump still open.
  for (const auto& script : {std::vector<std::string>{"goto,nowhere", "!a", "end"},
                             std::vector<std::string>{"!top", "goto,top", "end"}}) {
    run(script);
    expect_at("Goto command has used but line", 2, 1);
    EXPECT_FALSE(scr_end_reached);
  }
}

TEST_F(RunLoopTest, IfBlockOpenedDuringAJumpIsClosedAndTheLabelFound) {
  run({"goto,after", "if,x,then,begin", "!inner", "endif", "!after", "end"});
  // Index 3 follows from one message per line: the jump, then the cut if, !inner and endif. The
  // endif belongs to the skipped block and must close it, leaving the depth at 0 when the label is
  // reached.
  EXPECT_EQ(find_message("Processing this line has cut.  endif"), 3);
  EXPECT_GE(find_message("Jumped!"), 0);
  EXPECT_EQ(scr_if_depth, 0);
  EXPECT_TRUE(scr_end_reached);
}

TEST_F(RunLoopTest, QuitPassesOnOrStopsAtTheProvisionalLimit) {
  run({"quit", "end"});
  EXPECT_EQ(messages().front(), "Quitting Process.  Quit appear 1 times.  quit process proceed to the end");
  EXPECT_TRUE(scr_end_reached);

  // With the provisional run on and a limit of 2, the first quit is passed over and the second
  // ends the run. So !b is never reached, and scr_end_reached stays false because the end line was
  // not carried out.
  scr_provisional = 1;
  scr_quit_count[1] = 2;
  run({"quit", "!a", "quit", "!b", "end"});
  EXPECT_EQ(messages().front(), "Quitting Process.  Quit appear 1 times.   Omit quit until  2");
  EXPECT_EQ(last_message(), "Finish Construction of Model");
  EXPECT_EQ(find_message("b"), -1);
  EXPECT_FALSE(scr_end_reached);
}

TEST_F(RunLoopTest, UnknownWordStopsTheRunOnItsLine) {
  run({"!a", "!b", "frobnicate,1", "!zzz", "end"});
  EXPECT_EQ(last_message(), "Error   frobnicate   Cannot  Complete process J");
  // Lines count from 0, so the third line of the script is 2.
  expect_at("frobnicate", 2, 1);
  EXPECT_EQ(find_message("zzz"), -1);
  EXPECT_TRUE(TForm1::Edit11.Visible);

  ui_english = 0;
  run({"frobnicate", "end"});
  EXPECT_EQ(last_message(), "エラー  frobnicate   処理を行うことができません。");
  expect_at("frobnicate", 1, 1);  // the first line's error is written against the second
}

// Each reading gets a new file number, and the return to the main script counts as one: main is 1,
// sub is 2 and main again is 3. The line after the read keeps its own index 1 in the main script.
TEST_F(RunLoopTest, ChainedFileRunsAndReturnsToTheLineAfterTheRead) {
  write_script("C:\\scripts\\sub.kva", {"!insub", "end"});
  run({"inputfile,sub", "!back", "end"});
  expect_at("insub", 0, 2);
  expect_at("back", 1, 3);
  EXPECT_EQ(last_message(), "Processing script has finished.");
  EXPECT_TRUE(scr_end_reached);
  EXPECT_EQ(TForm2::Vname[2], "C:\\scripts\\sub.kva");
  EXPECT_EQ(TForm2::Vname[3], kMain);
  EXPECT_EQ(TForm2::List_Shori_File.Items, (std::vector<std::string>{"main", "sub", "main"}));
}

TEST_F(RunLoopTest, UnknownWordInAChainedFileNamesThatFile) {
  write_script("C:\\scripts\\sub.kva", {"!in sub", "frob", "end"});
  run({"ファイル入力,sub", "end"});
  expect_at("frob", 1, 2);
}

TEST_F(RunLoopTest, ChainedNamesAreRefused) {
  struct Case {
    std::string line;
    std::string error;
  };
  // This file exists so that the first case gets as far as the read inside it. That second level
  // is refused, and the message names the script that tried it.
  write_script("C:\\scripts\\sub.kva", {"inputfile,sub2", "end"});
  const std::vector<Case> cases = {
      {"inputfile,sub", "ERROR ERROR input_File can be used only at 1st Script file  C:\\scripts\\sub.kva"},
      {"inputfile,sub.kva", "ERROR ERROR use of period is not acceptable sub.kva"},
      {"inputfile,dir\\sub", "ERROR ERROR use of folder is not acceptable dir\\sub"},
      {"inputfile,C:sub", "ERROR ERROR use of folder is not acceptable C:sub"},
      {"inputfile,nosuch", "ERROR  ERROR ScriptC:\\scripts\\nosuch.kva does not exist"},
      // ソ ends in the byte of a backslash and is no separator.
      {"inputfile,ソ", "ERROR  ERROR ScriptC:\\scripts\\ソ.kva does not exist"},
  };
  for (const Case& c : cases) {
    run({c.line, "end"});
    EXPECT_EQ(last_message(), c.error) << c.line;
    EXPECT_FALSE(scr_end_reached);
  }
}

TEST_F(RunLoopTest, LoopLeftOpenPastTheLastLineEnds) {
  write_script(kMain, {"!a"});
  // The reset comes first because it would wipe the loop state set by hand below.
  TForm2::Trace_Shokica(true);
  scr_slot_path[1] = kMain;
  TForm2::memo_macro.Lines = {"!a"};
  scr_loop_active[1] = true;
  scr_loop_line[1] = 0;
  TForm2::Trace_memo();
  EXPECT_GE(find_message("End statement is necessaly"), 0);
  EXPECT_FALSE(scr_end_reached);
}

TEST_F(RunLoopTest, IfLevelsNeverPassThirty) {
  TForm2::Trace_Shokica(true);
  scr_slot_path[1] = kMain;
  TForm2::memo_macro.Lines = {"if,c,then,begin,then,begin", "end"};
  // The line above asks for two blocks. Starting from 29, only one more level fits, so the run
  // must stop with the depth at kIfLevels.
  scr_if_depth = 29;
  TForm2::Trace_memo();
  EXPECT_EQ(last_message(), "ERROR ERROR Tooo mutch use of If process");
  EXPECT_EQ(scr_if_depth, kIfLevels);
}

TEST_F(RunLoopTest, FileNumbersNeverPassTheTables) {
  TForm2::Trace_Shokica(true);
  scr_slot_path[1] = kMain;
  TForm2::memo_macro.Lines = {"!a", "end"};
  // The count already stands at its limit, so one more reading would give a number past the
  // tables. The run is refused and the count stays as it was.
  scr_file_count = kScriptFiles;
  TForm2::Trace_memo();
  EXPECT_EQ(last_message(), "Total number of times of reading script file exceed limitation ");
  EXPECT_EQ(scr_file_count, kScriptFiles);
}

TEST_F(RunLoopTest, SkippedIfBlockAndUnclosedBlock) {
  TForm2::Trace_Shokica(true);
  TForm2::memo_macro.Lines = {"if,x,then,begin", "!a", "endif", "end"};
  // State as it stands inside a block whose condition was false: level 1 is open and not taken.
  // The lines up to the endif are cut, after which the run goes on to its end.
  scr_if_depth = 1;
  scr_if_open[1] = 1;
  scr_if_taken[1] = 0;
  TForm2::memo_macro.Lines = {"!a", "endif", "end"};
  TForm2::Trace_memo();
  EXPECT_EQ(messages().front(), "Processing this line has cut.");
  EXPECT_TRUE(scr_end_reached);

  TForm2::Trace_Shokica(true);
  scr_if_depth = 1;
  scr_if_open[1] = 1;
  scr_if_taken[1] = 0;
  // The same untaken block, but the script runs out before an endif. The message then names the
  // unclosed if.
  TForm2::memo_macro.Lines = {"!a"};
  TForm2::Trace_memo();
  EXPECT_EQ(last_message(), "エラー　if文にミスがあります。endifで閉じていない可能性が高いです。");
}

TEST_F(RunLoopTest, EndifWithoutIfIsAnError) {
  run({"endif", "end"});
  EXPECT_EQ(last_message(), "ERROR ERROR wrong procedure at If EndIf");
}

TEST_F(RunLoopTest, ResetClearsLinksOfEveryFileNumber) {
  set_memo_to_vlist(5, 150, 7);
  set_memo_to_vlist(0, 1, 3);
  TForm2::Trace_Shokica(true);
  EXPECT_EQ(memo_to_vlist(5, 150), -1);
  EXPECT_EQ(memo_to_vlist(0, 1), -1);
}

}  // namespace
}  // namespace rv
