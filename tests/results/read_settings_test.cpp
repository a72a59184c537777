// Node tolerance and move step after a read follow the size of the model.
#include <gtest/gtest.h>

#include "results/read_settings.h"
#include "selection/selection_model.h"
#include "selection/selection_strip.h"
#include "view/main_window.h"
#include "view/view_navigation.h"
#include "shell/number_text.h"
#include "view/view_test_support.h"

namespace rv {
namespace {

using ReadSettings = view_test::ViewTest;

TEST_F(ReadSettings, ToleranceAndMoveStepFollowTheModelSize) {
  struct Case {
    double dx, dy, dz;
    double tolerance, step;
  } cases[] = {
      {2000, 10, 0, 0.01, 100},      // the largest extent / 1000 is reached at once
      {0.05, 0.05, 0.05, 0.0001, 0.001},
      {0, 0, 0, 0.01, 8},            // a single point: the move step stays
      {1e-11, 0, 0, 1e-11, 8},       // below the smallest step the move step stays
      {35, 2, 0, 0.01, 1},
  };
  for (const Case& c : cases) {
    reset_program();
    allocate(100, 100);
    node(1, 0, 0, 0);
    node(2, c.dx, c.dy, c.dz);
    TForm3::define_Tolerance_idou_post();
    EXPECT_DOUBLE_EQ(node_tolerance, c.tolerance) << c.dx;
    EXPECT_DOUBLE_EQ(view_pan_step, c.step) << c.dx;
    EXPECT_EQ(TForm4::Edit1.Text, general_real_text(c.tolerance));
  }
}

}  // namespace
}  // namespace rv
