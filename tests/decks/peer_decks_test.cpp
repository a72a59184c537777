// Decks written from a script, read by their peers: CalculiX (ccx) solves a C3D8 deck and an
// S4 deck whose material, boundary and step cards are the script's own text output, and
// meshio reads an ABAQUS / CalculiX shell deck and a NEi Nastran deck with the nodes, elements
// and coordinates the script made. The program itself runs each script in its command-line
// mode (`rodaruvur OUTPUT SCRIPT LOG`), which saves OUTPUT through the deck writer.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace rv
