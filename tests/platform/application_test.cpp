/*
 * Checks the event pump, the clock, the clipboard and the dialogs, which are free functions over
 * state shared by the whole process. Posted events, and scheduled ones that a fake clock's sleep
 * finds due, wait in one queue until ProcessMessages() runs them. Dialogs answer from a queue
 * filled beforehand or from an installed backend. The fixture empties the queues and the dialog
 * log around each test.
 */
#include "platform/application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace rv::platform {
namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_events();
    clear_dialog_queue();
    clear_dialog_log();
    set_clock(&clock_);
  }
  // The clock is a member of this fixture and a test's message backend may capture its locals by
  // reference, so neither may stay installed after the test.
  void TearDown() override {
    set_clock(nullptr);
    set_message_backend(nullptr);
    clear_events();
    clear_dialog_queue();
    clear_dialog_log();
  }
  FakeClock clock_;
};

// The program name is argument 0 and is not counted, so three entries give 2. An index out of
// range gives an empty string.
TEST_F(ApplicationTest, ArgumentsCountAfterTheProgram) {
  set_arguments({"rodaruvur", "out.dat", "run.kva"});
  EXPECT_EQ(ParamCount(), 2);
  EXPECT_EQ(ParamStr(0), "rodaruvur");
  EXPECT_EQ(ParamStr(2), "run.kva");
  EXPECT_EQ(ParamStr(3), "");
  EXPECT_EQ(ParamStr(-1), "");
  set_arguments({});
  EXPECT_EQ(ParamCount(), 0);
}

// One pump call runs only the events queued when it starts, so an event that posts another cannot
// hold it forever. The first call finds two and leaves one; the second runs that one, at index 3
// of `ran`, and then the backend again.
TEST_F(ApplicationTest, PumpRunsEventsPostedBeforeItThenTheBackend) {
  std::vector<std::string> ran;
  set_message_backend([&] { ran.push_back("backend"); });
  post_event([&] {
    ran.push_back("first");
    post_event([&] { ran.push_back("posted while running"); });
  });
  post_event([&] { ran.push_back("second"); });
  const auto before = process_messages_count();

  ProcessMessages();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "backend"}));
  EXPECT_EQ(pending_events(), 1u);

  ProcessMessages();
  EXPECT_EQ(ran.back(), "backend");
  EXPECT_EQ(ran[3], "posted while running");
  EXPECT_EQ(pending_events(), 0u);
  EXPECT_EQ(process_messages_count() - before, 2u);
}

// The throwing event leaves the queue although it fails: 2 pending become 1, and the next call
// goes on with the event after it.
TEST_F(ApplicationTest, EventsLeftByAThrowingEventStayQueued) {
  int later = 0;
  post_event([] { throw std::runtime_error("boom"); });
  post_event([&] { ++later; });
  EXPECT_THROW(ProcessMessages(), std::runtime_error);
  EXPECT_EQ(pending_events(), 1u);
  ProcessMessages();
  EXPECT_EQ(later, 1);
}

TEST_F(ApplicationTest, FakeClockPostsScheduledEventsWhenTheirTimeComes) {
  std::vector<int> fired;
  clock_.at(250, [&] { fired.push_back(250); });
  clock_.at(100, [&] { fired.push_back(100); });
  clock_.at(1000, [&] { fired.push_back(1000); });

  clock().sleep_ms(100);
  EXPECT_EQ(clock().now_ms(), 100);
  EXPECT_TRUE(fired.empty()) << "posted, not run: the pump runs it";
  EXPECT_EQ(pending_events(), 1u);

  clock().sleep_ms(200);  // reaches 300: the event at 250 is due
  ProcessMessages();
  EXPECT_EQ(fired, (std::vector<int>{100, 250}));

  // From 300 to 900, still short of the event at 1000; the three sleeps add up to 100 + 200 + 600.
  clock().sleep_ms(600);
  ProcessMessages();
  EXPECT_EQ(fired.size(), 2u);
  EXPECT_EQ(clock_.sleeps(), 3);
  EXPECT_EQ(clock_.slept_ms(), 900);
}

// 201 marks the second event registered for time 200: events due at the same time keep their order
// of registration.
TEST_F(ApplicationTest, FakeClockPostsDueEventsEarliestFirst) {
  std::vector<int> fired;
  clock_.at(300, [&] { fired.push_back(300); });
  clock_.at(200, [&] { fired.push_back(200); });
  clock_.at(200, [&] { fired.push_back(201); });
  clock().sleep_ms(500);
  ProcessMessages();
  EXPECT_EQ(fired, (std::vector<int>{200, 201, 300}));
}

