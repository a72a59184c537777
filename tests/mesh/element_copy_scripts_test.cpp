// Whole scripts that build meshes with node copies and element copies, run the way the Start
// button runs them: the English plate example with its own and with other parameter values,
// and a pipe of shells made from a ring of nodes in a cylindrical system.
#include <cmath>

#include "interpreter/run_entry.h"
#include "mesh/mesh_text.h"
#include "mesh/node_search.h"
#include "mesh_test_support.h"

namespace rv {
namespace {

class ElementCopyScriptTest : public MeshTest {
 protected:
  // Runs the UTF-8 lines as the script of slot 1; true when the run reached its end.
  bool run_script(const std::vector<std::string>& utf8) {
    write_script("C:\\s\\mesh.kva", utf8);
    scr_slot_path[1] = "C:\\s\\mesh.kva";
    TForm2::Macro_jikkou();
    return scr_end_reached && !error_shown();
  }

  static std::vector<std::string> plate_script() {
    std::vector<std::string> utf8;
    for (const std::string& l : read_fixture_lines("mesh/plane_plate_1.kva")) utf8.push_back(platform::cp932_to_utf8(l));
    return utf8;
  }
};

struct PlateCase {
  const char* name;
  double width, length;  // as typed
  int nw, nl;            // as typed
  double w, l;           // as the script bounds them
  int cw, cl;
};

class PlateParameters : public ElementCopyScriptTest, public testing::WithParamInterface<PlateCase> {};

TEST_P(PlateParameters, CountsAndCornersFollowFromTheParameters) {
  const PlateCase& c = GetParam();
  std::vector<std::string> script = plate_script();
  ASSERT_EQ(script.size(), 31u);
  ASSERT_EQ(script[0].rfind("haba_input==20", 0), 0u);
  script[0] = "haba_input==" + mesh::real(c.width);
  script[1] = "Lnaga_input==" + mesh::real(c.length);
  script[2] = "NW_input==" + std::to_string(c.nw);
  script[3] = "NL_input==" + std::to_string(c.nl);
  ASSERT_TRUE(run_script(script)) << last_message();

  const int ad = c.cw + 1;
  EXPECT_EQ(node_count, (c.cw + 1) * (c.cl + 1));
  EXPECT_EQ(elem_count, c.cw * c.cl);
  expect_point(at(1), 0, 0, 0, "first node");
  expect_point(at(c.cw + 1), 0, 0, c.w, "end of the first row");
  expect_point(at(1 + c.cl * ad), c.l, 0, 0, "first node of the last row");
  expect_point(at((c.cl + 1) * ad), c.l, 0, c.w, "last node");
  EXPECT_EQ(conn(1, 10), (std::vector<std::int32_t>{1, 2, 2 + ad, 1 + ad, 0, 0, 0, 0, 0, 0}));
  const int last = c.cw * c.cl;
  const int n = (c.cl - 1) * ad + c.cw;  // lower left corner of the last element
  EXPECT_EQ(conn(last, 4), (std::vector<std::int32_t>{n, n + 1, n + 1 + ad, n + ad}));
  for (int e = 1; e <= elem_count; ++e)
    for (int s = 1; s <= 4; ++s) ASSERT_NE(slot(elem_conn.at(e, s)), 0) << "element " << e << " slot " << s;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, PlateParameters,
    testing::Values(PlateCase{"AsWritten", 20, 200, 8, 20, 20, 200, 8, 20},
                    PlateCase{"Other", 35, 50, 3, 4, 35, 50, 3, 4},
                    PlateCase{"BoundedBelow", -5, 10, 0, 1, 0.1, 10, 1, 1}),
    [](const testing::TestParamInfo<PlateCase>& info) { return std::string(info.param.name); });

TEST_F(ElementCopyScriptTest, ShellPipeFromARingBeforeTheSeamMerge) {
  const int nc = 12, nz = 5;
  const double r = 50, length = 100;
  const std::vector<std::string> script = {
      "!  pipe",
      "NC==" + std::to_string(nc),
      "NZ==" + std::to_string(nz),
      "cyl,0,0,0",
      "node,1," + mesh::real(r) + ",0,0",
      "nodecopy,NC+1,1,1,1,,0,360/NC,0        ! a ring; node NC+1 lies on node 1",
      "nodecopy,NZ+1,100,1,NC+1,,0,0," + mesh::real(length) + "/NZ   ! rings along the axis",
      "elem,1,2,102,101",
      "elemcopy,NC,1,-1                       ! around",
      "elemcopy,NZ,100,-NC                    ! along",
      "end",
  };
  ASSERT_TRUE(run_script(script)) << last_message();
  EXPECT_EQ(node_count, (nc + 1) * (nz + 1));
  EXPECT_EQ(elem_count, nc * nz);
  for (int row = 0; row <= nz; ++row) {
    const int first = 1 + 100 * row;
    expect_point(at(first), r, 0, length * row / nz, "ring " + std::to_string(row));
    const auto q = at(first + nc / 4);
    EXPECT_NEAR(q[0], 0, 1e-9);
    EXPECT_NEAR(q[1], r, 1e-9) << "a quarter round";
    EXPECT_TRUE(TForm2::Node_zahyou_check(1, first, first + nc, 1e-6)) << "the seam of ring " << row;
  }
  EXPECT_EQ(conn(nc, 4), (std::vector<std::int32_t>{nc, nc + 1, nc + 101, nc + 100})) << "the last element reaches the seam";
  EXPECT_EQ(conn(nc * nz, 4),
            (std::vector<std::int32_t>{nc + 100 * (nz - 1), nc + 1 + 100 * (nz - 1), nc + 1 + 100 * nz, nc + 100 * nz}));
}

}  // namespace
}  // namespace rv
