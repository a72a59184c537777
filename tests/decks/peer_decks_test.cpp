// Decks written from a script, read by their peers: CalculiX (ccx) solves a C3D8 deck and an
// S4 deck whose material, boundary and step cards are the script's own text output, and
// meshio reads an ABAQUS / CalculiX shell deck and a NEi Nastran deck with the nodes, elements
// and coordinates the script made. The program itself runs each script in its command-line
// mode (`rodaruvur OUTPUT SCRIPT LOG`), which saves OUTPUT through the deck writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "decks/decks_test_support.h"
#include "peer_process.h"
#include "platform/encoding.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class PeerDecksTest : public DecksTest {
 protected:
  void SetUp() override {
    DecksTest::SetUp();
    folder_ = home_ / "peer";
    fs::create_directories(folder_);
    setenv("OMP_NUM_THREADS", "1", 1);
  }

  // Writes the script beside the deck and runs the program in its command-line mode, which
  // runs the script and saves the deck; the run must succeed.
  void save_deck(const std::string& deck, const std::vector<std::string>& script) {
    const std::string stem = deck.substr(0, deck.rfind('.'));
    const fs::path kva = folder_ / (stem + ".kva"), log = folder_ / (stem + "_log.txt");
    {
      std::ofstream out(kva, std::ios::binary);
      for (const std::string& l : script) out << platform::sjis(l) << "\r\n";
    }
    const fs::path said = folder_ / (stem + "_program.out");
    const int rc = run_in(folder_, {RV_BINARY, (folder_ / deck).string(), kva.string(), log.string()}, said);
    ASSERT_EQ(rc, 0) << read_file(said) << platform::cp932_to_utf8(read_file(log));
    ASSERT_TRUE(fs::exists(folder_ / deck)) << platform::cp932_to_utf8(read_file(log));
  }

  // Runs ccx on the deck `stem`.inp: it must end normally and write its results.
  void expect_solved(const std::string& stem) {
    const fs::path said = folder_ / (stem + "_ccx.out");
    const int rc = run_in(folder_, {"/usr/bin/ccx", "-i", stem}, said);
    EXPECT_EQ(rc, 0) << read_file(said) << read_file(folder_ / (stem + ".inp"));
    ASSERT_TRUE(fs::exists(folder_ / (stem + ".frd"))) << read_file(said);
    EXPECT_NE(read_file(folder_ / (stem + ".frd")).find("DISP"), std::string::npos);
  }

  // meshio's reading of a deck: "points cells types", then the coordinates, a point a line.
  std::string meshio_summary(const std::string& deck, const std::string& format) {
    const fs::path py = folder_ / "read.py";
    std::ofstream(py) << "import meshio\n"
                         "m = meshio.read('" + (folder_ / deck).string() + "', file_format='" + format + "')\n"
                         "print(len(m.points), sum(len(c.data) for c in m.cells), ' '.join(c.type for c in m.cells))\n"
                         "for p in m.points: print('%g %g %g' % tuple(p))\n";
    const int rc = run_in(folder_, {"/usr/bin/python3", py.string()}, folder_ / "meshio.out");
    EXPECT_EQ(rc, 0) << read_file(folder_ / "meshio.out") << read_file(folder_ / deck);
    return read_file(folder_ / "meshio.out");
  }

  fs::path folder_;
};

TEST_F(PeerDecksTest, CalculixSolvesTheDeckOfAScript) {
  save_deck("beam.inp", two_block_ccx_script("beam.inp"));
  expect_solved("beam");
}

// Three shells over a strip 3 long and 1 wide, in the x-y plane at z = 0.5.
const std::vector<std::string> kStrip = {
    "node,1,0,0,0.5", "node,2,1,0,0.5", "node,3,2,0,0.5", "node,4,3,0,0.5",
    "node,5,0,1,0.5", "node,6,1,1,0.5", "node,7,2,1,0.5", "node,8,3,1,0.5",
    "elem,1,2,6,5",   "elem,2,3,7,6",   "elem,3,4,8,7",
};
const char* kStripPoints = "0 0 0.5\n1 0 0.5\n2 0 0.5\n3 0 0.5\n0 1 0.5\n1 1 0.5\n2 1 0.5\n3 1 0.5\n";

std::vector<std::string> with(std::vector<std::string> model, const std::vector<std::string>& more) {
  model.insert(model.end(), more.begin(), more.end());
  return model;
}

