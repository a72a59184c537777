// OpenFOAM cases and legacy VTK files read as models: the cavity tutorial meshed, solved and
// converted by the OpenFOAM tools, the case checks of the panel, and small files that show
// how cell types, binary files and bad numbers are handled.
#include <gtest/gtest.h>

#include "import/import_entry.h"
#include "import/import_messages.h"
#include "import/import_test_support.h"
#include "import/legacy_vtk.h"
#include "import/openfoam_case.h"
#include "import/polymesh_reader.h"
#include "openfoam_cavity.h"
#include "results/openfoam_result.h"
#include "results/result_state.h"
#include "shell/ui_flags.h"
#include "shell/information_window.h"
#include "results/result_reading.h"
#include "shell/capacities.h"
#include "platform/application.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

std::string prog(const fs::path& host) { return cavity_program_path(host); }

// Makes the folders on the way and replaces a file that is already there, which the tests use to
// change one file of a case between reads. Binary mode keeps the line ends as given.
void write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// Starts each test from a small model of three nodes and one element, far from the origin of the
// small meshes. A read that is refused must leave exactly these counts. Reports are compared in
// English, so the language is switched before anything is read.
class OpenFoamImport : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    ui_english = 1;
    lines({"node,1,5,5,5", "node,2,6,5,5", "node,3,6,6,5", "elem,1,2,3"});
    folder_ = home_ / "cases";
  }
  void expect_model_kept() {
    EXPECT_EQ(node_count, 3);
    EXPECT_EQ(elem_count, 1);
  }
  // The ten node slots of element e in order; unused slots are 0.
  static std::vector<int> slots(int e) {
    std::vector<int> v;
    for (int k = 1; k <= 10; ++k) v.push_back(elem_conn.at(e, k));
    return v;
  }
  // A legacy VTK text with the given points and the CELLS / CELL_TYPES lines.
  static std::string vtk(const std::string& points, const std::string& cells, const std::string& tail = "") {
    // The four header lines a legacy VTK file needs, then the pieces as given. The pieces carry
    // their own line ends, and an empty or cut piece makes the faulty files.
    return "# vtk DataFile Version 2.0\nsmall\nASCII\nDATASET UNSTRUCTURED_GRID\n" + points + cells + tail;
  }
  // The corners of a wedge: points 0 to 2 at z = 0, points 3 to 5 above them at z = 1. File
  // numbers begin at 0 and node numbers at 1, so point 4 at (1, 0, 1) is node 5.
  static constexpr const char* kSixPoints = "POINTS 6 float\n0 0 0 1 0 0 0 1 0\n0 0 1 1 0 1 0 1 1\n";

  fs::path folder_;
};

TEST_F(OpenFoamImport, CavityPolyMeshRegistersTheCase) {
  const fs::path c = copy_solved_cavity(folder_);
  // The answer to the file dialog has to be queued before the click, since the click is what asks
  // for it.
  platform::queue_file_answer(prog(c / "constant/polyMesh/points"));
  TForm1::rsol_cal.Checked = true;  // the family chosen before
  TForm1::Read_Foam.Click();
  const fs::path mesh = c / "constant/polyMesh";
  // The counts equal those of the files, so the three nodes and the element of the fixture are
  // gone: the menu read replaces the model.
  EXPECT_EQ(node_count, foam_list_count(mesh / "points"));
  EXPECT_EQ(elem_count, foam_list_count(mesh / "faces"));
  const int internal = set_named("nInternalFaces");
  ASSERT_GT(internal, 0);
  // A polyMesh file lists its internal faces first, and the note in the owner file says how many
  // there are. The remaining faces make up the boundary set.
  EXPECT_EQ(static_cast<long>(members(internal).size()), foam_note_value(mesh / "owner", "nInternalFaces"));
  EXPECT_EQ(static_cast<long>(members(set_named("nBoundaryFaces")).size()),
            foam_list_count(mesh / "faces") - foam_note_value(mesh / "owner", "nInternalFaces"));
  EXPECT_EQ(TForm1::VTK_E2.Text, prog(c));
  EXPECT_EQ(TForm1::foam_mesh_app.Caption, "blockMesh");
  EXPECT_TRUE(TForm1::Foam_mesh_makeB.Enabled);
  EXPECT_EQ(TForm1::Foa_sol_panel.Caption, "icofoam");
  EXPECT_TRUE(TForm1::foam_s.Enabled);
  EXPECT_TRUE(TForm1::VTK_S.Enabled);
  EXPECT_FALSE(TForm1::Read_Foam.Checked);
  EXPECT_TRUE(TForm1::Rsol_Blue.Checked);
  EXPECT_FALSE(TForm1::rsol_cal.Checked) << "one family at a time";
  EXPECT_NE(TForm1::Dread.Caption.find("OpenFoam"), std::string::npos) << "the result menu reads OpenFOAM results";
  // A face "4(1 22 463 442)" of the file is element 1 with nodes 2, 23, 464, 443.
  EXPECT_EQ(slots(1), (std::vector<int>{2, 23, 464, 443, 0, 0, 0, 0, 0, 0}));
}

