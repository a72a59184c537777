/*
 * Checks the projection of model nodes to screen place and depth, and the fitting of focus and
 * scale to a model. The tests work through global view state: they add nodes, set focus, scale,
 * offsets, flags or angles, call a projection or fitting routine, then read back the node table,
 * the turn centre or the view window's boxes. Kaiten works out the turn centre itself, while
 * Kaiten_no_Scale uses the one already stored, so tests of the latter set it first. That state
 * carries over from call to call, so loops restore whatever a case depends on.
 */
#include <cmath>
#include <string>
#include <vector>

#include "results/post_panel.h"
#include "view/projection.h"
#include "view/view_fitting.h"
#include "import/import_entry.h"
#include "results/result_state.h"
#include "view/view_test_support.h"
#include "view/main_window.h"
#include "view/view_window.h"

namespace rv::view_test {
namespace {

class ProjectionTest : public ViewTest {
 protected:
  // The view values come after the base SetUp so that they are the ones in force. With them an
  // unturned point lands at x = 400 - 10x, y = 300 - 10y, with depth 10z: screen x and y fall as
  // the model's grow.
  void SetUp() override {
    ViewTest::SetUp();
    view_focus_x = view_focus_y = 0;
    view_scale = 10;
    view_offset_x = 400;
    view_offset_y = 300;
  }
  // Columns 4 and 5 of a node's row hold its screen place and column 6 its depth; columns 1 to 3
  // hold the model coordinates. Rows count from 1.
  static std::array<double, 3> view_of(std::int32_t i) {
    return {node_xyz.at(i, 4), node_xyz.at(i, 5), node_xyz.at(i, 6)};
  }
};

struct TurnCase {
  double xj, yj, zj;
  double x, y, depth;
};

// Node (1, 2, 3), focus (0, 0), scale 10, offsets (400, 300): unturned it lies at (390, 280)
// with depth 30; each case turns it about the centre (400, 300, 0).
TEST_F(ProjectionTest, TurnsAboutTheCurrentCentre) {
  // From the centre the unturned node is at (-10, -20, 30). A quarter turn about z takes (x, y) to
  // (-y, x), giving (20, -10) and so (420, 290); about x it takes (y, z) to (z, -y), giving y 330
  // and depth 20; about y it takes (x, z) to (-z, x), giving x 370 and depth -10.
  const TurnCase cases[] = {
      {0, 0, 0, 390, 280, 30},
      {0, 0, 90, 420, 290, 30},
      {90, 0, 0, 390, 330, 20},
      {0, 90, 0, 370, 280, -10},
      {0, 0, 180, 410, 320, 30},
  };
  node(1, 1, 2, 3);
  for (const TurnCase& c : cases) {
    view_turn_centre = {400, 300, 0};
    TForm1::Kaiten_no_Scale(c.xj, c.yj, c.zj);
    const auto v = view_of(1);
    EXPECT_NEAR(v[0], c.x, 1e-9) << c.xj << " " << c.yj << " " << c.zj;
    EXPECT_NEAR(v[1], c.y, 1e-9) << c.xj << " " << c.yj << " " << c.zj;
    EXPECT_NEAR(v[2], c.depth, 1e-9) << c.xj << " " << c.yj << " " << c.zj;
    // This projection must only read the centre; one recomputed from the single node would move to
    // that node.
    EXPECT_EQ(view_turn_centre, (std::array<double, 3>{400, 300, 0}));
  }
}

TEST_F(ProjectionTest, FullProjectionTurnsAboutTheMiddleOfTheNodes) {
  node(1, 0, 0, 0);
  node(2, 2, 0, 4);
  view_mode = 1;
  TForm1::Kaiten(0, 0, 0);
  // Unturned: (400, 300, 0) and (380, 300, 40); centre (390, 300, 20).
  EXPECT_EQ(view_turn_centre, (std::array<double, 3>{390, 300, 20}));
  EXPECT_NEAR(view_of(1)[0], 400, 1e-9);
  EXPECT_NEAR(view_of(1)[2], -20, 1e-9);  // depth from the centre's depth
  EXPECT_NEAR(view_of(2)[2], 20, 1e-9);
  // Node 1 lies 10 to the right of the centre's x of 390, so the half turn puts it 10 to the left,
  // at 380, and node 2 changes over to 400.
  TForm1::Kaiten(0, 0, 180);
  EXPECT_NEAR(view_of(1)[0], 380, 1e-9);
  EXPECT_NEAR(view_of(2)[0], 400, 1e-9);
  EXPECT_EQ(TForm7::Edit3.Text, "180");
  EXPECT_EQ(TForm7::Edit6.Text, "10");
}

TEST_F(ProjectionTest, TurnCentreFallsBackToAllNodesWhenNoneIsShown) {
  node(1, 0, 0, 0);
  node(2, 4, 0, 0);
  node_flag.at(2, 1) = 0;
  view_mode = 1;  // shown nodes only: node 1
  TForm1::Kaiten(0, 0, 0);
  EXPECT_DOUBLE_EQ(view_turn_centre[0], 400);
  // Unturned, the nodes lie at x 400 and 360. Node 1 alone gave 400; the middle of both is 380.
  node_flag.at(1, 1) = 0;  // none shown: all nodes
  TForm1::Kaiten(0, 0, 0);
  EXPECT_DOUBLE_EQ(view_turn_centre[0], 380);
}

TEST_F(ProjectionTest, DisplacementsCountOnlyWithTheDeformedShapeShown) {
  node(1, 1, 2, 3);
  res_node_vec.at(1, 1) = 1;
  TForm11::Form.Visible = false;
  // The button is down throughout, so the form's visibility alone makes the difference between the
  // two projections.
  res_deform_button_down = true;
  view_turn_centre = {400, 300, 0};
  TForm1::Kaiten_no_Scale(0, 0, 0);
  EXPECT_NEAR(view_of(1)[0], 390, 1e-9);
  TForm11::Form.Visible = true;
  TForm1::Kaiten_no_Scale(0, 0, 0);
  EXPECT_NEAR(view_of(1)[0], 390 - 10 * res_deform_scale, 1e-9);
}

// The depth-only projection (before the twin search) gives each node the very depth the full
// one gives, turned and deformed or not, and leaves the screen x and y as they were.
TEST_F(ProjectionTest, DepthOnlyProjectionGivesTheFullProjectionsDepths) {
  node(1, 1, 2, 3), node(2, -4.25, 0.5, 7), node(3, 1e3, -2e-3, -0.1);
  // Node i is displaced along axis i only, so each of the three displacement components takes part
  // in the comparison.
  for (std::int32_t i = 1; i <= 3; ++i) res_node_vec.at(i, i) = 0.3 * i;
  view_turn_centre = {400, 300, 5};
  for (const bool deformed : {false, true}) {
    TForm11::Form.Visible = deformed;
    res_deform_button_down = deformed;
    for (const auto& a : {std::array<double, 3>{0, 0, 0}, std::array<double, 3>{31, -12, 97}}) {
      SCOPED_TRACE(std::to_string(deformed) + " " + std::to_string(a[0]));
      TForm1::Kaiten_no_Scale(a[0], a[1], a[2]);
      std::array<std::array<double, 3>, 4> full{};
      for (std::int32_t i = 1; i <= 3; ++i) full[i] = view_of(i);
      // Overwriting the depths keeps the full projection's results from passing as those of the
      // depth-only one. The screen x and y stay, and the comparison below covers them too.
      for (std::int32_t i = 1; i <= 3; ++i) node_xyz.at(i, 6) = -1;
      TForm1::Kaiten_no_Scale_depth(a[0], a[1], a[2]);
      for (std::int32_t i = 1; i <= 3; ++i) EXPECT_EQ(view_of(i), full[i]) << i;
    }
  }
}

// The view window's boxes show the turn, focus and scale of each projection, whether the
// values changed since the last one or came back to earlier ones.
TEST_F(ProjectionTest, TheViewWindowShowsEachProjectionsTurnFocusAndScale) {
  struct Shown {
    bool turn_only;  // the model-box turn (Kaiten_2), which shows the turn alone
    double focus_x, focus_y, scale;
    std::array<double, 3> turn;
    std::array<const char*, 6> texts;  // Edit1 .. Edit6
  };
  // The focus 12.345678 appears cut, not rounded, as 12.34, and a negative zero appears without
  // its sign. The turn-only step keeps the focus and scale of the step before, so the last three
  // boxes must stay as they were. The last step repeats the first, which catches boxes left stale
  // when old values return.
  const Shown kSteps[] = {
      {false, 0, 0, 10, {30, 45, 0}, {"30", "45", "0", "0", "0", "10"}},
      {false, 12.345678, -0.0, 0.125, {30, 45, -0.0}, {"30", "45", "0", "12.34", "0", "0.125"}},
      {true, 12.345678, -0.0, 0.125, {0.5, 1e-7, 90}, {"0.5", "1E-7", "90", "12.34", "0", "0.125"}},
      {false, 12.345678, -2.5, 0.125, {0.5, 1e-7, 90}, {"0.5", "1E-7", "90", "12.34", "-2.5", "0.125"}},
      {false, 0, 0, 10, {30, 45, 0}, {"30", "45", "0", "0", "0", "10"}},
  };
  node(1, 1, 2, 3);
  platform::Edit* boxes[] = {&TForm7::Edit1, &TForm7::Edit2, &TForm7::Edit3, &TForm7::Edit4, &TForm7::Edit5, &TForm7::Edit6};
  int step = 0;
  for (const Shown& s : kSteps) {
    view_focus_x = s.focus_x, view_focus_y = s.focus_y, view_scale = s.scale;
    if (s.turn_only) TForm1::Kaiten_2(s.turn[0], s.turn[1], s.turn[2]);
    else TForm1::Kaiten_no_Scale(s.turn[0], s.turn[1], s.turn[2]);
    for (std::size_t b = 0; b < 6; ++b) EXPECT_EQ(boxes[b]->Text, s.texts[b]) << "step " << step << " Edit" << b + 1;
    ++step;
  }
}

// The arguments are the point's coordinates; the turn comes from the view angles. The result is
// that of the quarter turn about z in the table of turns: (390, 280) goes to (420, 290).
TEST_F(ProjectionTest, SinglePointUsesTheViewAnglesNotTheArguments) {
  view_turn_centre = {400, 300, 0};
  view_rot_z = 90;
  TForm1::Kaiten_xyz(1, 2, 3);
  EXPECT_NEAR(view_point_xy[0], 420, 1e-9);
  EXPECT_NEAR(view_point_xy[1], 290, 1e-9);
}

// The search for the minimum starts at 1000000, and neither x is below that, so the start value
// remains. Entry 6 follows from it: with the nodes' own minimum of 2000000, neither the midpoint
// nor the difference of the limits would be 2000000.
TEST_F(ProjectionTest, ModelBoxKeepsItsStartValueBeyondAMillion) {
  node(1, 2000000, 1, 1);
  node(2, 3000000, 3, 2);
  TForm1::define_max_min_xyz();
  EXPECT_DOUBLE_EQ(view_model_box[0], 1000000);
  EXPECT_DOUBLE_EQ(view_model_box[3], 3000000);
  EXPECT_DOUBLE_EQ(view_model_box[6], 2000000);
}

TEST_F(ProjectionTest, AddedPartMovesBesideTheOldPart) {
  node(1, 0, 0, 0);
  node(2, 10, 0, 0);
  node(11, 0, 0, 0);
  node(12, 5, 0, 0);
  // With an offset of 2, the nodes in rows 3 and 4 (labels 11 and 12) are the added part. They
  // shift by 10, so the part's low x meets the old part's high x, and the old rows stay put.
  node_label_offset = 2;
  TForm1::Idou();
  EXPECT_DOUBLE_EQ(node_xyz.at(3, 1), 10);
  EXPECT_DOUBLE_EQ(node_xyz.at(4, 1), 15);
  EXPECT_DOUBLE_EQ(node_xyz.at(1, 1), 0);
}

struct FitCase {
  const char* what;
  double width, height;  // model box in x and y
  double scale;          // expected
};

TEST_F(ProjectionTest, SizeFittingFillsThreeQuartersOfTheWindow) {
  TForm1::Form.Width = 825;
  TForm1::Form.Height = 545;
  // At scale 6 the 100 wide box covers 600 pixels, three quarters of 800, which is 25 less than
  // the form's width. A box with no extent in x or y gives no usable ratio, and the expected scale
  // is then 10, the value set before each case.
  const FitCase cases[] = {
      {"100 x 50", 100, 50, 6},
      {"one node", 0, 0, 10},
      {"edge-on plate", 100, 0, 10},
  };
  for (const FitCase& c : cases) {
    node_count = 0;
    view_scale = 10;
    node(1, 0, 0, 0);
    if (c.width > 0 || c.height > 0) node(2, c.width, c.height, 0);
    TForm4::Auto_Size_a();
    EXPECT_NEAR(view_scale, c.scale, 1e-9) << c.what;
  }
}

// The three routines treat an empty model differently: the first leaves the scale alone, the
// second ends at 100000, and the third resets the focus to 0 and the scale to 10.
TEST_F(ProjectionTest, EmptyModelFitting) {
  node_count = 0;
  view_scale = 3;
  TForm4::Auto_Size_a();
  EXPECT_EQ(view_scale, 3);
  TForm4::Auto_Size_s();
  EXPECT_EQ(view_scale, 100000);
  view_focus_x = 5;
  TForm4::Auto_Focus_size_traceend();
  EXPECT_EQ(view_focus_x, 0);
  EXPECT_EQ(view_scale, 10);
}

TEST_F(ProjectionTest, FocusOnShownNodesFallsBackToTheRegion) {
  node(1, 2, 4, 0);
  node(2, 6, 8, 0);
  node_flag.at(1, 1) = node_flag.at(2, 1) = 0;
  // With both nodes hidden and node 1 out of the region, node 2 alone decides the focus, (6, 8).
  // Once node 1 is shown again it counts despite being outside the region, and the focus x becomes
  // 2.
  sel_region.at(1, 1) = 0;
  TForm4::Auto_Focus_s();
  EXPECT_DOUBLE_EQ(view_focus_x, 6);
  EXPECT_DOUBLE_EQ(view_focus_y, 8);
  node_flag.at(1, 1) = 1;
  TForm4::Auto_Focus_s();
  EXPECT_DOUBLE_EQ(view_focus_x, 2);
}

// A model read is focused and sized on its shown nodes with one full projection: the view it
// leaves (focus, scale, turn centre, every node's screen place and depth, the axis and
// selection frames, the view window's boxes) is bit for bit the one of focusing and then
// sizing, each with its full projection.
TEST_F(ProjectionTest, FocusingAndSizingAtOnceLeaveTheViewOfOneAfterTheOther) {
  // Hides the FitCase declared above within this test; these cases vary the turn and the shown
  // nodes, not the box size.
  struct FitCase {
    const char* what;
    double rx, ry, rz;
    bool all_shown;
  };
  const FitCase kCases[] = {
      {"unturned", 0, 0, 0, true},
      {"turned", 30, -45, 110, true},
      {"some shown", 12.5, 80, -7, false},
      {"turned about z", 0, 0, 271, false},
  };
  TForm1::Form.Width = 320;
  TForm1::Form.Height = 240;
  // Restores everything that focusing and sizing may change, so that both routes start from the
  // same state. Setting the node count to 0 makes the node calls fill the same rows again.
  const auto set_up = [](const FitCase& c) {
    node_count = 0;
    node(1, 0.25, 0, 0);
    node(2, 3, 1.5, -2);
    node(3, -4, 7, 1);
    node(4, 2, -3, 9.75);
    if (!c.all_shown) node_flag.at(1, 1) = node_flag.at(4, 1) = 0;
    view_mode = 1;
    view_rot_x = c.rx, view_rot_y = c.ry, view_rot_z = c.rz;
    view_rot_x_prev = view_rot_y_prev = view_rot_z_prev = 0;
    view_focus_x = view_focus_y = 0;
    view_scale = 10;
    view_turn_centre = {1, 2, 3};
    for (std::size_t r = 0; r < view_axis_points.size(); ++r)
      for (int k = 0; k < 18; ++k) view_axis_points[r][static_cast<std::size_t>(k)] = static_cast<double>(r) * 0.5 + k;
    view_frame_state = 1;
    view_frame_box.assign(1, {});
    view_frame_box[0] = {-1, 2, 0.5, 0, 0, 0, 4, -3, 2, 0, 0, 0};
  };
  // Gathers the resulting numbers in a fixed order, so that one exact vector comparison covers
  // them all, with no tolerance.
  const auto view = [] {
    std::vector<double> v{view_focus_x, view_focus_y, view_scale, view_rot_x_prev, view_rot_y_prev, view_rot_z_prev};
    v.insert(v.end(), view_turn_centre.begin(), view_turn_centre.end());
    for (std::int32_t i = 1; i <= node_count; ++i)
      for (int k = 4; k <= 6; ++k) v.push_back(node_xyz.at(i, k));
    for (const auto& row : view_axis_points) v.insert(v.end(), row.begin(), row.end());
    v.insert(v.end(), view_frame_box[0].begin(), view_frame_box[0].end());
    return v;
  };
  const auto boxes = [] {
    std::vector<std::string> t;
    for (const platform::Edit* e : {&TForm7::Edit1, &TForm7::Edit2, &TForm7::Edit3, &TForm7::Edit4, &TForm7::Edit5,
                                    &TForm7::Edit6})
      t.push_back(e->Text);
    return t;
  };
  for (const FitCase& c : kCases) {
    set_up(c);
    TForm4::Auto_Focus_m(1);
    TForm4::Auto_Size_m(1);
    const std::vector<double> one_after_the_other = view();
    const std::vector<std::string> texts = boxes();
    // The first route has already moved the focus, scale and centre; without this reset the second
    // would start from a fitted view.
    set_up(c);
    TForm4::Auto_Focus_Size_shown();
    EXPECT_EQ(view(), one_after_the_other) << c.what;
    EXPECT_EQ(boxes(), texts) << c.what;
  }
}

}  // namespace
}  // namespace rv::view_test