TEST_F(PeerDecksTest, CalculixSolvesAShellDeckOfAScript) {
  save_deck("plate.inp", with(kStrip, {
      "solver,calculix,plate.inp",
      "output,\"*NODE, NSET=NALL\"", "nodesel,all", "output_node,calc",
      "output,\"*ELEMENT, TYPE=S4, ELSET=EALL\"", "elemsel,all", "output_elem,calc",
      "output,\"*MATERIAL, NAME=STEEL\"", "output,\"*ELASTIC\"", "output,\"210000., 0.3\"",
      "output,\"*SHELL SECTION, ELSET=EALL, MATERIAL=STEEL\"", "output,\"0.1\"",
      "output,\"*BOUNDARY\"", "output,\"1, 1, 6\"", "output,\"5, 1, 6\"",
      "output,\"*STEP\"", "output,\"*STATIC\"", "output,\"*CLOAD\"", "output,\"4, 3, -1.\"", "output,\"8, 3, -1.\"",
      "output,\"*NODE FILE\"", "output,\"U\"", "output,\"*END STEP\"",
      "end"}));
  expect_solved("plate");
}

TEST_F(PeerDecksTest, MeshioReadsAnAbaqusShellDeck) {
  // meshio reads no empty field after z: the user format ends the node line at z.
  save_deck("strip.inp", with(kStrip, {"solver,calculix,strip.inp", "output,\"*NODE\"", "nodesel,all",
                                       "output_node,\"\",\",\",\",\",\",\"", "output,\"*ELEMENT, TYPE=S4, ELSET=EALL\"",
                                       "elemsel,all", "output_elem,calc", "end"}));
  EXPECT_EQ(meshio_summary("strip.inp", "abaqus"), std::string("8 3 quad\n") + kStripPoints);
}

TEST_F(PeerDecksTest, MeshioReadsANastranDeck) {
  save_deck("strip.nas", with(kStrip, {"solver,neinastran,strip.nas", "format,8,1,,-8", "output,\"BEGIN BULK\"",
                                       "nodesel,all", "output_node,nastran", "elemsel,all", "output_elem,quad4",
                                       "output,\"ENDDATA\"", "end"}));
  EXPECT_EQ(meshio_summary("strip.nas", "nastran"), std::string("8 3 quad\n") + kStripPoints);
}

// A beam of four unit hexahedra along x, nodes i + 5 j + 10 k + 1.
std::vector<std::string> hex_beam() {
  std::vector<std::string> s;
  for (int k = 0; k <= 1; ++k)
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 4; ++i)
        s.push_back("node," + std::to_string(1 + i + 5 * j + 10 * k) + "," + std::to_string(i) + "," + std::to_string(j) + "," +
                    std::to_string(k));
  for (int i = 0; i < 4; ++i) {
    const int a = 1 + i;
    s.push_back("elem," + std::to_string(a) + "," + std::to_string(a + 1) + "," + std::to_string(a + 6) + "," + std::to_string(a + 5) +
                "," + std::to_string(a + 10) + "," + std::to_string(a + 11) + "," + std::to_string(a + 16) + "," + std::to_string(a + 15));
  }
  return s;
}

TEST_F(PeerDecksTest, CalculixSolvesTwentyNodeHexahedraOfTheSecondOrderCommand) {
  std::vector<std::string> script = {"solver,calculix,beam20.inp"};
  script = with(script, hex_beam());
  save_deck("beam20.inp", with(script, {
      "2次",
      "output,\"*NODE, NSET=NALL\"", "nodesel,all", "output_node,calc",
      "output,\"*ELEMENT, TYPE=C3D20, ELSET=EALL\"", "elemsel,all", "output_elem,calc",
      "output,\"*MATERIAL, NAME=STEEL\"", "output,\"*ELASTIC\"", "output,\"210000., 0.3\"",
      "output,\"*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\"",
      "output,\"*BOUNDARY\"", "output,\"1, 1, 3\"", "output,\"6, 1, 3\"", "output,\"11, 1, 3\"", "output,\"16, 1, 3\"",
      "output,\"*STEP\"", "output,\"*STATIC\"", "output,\"*CLOAD\"", "output,\"5, 3, -1.\"", "output,\"20, 3, -1.\"",
      "output,\"*NODE FILE\"", "output,\"U\"", "output,\"*END STEP\"",
      "end"}));
  // 20 corners and one mid-side node per edge (16 along x, 20 across); each element on two
  // lines, the first ending in a comma.
  const std::string deck = read_file(folder_ / "beam20.inp");
  const std::size_t nodes = deck.find("*NODE"), elements = deck.find("*ELEMENT"), material = deck.find("*MATERIAL");
  ASSERT_TRUE(nodes != std::string::npos && elements != std::string::npos && material != std::string::npos) << deck;
  const auto lines_between = [&](std::size_t from, std::size_t to) {
    return std::count(deck.begin() + static_cast<std::ptrdiff_t>(from), deck.begin() + static_cast<std::ptrdiff_t>(to), '\n') - 1;
  };
  EXPECT_EQ(lines_between(nodes, elements), 56) << deck;
  EXPECT_EQ(lines_between(elements, material), 8) << deck;
  expect_solved("beam20");
}

