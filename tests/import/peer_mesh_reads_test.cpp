// One geometry meshed by gmsh and written as Nastran bulk data (free and small fields), as an
// I-DEAS universal file and as an ABAQUS deck reads to the same nodes and elements through
// each reader; one model written by the program's own NISA, Nastran and Marc writers (a
// command-line run) reads back to that model.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "import/import_test_support.h"
#include "import/marc_deck_reader.h"
#include "import/nastran_deck_reader.h"
#include "import/nisa_deck_reader.h"
#include "import/universal_file_reader.h"
#include "peer_process.h"
#include "platform/paths.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

// Nodes are matched by label and compared within the tolerance, elements must be equal. Equal node
// counts together with each wanted label being found mean that the two sets of labels are the
// same. The label is checked before it is looked up, because at() throws when it is missing.
void expect_same(const Model& got, const Model& want, double tolerance, const std::string& what) {
  ASSERT_EQ(got.nodes.size(), want.nodes.size()) << what;
  EXPECT_EQ(got.elements, want.elements) << what;
  for (const auto& [label, xyz] : want.nodes) {
    ASSERT_TRUE(got.nodes.count(label)) << what << " node " << label;
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got.nodes.at(label)[c], xyz[c], tolerance) << what << " node " << label;
  }
}

class PeerMeshReads : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    // The same folder under two names: the tools and the test write through this host path, while
    // the readers get the program's own path built from kFolder.
    folder_ = *platform::host_path(kFolder);
  }
  // Reads a file of the deck folder with `read`; the read must complete.
  Model read_model(const std::string& name, const std::function<import::DeckReadResult(const std::string&)>& read) {
    // The result is taken from the current model, so nodes and elements of the file read before
    // must not be left in it.
    TForm2::Trace_Shokica(true);
    const auto r = read(std::string(kFolder) + "\\" + name);
    EXPECT_TRUE(r.completed) << name << ": " << r.message << "\n" << text_of(folder_ / name);
    return model_now();
  }
  // Writes `file` in the deck folder by a command-line run of the script.
  void write_by_program(const std::string& file, const std::vector<std::string>& script) {
    // The script and the log take the name up to the first dot. fixed.nas and fixed.dat therefore
    // share them, which works because the decks are written one after the other.
    const std::string stem = file.substr(0, file.find('.'));
    {
      // The inner block closes the script before the program is started, so the text is complete
      // on disk.
      std::ofstream out(folder_ / (stem + ".kva"), std::ios::binary);
      // The program takes its script in CP932 with CR LF line ends; the Marc scripts contain a
      // command in Japanese.
      for (const std::string& l : script) out << platform::sjis(l) << "\r\n";
    }
    const int rc = run_in(folder_, {RV_BINARY, (folder_ / file).string(), (folder_ / (stem + ".kva")).string(),
                                    (folder_ / (stem + "_log.txt")).string()},
                          folder_ / "program.out");
    // On failure the output and the log are shown, the log converted from CP932.
    ASSERT_EQ(rc, 0) << file << text_of(folder_ / "program.out") << platform::cp932_to_utf8(text_of(folder_ / (stem + "_log.txt")));
  }
  void gmsh(const std::string& geo, const std::vector<std::string>& options, const std::string& out) {
    // The option -3 asks gmsh for a volume mesh; the output name and the geometry follow the
    // options of the format.
    std::vector<std::string> args = {"/usr/bin/gmsh", "-3"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {"-o", out, geo});
    ASSERT_EQ(run_in(folder_, args, folder_ / "gmsh.out"), 0) << text_of(folder_ / "gmsh.out");
  }
  fs::path folder_;
};

