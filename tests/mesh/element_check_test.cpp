// The element check command: the shape check judged face by face on single elements (a table
// of shapes that pass and fail), the error mode with the failed elements kept selected and
// their faces marked, the report-only mode, the selection strip's form, and the handedness
// and family forms.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>

#include "app/program_run.h"

#include "mesh/element_shape_check.h"
#include "mesh_test_support.h"
#include "mesh/mesh_text.h"
#include "selection/selection_model.h"
#include "shell/colour_set.h"
#include "view/view_state.h"

namespace rv {
namespace {

using Xyz = std::array<double, 3>;

// Puts small models through the element check command and compares the counts in its message with
// the elements left selected. The check takes the selected elements, counts those that fail, and
// leaves the failed ones selected, so a later check needs a new selection first. A trailing 3 in
// the command asks for a report; without it a failure raises an error and, in the shape check,
// sets elem_check_failed. The last test repeats both modes in a separate program run and reads the
// exit code and the log.
class ElementCheckTest : public MeshTest {
 protected:
  // A fresh model of nodes 1, 2, ... at `nodes` and one element over `slots`, all selected.
  static void one_element(const std::vector<Xyz>& nodes, const std::string& slots, int property = 1) {
    // The tables are emptied for each shape, so the element under test is in slot 1 and the labels
    // start again from 1.
    reset_model_tables();
    allocate(2000, 100000);
    std::vector<std::string> script;
    for (std::size_t n = 0; n < nodes.size(); ++n)
      script.push_back("node," + std::to_string(n + 1) + "," + std::to_string(nodes[n][0]) + "," +
                       std::to_string(nodes[n][1]) + "," + std::to_string(nodes[n][2]));
    script.push_back("elem," + slots);
    lines(script);
    // The property is written straight into the record. The tetrahedron rows use -1 here, since
    // their four slots would otherwise look the same as those of a quadrilateral.
    elem_rec[1].property = property;
    line("elemsel,all");
    ASSERT_FALSE(error_shown()) << last_message();
  }
  static std::string counts(int angle, int length, int total) {
    return " Illegal Angle=" + std::to_string(angle) + " Illegal Length=" + std::to_string(length) +
           "  Illegal=" + std::to_string(total) + "   ";
  }
};

constexpr double kDeg = std::numbers::pi / 180;

const std::vector<Xyz> kSquare{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
// The last node lies inside the triangle of the other three, which makes the outline concave.
const std::vector<Xyz> kArrow{{0, 0, 0}, {4, 2, 0}, {0, 4, 0}, {1, 2, 0}};

// The z of the input is not used, so the shape must lie in the plane z = 0.
std::vector<Xyz> turned_about_x(const std::vector<Xyz>& nodes, double degrees) {
  std::vector<Xyz> out;
  for (const Xyz& p : nodes)
    out.push_back({p[0], p[1] * std::cos(degrees * kDeg), p[1] * std::sin(degrees * kDeg)});
  return out;
}

// The base nodes come first and the raised copies follow in the same order, so in a prism over n
// nodes, node i + n stands above node i.
std::vector<Xyz> prism(const std::vector<Xyz>& base, double height) {
  std::vector<Xyz> out = base;
  for (const Xyz& p : base) out.push_back({p[0], p[1], p[2] + height});
  return out;
}

TEST_F(ElementCheckTest, ShapesThatPassAndFail) {
  struct Case {
    const char* what;
    std::vector<Xyz> nodes;
    std::string slots;
    double k_max, nagasa;
    int angle, length, total;
    int property = 1;
  };
  // The rhombus has unit sides and corners of 20 and 160 degrees, so with a smallest length of 0
  // it can fail by its angles but not by its edges.
  const double c20 = std::cos(20 * kDeg), s20 = std::sin(20 * kDeg);
  const std::vector<Xyz> rhombus{{0, 0, 0}, {1, 0, 0}, {1 + c20, s20, 0}, {c20, s20, 0}};
  const std::vector<Xyz> right_triangle{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  // The total counts failed elements and isn't the sum of the other two: a bad outline adds to the
  // total alone, giving 0, 0, 1. Several short edges still count as one, as in the flat hexahedron
  // with its four edges of 0.1 against 0.5. The length limit itself passes: edges of 1 fail 1.5
  // but pass 1.
  const Case cases[] = {
      {"a square passes", kSquare, "1,2,3,4", 30, 0, 0, 0, 0},
      {"a rhombus with 20 and 160 degree corners fails the angle test", rhombus, "1,2,3,4", 30, 0, 1, 0, 1},
      {"an edge shorter than the smallest length fails", kSquare, "1,2,3,4", 30, 1.5, 0, 1, 1},
      {"an edge as long as the smallest length passes", kSquare, "1,2,3,4", 30, 1, 0, 0, 0},
      {"the arrow in a coordinate plane fails by its shape only", kArrow, "1,2,3,4", 30, 0, 0, 0, 1},
      {"the arrow turned out of the coordinate planes passes", turned_about_x(kArrow, 30), "1,2,3,4", 30, 0, 0, 0, 0},
      {"a crossed quadrilateral fails", {{0, 0, 0}, {3, 2, 0}, {4, 0, 0}, {0, 1.5, 0}}, "1,2,3,4", 10, 0, 0, 0, 1},
      {"a triangle (third node repeated) is judged by its three corners", {{0, 0, 0}, {1, 0, 0}, {0.5, 0.8, 0}}, "1,2,3,3", 30, 0, 0, 0, 0},
      {"a thin triangle fails the angle test", {{0, 0, 0}, {10, 0, 0}, {5, 1, 0}}, "1,2,3,3", 30, 0, 1, 0, 1},
      {"a wedge passes", prism(right_triangle, 1), "1,2,3,3,4,5,6,6", 30, 0, 0, 0, 0},
      {"a wedge with a thin base fails", prism({{0, 0, 0}, {10, 0, 0}, {5, 1, 0}}, 1), "1,2,3,3,4,5,6,6", 30, 0, 1, 0, 1},
      {"a unit hexahedron passes", prism(kSquare, 1), "1,2,3,4,5,6,7,8", 30, 0, 0, 0, 0},
      {"a flat hexahedron fails the length test", prism(kSquare, 0.1), "1,2,3,4,5,6,7,8", 30, 0.5, 0, 1, 1},
      {"a tetrahedron's 45 degree corners pass 30", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, "1,2,3,4", 30, 0, 0, 0, 0, -1},
      {"and fail 50", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, "1,2,3,4", 50, 0, 1, 0, 1, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    one_element(k.nodes, k.slots, k.property);
    line("elem_check," + mesh::real(k.k_max) + "," + mesh::real(k.nagasa) + ",3");
    ASSERT_FALSE(error_shown()) << last_message();
    EXPECT_NE(find_message(" Sellected Elements=1" + counts(k.angle, k.length, k.total)), -1) << last_message();
    // With a single element the total is 0 or 1, so it also serves as the expected flag and as the
    // number selected.
    EXPECT_EQ(elem_flag.at(1, 2), k.total) << "the failed element stays selected";
    EXPECT_EQ(sel_elem_count, k.total);
    EXPECT_EQ(elem_check_failed, 0);
  }
}

// A square (element 1), a rhombus with 20-degree corners (2) and a bar (3).
class ElementCheckModesTest : public ElementCheckTest {
 protected:
  void SetUp() override {
    ElementCheckTest::SetUp();
    const double c = std::cos(20 * kDeg), s = std::sin(20 * kDeg);
    // The selection includes the bar, which counts among the three selected elements although its
    // shape is not judged.
    lines({"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "node,11,5,0,0", "node,12,6,0,0",
           "node,13," + mesh::real(6 + c) + "," + mesh::real(s) + ",0", "node,14," + mesh::real(5 + c) + "," + mesh::real(s) + ",0",
           "elem,1,2,3,4", "elem,11,12,13,14", "elem,1,11", "elemsel,all"});
    ASSERT_FALSE(error_shown()) << last_message();
  }
};

TEST_F(ElementCheckModesTest, ErrorModeStopsTheRunAndKeepsTheFailedSelected) {
  // There is no third item here, so the one failure is raised as an error.
  line("elem_check,30,0");
  EXPECT_TRUE(error_shown());
  EXPECT_NE(find_message("ERROR   Sellected Elements=3" + counts(1, 0, 1)), -1) << last_message();
  EXPECT_NE(find_message("   【 許容角度=30　許容辺長さ=0 】"), -1);
  EXPECT_EQ(elem_check_failed, 1);
  EXPECT_EQ(TForm1::Edit11.Color, TForm1::RColor(150, 255, 150));
  EXPECT_EQ(elem_flag.at(1, 2), 0) << "the square passed";
  EXPECT_EQ(elem_flag.at(2, 2), 1) << "the rhombus failed";
  EXPECT_EQ(elem_flag.at(3, 2), 1) << "the bar is not judged";
  // The face list holds the square, the rhombus (marked) and the bar's eight tube facets.
  ASSERT_EQ(face_count, 10);
  // One face for the square, one for the rhombus and eight for the bar make ten.
  EXPECT_EQ(face_count_all, 10);
  EXPECT_EQ(face_flag.at(1, 1), 0);
  EXPECT_EQ(face_flag.at(2, 1), 1);
  for (int f = 3; f <= 10; ++f) EXPECT_EQ(face_flag.at(f, 1), 0) << f;
  EXPECT_EQ(view_mode, 12);
}

TEST_F(ElementCheckModesTest, ReportOnlyEmptySelectionAndTheStripForm) {
  line("要素チェック,30,0,3");
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_NE(find_message(" Sellected Elements=3" + counts(1, 0, 1)), -1) << last_message();
  EXPECT_EQ(elem_check_failed, 0);
  EXPECT_EQ(elem_flag.at(2, 2), 1);
  EXPECT_EQ(elem_flag.at(1, 2), 0);

  // Column 2 holds the selection the command reads. Clearing it shows that an empty selection gets
  // a message, not an error.
  for (int e = 1; e <= elem_count; ++e) elem_flag.at(e, 2) = 0;
  line("要素チェック,30,0");
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_NE(find_message("No element Sellected"), -1) << last_message();

  // The selection strip checks column 3 into column 1 and answers in the message field.
  for (int e = 1; e <= elem_count; ++e) elem_flag.at(e, 3) = 1;
  ui_english = 0;
  // The unit sides of the square and the rhombus are both shorter than 2, so two elements fail by
  // length. The rhombus fails by angle as well but enters the total once, which makes it 2 and not
  // 3.
  TForm1::elem_check_from_eok(0, 3, 30, 2);
  EXPECT_TRUE(TForm1::Edit11.Visible);
  EXPECT_EQ(TForm1::Edit11.Color, TForm1::RColor(170, 255, 170));
  EXPECT_EQ(TForm1::Edit11.Text, " 選択要素【調査対象】=3 角度不適格=1　長さ不適格=2　不適格合計=2   【 許容角度=30　許容辺長さ=2 】");
  EXPECT_EQ(elem_flag.at(1, 1), 1);
  EXPECT_EQ(elem_flag.at(2, 1), 1);
  EXPECT_EQ(elem_check_failed, 0);
}

TEST_F(ElementCheckModesTest, ARunStartClearsTheFailureMark) {
  // The mark is set by hand, so the zero afterwards must come from the start of the run.
  elem_check_failed = 1;
  run({"node,1,0,0,0"});
  EXPECT_EQ(elem_check_failed, 0);
}

// A right-handed and a left-handed unit hexahedron.
TEST_F(ElementCheckTest, HandednessAndFamilyForms) {
  // Both elements use the same eight nodes. The second lists the upper face first, which turns its
  // handedness round.
  lines({"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "node,5,0,0,1", "node,6,1,0,1", "node,7,1,1,1",
         "node,8,0,1,1", "elem,1,2,3,4,5,6,7,8", "elem,5,6,7,8,1,2,3,4", "elemsel,all"});
  line("elem_check,hidari,,3");
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(last_message(), "Rotation of element is not collect.   Num. of illegurar Elements =1");
  // The weights give each combination of the two flags its own value from 0 to 3, and 2 means that
  // element 2 alone is selected.
  EXPECT_EQ(elem_flag.at(1, 2) + 2 * elem_flag.at(2, 2), 2) << "the left-handed one is selected";
  // The previous check left just element 2 selected, so both are selected again before the error
  // form runs.
  line("elemsel,all");
  line("elem_check,LEFT");
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(last_message(), "Error  Error Rotation of element is not collect.   Num. of illegurar Elements =1");
  clear_error();

  line("elemsel,all");
  line("elem_check,solid");
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(last_message(), "Elements has checked  (Solid) Number of the element =2");
  ui_english = 0;
  // No new selection is made, and the count is still 2: the family form leaves the selection as it
  // was when the elements match.
  line("要素チェック,Solid");
  EXPECT_EQ(last_message(), "要素タイプ確認完了 (Solid)　要素数=2");
  // Solids checked as shells are refused with the mixed-type error.
  line("要素チェック,shell");
  EXPECT_TRUE(error_shown());
  EXPECT_NE(last_message().find("エラー 要素タイプ混在"), std::string::npos) << last_message();
}

// The command in a command-line run: the error mode ends the run with exit code 1 and the
// report in the log; the report-only mode lets the script run to its end.
TEST(ElementCheckProgramRun, ErrorModeEndsTheRunAndReportOnlyGoesOn) {
  for (const bool report_only : {false, true}) {
    SCOPED_TRACE(report_only ? "report only" : "error mode");
    // mkdtemp replaces the six X characters in place, so the array must be writable.
    char home[] = "/tmp/rv-check-XXXXXX";
    ASSERT_NE(mkdtemp(home), nullptr);
    const std::filesystem::path dir = home;
    // Pointing the home, data and runtime directories at the temporary one keeps the run apart
    // from the user's own settings.
    const std::map<std::string, std::string> env{{"HOME", home}, {"XDG_DATA_HOME", home}, {"XDG_RUNTIME_DIR", home}};
    {
      // The inner block closes the script before the program is started, so the whole text is on
      // disk when it is read.
      std::ofstream script(dir / "check.kva", std::ios::binary);
      // Element 2 is the concave arrow in the plane z = 0. It fails by its outline alone, hence
      // angle 0, length 0 and total 1 in the log.
      for (const std::string l : {"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "node,5,4,2,0",
                                  "node,6,0,4,0", "node,7,1,2,0", "elem,1,2,3,4", "elem,1,5,6,7", "elemsel,all",
                                  report_only ? "要素チェック,30,0,3" : "要素チェック,30,0", "solver,calculix,out.dat", "output,\"x\"", "end"})
        script << platform::sjis(l) << "\r\n";
    }
    const rv_test::ProgramRun r =
        rv_test::run_program({(dir / "out.dat").string(), (dir / "check.kva").string(), (dir / "log.txt").string()}, env);
    std::ifstream in(dir / "log.txt", std::ios::binary);
    // The log is converted from CP932 to UTF-8 before the search, because the expected texts here
    // are UTF-8.
    const std::string log = platform::cp932_to_utf8(std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_EQ(r.exit_code, report_only ? 0 : 1) << log << r.err;
    EXPECT_NE(log.find(std::string(report_only ? "" : "エラー  ") + " 選択要素【調査対象】=2 角度不適格=0　長さ不適格=0　不適格合計=1"),
              std::string::npos)
        << log;
    // The closing message must be in the log in report-only mode and absent in error mode, where
    // the run stops at the check before the later statements.
    EXPECT_EQ(log.find("終了です") != std::string::npos, report_only) << log;
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace rv
