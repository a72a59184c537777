// Node marks, constraint markers and element colouring, checked on the view's pixels.
#include <cmath>
#include <string>

#include "decks/output_list.h"
#include "platform/encoding.h"
#include "selection/edge_list.h"
#include "selection/node_definition.h"
#include "selection/selection_strip.h"
#include "shell/ui_flags.h"
#include "view/colour_settings_window.h"
#include "view/constraint_markers.h"
#include "view/drawing.h"
#include "view/element_colouring.h"
#include "view/face_list.h"
#include "view/face_painting.h"
#include "view/main_window.h"
#include "view/node_pictures.h"
#include "view/projection.h"
#include "view/view_test_support.h"

namespace rv::view_test {
namespace {

using platform::TColor;

class MarksTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    view_scale = 20;
    view_focus_x = view_focus_y = 5;
    view_offset_x = 400;
    view_offset_y = 300;
  }

  // Kaiten_xyz leaves its result in the shared view_point_xy, which the next call overwrites, so
  // the pixel is read at once. The offsets dx and dy are added after the projection and count
  // pixels, not model units. The angles are those of the last Kaiten, so a test calls that first.
  static TColor window_at(double x, double y, double z = 0, int dx = 0, int dy = 0) {
    TForm1::Kaiten_xyz(x, y, z);
    return TForm1::WindowBMP.Canvas.Pixels(static_cast<int>(std::lround(view_point_xy[0])) + dx,
                                           static_cast<int>(std::lround(view_point_xy[1])) + dy);
  }
};

TEST_F(MarksTest, NodeMarksSitAtTheNodesInTheColoursOfTheMode) {
  node(1, 2, 3, 0);
  node(2, 8, 7, 0);
  node_flag.at(2, 1) = 0;  // node 2 hidden by the strip
  struct Case {
    int mode;
    TColor first, second;
  } cases[] = {
      {1, platform::clBlack, platform::clWhite},  // shown nodes in black
      {2, platform::clRed, platform::clBlack},    // region: shown red, others black
      {11, platform::clBlack, platform::clWhite},
      {12, platform::clRed, platform::clBlack},
  };
  // Node 2 is black in mode 2 and must be white again in mode 11, so the run of cases also shows
  // that marks of an earlier mode do not stay in the picture.
  for (const Case& c : cases) {
    view_mode = c.mode;
    TForm1::Kaiten(0, 0, 0);
    TForm1::Byouga_nmaru();
    EXPECT_EQ(window_at(2, 3), c.first) << "mode " << c.mode;
    EXPECT_EQ(window_at(8, 7), c.second) << "mode " << c.mode;
    EXPECT_EQ(window_at(2, 3, 0, 4, 0), platform::clWhite) << "a mark is a small circle";
  }
}

TEST_F(MarksTest, NodeNumbersReplaceTheMarks) {
  node(123, 2, 3, 0);
  view_mode = 1;
  TForm4::v_bangou.BevelOuter = platform::Bevel::Lowered;
  TForm1::Kaiten(0, 0, 0);
  TForm1::Byouga_nmaru();
  // The number's text starts at the node's point and runs right and down.
  int dark = 0;
  // Counting dark pixels in a 24 by 14 box, with a low threshold, keeps the check independent of
  // the exact glyph shapes.
  for (int dx = 0; dx < 24; ++dx)
    for (int dy = 0; dy < 14; ++dy) dark += window_at(2, 3, 0, dx, dy) == platform::clBlack;
  EXPECT_GT(dark, 10);
  EXPECT_EQ(window_at(2, 3, 0, -3, -3), platform::clWhite);
}

// A node constrained in x, y and z shows three triangles pointing at it.
TEST_F(MarksTest, ConstraintMarkersAtAConstrainedNode) {
  node(7, 5, 5, 0);
  node(8, 9, 9, 0);
  // Entries count from 1, so two constraints need three places and entry 0 stays unused.
  node_constraint.assign(3, {});
  // The first value is the node number and the second the constraint code, whose digits 1, 2 and 3
  // stand for x, y and z.
  node_constraint[1] = {7, 123};
  node_constraint[2] = {8, 456};  // rotations only: nothing drawn
  node_constraint_count = 2;
  // The constraints name their nodes by number, 7 and 8, so the label index has to be built after
  // the nodes are made and before the drawing.
  index_labels();
  view_mode = 1;
  TForm4::kousoku_on(true);
  TForm1::Kaiten(20, 30, 0);
  TForm1::Byouga_nmaru();
  EXPECT_TRUE(TForm1::Panel40.Visible);
  // Each triangle is a few pixels from its apex: x's opens below the node on the screen.
  auto colour_near = [&](double x, double y, TColor want) {
    // Counts pixels of exactly this colour in a 17 by 17 square around the node, so a marker is
    // found whichever way the rotation turns it.
    int hits = 0;
    for (int dx = -8; dx <= 8; ++dx)
      for (int dy = -8; dy <= 8; ++dy) hits += window_at(x, y, 0, dx, dy) == want;
    return hits;
  };
  // Each direction has its own colour, so three separate counts prove that three markers were
  // drawn and not one of them three times.
  EXPECT_GT(colour_near(5, 5, platform::rgb(0, 0, 255)), 5);
  EXPECT_GT(colour_near(5, 5, platform::rgb(0, 128, 0)), 5);
  EXPECT_GT(colour_near(5, 5, platform::rgb(255, 0, 0)), 5);
  EXPECT_EQ(colour_near(9, 9, platform::rgb(0, 0, 255)), 0);
  // The button raised hides them; without constraints the button is hidden.
  TForm1::Panel40Click();
  EXPECT_EQ(colour_near(5, 5, platform::rgb(0, 0, 255)), 0);
  node_constraint_count = 0;
  TForm1::Byouga_nmaru();
  EXPECT_FALSE(TForm1::Panel40.Visible);
}

