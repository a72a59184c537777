// Input coordinate systems: the conversions between global and cylindrical coordinates, the
// system commands with their numbered table, and the two switches of the node fills.
#include <cmath>
#include <random>

#include "mesh/coordinate_systems.h"
#include "help/help_window.h"
#include "mesh_test_support.h"
#include "results/post_panel.h"

namespace rv {
namespace {

// Sets up one shared coordinate system, scr_csys, and checks the conversions and script commands
// that read or change it. Some tests fill scr_csys by hand and call the conversions through the
// two helpers; others feed command lines and then read back the current system, its numbered
// table, the last message and the panel controls. Conversion results arrive in the shared
// scr_csys_out, so the system must be set before a call and the result copied before the next one.
class CoordinateSystemTest : public MeshTest {};

// Copies slots 1 to 3 into a fresh array, so an earlier result survives the next conversion and
// the two can be compared.
std::array<double, 3> to_local(double x, double y, double z) {
  TForm2::Define_r_the(x, y, z);
  return {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
}

std::array<double, 3> to_global(double r, double t, double z) {
  TForm2::Define_xyz(r, t, z);
  return {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
}

TEST_F(CoordinateSystemTest, CylindricalAnglesAtTheOriginWithoutRotation) {
  scr_csys = {};
  expect_point(to_local(1, 2, 3), 1, 2, 3, "Cartesian passes the point through");
  scr_csys.kind = 11;
  struct Case {
    std::array<double, 3> global, local;
  };
  // Angles are signed degrees from +x: (0, -5) gives -90, not 270. On the axis, where no angle is
  // defined, 0 is expected. The last case expects the unsigned acos value, about 0.000286 degrees,
  // although y is negative.
  const Case cases[] = {
      {{0, 5, 2}, {5, 90, 2}},     {{0, -5, 2}, {5, -90, 2}}, {{-5, 0, 0}, {5, 180, 0}},
      {{0, 0, 7}, {0, 0, 7}},      {{1, -0.000005, 0}, {std::hypot(1, 0.000005), std::acos(1 / std::hypot(1, 0.000005)) * 180 / M_PI, 0}},
  };
  for (const Case& c : cases) {
    const auto p = to_local(c.global[0], c.global[1], c.global[2]);
    expect_point(p, c.local[0], c.local[1], c.local[2]);
  }
  EXPECT_GT(to_local(1, -0.000005, 0)[1], 0.0) << "a y just below 0 keeps a positive angle";
  // A conversion would turn (0, 5, 2) into radius 5 and angle 90, so getting the same numbers back
  // shows the point passed through.
  scr_csys.kind = 12;
  expect_point(to_local(0, 5, 2), 0, 5, 2, "a spherical system is not converted");
}

TEST_F(CoordinateSystemTest, ConversionsRoundTripOverRandomOriginsAndRotations) {
  std::mt19937 rng(20261214);
  // The radius stays off 0, where the angle is lost, and theta stays short of 180 either way,
  // where both signs name the same direction and the round trip could return the other one.
  std::uniform_real_distribution<double> coord(-100, 100), angle(-180, 180), radius(0.01, 50);
  std::uniform_real_distribution<double> theta(-179.9, 179.9);
  for (int n = 0; n < 2000; ++n) {
    scr_csys.kind = 11;
    scr_csys.origin = {coord(rng), coord(rng), coord(rng)};
    scr_csys.angle = {angle(rng), angle(rng), angle(rng)};
    const double r = radius(rng), t = theta(rng), z = coord(rng);
    const auto g = to_global(r, t, z);
    const auto back = to_local(g[0], g[1], g[2]);
    ASSERT_NEAR(back[0], r, 1e-9) << n;
    // The angle gets a looser tolerance because a position error is divided by the radius, as
    // small as 0.01, and multiplied by about 57.3 for degrees, so it can grow some 5700 times.
    ASSERT_NEAR(back[1], t, 1e-6) << n;
    ASSERT_NEAR(back[2], z, 1e-9) << n;
    // The distance to the origin is kept by the rotations.
    const double d = std::hypot(g[0] - scr_csys.origin[0], g[1] - scr_csys.origin[1], g[2] - scr_csys.origin[2]);
    ASSERT_NEAR(d, std::hypot(r, z), 1e-9) << n;
  }
}

TEST_F(CoordinateSystemTest, CylindricalCommandStoresNegatedRotationsAndNumbersTheDefinition) {
  // The centre is stored as typed but the rotations change sign, and the message reports the
  // stored values.
  line("cylindrical,1,2,3,30,0,-45");
  EXPECT_EQ(scr_csys.kind, 11);
  expect_point(scr_csys.origin, 1, 2, 3);
  expect_point(scr_csys.angle, -30, 0, 45);
  EXPECT_EQ(scr_csys_count, 1);
  EXPECT_EQ(view_csys_first, 1);
  EXPECT_EQ(view_csys_last, 1);
  EXPECT_EQ(scr_csys_table[1].origin, scr_csys.origin);
  EXPECT_EQ(last_message(), "Cyrindrical coordinate 　Center=(1, 2, 3)  Rotation=(-30,0,45)　 Number of Cyrindrical coordinate=1");
  line("global");
  EXPECT_EQ(scr_csys.kind, 0);
  expect_point(scr_csys.origin, 1, 2, 3, "the global system keeps origin and rotations");
  EXPECT_EQ(last_message(), "set global coordinate");
}

TEST_F(CoordinateSystemTest, CentreTypedInTheCurrentSystemOrOnNodes) {
  // Two nodes give their midpoint: (2,0,0) and (4,2,0) make (3,1,0).
  lines({"node,1,2,0,0", "node,2,4,2,0", "cyl,node,1,2"});
  expect_point(scr_csys.origin, 3, 1, 0);
  line("cyl,node,2");
  expect_point(scr_csys.origin, 4, 2, 0);
  line("cyl,node,99");
  expect_point(scr_csys.origin, 4, 2, 0, "a missing node leaves the origin");
  // The first command puts the current system back at zero, so r=10, θ=90, z=5 becomes x=0, y=10,
  // z=5 with no offset from the previous centre.
  lines({"cyl,0,0,0", "cyl,10,90,5,0,0,0,ent"});
  expect_point(scr_csys.origin, 0, 10, 5, "centre typed as r, θ, z of the current system");
  EXPECT_FALSE(error_shown());
}

TEST_F(CoordinateSystemTest, OldAndSphericalFormsKeepTypedRotations) {
  TForm1::gokan_c.ItemIndex = 0;
  ui_english = 0;
  // Blank and omitted fields count as 0: "1,,3,10" gives centre (1,0,3) and rotation (10,0,0),
  // with no change of sign.
  lines({"円筒座標,1,,3,10", "球座標,0,0,0,5,6,7"});
  EXPECT_EQ(scr_csys.kind, 12);
  expect_point(scr_csys.angle, 5, 6, 7);
  EXPECT_EQ(scr_csys_count, 2);
  expect_point(scr_csys_table[1].origin, 1, 0, 3);
  expect_point(scr_csys_table[1].angle, 10, 0, 0);
  EXPECT_EQ(view_csys_first, 1) << "the old and spherical forms leave the first drawn system";
  EXPECT_EQ(view_csys_last, 2);
  EXPECT_EQ(messages()[0], "円筒系　中心= (1,0,3)　回転=(10,0,0)　に設定。円筒座標数=1　互換レベル=0");
}

TEST_F(CoordinateSystemTest, TheDefinitionAfterTheLastRowIsRefusedButCounted) {
  // Presetting the count makes the next definition take the last row without filling the table
  // first.
  scr_csys_count = kCsysRows - 1;
  line("cyl,5,0,0");
  EXPECT_FALSE(error_shown());
  EXPECT_EQ(scr_csys_table[kCsysRows].origin[0], 5);
  line("cyl,7,0,0");
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(last_message(), "Error Error Exceed Limitation.  Num. of use must be less than 3200");
  // The count runs past the table here, so it is not a valid row number after a refusal.
  EXPECT_EQ(scr_csys_count, kCsysRows + 1);
  EXPECT_EQ(scr_csys.origin[0], 7) << "the system itself is set";
  EXPECT_EQ(scr_csys_table[kCsysRows].origin[0], 5) << "no row is stored";
}

TEST_F(CoordinateSystemTest, InterpolatedComponentsAndShortestWay) {
  line("fcoordinate,4");
  EXPECT_EQ(last_message(), "エラー。項目１番目の値は、１～３で指定して下さい。");
  // Slots 1 to 3 stand for x, y and z and slot 0 stays 0; the refused value leaves all three
  // components on.
  EXPECT_EQ(scr_fill_axis, (std::array<std::int32_t, 4>{0, 1, 1, 1}));
  clear_error();
  line("fcoordinate,2");
  EXPECT_EQ(scr_fill_axis, (std::array<std::int32_t, 4>{0, 0, 1, 0}));
  EXPECT_EQ(last_message(), "座標系Ｙ，を補間します。　補間を一度実行すると取り消されます。");
  line("short_cut,1");
  EXPECT_EQ(scr_interp_shortest, 1);
  EXPECT_EQ(last_message(), "円筒座標における節点補間を、最短で実施します右ねじ回転方向（以前の設定）　Changed");
  // Repeating the command shows that the message compares with the setting before it.
  line("short_cut,1");
  EXPECT_EQ(last_message(), "円筒座標における節点補間を、最短で実施します最短補間（以前の設定）　No Change");
  TForm2::Trace_Shokica(true);
  EXPECT_EQ(scr_interp_shortest, 0);
  EXPECT_EQ(scr_fill_axis, (std::array<std::int32_t, 4>{0, 1, 1, 1}));
  EXPECT_EQ(scr_csys_count, 0);
}

TEST_F(CoordinateSystemTest, DefinitionsShowInTheMainWindowPanel) {
  using namespace TForm1;
  TForm11::Form.Visible = false;  // no post-processing on show
  EXPECT_FALSE(j_panel.Visible);
  lines({"cyl,0,0,0", "cyl,1,0,0"});
  EXPECT_TRUE(j_panel.Visible);
  EXPECT_EQ(Entou_Large.Text, "2");
  EXPECT_EQ(entou_small.Text, "2");
  EXPECT_EQ(edit36.Caption, "2");
  EXPECT_EQ(Entou_Large.Items, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(entou_small.Items, (std::vector<std::string>{"1", "2"}));

  // A value unlike the newest number makes an unwanted update of this box visible.
  entou_small.Text = "1";
  direct("cyl,0,0,0", TForm2::Set_Entou);
  EXPECT_EQ(Entou_Large.Text, "3");
  EXPECT_EQ(entou_small.Text, "1") << "the old form leaves the lower box";
  EXPECT_EQ(Entou_Large.Items.size(), 3u);
  EXPECT_EQ(j_Panel_2.Color, platform::rgb(210, 230, 255));
  EXPECT_EQ(j_panel.Color, platform::rgb(0, 0, 255));

  line("sph,0,0,0");
  EXPECT_EQ(edit36.Caption, "4");
  EXPECT_EQ(Entou_Large.Text, "4");
  EXPECT_EQ(Entou_Large.Items.size(), 3u) << "the spherical form lists no item";

  // Two distinct marker colours show which control each panel takes its colour from when the
  // global system returns.
  KI_panel_2.Color = platform::rgb(1, 2, 3);
  THELP::KI_panel_1.Color = platform::rgb(4, 5, 6);
  line("global");
  EXPECT_EQ(j_Panel_2.Color, platform::rgb(1, 2, 3));
  EXPECT_EQ(j_panel.Color, platform::rgb(4, 5, 6));
}

TEST_F(CoordinateSystemTest, PanelStaysHiddenBesideThePostProcessingPanel) {
  TForm11::Form.Visible = true;
  line("cyl,0,0,0");
  EXPECT_FALSE(TForm1::j_panel.Visible);
  EXPECT_EQ(TForm1::edit36.Caption, "1");
  // The form is shared static state, so it is hidden again for later tests; the EXPECT checks
  // above do not return early and skip this.
  TForm11::Form.Visible = false;
}

}  // namespace
}  // namespace rv
