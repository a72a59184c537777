// Broken and ill-fitting files, per reader: each is refused with a message naming the file and
// the line, and the model the script built stays as it was; files with faults the readers can
// read past are read with a notice that names the line.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "app/program_run.h"
#include "import/import_test_support.h"

namespace rv {
namespace {

class RefusedFiles : public ImportTest {
 protected:
  // The model every case adds its file to: four nodes and one shell.
  static std::vector<std::string> with_model(const std::string& statement) {
    return {"node,9001,9,9,9", "node,9002,9,8,9", "node,9003,8,8,9", "node,9004,8,9,9", "elem,9001,9002,9003,9004",
            statement, "end"};
  }
  static void expect_model_kept(const std::string& what) {
    EXPECT_EQ(node_count, 4) << what;
    EXPECT_EQ(elem_count, 1) << what;
    EXPECT_EQ(set_count, 0) << what;
    expect_point(at(9003), 8, 8, 9);
  }
};

const std::vector<std::string> kBrickNodes = {"*NODE", "1, 0, 0, 0", "2, 1, 0, 0", "3, 1, 1, 0", "4, 0, 1, 0",
                                              "5, 0, 0, 1", "6, 1, 0, 1", "7, 1, 1, 1", "8, 0, 1, 1"};

TEST_F(RefusedFiles, ABrokenFileIsRefusedNamingItsLineAndTheModelStays) {
  struct Case {
    const char* file;        // name beside the script
    const char* option;      // field 3 of input_file
    std::vector<std::string> lines;
    std::string words;       // what the message says, in English
    std::string japanese;    // and in Japanese
    int line;
  };
  const std::vector<Case> cases = {
      // ABAQUS / CalculiX: a bad number after some nodes were read.
      {"badnum.inp", "", {"*NODE", "1, 0, 0, 0", "2, 1, 0, 0", "3, 1, x, 0"}, "'x' is not a valid floating point value",
       "'x' は数値ではありません", 4},
      // A deck cut inside its last element line.
      {"cut.inp", "", plus(kBrickNodes, {"*ELEMENT, TYPE=C3D8, ELSET=E", "1, 1, 2, 3, 4, 5, 6, 7, 8", "2, 5, 6"}),
       "Element 2 of type C3D8 has 2 of its 8 nodes", "要素 2 (タイプ C3D8) の節点は 8 個のうち 2 個です", 12},
      {"cut4.inp", "", plus(kBrickNodes, {"*ELEMENT, TYPE=C3D4", "1, 1, 2, 3, 5", "58, 1, 2"}),
       "Element 58 of type C3D4 has 2 of its 4 nodes", "要素 58 (タイプ C3D4) の節点は 4 個のうち 2 個です", 12},
      // An element naming a node no line defines.
      {"lost.inp", "", plus(kBrickNodes, {"*ELEMENT, TYPE=S4", "1, 1, 2, 3, 9999"}), "Element 1 names node 9999",
       "要素 1 の節点 9999 はどの行にも定義されていません", 11},
      // A node number of the model defined again.
      {"clash.inp", "", {"*NODE", "1, 0, 0, 0", "9002, 1, 0, 0"}, "Node number 9002 is already a node of the model",
       "節点番号 9002 は既にモデルの節点です", 3},
      {"clash.nis", "", {"*NODES", "9001,,,,0.,0.,5.,"}, "Node number 9001 is already a node of the model",
       "節点番号 9001 は既にモデルの節点です", 2},
      // Nastran: a GRID number given twice, and an element whose GRID card lost a field.
      {"twice.nas", "", {"GRID,1,0,0.,0.,0.", "GRID,2,0,1.,0.,0.", "GRID,2,0,5.,5.,5.", "CROD,1,1,1,2"},
       "Node number 2 is defined twice", "節点番号 2 が二度定義されています", 3},
      {"field.nas", "", {"GRID,1,0,0.,0.,0.", "GRID,2,0,1.,0.,0.", "GRID,3,0,1.,1.", "CTRIA3,7,1,1,2,3"},
       "Element 7 names node 3", "要素 7 の節点 3 はどの行にも定義されていません", 4},
      {"cap.nas", "", {"GRID,1,0,0.,0.,0.", "GRID,5000000,0,1.,0.,0."}, "エラー　節点番号上限 100000 を超えました",
       "エラー　節点番号上限 100000 を超えました", 2},
      // Marc: elements naming nodes past those of the coordinates block.
      {"short.dat", "",
       {"coordinates", "3,2", "         10.00000000000000E+000.00000000000000E+000.00000000000000E+00",
        "         21.00000000000000E+000.00000000000000E+000.00000000000000E+00", "connectivity", "1",
        "     1     7     1     2     3     4     5     6     7     8"},
       "Element 1 names node 3", "要素 1 の節点 3 はどの行にも定義されていません", 7},
      // FrontISTR: a hexahedron line of three nodes.
      {"front.msh", "front", plus({"!NODE", "1, 0, 0, 0", "2, 1, 0, 0", "3, 1, 1, 0"}, {"!ELEMENT, TYPE=361", "1, 1, 2, 3"}),
       "Element 1 of type 361 has 3 of its 8 nodes", "要素 1 (タイプ 361) の節点は 8 個のうち 3 個です", 6},
      // ADVENTURE: an element naming a node index past the nodes the file holds.
      {"adv.msh", "adv", {"1", "0 1 2 4", "4", "0 0 0", "1 0 0", "0 1 0", "0 0 1"}, "names node 9009", "の節点 9009 は", 2},
      // Atlas: the file ends inside an element record.
      {"mesh", "atlas", {"grid (i5,3e12.4)", "1 0. 0. 0.", "2 1. 0. 0.", "3 1. 1. 0.", "-1", "conc", "1 308 1 1 2 3"},
       "Element 1 has 3 of its 8 nodes", "要素 1 の節点は 8 個のうち 3 個です", 7},
      // NISA: an element without its node line.
      {"noline.nis", "", {"*NODES", "1,,,,0.,0.,0.", "*ELEMENTS", "1,0,1,1,1,"}, "The element's node line is missing",
       "要素の節点行がありません", 4},
  };
  // Each message in the language of the windows, wholly: no English words in the Japanese one.
  for (const bool english : {true, false}) {
    ui_english = english;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.file) + (english ? " (English)" : " (Japanese)"));
      beside_script(c.file, c.lines);
      const std::string name(c.file);
      const std::size_t dot = name.find('.');
      const std::string statement = "input_file," + name.substr(0, dot) + "," +
                                    (dot == std::string::npos ? std::string("*") : name.substr(dot)) +
                                    (*c.option ? std::string(",") + c.option : std::string());
      run(with_model(statement));
      EXPECT_TRUE(scr_error_stop) << statement;
      EXPECT_NE(find_message(english ? c.words : c.japanese), -1) << statement << " -> " << last_message();
      const std::string place = english ? "C:\\scripts\\" + name + ", line " + std::to_string(c.line) + ")"
                                        : "C:\\scripts\\" + name + " " + std::to_string(c.line) + " 行目)";
      EXPECT_NE(find_message(place), -1) << last_message();
      if (!english) {
        const std::string shown = last_message();
        const std::string text = shown.substr(0, shown.find("(ファイル"));
        EXPECT_FALSE(std::regex_search(text, std::regex("[A-Za-z]{3,} [a-z]{2,}"))) << "English words in the Japanese message: " << shown;
      }
      expect_model_kept(statement);
    }
  }
}

