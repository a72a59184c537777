// A hexahedron mesh written by gmsh (-format inp) and the same mesh written again by the
// program's own CalculiX writer (a command-line run that reads the gmsh deck with the
// file-input command and saves it) read back to the same counts and coordinates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "import/import_test_support.h"
#include "peer_process.h"
#include "platform/paths.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

using GmshRoundTrip = ImportTest;

TEST_F(GmshRoundTrip, GmshDeckAndTheProgramsOwnDeckReadAlike) {
  const fs::path folder = *platform::host_path(kFolder);
  std::ofstream(folder / "cube.geo") << "Point(1) = {0, 0, 0};\nPoint(2) = {2, 0, 0};\nLine(1) = {1, 2};\n"
                                        "Transfinite Curve{1} = 4;\n"
                                        "s[] = Extrude {0, 1.5, 0} { Curve{1}; Layers{3}; Recombine; };\n"
                                        "v[] = Extrude {0, 0, 1} { Surface{s[1]}; Layers{2}; Recombine; };\n"
                                        "Physical Volume(\"solid\") = {v[1]};\n";
  ASSERT_EQ(run_in(folder, {"/usr/bin/gmsh", "-3", "-format", "inp", "-o", "cube.inp", "cube.geo"}, folder / "gmsh.out"), 0)
      << text_of(folder / "gmsh.out");
  std::ofstream(folder / "again.kva", std::ios::binary)
      << "input_file,cube,.inp\r\nsolver,calculix,again.inp\r\n"
         "output,\"*NODE, NSET=NALL\"\r\nnodesel,all\r\noutput_node,calc\r\n"
         "output,\"*ELEMENT, TYPE=C3D8, ELSET=EALL\"\r\nelemsel,all\r\noutput_elem,calc\r\nend\r\n";
  const int rc = run_in(folder, {RV_BINARY, (folder / "again.inp").string(), (folder / "again.kva").string(),
                                      (folder / "again_log.txt").string()},
                             folder / "program.out");
  ASSERT_EQ(rc, 0) << text_of(folder / "program.out") << platform::cp932_to_utf8(text_of(folder / "again_log.txt"));

  ASSERT_TRUE(read(std::string(kFolder) + "\\cube.inp").completed);
  const Model from_gmsh = model_now();
  EXPECT_EQ(from_gmsh.nodes.size(), 48u);
  EXPECT_EQ(from_gmsh.elements.size(), 18u);
  EXPECT_EQ(members(set_named("solid")).size(), 18u);
  TForm2::Trace_Shokica(true);
  ASSERT_TRUE(read(std::string(kFolder) + "\\again.inp").completed) << text_of(folder / "again.inp");
  const Model from_program = model_now();
  ASSERT_EQ(from_program.nodes.size(), from_gmsh.nodes.size());
  EXPECT_EQ(from_program.elements, from_gmsh.elements);
  for (const auto& [label, xyz] : from_gmsh.nodes) {
    ASSERT_TRUE(from_program.nodes.count(label)) << label;
    // The CalculiX node cards carry seven significant digits.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(from_program.nodes.at(label)[c], xyz[c], 1e-6) << label;
  }
}

}  // namespace
}  // namespace rv