// Each digit of the code is taken separately and its place does not matter: 321 gives the same as
// 123, and 31 gives x and z without y. Digits 4 to 6 set none of the three flags.
TEST_F(MarksTest, ConstraintCodesToDirections) {
  struct Case {
    std::int64_t code;
    bool x, y, z;
  } cases[] = {{123, true, true, true}, {321, true, true, true}, {31, true, false, true},
               {456, false, false, false}, {0, false, false, false}, {2, false, true, false}};
  for (const Case& c : cases) {
    // The flags are shared and outlive the call, so define_ux must also clear them: 456 comes
    // after 31, which set x and z, and has to leave all three false.
    TForm4::define_ux(c.code);
    EXPECT_EQ(view_constraint_dof[1], c.x) << c.code;
    EXPECT_EQ(view_constraint_dof[2], c.y) << c.code;
    EXPECT_EQ(view_constraint_dof[3], c.z) << c.code;
  }
}

TEST_F(MarksTest, InputNamesBesideTheirNodes) {
  node(1, 2, 2, 0);
  node(2, 7, 7, 0);
  index_labels();
  node_tag_count = 2;
  node_tag[1] = {1, 1};  // made by a node command: black
  node_tag[2] = {2, 5};  // made by a copy: purple
  node_tag_name[1] = "pa";
  node_tag_name[2] = "pb";
  TForm1::Kaiten(0, 0, 0);
  // The click both lowers the button and draws the names; the pixels below are read without a
  // further redraw.
  TForm1::nyuryoku_butClick();
  EXPECT_EQ(TForm1::nyuryoku_but.BevelOuter, platform::Bevel::Lowered);
  auto count = [&](double x, double y, TColor want) {
    int n = 0;
    for (int dx = 0; dx < 30; ++dx)
      for (int dy = 0; dy < 14; ++dy) n += window_at(x, y, 0, dx, dy) == want;
    return n;
  };
  EXPECT_GT(count(7, 7, platform::rgb(155, 0, 155)), 5) << "the copy's name in purple";
  EXPECT_GT(count(2, 2, platform::clBlack), 5);
  EXPECT_EQ(count(2, 2, platform::rgb(155, 0, 155)), 0);
  // Pressed again, the standard picture comes back.
  TForm1::nyuryoku_butClick();
  EXPECT_EQ(TForm1::nyuryoku_but.BevelOuter, platform::Bevel::Raised);
}

class ColouringTest : public ViewTest {
 protected:
  // Two squares side by side with properties 3 and 20000 (above any fixed table size).
  void two_properties() {
    // The squares span x 0 to 2 and 3 to 5 and share no node, so the colour at the middle of one
    // cannot come from the other.
    node(1, 0, 0, 0), node(2, 0, 2, 0), node(3, 2, 2, 0), node(4, 2, 0, 0);
    node(5, 3, 0, 0), node(6, 3, 2, 0), node(7, 5, 2, 0), node(8, 5, 0, 0);
    element(4, {1, 2, 3, 4}, 3);
    element(4, {5, 6, 7, 8}, 20000);
    elem_flag.at(1, 1) = elem_flag.at(2, 1) = 1;
    index_labels();
    view_mode = 11;
    // The focus is the middle of both squares together, x 0 to 5 and y 0 to 2, so that both are in
    // the picture.
    view_focus_x = 2.5;
    view_focus_y = 1;
    view_scale = 50;
    TForm3::Label5.Visible = true;  // flat colours: exact ramp ends
    TForm1::Kaiten(0, 0, 0);
  }
  // Reads the pixel at a model point with z 0. The tests pass the middle of a square, (1, 1) or
  // (4, 1), to stay clear of the edge lines.
  static TColor at(double x, double y) {
    TForm1::Kaiten_xyz(x, y, 0);
    return TForm1::WindowBMP.Canvas.Pixels(static_cast<int>(std::lround(view_point_xy[0])),
                                           static_cast<int>(std::lround(view_point_xy[1])));
  }
};