// Unlike the polyMesh read, which makes an element of each face, this one makes an element of each
// cell, so the count is compared with nCells of the owner file.
TEST_F(OpenFoamImport, CavityVtkFileReadsItsCellsByType) {
  const fs::path c = copy_solved_cavity(folder_);
  platform::queue_file_answer(prog(c / "VTK/cavity_100.vtk"));
  TForm1::rsol_nei.Checked = true;
  TForm1::Read_VTKG.Click();
  EXPECT_TRUE(TForm1::Rsol_Blue.Checked);
  EXPECT_FALSE(TForm1::rsol_nei.Checked);
  EXPECT_NE(TForm1::Dread.Caption.find("OpenFoam"), std::string::npos);
  EXPECT_EQ(node_count, foam_list_count(c / "constant/polyMesh/points"));
  EXPECT_EQ(elem_count, foam_note_value(c / "constant/polyMesh/owner", "nCells"));
  EXPECT_EQ(slots(1), (std::vector<int>{2, 443, 464, 23, 1, 442, 463, 22, 0, 0}));  // "8 1 442 463 22 0 441 462 21"
  EXPECT_EQ(elem_rec[1].property, 1);
  EXPECT_EQ(TForm13::edit_ver.Text, "VTK File");
  EXPECT_EQ(res_node_vec.at(node_count, 1), 0.0);  // a mesh read leaves the result tables
}

