// Face areas, signed volumes, their totals over flagged elements and the reversal of a
// solid's node order, each checked against a volume or area computed another way.
#include <cmath>

#include "import/face_numbering.h"
#include "mesh/element_measures.h"
#include "selection/selection_model.h"
#include "view/main_window.h"
#include "mesh_test_support.h"

namespace rv {
namespace {

using Vec = std::array<double, 3>;

class ElementMeasuresTest : public MeshTest {
 protected:
  // Appends an element with the given node labels (slots 1 ..) and attributes; flags it in
  // column 2.
  static std::int32_t element(std::initializer_list<std::int32_t> labels, std::int32_t property = 1,
                              std::int32_t type = 1) {
    const std::int32_t e = ++elem_count;
    int c = 1;
    for (std::int32_t l : labels) elem_conn.at(e, c++) = l;
    elem_rec[e] = ElemRecord{0, property, 1, type, e};
    elem_flag.at(e, 2) = 1;
    return e;
  }
  static void nodes(std::initializer_list<Vec> points) {
    int label = node_count;
    for (const Vec& p : points)
      line("node," + std::to_string(++label) + "," + std::to_string(p[0]) + "," + std::to_string(p[1]) + "," +
           std::to_string(p[2]));
    ASSERT_FALSE(error_shown()) << last_message();
  }
  // Nodes 1 .. 8 of the parallelepiped spanned by a, b, c from the origin.
  static void box(const Vec& a, const Vec& b, const Vec& c) {
    const auto at = [&](int i, int j, int k) {
      return Vec{i * a[0] + j * b[0] + k * c[0], i * a[1] + j * b[1] + k * c[1], i * a[2] + j * b[2] + k * c[2]};
    };
    nodes({at(0, 0, 0), at(1, 0, 0), at(1, 1, 0), at(0, 1, 0), at(0, 0, 1), at(1, 0, 1), at(1, 1, 1), at(0, 1, 1)});
  }
  static double triple(const Vec& a, const Vec& b, const Vec& c) {
    return a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) + a[2] * (b[0] * c[1] - b[1] * c[0]);
  }
};

TEST_F(ElementMeasuresTest, HexahedronVolumesAgainstTheTripleProduct) {
  const Vec a{2, 0.5, 0}, b{0.25, 1.5, 0.1}, c{0.3, -0.2, 3};
  box(a, b, c);
  const std::int32_t e = element({1, 2, 3, 4, 5, 6, 7, 8});
  const double v = triple(a, b, c);
  EXPECT_NEAR(TForm3::Hexa_taiseki(e), 2 * v, 1e-9);
  EXPECT_NEAR(TForm3::solid_taiseki_all(1, 2, 1), v, 1e-9);
  EXPECT_NEAR(TForm3::solid_taiseki_all(1, 2, 10), 1000 * v, 1e-6);
  EXPECT_EQ(TForm3::solid_taiseki_all(1, 2, 0), 0);
  EXPECT_FALSE(error_shown()) << last_message();
  // Face 1 (1,2,3,4) is the parallelogram a x b.
  const Vec n{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  EXPECT_NEAR(TForm3::HEX_shell_menseki(e, 1), 2 * std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), 1e-9);
}

TEST_F(ElementMeasuresTest, LeftHandedSolidsAreReportedAndTurnedBack) {
  box({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  const std::int32_t e = element({5, 6, 7, 8, 1, 2, 3, 4});
  EXPECT_NEAR(TForm3::Hexa_taiseki(e), -2, 1e-12);
  EXPECT_EQ(TForm3::solid_taiseki_all(1, 2, 1), -1);
  EXPECT_EQ(last_message(), "左回転のソリッド要素が存在します");
  TForm3::solid_kaiten_rev(e);
  EXPECT_NEAR(TForm3::Hexa_taiseki(e), 2, 1e-12);
  TForm3::solid_kaiten_rev(-e);
  EXPECT_EQ(conn(e), (std::vector<std::int32_t>{4, 3, 2, 1, 8, 7, 6, 5}));
  EXPECT_NEAR(TForm3::Hexa_taiseki(e), -2, 1e-12);
}

TEST_F(ElementMeasuresTest, TetrahedraWedgesAndPyramids) {
  nodes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0.5, 0.5, 2}});
  const std::int32_t tet = element({1, 2, 3, 4}, -1);
  EXPECT_NEAR(TForm3::tetra_taiseki(tet), 1, 1e-12);
  EXPECT_NEAR(TForm3::solid_taiseki_all(1, 2, 1), 1.0 / 6, 1e-12);
  // Face 3 (2,3,4) is the equilateral triangle of side sqrt 2: twice its area is sqrt 3.
  EXPECT_NEAR(TForm3::Tetra_menseki(tet, 3), std::sqrt(3.0), 1e-12);
  elem_flag.at(tet, 2) = 0;
  // Pyramid on the unit square (1,2,5,3) with apex height 2: volume 2/3.
  const std::int32_t pyr = element({1, 2, 5, 3, 6});
  EXPECT_EQ(mesh::measure_shape(pyr), mesh::MeasureShape::Pyramid);
  EXPECT_NEAR(TForm3::solid_taiseki_all(1, 2, 1), 2.0 / 3, 1e-12);
  elem_flag.at(pyr, 2) = 0;
  // Wedge (eight-slot form) on the unit right triangle, height 1: volume 0.5.
  nodes({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}});
  const std::int32_t wedge = element({1, 2, 3, 3, 7, 8, 9, 9});
  EXPECT_EQ(mesh::measure_shape(wedge), mesh::MeasureShape::Wedge);
  EXPECT_NEAR(TForm3::solid_taiseki_all(1, 2, 1), 0.5, 1e-12);
  // Before a solver family is chosen no wedge face has a solver number; with numbers that keep
  // the program's own order, face k is program face k.
  EXPECT_NEAR(TForm3::solid_shell_menseki_all(1, 2, 1, 1), 0, 1e-12);
  face_no_wedge = {0, 1, 2, 3, 4, 5};
  EXPECT_NEAR(TForm3::solid_shell_menseki_all(1, 2, 1, 1), 0.5, 1e-12) << "face 1: the bottom triangle";
  EXPECT_NEAR(TForm3::solid_shell_menseki_all(1, 2, 2, 1), 1, 1e-12) << "face 2: the side (1,2,6,5)";
  TForm3::solid_kaiten_rev(-wedge);
  EXPECT_EQ(conn(wedge), (std::vector<std::int32_t>{3, 2, 1, 1, 9, 8, 7, 7}));
  EXPECT_NEAR(TForm3::Hexa_taiseki(wedge), -1, 1e-12);
  EXPECT_FALSE(error_shown()) << last_message();
}

