// The fuzz harness's reset before a reader's input (fuzz::fresh_read): every target that reads
// a file, the small file readers among them, starts each input from it. It resets the program
// but keeps the windows wired from the process's first input; an input must still leave
// nothing that the next one could see, and what the reset does not put back shows in the
// digest that the replay's independence check compares.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/widgets.h"
#include "shell/model_tables.h"
#include "view/main_window.h"

namespace rv {
namespace {

struct InputWork {
  const char* what;
  std::function<void()> run;
};

// The state after a reset of the whole program (the windows wired anew).
std::string digest_after_full_reset() {
  fuzz::full_reset_next();
  fuzz::fresh_read();
  return fuzz::program_digest();
}

TEST(FuzzReadReset, TheNextInputStartsAsAfterAFullReset) {
  const std::string clean = digest_after_full_reset();
  const std::vector<InputWork> works = {
      {"changes a widget and the main window's size",
       [] {
         TForm1::Panel26.Caption = "changed";
         TForm1::Form.SetBounds(0, 0, 500, 400);
       }},
      {"reads a model into the tables",
       [] {
         node_count = 1;
         node_label[1] = 7;
       }},
      {"shows a message", [] { platform::message_box("shown", "", platform::MsgKind::Error); }},
      {"writes a file", [] { ASSERT_TRUE(platform::write_bytes_file("C:\\fuzz\\left.txt", "1")); }},
      {"writes a target's fixed text file", [] { fuzz::text_file("model.inp", {"*NODE", "1,0,0,0"}); }},
  };
  for (const InputWork& work : works) {
    SCOPED_TRACE(work.what);
    fuzz::fresh_read();
    work.run();
    fuzz::fresh_read();
    EXPECT_EQ(fuzz::program_digest(), clean);
  }
}

TEST(FuzzReadReset, ASlotThatAnInputRewiredShowsInTheDigest) {
  const std::string clean = digest_after_full_reset();
  const std::vector<InputWork> works = {
      {"clears the read menu's click handler", [] { TForm1::Read_nas.OnClick = nullptr; }},
      {"wires another handler to it", [] { TForm1::Read_nas.OnClick = [](platform::Widget&) {}; }},
  };
  for (const InputWork& work : works) {
    SCOPED_TRACE(work.what);
    fuzz::fresh_read();
    work.run();
    // The reset between two inputs keeps the slots: the independence check must see the change.
    fuzz::fresh_read();
    EXPECT_NE(fuzz::program_digest(), clean);
    EXPECT_EQ(digest_after_full_reset(), clean);
  }
}

}  // namespace
}  // namespace rv