TEST_F(PeerDecksTest, CalculixSolvesSixNodeTrianglesOfTheConversion) {
  save_deck("tri6.inp", {
      "solver,calculix,tri6.inp",
      "node,1,0,0,0", "node,2,1,0,0", "node,3,2,0,0", "node,4,0,1,0", "node,5,1,1,0", "node,6,2,1,0",
      "elem,1,2,5,5", "elem,1,5,4,4", "elem,2,3,6,6", "elem,2,6,5,5",
      "elemsel,all", "要素コピー,shellshell123456,,sall",
      "output,\"*NODE, NSET=NALL\"", "nodesel,all", "output_node,calc",
      "output,\"*ELEMENT, TYPE=CPS6, ELSET=EALL\"", "elemsel,all", "output_elem,calc",
      "output,\"*MATERIAL, NAME=STEEL\"", "output,\"*ELASTIC\"", "output,\"210000., 0.3\"",
      "output,\"*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\"", "output,\"0.1\"",
      "output,\"*BOUNDARY\"", "output,\"1, 1, 2\"", "output,\"4, 1, 2\"",
      "output,\"*STEP\"", "output,\"*STATIC\"", "output,\"*CLOAD\"", "output,\"3, 1, 1.\"", "output,\"6, 1, 1.\"",
      "output,\"*NODE FILE\"", "output,\"U\"", "output,\"*END STEP\"",
      "end"});
  expect_solved("tri6");
}

// A pipe of shells closed at both ends by full-circle R covers and a node merge: CalculiX
// solves it under inner pressure, which it can only do when the surface hangs together.
TEST_F(PeerDecksTest, CalculixSolvesAPipeClosedByTwoCovers) {
  std::vector<std::string> s{"solver,calculix,pipe.inp", "cylindrical,0,0,0,0,0,0"};
  for (int j = 0; j < 3; ++j)
    for (int k = 0; k < 24; ++k)
      s.push_back("node," + std::to_string(1 + 100 * j + k) + ",10," + std::to_string(k <= 12 ? 15 * k : 15 * k - 360) + "," +
                  std::to_string(10 * j));
  for (int j = 0; j < 2; ++j)
    for (int k = 0; k < 24; ++k) {
      const int a = 1 + 100 * j + k, b = 1 + 100 * j + (k + 1) % 24;
      s.push_back("elem," + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(b + 100) + "," + std::to_string(a + 100));
    }
  s = with(s, {"nodesel,n,n,1,24", "rcover,-3,,,,360", "nodesel,n,n,201,224", "rcover,3,,,,360", "nodesel,all", "nodemerge",
               "output,\"*NODE, NSET=NALL\"", "nodesel,all", "output_node,calc",
               "output,\"*ELEMENT, TYPE=S4, ELSET=EALL\"", "elemsel,all", "output_elem,calc",
               "output,\"*MATERIAL, NAME=STEEL\"", "output,\"*ELASTIC\"", "output,\"210000., 0.3\"",
               "output,\"*SHELL SECTION, ELSET=EALL, MATERIAL=STEEL\"", "output,\"0.5\"",
               "output,\"*BOUNDARY\"", "output,\"1, 1, 6\"", "output,\"7, 1, 6\"", "output,\"13, 1, 6\"",
               "output,\"*STEP\"", "output,\"*STATIC\"", "output,\"*DLOAD\"", "output,\"EALL, P, 1.\"",
               "output,\"*NODE FILE\"", "output,\"U\"", "output,\"*END STEP\"", "end"});
  save_deck("pipe.inp", s);
  const std::string deck = read_file(folder_ / "pipe.inp");
  const std::size_t nodes = deck.find("*NODE"), elements = deck.find("*ELEMENT"), material = deck.find("*MATERIAL");
  ASSERT_TRUE(nodes != std::string::npos && elements != std::string::npos && material != std::string::npos) << deck;
  // 72 pipe nodes and 129 more per cover; 48 pipe shells and 140 per cover.
  EXPECT_EQ(std::count(deck.begin() + static_cast<std::ptrdiff_t>(nodes), deck.begin() + static_cast<std::ptrdiff_t>(elements), '\n') - 1, 72 + 2 * 129);
  EXPECT_EQ(std::count(deck.begin() + static_cast<std::ptrdiff_t>(elements), deck.begin() + static_cast<std::ptrdiff_t>(material), '\n') - 1, 48 + 2 * 140);
  expect_solved("pipe");
}

}  // namespace
}  // namespace rv
