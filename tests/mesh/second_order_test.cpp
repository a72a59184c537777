// Second-order conversion as scripts use it: quadrilateral shells, triangles and tetrahedra of
// the selection get one shared mid-side node per edge at its middle (the merge switch off
// leaves one per element edge), elements of another kind refuse the command, and the whole
// model's hexahedra keep their mid-side nodes beside their rows, once per run. gmsh's own
// second-order mesh of the same block has as many nodes.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "mesh/second_order.h"
#include "mesh_test_support.h"
#include "platform/dialogs.h"
#include "peer_process.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

class SecondOrderTest : public MeshTest {
 protected:
  // The point halfway between nodes a and b.
  static std::array<double, 3> middle(int a, int b) {
    const auto p = at(a), q = at(b);
    return {(p[0] + q[0]) / 2, (p[1] + q[1]) / 2, (p[2] + q[2]) / 2};
  }
  static void expect_middle(int node, int a, int b, const std::string& what) {
    const auto m = middle(a, b);
    expect_point(at(node), m[0], m[1], m[2], what);
  }
  // Lines of a block of nx x ny x nz unit hexahedra: node i + (nx+1) j + (nx+1)(ny+1) k + 1.
  static std::vector<std::string> hex_block(int nx, int ny, int nz) {
    std::vector<std::string> lines;
    auto n = [&](int i, int j, int k) { return 1 + i + (nx + 1) * j + (nx + 1) * (ny + 1) * k; };
    for (int k = 0; k <= nz; ++k)
      for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
          lines.push_back("node," + std::to_string(n(i, j, k)) + "," + std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k));
    for (int k = 0; k < nz; ++k)
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
          const int b[4] = {n(i, j, k), n(i + 1, j, k), n(i + 1, j + 1, k), n(i, j + 1, k)};
          const int d = (nx + 1) * (ny + 1);
          lines.push_back("elem," + std::to_string(b[0]) + "," + std::to_string(b[1]) + "," + std::to_string(b[2]) + "," +
                          std::to_string(b[3]) + "," + std::to_string(b[0] + d) + "," + std::to_string(b[1] + d) + "," +
                          std::to_string(b[2] + d) + "," + std::to_string(b[3] + d));
        }
    return lines;
  }
};