TEST_F(OpenFoamImport, VtkCellTypesAndLayouts) {
  struct Case {
    const char* what;
    std::string text;
    // Slots 1 to 10 of the first element stored, in node numbers, that is point numbers plus 1.
    std::vector<int> first;
    int property;
  };
  // In the CELLS line the first number is the count of cells and the second the count of integers
  // that follow, the leading point counts included. Three cells of 1, 2 and 3 points take 2 + 3 +
  // 4 = 9.
  const std::string six = kSixPoints;
  const Case cases[] = {
      {"triangle repeats its third node", vtk(six, "CELLS 1 4\n3 0 1 2\nCELL_TYPES 1\n5\n"), {1, 2, 3, 3, 0, 0, 0, 0, 0, 0}, 1},
      {"quadrilateral", vtk(six, "CELLS 1 5\n4 0 1 4 3\nCELL_TYPES 1\n9\n"), {1, 2, 5, 4, 0, 0, 0, 0, 0, 0}, 1},
      {"tetrahedron marks its property", vtk(six, "CELLS 1 5\n4 0 1 2 3\nCELL_TYPES 1\n10\n"), {1, 2, 3, 4, 0, 0, 0, 0, 0, 0}, -1},
      {"wedge in the eight-slot form", vtk(six, "CELLS 1 7\n6 0 1 2 3 4 5\nCELL_TYPES 1\n13\n"), {1, 2, 3, 3, 4, 5, 6, 6, 0, 0}, 1},
      {"without types four points are a tetrahedron", vtk(six, "CELLS 1 5\n4 0 1 2 3\n"), {1, 2, 3, 4, 0, 0, 0, 0, 0, 0}, -1},
      // gmsh's legacy files list the points of its geometry as vertex cells: nothing to draw.
      {"vertex cells are left out", vtk(six, "CELLS 3 9\n1 0\n2 1 2\n3 0 1 2\nCELL_TYPES 3\n1\n2\n5\n"),
       {1, 2, 3, 3, 0, 0, 0, 0, 0, 0}, 1},
      {"points one per line, a FIELD before them, blank lines",
       vtk("FIELD FieldData 1\nTimeValue 1 1 float\n0.5\n\nPOINTS 6 float\n0\n0\n0\n1\n0\n0\n0\n1\n0\n0 0 1\n1 0 1\n0 1 1\n\n",
           "CELLS 1 7\n6 0 1 2 3 4 5\nCELL_TYPES 1\n13\n"),
       {1, 2, 3, 3, 4, 5, 6, 6, 0, 0}, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The read is called directly here, not through the menu, so the counts of the fixture or the
    // previous case are cleared by hand.
    node_count = elem_count = 0;
    const fs::path p = folder_ / "small.vtk";
    write(p, k.text);
    ASSERT_TRUE(TForm3::Read_Vtk_file(prog(p), true)) << import::last_report;
    EXPECT_EQ(node_count, 6);
    EXPECT_DOUBLE_EQ(node_xyz.at(5, 1), 1.0);  // x, y, z in columns 1 to 3
    EXPECT_DOUBLE_EQ(node_xyz.at(5, 3), 1.0);
    EXPECT_DOUBLE_EQ(node_xyz.at(5, 2), 0.0);
    // Also holds for the file with three cells, as its two vertex cells are not stored and the
    // triangle becomes element 1.
    ASSERT_EQ(elem_count, 1);
    EXPECT_EQ(slots(1), k.first);
    EXPECT_EQ(elem_rec[1].property, k.property);
  }
}

TEST_F(OpenFoamImport, VtkFilesThatAreRefusedLeaveTheModel) {
  struct Case {
    const char* what;
    std::string text;
    const char* report;
  };
  // Each text is wrong in one place. Type 12 is a hexahedron and needs eight points, not 4; six
  // points are numbered 0 to 5, so 6 is outside; two points need six numbers and the file gives
  // four. The last file is refused for its count, before a coordinate is looked for.
  const std::string six = kSixPoints;
  const Case cases[] = {
      {"binary", "# vtk DataFile Version 2.0\nt\nBINARY\nDATASET UNSTRUCTURED_GRID\n", "cannot Read Binary File"},
      {"another dataset", "# vtk DataFile Version 2.0\nt\nASCII\nDATASET POLYDATA\n", "UNSTRUCTURED_GRID"},
      {"a cell type with other points", vtk(six, "CELLS 1 5\n4 0 1 2 3\nCELL_TYPES 1\n12\n"), "Cell type 12 with 4 points"},
      {"a polyhedron", vtk(six, "CELLS 1 7\n6 0 1 2 3 4 5\nCELL_TYPES 1\n42\n"), "Cell type 42"},
      {"a point outside the points", vtk(six, "CELLS 1 4\n3 0 1 6\n"), "Point number 6"},
      {"a coordinate that is no number", vtk("POINTS 1 float\n0 x 0\n", ""), "not a number: x"},
      {"a file that ends early", vtk("POINTS 2 float\n0 0 0 1\n", ""), "ends where"},
      {"more points than the tables hold", vtk("POINTS 5000 float\n", ""), "POINTS 5000 is outside"},
  };
  // The model is not rebuilt between the cases, so it must survive the whole series of refusals.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const fs::path p = folder_ / "bad.vtk";
    write(p, k.text);
    platform::queue_file_answer(prog(p));
    TForm1::Read_VTKG.Click();
    expect_model_kept();
    EXPECT_NE(import::last_report.find(k.report), std::string::npos) << import::last_report;
    // The report has to name the file as well as the cause.
    EXPECT_NE(import::last_report.find("bad.vtk"), std::string::npos);
  }
}

TEST_F(OpenFoamImport, VtkRefusalsInJapaneseNameTheItemInJapanese) {
  ui_english = 0;
  const fs::path p = folder_ / "bad.vtk";
  write(p, vtk("POINTS 1 float\n0 x 0\n", ""));
  EXPECT_FALSE(TForm3::Read_Vtk_file(prog(p), true));
  // The report is in CP932 and the words in this source are UTF-8, so it is converted before the
  // search.
  const std::string report = platform::cp932_to_utf8(import::last_report);
  EXPECT_NE(report.find("座標値 が数値ではありません: x"), std::string::npos) << report;
  // The name of the item is put into the sentence, so it needs its own translation: an English
  // word left inside the Japanese text fails here.
  EXPECT_EQ(report.find("coordinate"), std::string::npos) << report;
}

