// The program in its command-line mode (`rodaruvur OUTPUT SCRIPT LOG`) runs a script that
// stores a node set, deletes a node before it, recalls the set, passes the x coordinates
// through an array while the nodes are scaled, and writes the set's nodes into a CalculiX
// deck: the deck holds exactly the members at their new places.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "peer_process.h"
#include "platform/encoding.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The node lines "number, x, y, z" after "*NODE" up to the next keyword.
std::vector<std::vector<double>> node_lines(const std::string& deck) {
  std::vector<std::vector<double>> rows;
  std::istringstream in(deck);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("*", 0) == 0) {
      inside = line.rfind("*NODE", 0) == 0;
      continue;
    }
    if (!inside || line.empty()) continue;
    std::vector<double> row;
    std::istringstream fields(line);
    for (std::string f; std::getline(fields, f, ',');) row.push_back(std::stod(f));
    rows.push_back(row);
  }
  return rows;
}

TEST(NamedSetsCommandLine, TheDeckHoldsTheRecalledSetAtItsNewPlaces) {
  const fs::path folder = fs::temp_directory_path() / ("rv_sets_cli_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The program keeps its settings and locks under the home it is started with: the test's
  // own folder, never the home of whoever runs the tests.
  ::setenv("HOME", folder.c_str(), 1);
  ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
  fs::create_directories(folder / "run");
  fs::permissions(folder / "run", fs::perms::owner_all);
  ::setenv("XDG_RUNTIME_DIR", (folder / "run").c_str(), 1);
  const std::vector<std::string> script = {
      "node,1,1,1,0", "node,2,2,1,0", "node,3,3,1,0", "node,4,4,1,0", "node,5,5,1,0",
      "節点選択,n,n,2,4", "節点選択,set,mid", "nodesel,n,n,1,1", "nodedel,1,1", "nodesel,n,n,5,5",
      "define_dimension,a,10", "nodesel,setfrom,MID", "dim,a[nsel],x,x",
      "nodecopy,scale,0,sall,,,2,1,1", "dim,a[-nsel],x,3,x", "nodecopy,scale,0,sall,,,m,3,m",
      "solver,calculix,sets.inp", "output,\"*NODE, NSET=MID\"", "output_node,calc", "end"};
  {
    std::ofstream out(folder / "sets.kva", std::ios::binary);
    for (const std::string& l : script) out << platform::sjis(l) << "\r\n";
  }
  const int rc = run_in(folder, {RV_BINARY, (folder / "sets.inp").string(), (folder / "sets.kva").string(),
                                 (folder / "sets_log.txt").string()},
                        folder / "program.out");
  ASSERT_EQ(rc, 0) << read_file(folder / "program.out") << platform::cp932_to_utf8(read_file(folder / "sets_log.txt"));
  const auto rows = node_lines(read_file(folder / "sets.inp"));
  ASSERT_EQ(rows.size(), 3u) << read_file(folder / "sets.inp");
  for (std::size_t k = 0; k < 3; ++k) {
    ASSERT_EQ(rows[k].size(), 4u) << read_file(folder / "sets.inp");
    EXPECT_EQ(rows[k][0], static_cast<double>(k + 2)) << "the members in order";
    EXPECT_DOUBLE_EQ(rows[k][1], static_cast<double>(k + 2)) << "x went through the array unchanged";
    EXPECT_DOUBLE_EQ(rows[k][2], 3.0) << "y scaled by 3";
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace rv