TEST_F(SecondOrderTest, SelectedShellsAndTetrahedraGetTheirMidsideNodes) {
  struct Case {
    const char* what;
    std::vector<std::string> model;
    std::string statement;
    int added;                       // new nodes after the merges
    std::vector<std::array<int, 3>> expected;  // element, slot, then the edge as two corner slots
  };
  const std::vector<std::string> two_quads = {"node,1,0,0,0", "node,2,1,0,0", "node,3,2,0,0", "node,4,0,1,0",
                                              "node,5,1,1,0", "node,6,2,1,0", "elem,1,2,5,4", "elem,2,3,6,5"};
  const std::vector<std::string> two_triangles = {"node,1,0,0,0", "node,2,1,0,0", "node,3,0,1,0", "node,4,1,1,0",
                                                  "elem,1,2,4,4", "elem,1,4,3,3"};
  const std::vector<std::string> tetrahedron = {"node,1,0,0,0", "node,2,2,0,0", "node,3,0,2,0", "node,4,0,0,2",
                                                "elem,1,2,3,4"};
  const Case cases[] = {
      {"two quadrilaterals sharing an edge share its node", two_quads, "要素コピー,shellshell12345678,,sall", 7, {}},
      {"the merge switched off leaves two nodes on the shared edge", two_quads, "要素コピー,shellshell12345678,,sall,manual", 8, {}},
      {"two triangles", two_triangles, "要素コピー,shellshell123456,,sall", 5, {}},
      {"a tetrahedron", tetrahedron, "要素コピー,solidsolid12345678910,,sall", 6, {}},
      {"a tetrahedron in the FrontISTR order", tetrahedron, "要素コピー,solidsolid12345678910,,sall,front", 6, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    reset_model_tables();
    allocate(2000, 100000);
    lines(k.model);
    if (k.statement.find("solidsolid") != std::string::npos) elem_rec[1].property = -1;  // a tetrahedron
    lines({"elemsel,all", k.statement});
    ASSERT_FALSE(error_shown()) << last_message();
    const int corners = k.model.size() == 8 ? 6 : 4;
    EXPECT_EQ(node_count, corners + k.added) << last_message();
    const bool quads = k.statement.find("12345678,") != std::string::npos;
    const bool triangles = k.statement.find("123456,") != std::string::npos;
    const bool front = k.statement.find("front") != std::string::npos;
    for (int e = 1; e <= elem_count; ++e) {
      const auto row = conn(e, 10);
      if (quads) {
        const int edges[4][3] = {{5, 1, 2}, {6, 2, 3}, {7, 3, 4}, {8, 4, 1}};
        for (const auto& g : edges) expect_middle(row[g[0] - 1], row[g[1] - 1], row[g[2] - 1], "shell edge");
        EXPECT_LT(elem_rec[e].type, 0);
      } else if (triangles) {
        const int edges[3][3] = {{5, 1, 2}, {6, 2, 3}, {7, 3, 1}};
        for (const auto& g : edges) expect_middle(row[g[0] - 1], row[g[1] - 1], row[g[2] - 1], "triangle edge");
        EXPECT_EQ(row[3], row[2]);
        EXPECT_EQ(row[7], 0);
      } else {
        const int plain[6][3] = {{5, 1, 2}, {6, 2, 3}, {7, 3, 1}, {8, 1, 4}, {9, 2, 4}, {10, 3, 4}};
        const int frontistr[6][3] = {{5, 2, 3}, {6, 3, 1}, {7, 1, 2}, {8, 1, 4}, {9, 2, 4}, {10, 3, 4}};
        for (const auto& g : front ? frontistr : plain) expect_middle(row[g[0] - 1], row[g[1] - 1], row[g[2] - 1], "tetrahedron edge");
        EXPECT_LT(elem_rec[e].property, 0);
        EXPECT_EQ(elem_conn.at(e, 0), 4);
      }
    }
    // Every number a row names is a node of the model.
    for (int e = 1; e <= elem_count; ++e)
      for (int c = 1; c <= 10; ++c)
        if (elem_conn.at(e, c) > 0) {
          EXPECT_NE(slot(elem_conn.at(e, c)), 0) << "element " << e << " slot " << c;
        }
  }
  // The merged quadrilaterals added 7 nodes, the manual form 8 without a merge.
  EXPECT_NE(find_message("Number of elements changed=2  Number of Nodes add=7 (0 ) Atomatic Node Merge"), -1);
  EXPECT_NE(find_message("Number of elements changed=2  Number of Nodes add=8 ()"), -1);
}

TEST_F(SecondOrderTest, ElementsOfAnotherKindRefuseTheConversion) {
  lines(hex_block(1, 1, 1));
  lines({"elemsel,all"});
  expect_refused("要素コピー,shellshell12345678,,sall", "is not a four-node shell");
  expect_refused("要素コピー,shellshell12345678,,all", "Please set 3rd item to sall");
  EXPECT_EQ(elem_conn.at(1, 5), 5);  // the hexahedron's top is kept
}

// The thermal-stress deck writer calls the conversion itself (line index -10): a capacity
// stop then shows its text in a message box and stops the run, with nothing made.
TEST_F(SecondOrderTest, TheDeckWritersCallShowsItsCapacityStopInAMessageBox) {
  lines({"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "elem,1,2,3,4", "elemsel,all"});
  cap_node_label = 7;  // four mid-side nodes from number 5 would need number 8
  platform::clear_dialog_queue();
  const std::size_t boxes = platform::dialog_log().size();
  TForm2::Define_buf2x(1, "");
  for (const auto& [c, text] : {std::pair{1, "shellshell123412345678"}, {2, "0.1"}, {3, "sall"}, {4, "Calculix"}})
    scr_field[c] = text;
  TForm3::Set_Elem_Copy_shell_shell_2(-10);
  EXPECT_TRUE(error_shown());
  ASSERT_EQ(platform::dialog_log().size(), boxes + 1);
  EXPECT_EQ(platform::dialog_log().back().text, "ERROR Exceed Node number Max  7");
  EXPECT_EQ(node_count, 4);
  EXPECT_EQ(elem_conn.at(1, 5), 0);
  cap_node_label = 100000;
  clear_error();
}

TEST_F(SecondOrderTest, WholeModelHexahedraKeepTheirMidsideNodesOncePerRun) {
  lines(hex_block(2, 2, 2));
  ASSERT_EQ(node_count, 27);
  lines({"solver,calculix,block.inp"});
  // The command in line 10 or later reports what it converted.
  std::vector<std::string> script(9, "!");
  script.push_back("2次");
  lines(script);
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(node_count, 27 + 54);  // one node per edge of the block
  EXPECT_NE(find_message("六面体要素　を、２次要素に変換しました。節点マージ値="), -1) << last_message();
  EXPECT_EQ(TForm1::Panel44.Font.Color, platform::clYellow);
  const int edges[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 6}, {6, 7}, {7, 8}, {8, 5}};
  std::set<int> mids;
  for (int e = 1; e <= elem_count; ++e)
    for (int k = 0; k < 12; ++k) {
      const int node = static_cast<int>(std::lround(res_elem_stress.at(e, k + 1)));
      expect_middle(node, elem_conn.at(e, edges[k][0]), elem_conn.at(e, edges[k][1]), "hexahedron edge");
      mids.insert(node);
    }
  EXPECT_EQ(mids.size(), 54u);
  expect_refused("2次", "Error this process can only use at once.");
}

TEST_F(SecondOrderTest, GmshMakesAsManyNodesOfTheSameBlock) {
  lines(hex_block(3, 2, 2));
  lines({"solver,calculix,block.inp", "２次要素"});
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(node_count, 36 + 75);
  const fs::path folder = fs::temp_directory_path() / ("rv_second_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "block.geo") << "Point(1) = {0, 0, 0};\nPoint(2) = {3, 0, 0};\nLine(1) = {1, 2};\n"
                                         "Transfinite Curve{1} = 4;\n"
                                         "s[] = Extrude {0, 2, 0} { Curve{1}; Layers{2}; Recombine; };\n"
                                         "v[] = Extrude {0, 0, 2} { Surface{s[1]}; Layers{2}; Recombine; };\n"
                                         "Mesh.SecondOrderIncomplete = 1;\n";
  ASSERT_EQ(run_in(folder, {"/usr/bin/gmsh", "-3", "-order", "2", "-format", "msh2", "block.geo", "-o", "block.msh"}, folder / "gmsh.out"), 0);
  std::ifstream msh(folder / "block.msh");
  std::string line;
  long nodes = -1;
  while (std::getline(msh, line))
    if (line.rfind("$Nodes", 0) == 0 && std::getline(msh, line)) nodes = std::stol(line);
  fs::remove_all(folder);
  EXPECT_EQ(nodes, node_count);
}

}  // namespace
}  // namespace rv