// A hand-written mesh with a quadrilateral, a triangle and a pentagon, read directly on top of the
// fixture's model. The same folder is then spoiled twice to see the read refused.
TEST_F(OpenFoamImport, PolyMeshFacesAndBinaryFiles) {
  const fs::path c = copy_cavity(folder_);
  const fs::path mesh = c / "constant/polyMesh";
  const std::string head = "FoamFile\n{\n    version     2.0;\n    format      ascii;\n}\n\n";
  write(mesh / "points", head + "6\n(\n(0 0 0)\n(1 0 0)\n(1 1 0)\n(0 1 0)\n(0.5 1.5 0)\n(0 0 1)\n)\n");
  write(mesh / "faces", head + "3\n(\n4(0 1 2 3)\n3(4 5 0)\n5(0 1 2 4 3)\n)\n");
  // The last three characters of the header, the closing brace and two line ends, are cut off so
  // that the note can be added inside the FoamFile block. The note makes the first of the three
  // faces internal.
  write(mesh / "owner", head.substr(0, head.size() - 3) + "    note \"nPoints:6  nCells:1  nFaces:3  nInternalFaces:1\";\n}\n3\n(\n0\n0\n0\n)\n");
  for (const char* f : {"boundary", "neighbour"}) write(mesh / f, head + "0\n(\n)\n");
  ASSERT_TRUE(TForm3::Read_Foam_file(prog(mesh) + "\\"));
  // The direct call adds to the model. Point p of the file becomes node p + 1 + 3 and face f
  // becomes element f + 1 + 1, which the rows below follow: face 4(0 1 2 3) is element 2 with
  // nodes 4, 5, 6, 7.
  ASSERT_EQ(node_count, 3 + 6);
  ASSERT_EQ(elem_count, 1 + 3);
  EXPECT_EQ(slots(2), (std::vector<int>{4, 5, 6, 7, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(slots(3), (std::vector<int>{8, 9, 4, 4, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(slots(4), (std::vector<int>{4, 5, 6, 8, 0, 0, 0, 0, 0, 0}));  // a pentagon keeps four points
  // The pentagon 5(0 1 2 4 3) loses its last point. The read still succeeds, and this report is
  // what tells the user.
  EXPECT_EQ(import::last_report, "can only read triangle or quad shell.");
  EXPECT_EQ(members(set_named("nInternalFaces")), (std::vector<int>{2}));
  EXPECT_EQ(members(set_named("nBoundaryFaces")), (std::vector<int>{3, 4}));

  // A binary points file refuses the mesh: the faces would point at nodes never read.
  write(mesh / "points", "FoamFile\n{\n    version     2.0;\n    format      binary;\n}\n6\n(\n");
  // Setting the counts back is enough to return to the fixture's model, because the mesh was added
  // behind it.
  node_count = 3;
  elem_count = 1;
  EXPECT_FALSE(TForm3::Read_Foam_file(prog(mesh) + "\\"));
  expect_model_kept();
  EXPECT_NE(import::last_report.find("cannot Read Binary File. (points)"), std::string::npos);
  // A face naming a point the file does not have.
  write(mesh / "points", head + "2\n(\n(0 0 0)\n(1 0 0)\n)\n");
  // Two points are numbered 0 and 1, but the first face names 2 and 3. The face line itself is
  // quoted in the report.
  EXPECT_FALSE(TForm3::Read_Foam_file(prog(mesh) + "\\"));
  EXPECT_NE(import::last_report.find("Unreadable line \"4(0 1 2 3)\""), std::string::npos) << import::last_report;
  expect_model_kept();
}

// The path of a file picked from a case gives a code, and the buttons follow from it. A file in a
// time folder gives the time itself, so 0.3/U is 0.3 and 0/U is 0, while the other files here have
// negative codes that cannot be taken for a time.
TEST_F(OpenFoamImport, CaseFileCodes) {
  const fs::path c = copy_solved_cavity(folder_);
  write(c / "Allrun", "#!/bin/sh\nrunApplication fluentMeshToFoam pipe.msh\n");
  struct Case {
    std::string path;
    double code;
    bool enabled;
  };
  const Case cases[] = {
      {prog(c / "constant/polyMesh/points"), -100, true},
      {prog(c / "constant/transportProperties"), -105, true},
      {prog(c / "system/controlDict"), -200, false},
      {prog(c / "0.3/U"), 0.3, false},
      {prog(c / "0/U"), 0, false},
      {prog(c / "Allrun"), -108, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.path);
    EXPECT_DOUBLE_EQ(TForm3::check_polymesh(k.path), k.code);
    // The two buttons and the list must change together, in both directions: the cases switch them
    // on, off and on again.
    EXPECT_EQ(TForm1::foam_s.Enabled, k.enabled);
    EXPECT_EQ(TForm1::VTK_S.Enabled, k.enabled);
    EXPECT_EQ(TForm1::vtk_combo.Visible, k.enabled);
  }
  // The name of the tool comes from the runApplication line and is returned in lower case.
  EXPECT_EQ(TForm3::check_allrun(prog(c / "Allrun")), "fluentmeshtofoam");
  // The points file is still there, but without faces and owner the mesh is not complete, and the
  // button has to go off.
  fs::remove(c / "constant/polyMesh/faces");
  fs::remove(c / "constant/polyMesh/owner");
  TForm3::check_polymesh(prog(c / "constant/polyMesh/points"));
  EXPECT_FALSE(TForm1::foam_s.Enabled);

  // check_3files takes no path, so the case folder must stand in this edit field before the call.
  TForm1::VTK_E2.Text = prog(c);
  EXPECT_TRUE(TForm3::check_3files());
  TForm1::Foa_sol_panel.Caption = "icofoam";
  TForm3::show_vtk_button();
  EXPECT_TRUE(TForm1::Read_VTKG2.Visible);
  EXPECT_TRUE(TForm1::vtk_tcombo.Visible);
  EXPECT_TRUE(TForm1::ControlDict_B.Enabled);
  // Taking away one file of the system folder is enough to turn the answer round.
  fs::remove(c / "system/fvSchemes");
  EXPECT_FALSE(TForm3::check_3files());
}

TEST_F(OpenFoamImport, ControlDictApplicationAndTimes) {
  const fs::path c = folder_ / "times";
  const std::string banner(15, '\n');
  struct Case {
    const char* what;
    std::string body;
    std::vector<const char*> folders;
    std::string app;
    // The latest time that has a folder, lies between start and end and falls on a time step. In
    // the first case 0.35 is off the 0.1 steps and "constant" is no time, which leaves 0.3. In the
    // second, the missing 1.25 does not stop the search and 3 is past the end, which leaves 1.75.
    double last;
  };
  const Case cases[] = {
      {"icoFoam, folders of 0.1 steps up to 0.3 (0.1 times 3 is not 0.3 in binary)",
       "application     icoFoam;\nstartTime       0;\nendTime         0.5;\ndeltaT          0.1;\nwriteInterval   1;\n",
       {"0", "0.1", "0.2", "0.3", "constant", "0.35"}, "icofoam", 0.3},
      {"nonNewtonianIcoFoam wins over icoFoam",
       "application     nonNewtonianIcoFoam;\nstartTime       1;\nendTime         2;\ndeltaT          0.25;\n",
       {"1", "1.5", "1.75", "3"}, "nonNewtonianIcoFoam", 1.75},
      {"a time step of 0 leaves only the start time",
       "application     simpleFoam;\nstartTime       0;\nendTime         100;\ndeltaT          0;\n", {"0", "50"}, "simplefoam", 0},
      {"an application the program does not run", "application     interFoam;\nendTime 1;\n", {}, "***", -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Time folders left from the previous case would be found as well, so the case folder is made
    // anew.
    fs::remove_all(c);
    for (const char* f : k.folders) fs::create_directories(c / f);
    write(c / "system/controlDict", banner + k.body);
    // These are static and outlive a read. The -1 in the last place is what the case with an
    // unknown application expects to find unchanged.
    TForm6::dtime = {0, 0, 0, 0, 0, -1};
    TForm6::dtime_folder.clear();
    ASSERT_TRUE(TForm6::Read_controlDict(prog(c / "system/controlDict"))) << res_last_error_english;
    EXPECT_EQ(TForm1::Foa_sol_panel.Caption, k.app);
    EXPECT_DOUBLE_EQ(TForm6::dtime[5], k.last);
  }
  write(c / "system/controlDict", banner + "application     icoFoam;\nstartTime       0;\nendTime         0.5;\ndeltaT          0.1;\n");
  ASSERT_TRUE(TForm6::Read_controlDict(prog(c / "system/controlDict")));
  EXPECT_EQ(TForm1::Foa_sol_panel.Font.Color, platform::rgb(0, 0, 255));
  EXPECT_DOUBLE_EQ(TForm6::dtime[2], 0.5);
  EXPECT_DOUBLE_EQ(TForm6::dtime[3], 0.1);
  // Digits followed by other characters are refused as a whole; 0.5s is not read as 0.5.
  write(c / "system/controlDict", banner + "endTime         0.5s;\n");
  EXPECT_FALSE(TForm6::Read_controlDict(prog(c / "system/controlDict")));
  EXPECT_NE(res_last_error_english.find("\"0.5s\" is not a number"), std::string::npos) << res_last_error_english;
}

// The cavity meshed by blockMesh with n x n cells and converted at time 0 by foamToVTK.
fs::path fine_cavity(const fs::path& folder, int n) {
  // The dictionary must contain the text "(20 20 1)". If it is not found, replace throws, as the
  // position is then past the end of the string.
  const fs::path c = copy_cavity(folder);
  const fs::path dict = c / "system/blockMeshDict";
  std::string text = text_of(dict);
  const std::string coarse = "(20 20 1)";
  text.replace(text.find(coarse), coarse.size(), "(" + std::to_string(n) + " " + std::to_string(n) + " 1)");
  write(dict, text);
  openfoam_environment();
  // The order matters, since foamToVTK converts the mesh that blockMesh writes. The checks are not
  // fatal ones because GoogleTest allows those only in functions that return nothing.
  for (const std::vector<std::string>& tool : {std::vector<std::string>{"/usr/bin/blockMesh"},
                                                std::vector<std::string>{"/usr/bin/foamToVTK", "-legacy", "-ascii"}})
    EXPECT_EQ(run_in(c, tool, c / "tool.log"), 0) << tool[0];
  return c;
}

// The positions of the shown progress bar at every pump of the window messages while `read`
// runs, and whether the bar is hidden after it.
struct Pumps {
  std::vector<int> positions;
  bool hidden_after = false;
};
// An event records the bar and posts itself again, so one is waiting whenever the reader lets the
// window run. The list therefore has one entry for each pump that finds the bar visible, and a
// read that never pumps gives an empty list.
Pumps progress_of(const std::function<void()>& read) {
  auto seen = std::make_shared<std::vector<int>>();
  auto watch = std::make_shared<std::function<void()>>();
  *watch = [seen, watch] {
    if (TForm1::ProgressBar1.Visible) seen->push_back(TForm1::ProgressBar1.Position);
    platform::post_event(*watch);
  };
  platform::post_event(*watch);
  read();
  // The last posted event is still waiting and would run in a later pump, so the queue is emptied.
  // The function is then cleared as well: it holds a shared pointer to itself, and without this
  // neither would be freed.
  platform::clear_events();
  *watch = nullptr;
  return {*seen, !TForm1::ProgressBar1.Visible};
}

TEST_F(OpenFoamImport, LongReadsMoveTheProgressBarAndKeepTheWindowAlive) {
  // 100 x 100 cells: 20402 points and 40200 faces; the VTK file adds its point and cell data.
  const fs::path c = fine_cavity(folder_, 100);
  // The limits come first, as Set_array is called to bring the tables to them. They have to hold
  // 40200 elements, one for each face, which is more than the points need.
  cap_count = 50000;
  cap_node_label = 50000;
  cap_result = 50000;
  cap_face = -4 * cap_count;
  TForm1::Set_array();

  // Every 10,000th point or face moves the bar by 1,000 and lets the window run.
  const Pumps mesh = progress_of([&] {
    platform::queue_file_answer(prog(c / "constant/polyMesh/points"));
    TForm1::Read_Foam.Click();
  });
  EXPECT_EQ(node_count, 20402);
  // Starts at 1 and rises by 1,000, without reaching the full bar.
  EXPECT_EQ(mesh.positions, (std::vector<int>{1001, 2001, 3001, 4001, 5001, 6001, 7001, 8001}));
  EXPECT_TRUE(mesh.hidden_after);

  // The VTK file with its values takes more than ten steps: a full bar starts over.
  const Pumps vtk = progress_of([&] { ASSERT_TRUE(results::read_result_file(prog(c / "VTK/cavity_0.vtk"))) << res_last_error_english; });
  EXPECT_EQ(node_count, 20402);
  // Ten steps fill the bar once, so more than twelve make sure that the start from the beginning
  // is seen.
  ASSERT_GT(vtk.positions.size(), 12u);
  int expected = 1;
  for (std::size_t k = 0; k < vtk.positions.size(); ++k) {
    // The positions run 1001, 2001 and so on to 9001, then 10000, as 10001 is cut to the full bar.
    // The next step counts from 1 again and gives 1001.
    expected = std::min((expected >= 10000 ? 1 : expected) + 1000, 10000);
    EXPECT_EQ(vtk.positions[k], expected) << "step " << k;
  }
  EXPECT_TRUE(vtk.hidden_after);
}

}  // namespace
}  // namespace rv