TEST_F(PeerMeshReads, OneGmshGeometryReadsAlikeInEveryFormat) {
  // The first geometry is a block of 3 x 3 x 2 = 18 hexahedra, made by extruding a line of four
  // points; the second is a box filled with tetrahedra. With a physical volume defined, gmsh saves
  // the elements of that group and leaves out those of the edges and surfaces.
  const std::map<std::string, std::string> geometries = {
      {"hexa", "Point(1) = {0, 0, 0};\nPoint(2) = {2, 0, 0};\nLine(1) = {1, 2};\nTransfinite Curve{1} = 4;\n"
               "s[] = Extrude {0, 1.5, 0} { Curve{1}; Layers{3}; Recombine; };\n"
               "v[] = Extrude {0, 0, 1} { Surface{s[1]}; Layers{2}; Recombine; };\n"
               "Physical Volume(\"solid\") = {v[1]};\n"},
      {"tetra", "SetFactory(\"OpenCASCADE\");\nBox(1) = {0, 0, 0, 1, 0.5, 0.25};\nMesh.MeshSizeMax = 0.2;\n"
                "Physical Volume(\"solid\") = {1};\n"},
  };
  for (const auto& [name, text] : geometries) {
    // The temporary stream is closed at the end of this statement, before gmsh opens the file.
    std::ofstream(folder_ / (name + ".geo")) << text;
    gmsh(name + ".geo", {"-format", "inp"}, name + ".inp");
    gmsh(name + ".geo", {"-format", "bdf", "-setnumber", "Mesh.BdfFieldFormat", "0"}, name + "_free.bdf");
    gmsh(name + ".geo", {"-format", "bdf", "-setnumber", "Mesh.BdfFieldFormat", "1"}, name + "_small.bdf");
    gmsh(name + ".geo", {"-format", "unv"}, name + ".unv");
    const Model abaqus = read_model(name + ".inp", [](const std::string& p) { return import::read_abaqus_deck(p, false); });
    // The ABAQUS read is the reference for the others. Without this check four empty models would
    // agree with one another.
    ASSERT_GT(abaqus.elements.size(), 10u) << name;
    const auto nastran = [](const std::string& p) { return import::read_nastran_deck(p, false); };
    // gmsh writes reals of eight characters in both forms: seven significant digits.
    expect_same(read_model(name + "_free.bdf", nastran), abaqus, 5e-6, name + " free");
    expect_same(read_model(name + "_small.bdf", nastran), abaqus, 5e-6, name + " small");
    // The universal file carries more digits than the eight-character reals of the bulk data, so
    // the tolerance is much tighter.
    expect_same(read_model(name + ".unv", import::read_universal_file), abaqus, 1e-9, name + " unv");
  }
}

// The model every deck is written from: two hexahedra, a wedge and a quadrilateral shell.
const std::vector<std::string> kModel = {
    "node,1,0,0,0", "node,2,1,0,0",   "node,3,1,1,0",     "node,4,0,1,0",   "node,5,0,0,1",
    "node,6,1,0,1", "node,7,1,1,1",   "node,8,0,1,1",     "node,9,2,0,0",   "node,10,2,1,0",
    "node,11,2,0,1", "node,12,2,1,1", "node,13,3,0,0.5", "node,14,3,1,-0.25",
    "elem,1,2,3,4,5,6,7,8", "elem,2,9,10,3,6,11,12,7", "elem,9,13,10,10,11,13,12,12", "elem,5,6,7,8"};

