// The I-DEAS universal file reader: nodes and their D exponents, the element types it reads
// and those it skips, element groups (dataset 2467) and restraint sets (dataset 791) from
// fixtures, and values it refuses.
#include <gtest/gtest.h>

#include <filesystem>

#include "import/import_test_support.h"
#include "import/universal_file_reader.h"
#include "platform/paths.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

// Each test puts an I-DEAS universal file into the deck folder, either a copied fixture or lines
// built in the test, and passes its program path to import::read_universal_file. The reader fills
// the global model tables, which the tests then check: node and element counts, connections,
// element records and named sets. The returned result tells whether the read completed and, if
// not, gives the message and line. Table entries count from 1.
class UniversalFileReader : public ImportTest {
 protected:
  // The fixture copied into the deck folder; its program path.
  static std::string fixture(const std::string& name) {
    const fs::path to = *platform::host_path(std::string(kFolder) + "\\" + name);
    // Overwriting lets a test run again when the deck folder still holds an earlier copy.
    fs::copy_file(fs::path(RV_FIXTURES) / "import" / name, to, fs::copy_options::overwrite_existing);
    return std::string(kFolder) + "\\" + name;
  }
};

std::string grid_line(int n) {
  char t[64];
  std::snprintf(t, sizeof t, "%10d%10d%10d%10d", n, 1, 1, 11);
  return t;
}

TEST_F(UniversalFileReader, ElementTypesGroupsAndTheSkippedShell) {
  const auto r = import::read_universal_file(fixture("groups.unv"));
  EXPECT_TRUE(r.completed) << r.message;
  ASSERT_EQ(node_count, 10);
  expect_point(at(7), 1, 1, 1.5);
  ASSERT_EQ(elem_count, 4);  // the thin shell (type 94) is skipped
  EXPECT_EQ(conn(1, 8), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(elem_rec[1].property, 115);
  // Unused places are filled in two ways: here the last node is repeated, while the two-node
  // element below gets zeros.
  EXPECT_EQ(conn(2, 4), (std::vector<std::int32_t>{2, 9, 10, 10}));
  // The table index and the file's label part here: entry 2 carries label 3.
  EXPECT_EQ(elem_rec[2].label, 3);
  EXPECT_EQ(conn(3, 4), (std::vector<std::int32_t>{9, 10, 0, 0}));
  EXPECT_EQ(conn(4, 4), (std::vector<std::int32_t>{1, 2, 3, 5}));
  EXPECT_EQ(elem_rec[4].property, -111);
  EXPECT_EQ(members(set_named("solidandshell")), (std::vector<int>{1, 3}));
  // A group without usable members still makes a set, unlike an empty restraint set.
  EXPECT_EQ(set_kind[set_named("nodesonly")], 2);
  EXPECT_TRUE(members(set_named("nodesonly")).empty());
}

TEST_F(UniversalFileReader, RestraintSetsByDirections) {
  const auto r = import::read_universal_file(fixture("restraints.unv"));
  EXPECT_TRUE(r.completed) << r.message;
  EXPECT_EQ(members(set_named("FIXED EDGE")), (std::vector<int>{1, 4, 5, 8}));
  EXPECT_EQ(members(set_named("FIXED EDGE_111")), (std::vector<int>{1, 4}));
  // Node 8 is in the whole set but in neither direction set, and the count of 3 below rules out a
  // fourth set for it.
  EXPECT_EQ(members(set_named("FIXED EDGE_110")), (std::vector<int>{5}));
  EXPECT_EQ(set_count, 3);  // sets without members are not made
  EXPECT_EQ(set_kind[1], 1);
}

TEST_F(UniversalFileReader, DExponentsQuadraticElementsAndTheDatasetLine) {
  std::vector<std::string> d = {"    -1", "  2411 "};
  for (int n = 1; n <= 20; ++n) {
    d.push_back(grid_line(n));
    // Node 3 gives 3.5D+01, 0.0D+00 and 1.0D-01, read as 35, 0 and 0.1.
    d.push_back("   " + std::to_string(n) + ".5D+01   0.0D+00   1.0D-01");
  }
  // The first -1 closes the node dataset and the second opens the element dataset.
  d.insert(d.end(), {"    -1", "    -1", "  2412", "        1       116         1         1         7        20",
                     "         1         2         3         4         5         6         7         8",
                     "         9        10        11        12        13        14        15        16",
                     "        17        18        19        20", "        2        42         1         1         7         6",
                     "         1         2         3         4         5         6", "    -1"});
  const auto r = import::read_universal_file(deck("q.unv", d));
  EXPECT_TRUE(r.completed) << r.message;
  ASSERT_EQ(node_count, 20);
  expect_point(at(3), 35, 0, 0.1);
  ASSERT_EQ(elem_count, 2);
  // The corners stand at places 1, 3, 5, 7, 13, 15, 17 and 19 of the record, with midside nodes
  // between them, so the reader must reorder them.
  EXPECT_EQ(conn(1, 8), (std::vector<std::int32_t>{1, 3, 5, 7, 13, 15, 17, 19}));
  // Corners 1, 3, 5 come first with 5 repeated, then midsides 2, 4, 6 with 6 repeated.
  EXPECT_EQ(conn(2, 8), (std::vector<std::int32_t>{1, 3, 5, 5, 2, 4, 6, 6}));
  EXPECT_EQ(elem_rec[2].property, 42);
  EXPECT_LT(elem_rec[2].type, 0);
}

TEST_F(UniversalFileReader, ValuesItCannotTakeEndTheReadNamingFileAndLine) {
  // The first D only at the eleventh node: the values are not converted.
  std::vector<std::string> d = {"    -1", "  2411"};
  for (int n = 1; n <= 11; ++n) {
    d.push_back(grid_line(n));
    d.push_back(n == 11 ? "   1.5D+01   0.0   0.0" : "   1.5E+01   0.0   0.0");
  }
  const auto r = import::read_universal_file(deck("bad.unv", d));
  EXPECT_FALSE(r.completed);
  EXPECT_EQ(r.line, 24);
  EXPECT_NE(r.message.find("'1.5D+01'"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("bad.unv"), std::string::npos) << r.message;
  // The ten nodes read before the refused value stay in the table.
  EXPECT_EQ(node_count, 10);
}

}  // namespace
}  // namespace rv