TEST_F(ApplicationTest, RealClockIsBackWhenTheFakeIsRemoved) {
  set_clock(nullptr);
  const auto t0 = clock().now_ms();
  clock().sleep_ms(2);
  EXPECT_GE(clock().now_ms(), t0);
  EXPECT_NE(&clock(), static_cast<Clock*>(&clock_));
}

TEST_F(ApplicationTest, HeadlessClipboardKeepsText) {
  set_clipboard_text("節点 1");
  EXPECT_EQ(clipboard_text(), "節点 1");
}

TEST_F(ApplicationTest, HeadlessIsTheDefault) { EXPECT_TRUE(headless()); }

// ---- dialogs ----

TEST_F(ApplicationTest, QueuedAnswersAreTakenInOrder) {
  queue_message_answer(MsgResult::Yes);
  queue_message_answer(MsgResult::Cancel);
  EXPECT_EQ(message_box("保存しますか", "確認", MsgKind::Confirmation, MsgButtons::YesNoCancel),
            MsgResult::Yes);
  EXPECT_EQ(message_box("続けますか", "", MsgKind::Confirmation, MsgButtons::OKCancel),
            MsgResult::Cancel);
  ASSERT_EQ(dialog_log().size(), 2u);
  EXPECT_EQ(dialog_log()[0].text, "保存しますか");
  EXPECT_EQ(dialog_log()[0].caption, "確認");
  EXPECT_EQ(dialog_log()[0].answer, "Yes");
}

// The default is the answer that declines: Cancel where there is such a button, even beside No,
// else No, and OK only when it is the sole button.
TEST_F(ApplicationTest, UnansweredQuestionsTakeTheSafeDefault) {
  struct Case {
    MsgButtons buttons;
    MsgResult expected;
  };
  const Case cases[] = {{MsgButtons::OK, MsgResult::OK},
                        {MsgButtons::YesNo, MsgResult::No},
                        {MsgButtons::OKCancel, MsgResult::Cancel},
                        {MsgButtons::YesNoCancel, MsgResult::Cancel}};
  for (const Case& c : cases) {
    EXPECT_EQ(message_box("?", "", MsgKind::Confirmation, c.buttons), c.expected);
    EXPECT_EQ(dialog_log().back().answer, "(default)");
  }
}

// Open and save share one queue. A queued nullopt is logged as (none), an empty queue as
// (default), though both return no file.
TEST_F(ApplicationTest, FileDialogsTakeQueuedNamesElseNoFile) {
  queue_file_answer(std::string("C:\\VEVUDUVID\\a.kva"));
  queue_file_answer(std::nullopt);
  FileDialogRequest req;
  req.title = "開く";
  EXPECT_EQ(open_file_dialog(req), std::optional<std::string>("C:\\VEVUDUVID\\a.kva"));
  EXPECT_EQ(save_file_dialog(req), std::nullopt);
  EXPECT_EQ(open_file_dialog(req), std::nullopt);
  ASSERT_EQ(dialog_log().size(), 3u);
  EXPECT_EQ(dialog_log()[0].kind, DialogRecord::Kind::Open);
  EXPECT_EQ(dialog_log()[1].kind, DialogRecord::Kind::Save);
  EXPECT_EQ(dialog_log()[1].answer, "(none)");
  EXPECT_EQ(dialog_log()[2].answer, "(default)");
}

TEST_F(ApplicationTest, InstalledBackendAnswersInsteadOfTheQueue) {
  struct AlwaysYes : DialogBackend {
    MsgResult message(const std::string&, const std::string&, MsgKind, MsgButtons) override {
      return MsgResult::Yes;
    }
    std::optional<std::string> open_file(const FileDialogRequest&) override { return "x"; }
    std::optional<std::string> save_file(const FileDialogRequest&) override { return {}; }
  } backend;
  queue_message_answer(MsgResult::No);
  set_dialog_backend(&backend);
  EXPECT_EQ(message_box("q", "", MsgKind::Confirmation, MsgButtons::YesNo), MsgResult::Yes);
  EXPECT_EQ(open_file_dialog({}), std::optional<std::string>("x"));
  // The backend is a local object and TearDown() does not remove it, so it has to be taken out
  // here.
  set_dialog_backend(nullptr);
  EXPECT_EQ(message_box("q", "", MsgKind::Confirmation, MsgButtons::YesNo), MsgResult::No);
}

}  // namespace
}  // namespace rv::platform
