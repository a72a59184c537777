// Checks of the card commands: the constraint code a node card template describes for each
// solver, and the element family check of element cards.
#include <gtest/gtest.h>

#include "cards_test_support.h"
#include "decks/card_template_checks.h"
#include "decks/output_list.h"
#include "decks/solver_code.h"
#include "interpreter/statement_fields.h"

namespace rv {
namespace {

// Runs tables of cases through two checks of card statements, with the inputs put straight into
// global state. The constraint test sets the solver and the *BOUNDARY flag before each template is
// read. The element test sets selection flags and a statement field, then compares the verdict
// with the error stop. That state outlives a call, so each row sets its own again.
class CardChecksTest : public CardsTest {};

TEST_F(CardChecksTest, ConstraintCodeOfNodeCards) {
  struct Case {
    double solver;
    int after_boundary;
    std::string templ;
    int code;
  };
  const Case cases[] = {
      {1, 0, "n_num+\",ux,0\"", 1},
      {2, 0, "N_NUM + \",uz,0\"", 3},
      {1, 0, "\"x\"+n_num+\",ux,\"", 0},  // must begin with n_num
      {30, 1, "n_num+\",1,3\"", 123},
      {30, 1, "n_num+\",2,2\"", 2},
      {30, 0, "n_num+\",1,3\"", 0},       // only inside a *BOUNDARY block
      {11, 0, "\"SPC,1,\"+n_num+\",123,0.0\"", 123},
      {11, 0, "\"SPC,1,\"+n_num+\",3,3\"", 3},
      {40, 0, "n_num+\",ux,0\"", 0},
  };
  for (const Case& c : cases) {
    // The template alone does not decide the code: n_num+",1,3" under solver 30 gives 123, the
    // directions 1 to 3 written as digits, but 0 when the *BOUNDARY flag is 0.
    res_kind = c.solver;
    out_after_boundary = c.after_boundary;
    EXPECT_EQ(TForm4::define_ux_buf(c.templ), c.code) << c.templ << " solver " << c.solver;
  }
}

TEST_F(CardChecksTest, ElementFamilies) {
  const int quad = add_elem({1, 2, 3, 4});
  const int bar = add_elem({1, 2});
  const int hex = add_elem({1, 2, 3, 4, 5, 6, 7, 8});
  const int wedge = add_elem({1, 2, 3, 3, 4, 5, 6, 6});
  auto select = [](std::initializer_list<int> es) {
    // Clears the flags of the previous row first, or its elements would still count as selected in
    // this one.
    for (int e = 1; e <= elem_count; ++e) elem_flag.at(e, 2) = 0;
    for (int e : es) elem_flag.at(e, 2) = 1;
  };
  struct Case {
    std::initializer_list<int> selected;
    int k;
    const char* cell5;
    bool accepted;
  };
  const Case cases[] = {
      {{quad}, 2, "", true},        {{quad}, 3, "", false},     {{quad, bar}, 100, "", false},
      {{quad, bar}, -100, "", true}, {{hex}, 0, "", true},       {{hex, wedge}, 3, "", false},
      {{hex, wedge}, 3, "solid68", true}, {{}, 100, "", false},
  };
  for (const Case& c : cases) {
    clear_error();
    select(c.selected);
    scr_field[5] = c.cell5;
    EXPECT_EQ(TForm3::shell_solid_check(1, c.k), c.accepted) << "k=" << c.k << " " << c.cell5;
    EXPECT_EQ(scr_error_stop != 0, !c.accepted);
  }
  clear_error();
  select({quad, bar});
  // scr_field[5] is still empty from the last table row, so the solid68 exemption cannot apply
  // here.
  TForm3::shell_solid_check(1, 100);
  EXPECT_EQ(last_message(), "ERROR Elements has checked and operation has stopped due to error.  Mixing of  (All_Type) number of the elements nodes change  set 4th item to shell34 or solid68(Bar)(Shell)");
}

}  // namespace
}  // namespace rv
