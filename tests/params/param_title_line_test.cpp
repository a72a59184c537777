// The parameter title line of heat-exchanger models.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "heat_exchanger/hx_state.h"
#include "interpreter/interpreter_test_support.h"
#include "params/param_title_line.h"

namespace rv {
namespace {

// Sets variables by script and, in the first test, hx_ globals by assignment, then compares the
// whole title that Title_quelbarn() builds from them. Comparing the full string also fixes the
// order of the items and their commas.
class TitleLineTest : public InterpreterTest {};

TEST_F(TitleLineTest, TheWorkedExample) {
  run({"node_s1==1", "nd4==40", "k_tai==250", "sui_atu_qqb==0.5", "shoki_ondo_qb==20", "young==20000",
       "bouch==1.2e-5", "poason==0.3", "MPA==2", "agousei==1.5", "jondo_1==300000", "jondo_2==8", "end"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  hx_title_v0 = 12000;
  hx_fin_elem_base = 5300;
  hx_title_values[0] = 3;
  hx_section_values[0] = 2;
  hx_fin_no = 1;
  hx_count_1 = 5;
  hx_count_2 = 7;
  hx_node_base = 1500;
  // An hx_title_v0 of 12000 prints as 12L, an hx_fin_elem_base of 5300 as 53, and fin number 1
  // gives the A of 12A.
  EXPECT_EQ(TForm1::Title_quelbarn(), " Xq,12L,53,3B,40,2,0.5,20,12A,200,120,300,1500,1.5B,300B,");
  // A negative fin number takes its absolute value; a fin number beyond 4 leaves its item out.
  hx_fin_no = -2;
  EXPECT_EQ(TForm1::Title_quelbarn(), " Xq,12L,53,3B,40,2,0.5,20,12B,200,120,300,1500,1.5B,300B,");
  hx_fin_no = 5;
  EXPECT_EQ(TForm1::Title_quelbarn(), " Xq,12L,53,3B,40,2,0.5,20,200,120,300,1500,1.5B,300B,");
}

// No hx_ global is assigned here, so the expected line depends on the state the fixture starts
// with.
TEST_F(TitleLineTest, AModelWithoutAFinBlock) {
  run({"node_s1==1", "nd4==0", "k_tai==0", "sui_atu_qqb==0", "shoki_ondo_qb==0", "young==0", "bouch==0",
       "poason==0", "end"});
  EXPECT_EQ(TForm1::Title_quelbarn(), " Xq,$0,,0,0,0,0,0,0,0,0,");
}

}  // namespace
}  // namespace rv