// The model is built twice from the same lines: in this process as the reference, and in a
// separate run of the program that writes the deck. Whatever a writer and its reader understand
// differently shows as a difference between the two.
TEST_F(PeerMeshReads, TheProgramsOwnDecksReadBackToTheModel) {
  // Each kind of element has its own output command, so the elements are selected by kind first: 1
  // and 2 are hexahedra, 3 is the wedge and 4 the shell. Both Nastran decks end with these lines.
  const std::vector<std::string> nastran_elements = {"elemsel,n,e,1,2", "output_elem,hexa", "elemsel,n,e,3,3",
                                                     "output_elem,penta", "elemsel,n,e,4,4", "output_elem,quad4",
                                                     "output,\"ENDDATA\""};
  // Gives the script for a Marc deck. The two arguments are the only difference between the fixed
  // and the comma form: the separators of the node lines and the option of the element command.
  const auto marc = [](const std::string& node_piece, const std::string& unit_option) {
    std::vector<std::string> s = {"solver,marc,x.dat", "output,\"title\"", "output,\"sizing\"", "output,\"elements,7\"",
                                  "output,\"alloc\"", "output,\"solver\"", "format,20,2,,-10", "output,\"coordinates\"",
                                  "output,\"3,14\"", "nodesel,all", "output_node,\"\"," + node_piece, "format,20,2,,-6",
                                  "output,\"connectivity\"", "output,\"4\""};
    // The number paired with each range is the Marc element type: 7 for the hexahedra, 136 for the
    // wedge and 75 for the shell.
    for (const auto& [set, unit] : {std::pair{"1,2", "7"}, std::pair{"3,3", "136"}, std::pair{"4,4", "75"}}) {
      s.push_back(std::string("elemsel,n,e,") + set);
      s.push_back(std::string("要素出力,marc,") + unit + unit_option);
    }
    s.push_back("output,\"end option\"");
    return s;
  };
  struct Deck {
    std::string file;
    std::vector<std::string> script;
    std::function<import::DeckReadResult(const std::string&)> read;
  };
  const auto nastran = [](const std::string& p) { return import::read_nastran_deck(p, false); };
  const std::vector<Deck> decks = {
      {"own.nis", {"solver,nisa,x.nis", "output,\"*NODES\"", "nodesel,all", "output_node,nisa", "output,\"*ELEMENTS\"",
                   "elemsel,all", "output_elem,nisa", "output,\"*ENDDATA\""},
       [](const std::string& p) { return import::read_nisa_deck(p, false); }},
      {"free.nas", {"solver,neinastran,x.nas", "format,8,1,,-8", "output,\"BEGIN BULK\"", "nodesel,all", "output_node,nastran"},
       nastran},
      {"fixed.nas", {"solver,neinastran,x.nas", "format,8,1,,-8", "output,\"BEGIN BULK\"", "nodesel,all",
                     "output_node,nastran,fix"},
       nastran},
      {"fixed.dat", marc("\"\",\"\",\"\",\"\"", ""), import::read_marc_deck},
      {"comma.dat", marc("\",\",\",\",\",\",\"\"", ",comma"), import::read_marc_deck},
  };
  TForm2::Trace_Shokica(true);
  lines(kModel);
  // Taken before the loop, since the reads below replace the current model.
  const Model model = model_now();
  ASSERT_EQ(model.elements.size(), 4u);
  for (const Deck& d : decks) {
    // The run starts with no model of its own, so the script first builds it, then writes the
    // deck, and ends with "end".
    std::vector<std::string> script = kModel;
    script.insert(script.end(), d.script.begin(), d.script.end());
    // The bulk data scripts stop after the nodes; the element cards and ENDDATA are added here.
    if (d.file.ends_with(".nas")) script.insert(script.end(), nastran_elements.begin(), nastran_elements.end());
    script.push_back("end");
    write_by_program(d.file, script);
    expect_same(read_model(d.file, d.read), model, 1e-6, d.file);
  }
}

// The element card of the NISA writer is label, material, type, property: the reader takes
// each number back from its own field.
TEST_F(PeerMeshReads, NisaElementCardsKeepMaterialTypeAndProperty) {
  std::vector<std::string> script = kModel;
  // The ranges overlap on purpose of the check: property 7 on elements 1 and 2, material 3 on 2
  // and 3, type 4 on 3 and 4, with 1 left elsewhere. The four elements get four different triples,
  // and exchanging two of the fields would change at least one of them.
  script.insert(script.end(), {"real,7,1,2", "material,3,2,3", "type,4,3,4", "solver,nisa,attr.nis", "output,\"*NODES\"",
                               "nodesel,all", "output_node,nisa", "output,\"*ELEMENTS\"", "elemsel,all", "output_elem,nisa",
                               "output,\"*ENDDATA\"", "end"});
  write_by_program("attr.nis", script);
  TForm2::Trace_Shokica(true);
  const Model read = read_model("attr.nis", [](const std::string& p) { return import::read_nisa_deck(p, false); });
  // Fatal, because the loop below reads elements 1 to 4 of the current model.
  ASSERT_EQ(read.elements.size(), 4u) << text_of(folder_ / "attr.nis");
  const std::vector<std::array<std::int32_t, 3>> want = {{7, 1, 1}, {7, 3, 1}, {1, 3, 4}, {1, 1, 4}};  // property, material, type
  for (int e = 1; e <= 4; ++e)
    EXPECT_EQ((std::array<std::int32_t, 3>{elem_rec[e].property, elem_rec[e].material, elem_rec[e].type}), want[e - 1])
        << "element " << e << "\n" << text_of(folder_ / "attr.nis");
}

}  // namespace
}  // namespace rv