TEST_F(ColouringTest, TwoAttributesInTwoColours) {
  two_properties();
  TForm1::e_zokusei_mat.ItemIndex = 0;
  TForm1::e_zokusei_mat.Text = "要素属性";
  TForm1::i_Panel_3Click();
  // The attribute picture is marked by the sign of the mode: 11 becomes -11, and leaving the
  // picture turns it back to 11.
  EXPECT_EQ(view_mode, -11);
  EXPECT_EQ(view_shade_filter, 0);
  EXPECT_EQ(TForm1::i_Panel_3.BevelOuter, platform::Bevel::Lowered);
  // With only two values in use, the smaller takes one end of the ramp and the larger the other,
  // so the exact end colours can be expected however far apart the values are.
  EXPECT_EQ(at(1, 1), platform::rgb(0, 0, 255)) << "property 3: the low end of the ramp";
  EXPECT_EQ(at(4, 1), platform::rgb(255, 0, 0)) << "property 20000: the high end";
  EXPECT_EQ(TForm1::elf_real.Items, (std::vector<std::string>{"3", "20000"}));
  // The value box shows the colour of the chosen value.
  TForm1::elf_real.Text = "20000";
  // Setting the text in code does not by itself stand for a choice here, so the colour box is
  // brought up to date by this call.
  TForm1::elf_panel_color_set();
  EXPECT_EQ(TForm1::elf_panel.Color, platform::rgb(255, 0, 0));
  // The shaded painters colour by the same ramp, scaled by the light.
  TForm3::Label5.Visible = false;
  // Hiding Label5 changes only the setting; the faces have to be painted again before the pixel
  // can show the shaded colour.
  TForm1::Byouga_e(true);
  EXPECT_EQ(at(1, 1), platform::rgb(0, 0, 255)) << "facing the light: brightness 1";
}

// The whole text decides, not its beginning: "メッシュ境界" gives 11 while "メッシュ境界2" gives 12. A star
// gives 1 just as the element property does, so the code alone cannot tell the two apart.
TEST_F(ColouringTest, AttributeBoxTexts) {
  struct Case {
    const char* text;
    bool english;
    int code;
  } cases[] = {{"要素属性", false, 1},     {"材料番号", false, 2},   {"要素タイプ", false, 3},
               {"要素節点共有", false, 10}, {"メッシュ境界", false, 11}, {"メッシュ境界2", false, 12},
               {"Connectivity", true, 10},  {"Surface", true, 11},     {"Material", true, 2},
               {"Real", true, 1},           {"*", false, 1}};
  for (const Case& c : cases) {
    ui_english = c.english;
    TForm1::e_zokusei_mat.Text = c.text;
    EXPECT_EQ(TForm1::define_kpr(), c.code) << c.text;
  }
}

TEST_F(ColouringTest, AStarDoesNothingAndFaceNumbersLeaveTheAttributePicture) {
  two_properties();
  TForm1::e_zokusei_mat.Text = "*";
  // Because define_kpr answers 1 for a star as well, the button has to look at the text itself to
  // leave the mode at 11.
  TForm1::i_Panel_3Click();
  EXPECT_EQ(view_mode, 11);
  TForm1::e_zokusei_mat.Text = "要素属性";
  TForm1::i_Panel_3Click();
  ASSERT_EQ(view_mode, -11);
  // One call undoes the whole attribute picture: the mode goes from -11 to 11, the filter to -1,
  // the shade mode takes the argument 3, and the pressed button changes from i_Panel_3 to me3.
  TForm1::men_color_hyouji_j(3);
  EXPECT_EQ(view_mode, 11);
  EXPECT_EQ(view_shade_filter, -1);
  EXPECT_EQ(view_shade_mode, 3);
  EXPECT_EQ(TForm1::me3.BevelOuter, platform::Bevel::Lowered);
  EXPECT_EQ(TForm1::i_Panel_3.BevelOuter, platform::Bevel::Raised);
}

// The same attribute leads to different modes by the picture it starts from: 6 from the node
// picture, mode 1, and 51 from the face picture, mode 11.
TEST_F(ColouringTest, NodeSharingOnNodesAndOnFaces) {
  two_properties();
  TForm1::e_zokusei_mat.Text = "要素節点共有";
  view_mode = 1;
  TForm1::i_Panel_3Click();
  EXPECT_EQ(view_mode, 6);
  // The first click left the mode at 6, so the starting mode is set anew for the second case.
  view_mode = 11;
  TForm1::i_Panel_3Click();
  EXPECT_EQ(view_mode, 51);
}

// Properties are ranked by absolute value: 5 and -5 count as the one value 5, so the three
// elements give two ranks, 5 as 1 and 9 as 2.
TEST_F(ColouringTest, RanksOfValuesInUse) {
  two_properties();
  elem_rec[1].property = 5;
  elem_rec[2].property = -5;
  element(4, {1, 2, 3, 4}, 9);
  TForm1::define_max_min_e(1);
  EXPECT_EQ(view_attr_rank[5], 1);
  EXPECT_EQ(view_attr_rank[9], 2);
  EXPECT_EQ(TForm1::elf_real.Items, (std::vector<std::string>{"5", "9"}));
  // Entry 0 of the shared edge list carries the range of the values found, the smallest in b and
  // the largest in c.
  EXPECT_EQ(edge_list[0].b, 5);
  EXPECT_EQ(edge_list[0].c, 9);
}

}  // namespace
}  // namespace rv::view_test
