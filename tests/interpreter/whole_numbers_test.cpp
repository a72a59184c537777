// Whole-number items past the 32-bit range are refused, naming the item and its value, by
// every command and by the integer assignments; counts that no table could hold are refused
// before any work; loops at the top of the range run without overflow.
#include <string>
#include <vector>

#include "interpreter/expression.h"
#include "interpreter_test_support.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/table_allocation.h"

namespace rv {
namespace {

// Checks that numbers too large for a 32-bit integer, or counts too large for the tables, stop a
// script with a message instead of wrapping round. Most tests run a small script through
// run_after_model and then look for the message and for scr_error_stop; the edge values go
// straight to Buf_to_Int. Tables are allocated in SetUp, before a script builds its model.
class WholeNumbersTest : public AllocatedTablesTest {
 protected:
  void SetUp() override {
    AllocatedTablesTest::SetUp();
    allocate_tables(2000, 100000, 100);
  }

  // Runs a four-node, one-element model and then `statement`.
  int run_after_model(const std::string& statement) {
    // The nodes and the element come first so that the copy, fill and select commands have a model
    // to work on when the tested statement is reached.
    return run({"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "elem,1,2,3,4", statement, "end"});
  }
};

TEST_F(WholeNumbersTest, ItemsPastTheRangeAreRefusedNamingItemAndValue) {
  struct Case {
    std::string statement, item, value;
  };
  // The item is the text as written and the value is what it evaluates to, so -3e9 is reported as
  // -3000000000. The last case leaves the item empty and checks only the value: it is the operand
  // 2^40 that is reported, not the quotient.
  const std::vector<Case> cases = {
      {"shapefill,105,101,1e308,201,1", "1e308", "1E308"},
      {"nodecopy,-3e9,10,1,3,1,1,,,,first,last", "-3e9", "-3000000000"},
      {"elemsel,alld,e,-99999999999", "-99999999999", "-99999999999"},
      {"format,-2147483649,1,0", "-2147483649", "-2147483649"},
      {"nodesel,n,x,1,2,,1e308,10", "1e308", "1E308"},
      {"nodefill,1,11,-9,,,,1e308,100", "1e308", "1E308"},
      {"nodecopy,3e9,0,1,2,1,0,3", "3e9", "3000000000"},
      {"node,1,0,0,0,11,10,0,0,-3e9", "-3e9", "-3000000000"},
      {"loop1,i=1,i=3e9", "3e9", "3000000000"},
      {"n=2^40", "2^40", "1099511627776"},
      {"a=2^40\\3", "", "1099511627776"},
  };
  for (const Case& c : cases) {
    run_after_model(c.statement);
    const int at = find_message("outside the whole-number range");
    // Ends the test when no message was found, since a negative index must not reach messages()
    // below.
    ASSERT_GE(at, 0) << c.statement;
    const std::string text = messages()[static_cast<std::size_t>(at)];
    EXPECT_NE(text.find(c.item + " = " + c.value), std::string::npos) << c.statement << " -> " << text;
    EXPECT_TRUE(scr_error_stop) << c.statement;
  }
}

TEST_F(WholeNumbersTest, EdgesOfTheRangeAreWholeNumbers) {
  TForm2::Trace_Shokica(true);
  EXPECT_EQ(TForm2::Buf_to_Int(1, "2147483647"), 2147483647);
  EXPECT_EQ(TForm2::Buf_to_Int(1, "-2147483647"), -2147483647);
  // Rounding comes before the range check: 2147483647.4 rounds down to the largest value, while
  // 2147483647.5 would round up past it and is refused.
  EXPECT_EQ(TForm2::Buf_to_Int(1, "2147483647.4"), 2147483647);
  EXPECT_FALSE(scr_error_stop);
  // Past the top, and the one value whose negative does not fit.
  for (const char* past : {"2147483647.5", "-2147483648", "-1e308"}) {
    TForm2::Trace_Shokica(true);
    EXPECT_EQ(TForm2::Buf_to_Int(1, past), 0) << past;
    EXPECT_TRUE(scr_error_stop) << past;
  }
}

TEST_F(WholeNumbersTest, CountsNoTableCouldHoldAreRefusedBeforeTheWork) {
  // Widened before adding 1, so that the sum cannot overflow an int.
  const std::string too_many = std::to_string(static_cast<long long>(cap_count) + 1);
  struct Case {
    std::string statement, text;
  };
  // The loop case uses a limit that fits 32 bits easily; it is refused for its 100000001 passes,
  // not for its range.
  const std::vector<Case> cases = {
      {"nodesel,n,x,0,1,," + too_many + ",10", "more than the model tables hold"},
      {"elemsel,n,ze,0,0,," + too_many + ",-25", "more than the model tables hold"},
      {"nodefill,1,4,-2,,,," + too_many + ",100", "more than the model tables hold"},
      {"nodecopy," + too_many + ",0,1,2,1,0,3", "Copy number " + too_many},
      {"loop1,i=1,i=100000001", "too many passes"},
  };
  for (const Case& c : cases) {
    run_after_model(c.statement);
    EXPECT_GE(find_message(c.text), 0) << c.statement << " -> " << last_message();
    EXPECT_TRUE(scr_error_stop) << c.statement;
  }
}

TEST_F(WholeNumbersTest, LoopsAtTheTopOfTheRangeRunThrough) {
  // Two passes, the last at the largest 32-bit value. Stepping the counter once more after that
  // pass would overflow, so the loop has to end without needing a value above its limit.
  run({"loop1,i=2147483646,i=2147483647", "a=i", "loopend1", "end"});
  EXPECT_FALSE(scr_error_stop) << last_message();
  EXPECT_GE(find_message("2147483647"), 0);
  // The same at the lower end, starting from the smallest value that the range accepts.
  run({"loop1,i=-2147483647,i=-2147483646", "a=i", "loopend1", "end"});
  EXPECT_FALSE(scr_error_stop) << last_message();
}

}  // namespace
}  // namespace rv