TEST_F(ElementMeasuresTest, ShellAreasAndTheRefusals) {
  nodes({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}});
  const std::int32_t quad = element({1, 2, 3, 4});
  const std::int32_t tri = element({2, 5, 3, 3});
  EXPECT_NEAR(TForm3::solid_shell_menseki_all(1, 2, 1, 1), 1.5, 1e-12);
  EXPECT_NEAR(TForm3::solid_shell_menseki_all(1, 2, 1, 3), 13.5, 1e-12);
  (void)quad;
  (void)tri;
  EXPECT_EQ(TForm3::solid_shell_menseki_all(1, 2, 2, 1), -1) << "face 2 of a shell";
  EXPECT_EQ(last_message(), "エラー　シェル要素は　面番号１に設定願います");
  clear_error();
  EXPECT_EQ(TForm3::solid_taiseki_all(1, 2, 1), -1) << "volume of shells";
  EXPECT_EQ(last_message(), "エラー　要素不適切です　選択域にシェルが存在します");
  clear_error();
  nodes({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}});
  element({1, 2, 3, 4, 6, 7, 8, 9});
  for (bool volume : {true, false}) {
    EXPECT_EQ(volume ? TForm3::solid_taiseki_all(1, 2, 1) : TForm3::solid_shell_menseki_all(1, 2, 1, 1), -1);
    EXPECT_EQ(last_message(), "エラー　要素不適切です　ソリッド体積計算  　シェル面積計算　混在はできません");
    EXPECT_TRUE(error_shown());
    clear_error();
  }
}

}  // namespace
}  // namespace rv

