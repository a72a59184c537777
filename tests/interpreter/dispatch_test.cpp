// The two dispatchers: either language's command words reach the same routine in either
// interface language, output commands append their records, and the dispatchers' own steps.
#include <gtest/gtest.h>

#include "interpreter/dispatch.h"
#include "interpreter/output_records.h"
#include "mesh/coordinate_systems.h"
#include "selection/selection_list_window.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter_test_support.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "view/main_window.h"

namespace rv {
namespace {

// Command lines are tokenized and handed to the English or the Japanese dispatcher, and the tests
// then look at what the routine left behind: output records, counters, loop levels, flags and
// messages. Define_buf2x has to come first, because the dispatchers receive just the line index
// and work on the stored cells. State builds up from one dispatch to the next; clear_stop()
// removes stops and messages between lines but keeps the output records, while Trace_Shokica(true)
// starts afresh.
class DispatchTest : public InterpreterTest {
 protected:
  // Tokenizes `utf8_line` as line `i` and dispatches it in the given interface language.
  static int dispatch(const std::string& utf8_line, bool english, int i = 5) {
    // The setting stays after the call, so messages written later follow the language of the last
    // dispatch.
    ui_english = english ? 1 : 0;
    // The command words are compared in CP932, so the UTF-8 test text is converted before it is
    // cut into cells.
    TForm2::Define_buf2x(i, platform::sjis(utf8_line));
    return english ? TForm16::Baai_wake_eng(i) : TForm16::Baai_wake_jap(i, true);
  }
  // Clears the stop flags and the process list, keeping the output list.
  static void clear_stop() {
    scr_error_stop = 0;
    ui_stop = 0;
    TForm1::Edit11.Visible = false;
    TForm2::clear_run_messages();
  }
};

TEST_F(DispatchTest, OutputCommandsAppendTheirRecords) {
  struct Script {
    bool english;
    std::vector<const char*> lines;
    std::vector<int> kinds;
  };
  // The same element type can give a different kind in each language: quad4 is recorded as 17 by
  // the Japanese word and 15 by the English one.
  const std::vector<Script> scripts = {
      {false, {"出力", "要素出力,quad4", "桁設定,8,2,8", "出力"}, {0, 17, 5, 0}},
      {true, {"output", "output_elem,quad4", "format,8,2,8", "output"}, {0, 15, 5, 0}},
      {false, {"要素出力,abaqus,temp", "要素出力,marc,7", "要素出力,marc,7,comma"}, {56, 60, 61}},
  };
  for (const Script& s : scripts) {
    // Empties the output list between scripts; without it the record count would include those of
    // the script before.
    TForm2::Trace_Shokica(true);
    for (std::size_t k = 0; k < s.lines.size(); ++k) {
      clear_stop();
      dispatch(s.lines[k], s.english, static_cast<int>(k));
    }
    ASSERT_EQ(out_count, static_cast<int>(s.kinds.size()));
    // Records are numbered from 1, so expected kind k belongs to record k + 1.
    for (std::size_t k = 0; k < s.kinds.size(); ++k) EXPECT_EQ(out_list[k + 1].kind, s.kinds[k]) << k;
  }
  // These checks read the last script, whose second line names unit 7. Its record holds the line
  // index counted from 0, hence 1.
  EXPECT_EQ(out_list[2].unit, 7);
  EXPECT_EQ(out_list[2].line, 1);
  EXPECT_EQ(out_list[2].file, scr_file_count);
}

TEST_F(DispatchTest, OutputCountersFollowTheRecords) {
  for (const char* line : {"出力", "要素出力,quad4", "桁設定", "出力"}) {
    clear_stop();
    dispatch(line, false);
  }
  // Two output lines count as two files; the element line and the digit line each raise a counter
  // of their own by one.
  EXPECT_EQ(out_file_number, 2);
  EXPECT_EQ(out_set_count, 1);
  EXPECT_EQ(out_digit_format_count, 1);
}

TEST_F(DispatchTest, WrongElementTypeIsReported) {
  dispatch("要素出力,brick", false);
  EXPECT_EQ(messages().front(), "エラー、不適切な、要素出力語です  brick");
  // A refused type must not leave a record behind.
  EXPECT_EQ(out_count, 0);
}

TEST_F(DispatchTest, UnknownWordReturnsItsLineAndIsReported) {
  EXPECT_EQ(dispatch("frob,1", true, 7), 7);
  EXPECT_EQ(last_message(), "Error   frob   Cannot  Complete process J");
  TForm2::Trace_Shokica(true);
  EXPECT_EQ(dispatch("frob,1", false, 0), 0);
  EXPECT_EQ(TForm2::List_to_Memo(0), 1);
  TForm2::Trace_Shokica(true);
  TForm2::Define_buf2x(3, "frob");
  // With the second argument false, an unknown word gives -10 in place of the line index, so a
  // caller can tell that nothing matched.
  EXPECT_EQ(TForm16::Baai_wake_jap(3, false), -10);
}

TEST_F(DispatchTest, CommentsEchoInTheirLanguage) {
  dispatch("! note", true);
  dispatch("! note", false);
  EXPECT_EQ(messages(), (std::vector<std::string>{"　** Coment Line **　note", "　**コメント文**　note"}));
  EXPECT_FALSE(scr_error_stop);
}

TEST_F(DispatchTest, BlankLinesLeaveOneEmptyLineBeforeText) {
  TForm2::memo_macro.Lines = {"", "", "!x", "", ""};
  // Index 2 holds the text and is not dispatched. Four blank lines are, yet a single empty message
  // is expected.
  for (int i : {0, 1, 3, 4}) {
    TForm2::Define_buf2x(i, "");
    TForm16::Baai_wake_eng(i);
  }
  EXPECT_EQ(messages(), (std::vector<std::string>{""}));
  EXPECT_EQ(TForm2::List_to_Memo(0), 1);
}

TEST_F(DispatchTest, LoopEndClosesAFinishedLevelOnly) {
  scr_loop_active[1] = scr_loop_active[3] = true;
  scr_loop_first[1] = 1;
  scr_loop_last[1] = 3;
  scr_loop_passes[1] = 2;
  // A level closes once last - first is less than the passes made. Here 3 - 1 = 2 is not less than
  // 2; with 3 passes it is. Level 3 is open as well but is left alone by the plain word.
  dispatch("loopend", true);
  EXPECT_TRUE(scr_loop_active[1]);  // 3 - 1 < 2 does not hold yet
  scr_loop_passes[1] = 3;
  dispatch("loopend", true);
  EXPECT_FALSE(scr_loop_active[1]);
  EXPECT_EQ(last_message(), "** iteration loop= 1 has finished");
  scr_loop_last[3] = 1;
  scr_loop_passes[3] = 1;
  // The digits after the word name the level: 12 must not touch level 3, which "loopend3" then
  // closes.
  dispatch("loopend12", true);
  EXPECT_TRUE(scr_loop_active[3]);
  dispatch("loopend3", false);
  EXPECT_FALSE(scr_loop_active[3]);
}

// In the Japanese interface the Japanese dispatcher takes its few letter words itself (a
// heading line is theirs only); other letter words go on to the English tests.
TEST_F(DispatchTest, JapaneseDispatcherKeepsItsLetterWords) {
  struct Case {
    const char* line;
    std::size_t heading;
    const char* text;
  } cases[] = {{"nodesel,head,1,first", 1, "first"}, {"NodeCopy,head,2,second", 2, "second"},
               {"nodecopy,head,3,third", 3, "third"}};
  for (const Case& c : cases) {
    clear_stop();
    // Emptied first, so that the check cannot pass on a heading set earlier.
    TForm6::csv_head[c.heading].clear();
    dispatch(c.line, false);
    EXPECT_EQ(TForm6::csv_head[c.heading], c.text) << c.line;
    EXPECT_FALSE(scr_error_stop) << c.line << ": " << last_message();
  }
  // The English tests take an English word that the Japanese ones pass on.
  clear_stop();
  dispatch("sversion,2.1", false);
  EXPECT_FALSE(scr_error_stop) << last_message();
  EXPECT_DOUBLE_EQ(scr_version, 2.1);
}

TEST_F(DispatchTest, MirrorCopyRefusesASphericalSystem) {
  // The refusal depends on the current coordinate system, not on the command's argument, so
  // setting the kind is enough.
  scr_csys.kind = 12;
  dispatch("symmcopy,1", true);
  EXPECT_EQ(last_message(), "ERROR ERROR Polar coordinate System is not acceptable.");
}

TEST_F(DispatchTest, UserWarningStopsWithoutTheUserStop) {
  dispatch("warning,warn_low", true);
  EXPECT_EQ(last_message(), "warn_low");
  EXPECT_TRUE(scr_error_stop);
  // A warning raised by the script sets the script's own stop and shows the text field, but leaves
  // ui_stop unset.
  EXPECT_FALSE(ui_stop);
  EXPECT_EQ(TForm1::Edit11.Color, platform::clAqua);
  EXPECT_TRUE(TForm1::Edit11.Visible);
}

TEST_F(DispatchTest, ReverseAndQuelbarnWordsNeedNoRoutine) {
  // Each interface is given a word of the other language: a Japanese one in English, then a Latin
  // one in Japanese.
  dispatch("要素反転", true);
  EXPECT_TRUE(scr_reverse_new);
  dispatch("input-quelbarn", false);
  EXPECT_FALSE(scr_error_stop);
}

}  // namespace
}  // namespace rv

namespace rv {
namespace {

TEST_F(DispatchTest, NoCommandRunsNearTheCapacity) {
  // The limit acts ahead of the real capacity: 100 free places already count as too few.
  node_count = cap_count - 100;
  dispatch("node,1", true);
  EXPECT_EQ(last_message(), "Error Error Total number of nodes exceed limitation ");
  clear_stop();
  // The English dispatcher tests the capacity before it looks at the word, so even a comment is
  // refused.
  dispatch("! in English", true);
  EXPECT_EQ(last_message(), "Error Error Total number of nodes exceed limitation ");
  clear_stop();
  dispatch("! in Japanese", false);  // the Japanese dispatcher echoes comments first
  EXPECT_EQ(last_message(), "　**コメント文**　inJapanese");
  clear_stop();
  // Cleared so that the message below can only come from the element count.
  node_count = 0;
  elem_count = cap_count - 100;
  dispatch("節点,1", false);
  EXPECT_EQ(last_message(), "エラー　要素数が　" + std::to_string(cap_count) + "　を超えています。");
  elem_count = 0;
}

}  // namespace
}  // namespace rv
