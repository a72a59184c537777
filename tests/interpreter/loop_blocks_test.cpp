// Loop blocks: passes over positive, negative and empty ranges, the refusals of a loop line,
// nesting to five levels, the pre-check of loop words, and runs that leave a loop open.
#include <gtest/gtest.h>

#include "interpreter/loop_blocks.h"
#include "values_test_support.h"

namespace rv {
namespace {

// Runs loop scripts through the interpreter and reads back the run flags, the script variables and
// the messages. A test hands prepare its script, creates the variables or parameters it needs, and
// only then calls run_prepared; run_counting wraps that sequence for tests that vary just the
// opening line. The counters filled by the script body show which passes really happened. The
// pre-check test stands apart: it prepares lines but calls TForm2::loop_check instead of running
// them.
class LoopBlocksTest : public ValuesTest {
 protected:
  // Runs a loop whose body counts its passes in c, sums the loop variable in s and strings
  // its values together in q (q = q * 100 + i).
  void run_counting(const std::string& loop_line) {
    // The conditions 1=1 always hold, so one pass performs the three assignments. The block is
    // closed by loopend1, so a line given here must open level 1, as loop1 and the bare word loop
    // both do.
    prepare({loop_line, "if,1=1,then,c=c+1", "if,1=1,then,s=s+i", "if,1=1,then,q=q*100+i", "loopend1", "end"});
    var("c", 0);
    var("s", 0);
    var("q", 0);
    run_prepared();
  }
};

TEST_F(LoopBlocksTest, PassesOverPositiveNegativeAndEmptyRanges) {
  struct Case {
    const char* line;
    double passes, sum, sequence;
  };
  // Going from 10 to 1 by -3 visits 10, 7, 4 and 1: four passes, sum 22, and q grows 10, 1007,
  // 100704, 10070401. Without a step the loop counts up by 1. A step pointing away from the end
  // value gives no pass and no error.
  const Case cases[] = {
      {"loop1,i=1,i=10,1", 10, 55, -1},
      {"loop1,i=10,i=1,-3", 4, 22, 10070401},
      {"loop1,i=1,i=1", 1, 1, 1},
      {"loop,i=1,i=3", 3, 6, 10203},
      {"loop1,i=5,i=1,1", 0, 0, 0},
      {"loop1,i=1,i=5,-1", 0, 0, 0},
  };
  for (const Case& c : cases) {
    run_counting(c.line);
    EXPECT_TRUE(scr_end_reached) << c.line << ": " << last_message();
    EXPECT_EQ(value_of("c"), c.passes) << c.line;
    EXPECT_EQ(value_of("s"), c.sum) << c.line;
    // A sequence of -1 means unchecked: the values 1 to 10 strung together make 19 digits, more
    // than a double holds exactly.
    if (c.sequence >= 0) {
      EXPECT_EQ(value_of("q"), c.sequence) << c.line;
    }
    EXPECT_FALSE(scr_loop_active[1]) << c.line;
  }
}

TEST_F(LoopBlocksTest, EmptyRangePassesOverTheBlockWithAMessage) {
  run_counting("loop1,i=5,i=1,1");
  EXPECT_TRUE(has_message("Processing this line has ommited.   Because do loop has finished"));
  EXPECT_EQ(last_message(), "Processing script has finished.");
}

TEST_F(LoopBlocksTest, LoopLinesWithoutAPassableRangeAreRefused) {
  struct Case {
    const char* line;
    const char* message;
  };
  // In row order: the distance 9 is no multiple of 2, the step is 0, the end names another
  // variable, the end names none, and the distance of 4000000000 exceeds a 32-bit integer although
  // both bounds fit.
  const Case cases[] = {
      {"loop1,i=1,i=10,2", "Error  Loop Parameter  cannot be divided by step number.1-->10   Step=2"},
      {"loop1,i=1,i=10,0", "Error  Loop Parameter  wrong step number.1-->10   Step=0"},
      {"loop1,i=1,j=10", "Error　wrong loop sentense!   Parameter is not correct"},
      {"loop1,i=1,=10", "Error　wrong loop sentense!   Parameter is not correct"},
      {"loop1,i=2000000000,i=-2000000000,-2", "Error  Loop Parameter  out of range."},
  };
  for (const Case& c : cases) {
    run_counting(c.line);
    EXPECT_TRUE(has_message(c.message)) << c.line << ": " << last_message();
    EXPECT_TRUE(scr_error_stop) << c.line;
    EXPECT_FALSE(scr_loop_active[1]) << c.line;
    EXPECT_EQ(value_of("c"), 0) << c.line;
  }
}

TEST_F(LoopBlocksTest, FiveLevelsNest) {
  // The body gives each loop variable its own decimal weight, so s reveals a level that ran too
  // often or too seldom. The letter c is left out of the loop variables because it counts the
  // passes, 2*2*2*2*3 = 48.
  prepare({"loop1,a=1,a=2", "loop2,b=1,b=2", "loop3,d=1,d=2", "loop4,e=1,e=2", "loop5,f=1,f=3",
           "if,1=1,then,c=c+1", "if,1=1,then,s=s+a*10000+b*1000+d*100+e*10+f", "loopend5", "loopend4", "loopend3",
           "loopend2", "loopend1", "end"});
  var("c", 0);
  var("s", 0);
  run_prepared();
  EXPECT_TRUE(scr_end_reached) << last_message();
  EXPECT_EQ(value_of("c"), 48);
  // Each of a, b, d, e takes 1 and 2 in 24 of the 48 passes, f each of 1..3 in 16.
  EXPECT_EQ(value_of("s"), 24 * 3 * (10000 + 1000 + 100 + 10) + 16 * 6);
}

TEST_F(LoopBlocksTest, InnerLoopReusingAnOpenVariableIsRefused) {
  prepare({"loop1,i=1,i=2", "loop2,i=1,i=3", "loopend2", "loopend1", "end"});
  run_prepared();
  EXPECT_TRUE(has_message("Error　wrong loop sentense!   Parameter i is already in use!"));
  EXPECT_TRUE(scr_error_stop);
}

TEST_F(LoopBlocksTest, LoopVariableNamedLikeAParameterIsRefusedWithItsPlace) {
  // The script writes Len and the parameter is len, so the clash is found regardless of case. The
  // message takes its line number from the 7 given to param and its file name from Vname[1].
  prepare({"loop1,Len=1,Len=2", "loopend1", "end"});
  param("len", 4.0, 7);
  TForm2::Vname[1] = "C:\\scripts\\main.kva";
  ui_english = 0;
  run_prepared();
  EXPECT_TRUE(has_message("エラー len 　は、  パラメータ　で既に定義されています。(ファイル名=C:\\scripts\\main.kva) 7 行目でも定義されてます。"))
      << last_message();
}

TEST_F(LoopBlocksTest, LoopVariableIsCopiedIntoTheVariableOfItsName) {
  prepare({"loop1,k=2,k=6,2", "if,1=1,then,s=s+k", "loopend1", "end"});
  var("k", 100);
  var("s", 0);
  run_prepared();
  EXPECT_EQ(value_of("s"), 12);
  // The variable held 100 before the run and keeps 6, the last value passed, rather than 8, the
  // first value beyond the range.
  EXPECT_EQ(value_of("k"), 6);
}

TEST_F(LoopBlocksTest, InnerLoopReopenedOnEveryOuterPass) {
  prepare({"loop1,i=1,i=3", "loop2,j=1,j=i", "if,1=1,then,c=c+1", "loopend2", "loopend1", "end"});
  var("c", 0);
  run_prepared();
  EXPECT_TRUE(scr_end_reached) << last_message();
  EXPECT_EQ(value_of("c"), 6);  // 1 + 2 + 3: the end value is evaluated on each opening
}

TEST_F(LoopBlocksTest, LoopLeftOpenEndsTheRun) {
  // The second script has an end line, yet reaching it with loop1 still open must count as an
  // error and not as a finished run.
  for (const auto& script : {std::vector<std::string>{"loop1,i=1,i=3", "!body"},
                             std::vector<std::string>{"loop1,i=1,i=3", "!body", "end"}}) {
    prepare(script);
    run_prepared();
    EXPECT_TRUE(scr_error_stop);
    EXPECT_FALSE(scr_end_reached);
  }
  EXPECT_TRUE(has_message("Error Require Loopend but has not used."));
}

TEST_F(LoopBlocksTest, PrecheckRefusesUnpairedAndMalformedLoopWords) {
  struct Case {
    std::vector<std::string> lines;
    const char* message;  // empty: accepted
  };
  const Case cases[] = {
      {{"loop1,i=1,i=2", "loop2,j=1,j=2", "loopend2", "loopend1", "end"}, ""},
      {{"loop1,i=1,i=2", "loopend2", "end"}, "Loop sentense loopend2 is wrong."},
      {{"loop6,i=1,i=2", "loopend6", "end"}, "Loop sentense loop6 is wrong."},
      {{"loop1,i=1,i=2", "loopendx", "end"}, "loopendがミスです  loopendx"},
      {{"loop123456,i=1,i=2", "end"}, "Loop sentense loop123456 is wrong."},
  };
  for (const Case& c : cases) {
    prepare(c.lines);
    // Cleared first, so that a set flag afterwards can only come from loop_check.
    ui_stop = 0;
    TForm2::loop_check(0);
    if (std::string(c.message).empty()) {
      EXPECT_FALSE(ui_stop);
      EXPECT_TRUE(messages().empty());
    } else {
      EXPECT_TRUE(has_message(c.message)) << c.message << " / " << last_message();
    }
  }
}

}  // namespace
}  // namespace rv