namespace rv {
namespace {

// Handedness selection over a right- and a left-handed hexahedron, a left-handed tetrahedron,
// a shell and a left-handed row with a negative type number, from the selection {1, 2}.
TEST_F(ElementMeasuresTest, HandednessSelectionCombinesWithTheMode) {
  box({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  element({1, 2, 3, 4, 5, 6, 7, 8});
  element({5, 6, 7, 8, 1, 2, 3, 4});
  element({1, 4, 2, 5}, -1);
  element({1, 2, 3, 4});
  element({5, 6, 7, 8, 1, 2, 3, 4}, 1, -1);
  ASSERT_LT(TForm3::tetra_taiseki(3), 0);
  struct Case {
    std::int32_t mode;
    int mm;
    std::vector<std::int32_t> expected;
  } cases[] = {
      {kSelNew, -2, {2, 3}},   {kSelWithin, -2, {2}},        {kSelAdd, -2, {1, 2, 3}}, {kSelRemove, -2, {1}},
      {kSelOutside, -2, {1, 4, 5}}, {kSelInvert, -2, {1, 4, 5}}, {kSelNew, 2, {1}},    {kSelAdd, 2, {1, 2}},
  };
  for (const Case& c : cases) {
    for (std::int32_t e = 1; e <= elem_count; ++e) elem_flag.at(e, 2) = e <= 2 ? 1 : 0;
    sel_mode = c.mode;
    TForm3::solid_uraomo_Select(0, c.mm);
    std::vector<std::int32_t> flagged;
    for (std::int32_t e = 1; e <= elem_count; ++e)
      if (elem_flag.at(e, 2)) flagged.push_back(e);
    EXPECT_EQ(flagged, c.expected) << "mode " << c.mode << " mm " << c.mm;
    EXPECT_EQ(sel_elem_count, static_cast<std::int32_t>(c.expected.size()));
  }
  EXPECT_EQ(TForm1::StatusBar3.Panels[0].Text, " 右回転を抽出");
  EXPECT_NE(TForm1::StatusBar3.Panels[1].Text.find(" 選択要素数=2"), std::string::npos);
}

}  // namespace
}  // namespace rv

namespace rv {
namespace {

// A frustum: a unit square at the bottom, a 2 x 2 square on top at height 1. Faces of a solid
// are numbered by the face numbering chosen for the display: the program's own order, or
// ABAQUS, where face 2 is the top.
TEST_F(ElementMeasuresTest, SolidFaceAreasFollowTheChosenFaceNumbering) {
  nodes({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}});
  element({1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_NEAR(TForm3::solid_shell_menseki_all(1, 2, 1, 1), 1, 1e-12) << "bottom";
  EXPECT_NEAR(TForm3::solid_shell_menseki_all(1, 2, 2, 1), 1.5, 1e-12) << "the side (1, 2, 6, 5)";
  EXPECT_NEAR(TForm3::solid_shell_menseki_all(1, 2, 6, 1), 4, 1e-12) << "top";
  EXPECT_EQ(TForm3::solid_shell_menseki_all(1, 2, 7, 1), 0) << "no seventh face";
  TForm1::face_label.Text = "ABAQUS";
  TForm5::face_no_set();
  EXPECT_NEAR(TForm3::solid_shell_menseki_all(1, 2, 2, 1), 4, 1e-12) << "ABAQUS face 2 is the top";
  EXPECT_NEAR(TForm3::solid_shell_menseki_all(1, 2, 1, 1), 1, 1e-12);
  EXPECT_NEAR(TForm3::solid_shell_menseki_all(1, 2, 3, 1), 1.5, 1e-12) << "ABAQUS face 3 is (1, 2, 6, 5)";
  EXPECT_FALSE(error_shown()) << last_message();
}

}  // namespace
}  // namespace rv