TEST_F(RefusedFiles, FaultsAReaderReadsPastAreSaidNamingTheLine) {
  // ABAQUS and CalculiX take the later definition of a node number given twice.
  beside_script("again.inp", {"*NODE", "1, 0, 0, 0", "2, 1, 0, 0", "2, 5, 5, 5", "*ELEMENT, TYPE=T3D2", "1, 1, 2"});
  run(with_model("input_file,again,.inp"));
  EXPECT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(node_count, 6);
  expect_point(at(2), 5, 5, 5);
  EXPECT_NE(find_message("Node number 2 is defined again: the later definition replaces the earlier one  (file "
                         "C:\\scripts\\again.inp, line 4)"),
            -1)
      << last_message();

  // A Marc coordinates block holding fewer nodes than its parameter line says.
  beside_script("few.dat", {"coordinates", "3,14", "         10.00000000000000E+000.00000000000000E+000.00000000000000E+00",
                            "         21.00000000000000E+000.00000000000000E+000.00000000000000E+00", "connectivity"});
  run(with_model("input_file,few,.dat"));
  EXPECT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(node_count, 6);
  EXPECT_NE(find_message("The coordinates block says 14 nodes on its parameter line (line 2) and holds 2"), -1) << last_message();

  // A free-field GRID card with too few fields adds no node, and says so.
  beside_script("four.nas", {"GRID,1,0,0.,0.,0.", "GRID,2,0,1.,1.", "GRID,3,0,1.,1.,0."});
  run(with_model("input_file,four,.nas"));
  EXPECT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(node_count, 6);
  EXPECT_NE(find_message("The GRID card has fewer than five fields"), -1) << last_message();
  EXPECT_NE(find_message("four.nas, line 2)"), -1) << last_message();
}

