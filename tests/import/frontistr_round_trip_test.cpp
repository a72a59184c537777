// A FrontISTR mesh written by the program from a model built by a script, read back by a
// second script's file-input command and written again: the two decks are the same, and the
// model read from the deck is the model that was written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "import/frontistr_mesh_reader.h"
#include "import/import_test_support.h"
#include "peer_process.h"
#include "platform/paths.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

// The deck part of both scripts: nodes, two bricks, a quadrilateral and a triangle shell.
const char* kDeck =
    "output,\"!HEADER\"\r\noutput,\" round trip\"\r\n"
    "output,\"!NODE\"\r\nnodesel,all\r\noutput_node,front\r\n"
    "output,\"!ELEMENT, TYPE=361, EGRP=BRICKS\"\r\nelemsel,n,e,1,2\r\noutput_elem,front\r\n"
    "output,\"!ELEMENT, TYPE=741, EGRP=SHELLS\"\r\nelemsel,n,e,3,3\r\noutput_elem,front\r\n"
    "output,\"!ELEMENT, TYPE=731, EGRP=SHELLS\"\r\nelemsel,n,e,4,4\r\noutput_elem,front\r\n"
    "output,\"!END\"\r\nend\r\n";

using FrontistrRoundTrip = ImportTest;

TEST_F(FrontistrRoundTrip, TheProgramsOwnDeckReadsBackToTheSameModel) {
  const fs::path folder = *platform::host_path(kFolder);
  std::ofstream(folder / "build.kva", std::ios::binary)
      << "solver,frontistr,model.msh\r\n"
         "node,1,0,0,0\r\nnode,2,1,0,0\r\nnode,3,1,1,0\r\nnode,4,0,1,0\r\nnode,5,-0.5,0,1\r\nnode,6,1,0,1\r\n"
         "node,7,1,1,1\r\nnode,8,0,1,1\r\nnode,9,2,0,0\r\nnode,10,2,1,0\r\nnode,11,2,0,1\r\nnode,12,2,1,1\r\n"
         "node,21,0,0,2.25\r\nnode,22,2,0,2.25\r\nnode,23,2,1,2.25\r\n"
         "elem,1,2,3,4,5,6,7,8\r\nelem,9,10,3,2,11,12,7,6\r\nelem,21,22,23,5\r\nelem,21,22,23,23\r\n"
      << kDeck;
  std::ofstream(folder / "again.kva", std::ios::binary) << "input_file,model,.msh,frontistr\r\nsolver,frontistr,again.msh\r\n"
                                                         << kDeck;
  for (const char* name : {"model", "again"}) {
    const std::string script = std::string(name == std::string("model") ? "build" : "again") + ".kva";
    const int rc = run_in(folder, {RV_BINARY, (folder / (std::string(name) + ".msh")).string(), (folder / script).string(),
                                   (folder / (std::string(name) + "_log.txt")).string()},
                          folder / "program.out");
    ASSERT_EQ(rc, 0) << name << ": " << text_of(folder / "program.out")
                     << platform::cp932_to_utf8(text_of(folder / (std::string(name) + "_log.txt")));
  }
  const std::string written = text_of(folder / "model.msh");
  EXPECT_EQ(text_of(folder / "again.msh"), written) << written;

  // The model the deck holds, read in this process.
  const auto r = import::read_frontistr_mesh(std::string(kFolder) + "\\model.msh", false);
  ASSERT_TRUE(r.completed) << r.message;
  ASSERT_EQ(node_count, 15);
  ASSERT_EQ(elem_count, 4);
  EXPECT_DOUBLE_EQ(node_xyz.at(5, 1), -0.5);
  EXPECT_DOUBLE_EQ(node_xyz.at(13, 3), 2.25);
  EXPECT_EQ(conn(2, 8), (std::vector<std::int32_t>{9, 10, 3, 2, 11, 12, 7, 6}));
  EXPECT_EQ(conn(3, 4), (std::vector<std::int32_t>{21, 22, 23, 5}));
  EXPECT_EQ(conn(4, 4), (std::vector<std::int32_t>{21, 22, 23, 23}));
  EXPECT_EQ(members(set_named("bricks")), (std::vector<int>{1, 2}));
  EXPECT_EQ(members(set_named("shells")), (std::vector<int>{3, 4}));
}

}  // namespace
}  // namespace rv
