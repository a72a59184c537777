// Run messages: which texts stop a run, what is dropped, the cross-references to lines and
// files, and the log of a command-line run.
#include <gtest/gtest.h>

#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter_test_support.h"
#include "view/main_window.h"

namespace rv {
namespace {

using platform::sjis;

class RunMessagesTest : public InterpreterTest {};

TEST_F(RunMessagesTest, ErrorAndWarningTextsStopTheRun) {
  struct Case {
    const char* text;
    bool stops;
  };
  // The pairs mark the border: erroneous stops the run but err does not, and the Japanese word for
  // a warning stops it while the English one does not.
  const std::vector<Case> cases = {
      {"Error Error Total number of nodes", true},
      {"ERROR illegar name", true},
      {"erroneous", true},
      {"エラー　ファイル", true},
      {"警告　値", true},
      {"Warning: check", false},
      {"err", false},
      {"Processing script has finished.", false},
  };
  for (const Case& c : cases) {
    // An error makes later messages drop, so each text needs a fresh start.
    TForm2::Trace_Shokica(true);
    TForm2::Write_Message(3, sjis(c.text));
    EXPECT_EQ(scr_error_stop != 0, c.stops) << c.text;
    EXPECT_EQ(ui_stop != 0, c.stops) << c.text;
    EXPECT_EQ(TForm1::Edit11.Visible, c.stops) << c.text;
    EXPECT_EQ(TForm2::ListBox_Process.Color == platform::clYellow, c.stops) << c.text;
  }
}

TEST_F(RunMessagesTest, AfterAnErrorFurtherMessagesAreDropped) {
  TForm2::Write_Message(1, "one");
  TForm2::Write_Message(2, "Error two");
  TForm2::Write_Message(3, "three");
  EXPECT_EQ(messages(), (std::vector<std::string>{"one", "Error two"}));
  // Indices count from 0, so the error is message 1. The call counter still rises for the dropped
  // third message.
  EXPECT_EQ(scr_first_error_msg, 1);
  EXPECT_EQ(scr_msg_calls, 3);
}

// The run stops and the field receives the text, but it is not made visible as it is for errors on
// later lines.
TEST_F(RunMessagesTest, ErrorOnLineZeroDoesNotShowTheMessageField) {
  TForm2::Write_Message(0, "Error zero");
  EXPECT_TRUE(scr_error_stop);
  EXPECT_FALSE(TForm1::Edit11.Visible);
  EXPECT_EQ(TForm1::Edit11.Text, "Error zero");
}

TEST_F(RunMessagesTest, NegativeLineOnlyCounts) {
  TForm2::Write_Message(-4, "Error quiet");
  // A negative line writes no message, and even an error text does not stop the run; only the call
  // counter moves.
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(scr_error_stop);
  EXPECT_EQ(scr_msg_calls, 1);
}

TEST_F(RunMessagesTest, RapidModeKeepsOnlyErrors) {
  scr_rapid_mode = 1;
  TForm2::Write_Message(1, "made node 1");
  // scr_msg_count is the index of the last message, so -1 means that the list is still empty.
  EXPECT_EQ(scr_msg_count, -1);
  TForm2::Write_Message(2, "Error in rapid mode");
  EXPECT_EQ(messages(), (std::vector<std::string>{"Error in rapid mode"}));
}

TEST_F(RunMessagesTest, LimitsTurnMessagesIntoErrors) {
  TForm2::Write_Message(9000, "late line");
  EXPECT_EQ(last_message(), "エラー、処理が多過ぎます。i=9000  メッセージ記述の制限数は 9000 です。late line");
  EXPECT_TRUE(scr_error_stop);

  TForm2::Trace_Shokica(true);
  // The next message takes index list_max, the last one allowed, and is turned into an error
  // there. The reset above is needed because messages after an error are dropped.
  scr_msg_count = TForm2::list_max - 1;
  TForm2::Write_Message(1, "one too many");
  EXPECT_EQ(scr_msg_count, TForm2::list_max);
  EXPECT_EQ(last_message(), "エラー、処理が多過ぎます。メッセージ記述の制限数は 200000 です。one too many");
  EXPECT_TRUE(scr_error_stop);
}

TEST_F(RunMessagesTest, MessagesAreLinkedToLineAndFile) {
  scr_file_count = 3;
  scr_slot = 2;
  TForm2::Write_Message(12, "a");
  TForm2::Write_Message(12, "b");
  EXPECT_EQ(TForm2::List_to_Memo(1), 12);
  EXPECT_EQ(TForm2::List_to_File(1).file, 3);
  EXPECT_EQ(TForm2::List_to_File(1).slot, 2);
  EXPECT_EQ(memo_to_vlist(12, 3), 1);
  // A line or file number with no link, even a line past the message limit, gives -1.
  EXPECT_EQ(memo_to_vlist(9001, 3), -1);
  EXPECT_EQ(memo_to_vlist(12, 202), -1);
}

// Readings 1 and 3 have the same path, so a message written during reading 3 is also found under
// 1. Reading 2 is another file and gets no link.
TEST_F(RunMessagesTest, ReadingsOfTheSameFileShareTheirLinks) {
  scr_slot_path[1] = path_script = "C:\\scripts\\main.kva";
  TForm2::Vname[1] = TForm2::Vname[3] = path_script;
  TForm2::Vname[2] = "C:\\scripts\\sub.kva";
  scr_file_count = 3;
  TForm2::Write_Message(4, "after the return");
  EXPECT_EQ(memo_to_vlist(4, 1), 0);
  EXPECT_EQ(memo_to_vlist(4, 3), 0);
  EXPECT_EQ(memo_to_vlist(4, 2), -1);
}

TEST_F(RunMessagesTest, UserMessagesAreShownInAqua) {
  // Here a warning does stop the run, unlike in Write_Message, yet ui_stop stays false.
  TForm2::Write_Message_2(2, "Warning: careful");
  EXPECT_TRUE(scr_error_stop);
  EXPECT_FALSE(ui_stop);
  EXPECT_EQ(TForm1::Edit11.Color, platform::clAqua);
  EXPECT_TRUE(TForm1::Edit11.Visible);

  TForm2::Trace_Shokica(true);
  TForm2::Write_Message_2(2, "just a note");
  EXPECT_FALSE(scr_error_stop);
  EXPECT_EQ(TForm1::Edit11.Text, "just a note");
  EXPECT_EQ(messages(), (std::vector<std::string>{"just a note"}));
}

TEST_F(RunMessagesTest, CommandLineLogTakesMessagesUntilTheFirstError) {
  TForm2::L_OUT = "C:\\log.txt";
  ASSERT_TRUE(TForm2::FF.open(TForm2::L_OUT));
  TForm2::Write_Message(1, sjis("節点 1"));
  TForm2::Write_Message(2, "Error stop");
  TForm2::Write_Message(3, "never");
  // The error itself is still written, then the log is closed and the end of the program is
  // requested, so the third message cannot reach the file.
  EXPECT_FALSE(TForm2::FF.is_open());
  EXPECT_TRUE(cli_end_requested);
  const auto log = platform::read_bytes_file(TForm2::L_OUT);
  ASSERT_TRUE(log);
  EXPECT_EQ(*log, sjis("節点 1") + "\r\nError stop\r\n");
  // Both values are shared state that outlives the test, so they are put back for the tests that
  // follow.
  TForm2::L_OUT.clear();
  cli_end_requested = false;
}

}  // namespace
}  // namespace rv