TEST_F(RefusedFiles, AFixedFieldNastranDeckAddsItsGridNodesToAModelWithNodes) {
  // gmsh's small-field form: the first GRID card decides it, whatever the model held.
  beside_script("small.nas", {"$ Created by Gmsh", "GRID    1       0       0.00E+000.00E+000.00E+00",
                              "GRID    2       0       3.0000000.00E+000.00E+00",
                              "GRID    3       0       3.0000002.0000000.00E+00", "CTRIA3  1       1       1       2       3"});
  run(with_model("input_file,small,.nas"));
  EXPECT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(node_count, 7);
  EXPECT_EQ(elem_count, 2);
  expect_point(at(3), 3, 2, 0);
}

// The command-line mode: a script whose file is refused ends with a failure status, and
// stderr names the file and the line; the deck of OUTPUT is not written.
TEST(RefusedFilesCommandLine, TheRunFailsNamingTheFileAndLine) {
  namespace fs = std::filesystem;
  char dir[] = "/tmp/rv-refused-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const fs::path home = dir, jobs = home / "jobs";
  fs::create_directories(jobs);
  const auto write = [&](const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream out(jobs / name, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
  };
  write("cut.inp", {"*NODE", "1, 0, 0, 0", "2, 1, 0, 0", "3, 1, 1, 0", "4, 0, 1, 0", "*ELEMENT, TYPE=C3D4", "1, 1, 2, 3, 4",
                    "2, 1, 2"});
  write("main.kva", {"node,9001,9,9,9", "input_file,cut,.inp", "solver,calculix,out.inp", "nodesel,all",
                     "output_node,calc", "end"});
  const rv_test::ProgramRun r = rv_test::run_program(
      {(jobs / "out.inp").string(), (jobs / "main.kva").string(), (jobs / "log.txt").string()},
      {{"HOME", home.string()}, {"XDG_DATA_HOME", home.string()}, {"XDG_RUNTIME_DIR", home.string()}, {"DISPLAY", ""}});
  EXPECT_NE(r.exit_code, 0);
  const std::string& err = r.err;
  EXPECT_NE(err.find("要素 2 (タイプ C3D4) の節点は 4 個のうち 2 個です"), std::string::npos) << err;
  EXPECT_NE(err.find("cut.inp 8 行目"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(jobs / "out.inp"));
  fs::remove_all(home);
}

}  // namespace
}  // namespace rv
