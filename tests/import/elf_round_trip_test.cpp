// An ELF model written by the program from a model built by a script (a command-line run),
// read back through the read menu's ELF item: the same nodes, elements and materials.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "import/import_entry.h"
#include "import/import_test_support.h"
#include "import/mesh_import_entry.h"
#include "peer_process.h"
#include "platform/paths.h"
#include "shell/information_window.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

// Runs the program as a separate process on a script that builds two hexahedra with a common face
// and writes them as an ELF deck, then reads that deck in the test's own process through the menu
// handler. The tables filled by the read are compared with the numbers in the script. The helper
// here loads whole files so that a failed check can show the output, log or deck.
std::string text_of(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using ElfRoundTrip = ImportTest;

TEST_F(ElfRoundTrip, TheProgramsOwnModelReadsBackThroughTheReadMenu) {
  const fs::path folder = *platform::host_path(kFolder);
  // The stream is a temporary, so the script is flushed and closed at the end of this statement,
  // before the program is started on it.
  std::ofstream(folder / "build.kva", std::ios::binary)
      << "solver,elf,model.meg\r\n"
         "node,1,0,0,0\r\nnode,2,1,0,0\r\nnode,3,1,1,0\r\nnode,4,0,1,0\r\nnode,5,-0.5,0,1\r\nnode,6,1,0,1\r\n"
         "node,7,1,1,1\r\nnode,8,0,1,1\r\nnode,9,2,0,0\r\nnode,10,2,1,0\r\nnode,11,2,0,1\r\nnode,12,2,1,1.75\r\n"
         "elem,1,2,3,4,5,6,7,8\r\nelem,9,10,3,2,11,12,7,6\r\n"
         "output,\"BOOK  MEP\"\r\nnodesel,all\r\noutput_node,mgr1\r\nelemsel,all\r\n"
         "out_elem_card,1,\"MMB8 \"+e_num+\" 0 \"+e_mat+\" \"+elemb\r\noutput,\"BOOK  END\"\r\nend\r\n";
  const int rc = run_in(folder, {RV_BINARY, (folder / "model.meg").string(), (folder / "build.kva").string(),
                                 (folder / "build_log.txt").string()},
                        folder / "program.out");
  ASSERT_EQ(rc, 0) << text_of(folder / "program.out") << platform::cp932_to_utf8(text_of(folder / "build_log.txt"));

  import::wire_mesh_read_menus();
  // The menu handler asks for a file, so the answer has to be queued before the click.
  platform::queue_file_answer(std::string(kFolder) + "\\model.meg");
  TForm1::readELF_MEGClick();
  const std::string deck = text_of(folder / "model.meg");
  ASSERT_EQ(node_count, 12) << deck;
  ASSERT_EQ(elem_count, 2) << deck;
  EXPECT_EQ(mesh::node_position(5), (std::array<double, 3>{-0.5, 0, 1}));
  EXPECT_EQ(mesh::node_position(12), (std::array<double, 3>{2, 1, 1.75}));
  // The second element shares nodes 2, 3, 6 and 7 with the first; the order must survive too, not
  // just the set of nodes.
  EXPECT_EQ(conn(2, 8), (std::vector<std::int32_t>{9, 10, 3, 2, 11, 12, 7, 6})) << deck;
  EXPECT_EQ(elem_rec[2].label, 2);
  EXPECT_EQ(elem_rec[2].material, 1);
  EXPECT_EQ(TForm13::edit_ver.Text, "ELF");
}

}  // namespace
}  // namespace rv
