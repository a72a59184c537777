// The kind of a result file from its name (and the solver settings it depends on), and the
// parameter file name that belongs to a result.
#include <gtest/gtest.h>

#include "results/result_kind.h"
#include "results_test_support.h"

namespace rv {
namespace {

// Runs tables of program paths through the two name functions and compares the answers. The paths
// in the tables need no files behind them, and only the OpenFOAM test creates folders, in the work
// folder that ResultsTest sets up. The solver controls are program-wide state, so a row's settings
// must be in place before its call.
class ResultKindTest : public ResultsTest {};

TEST_F(ResultKindTest, KindFromTheName) {
  struct Case {
    const char* name;
    bool nisa_button;
    // Decides between 56, 57 and 58 for a plain .inp; a colour that is none of the three, such as
    // rgb(10, 10, 10), gives 56.
    platform::TColor front_colour;
    int kind;
  } cases[] = {
      {"C:\\r\\case.frd", false, platform::clBlack, 40},     {"C:\\r\\CASE.FRD", false, platform::clBlack, 40},
      {"C:\\r\\case.t19", false, platform::clBlack, 20},     {"C:\\r\\case.dat", false, platform::clBlack, 30},
      {"C:\\r\\case.mag", false, platform::clBlack, 25},     {"C:\\r\\case.out", true, platform::clBlack, 1},
      {"C:\\r\\case.out", false, platform::clBlack, 11},     {"C:\\r\\case_neih.out", true, platform::clBlack, 12},
      {"C:\\r\\case_s.out", true, platform::clBlack, 11},    {"C:\\r\\casenisa.out", false, platform::clBlack, 1},
      {"C:\\r\\m.vis_psf.0001.inp", false, platform::clBlack, 55},
      {"C:\\r\\m.inp", false, platform::rgb(0, 128, 0), 56},  {"C:\\r\\m.inp", false, platform::rgb(0, 0, 255), 57},
      {"C:\\r\\m.inp", false, platform::rgb(255, 0, 0), 58},  {"C:\\r\\m.inp", false, platform::rgb(10, 10, 10), 56},
      {"C:\\case\\system\\controlDict", false, platform::clBlack, 70}, {"C:\\r\\case.txt", false, platform::clBlack, 0},
  };
  for (const Case& c : cases) {
    // Set for every row, as a value left by the row before could turn case.out from 11 into 1.
    TForm1::Rsol_Nis.Checked = c.nisa_button;
    TForm1::E_Front.Font.Color = c.front_colour;
    EXPECT_EQ(TForm4::define_k10_f(c.name), c.kind) << c.name;
  }
}

TEST_F(ResultKindTest, FileInAnOpenFoamCaseIsKind70) {
  fs::create_directories(work_ / "cavity" / "constant");
  fs::create_directories(work_ / "cavity" / "0.5");
  // U has no extension and is never created: the folders around it give 70, while the same name
  // directly in the work folder gives 0.
  EXPECT_EQ(TForm4::define_k10_f(prog(work_ / "cavity" / "0.5" / "U")), 70);
  EXPECT_EQ(TForm4::define_k10_f(prog(work_ / "U")), 0);
}

TEST_F(ResultKindTest, ParameterFileNames) {
  struct Case {
    const char* result;
    const char* parameters;
  } cases[] = {
      {"C:\\r\\case.frd", "C:\\r\\case_Pam.txt"},          {"C:\\r\\case_neih.out", "C:\\r\\case_Pam.txt"},
      {"C:\\r\\case_NISA.out", "C:\\r\\case_Pam.txt"},     {"C:\\r\\case_heat.out", "C:\\r\\case_Pam.txt"},
      {"C:\\r\\model.vis_psf.0012.inp", "C:\\r\\model_Pam.txt"}, {"C:\\r\\model.vis_psf.0001.inp", "C:\\r\\model_Pam.txt"},
  };
  // Solver suffixes and the step number drop out, so steps 0012 and 0001 of a model share
  // model_Pam.txt.
  for (const Case& c : cases) EXPECT_EQ(TForm1::define_parafile_from_result(c.result), c.parameters) << c.result;
}

}  // namespace
}  // namespace rv
