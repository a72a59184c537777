// OpenFOAM results: the cavity tutorial solved by icoFoam and converted by foamToVTK is read
// from its VTK file (mesh, velocity and pressure) or from a file of the case (its polyMesh).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "openfoam_cavity.h"
#include "decks/solver_code.h"
#include "results/openfoam_result.h"
#include "results/post_panel.h"
#include "results_test_support.h"
#include "shell/information_window.h"

namespace rv {
namespace {

// The values of the internalField list of an OpenFOAM field file, tuple after tuple.
std::vector<double> internal_field(const fs::path& file) {
  std::string text = file_text(file);
  const std::size_t at = text.find("internalField");
  const std::size_t open = text.find("(\n", at);
  const std::size_t close = text.find("\n)\n", open);
  std::string body = text.substr(open + 2, close - open - 2);
  for (char& c : body)
    if (c == '(' || c == ')') c = ' ';
  std::istringstream in(body);
  std::vector<double> v;
  for (double x; in >> x;) v.push_back(x);
  return v;
}

class OpenFoamResult : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    case_ = copy_solved_cavity(work_);
  }
  fs::path case_;
};

TEST_F(OpenFoamResult, VtkFileFillsVelocityAndPressure) {
  ASSERT_TRUE(results::read_result_file(prog(case_ / "VTK/cavity_100.vtk"))) << res_last_error_english;
  EXPECT_EQ(std::lround(res_kind), 70);
  EXPECT_EQ(TForm13::Data_Type.Text, "OpenFoam");
  EXPECT_EQ(node_count, foam_list_count(case_ / "constant/polyMesh/points"));
  EXPECT_EQ(elem_count, foam_note_value(case_ / "constant/polyMesh/owner", "nCells"));
  EXPECT_EQ(TForm11::post_koumoku_combo.Items, (std::vector<std::string>{"P", "U", "V", "W", "Velocity", "Velocity-vector"}));
  EXPECT_EQ(TForm11::post_koumoku_combo.Text, "P");
  // Cell values are the solver's own cell values of the last time.
  const std::vector<double> u = internal_field(case_ / "0.5/U"), p = internal_field(case_ / "0.5/p");
  ASSERT_EQ(static_cast<std::int32_t>(p.size()), elem_count);
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(res_elem_stress.at(e, c + 1), u[3 * (e - 1) + c], 1e-5 * (1 + std::fabs(u[3 * (e - 1) + c])));
    EXPECT_NEAR(res_elem_stress.at(e, 4), p[e - 1], 1e-5 * (1 + std::fabs(p[e - 1])));
  }
  // Point values: the moving lid (y = 0.1, inside the corners) moves at 1 along x.
  int lid = 0;
  double pressure = 0;
  for (std::int32_t i = 1; i <= node_count; ++i) {
    pressure = std::max(pressure, std::fabs(res_node_vec.at(i, 4)));
    const double x = node_xyz.at(i, 1), y = node_xyz.at(i, 2);
    if (std::fabs(y - 0.1) > 1e-9 || x < 1e-9 || x > 0.1 - 1e-9) continue;
    ++lid;
    EXPECT_DOUBLE_EQ(res_node_vec.at(i, 1), 1.0);
    EXPECT_DOUBLE_EQ(res_node_vec.at(i, 2), 0.0);
  }
  EXPECT_EQ(lid, 2 * 19);  // 19 inner lid points on each face of the one-cell-thick mesh
  EXPECT_GT(pressure, 1.0);
}

TEST_F(OpenFoamResult, FilesOfTheCaseLoadItsPolyMesh) {
  for (const char* chosen : {"system/controlDict", "0.3/U"}) {
    SCOPED_TRACE(chosen);
    node_count = elem_count = 0;
    ASSERT_TRUE(results::read_result_file(prog(case_ / chosen))) << res_last_error_english;
    EXPECT_EQ(std::lround(res_kind), 70);
    EXPECT_EQ(node_count, foam_list_count(case_ / "constant/polyMesh/points"));
    EXPECT_EQ(elem_count, foam_list_count(case_ / "constant/polyMesh/faces"));
  }
  EXPECT_EQ(TForm6::dtime_folder, "");  // a time folder's file does not read the controlDict
  ASSERT_TRUE(results::read_result_file(prog(case_ / "system/controlDict")));
  EXPECT_EQ(TForm6::dtime_folder, "0.5");
  EXPECT_EQ(TForm1::Foa_sol_panel.Caption, "icofoam");

  // A case whose solver has not run: no time folder, nothing is read, the model stays.
  const std::int32_t nodes = node_count;
  for (const char* t : {"0", "0.1", "0.2", "0.3", "0.4", "0.5"}) fs::remove_all(case_ / t);
  EXPECT_FALSE(results::read_result_file(prog(case_ / "system/controlDict")));
  EXPECT_EQ(node_count, nodes);
}

}  // namespace
}  // namespace rv
