// The run reset clears only the part of the model tables that can hold data; a chained file
// marks what was made before it; a run ends with every element labelled by its index.
#include <gtest/gtest.h>

#include "interpreter/interpreter_services.h"
#include "interpreter/run_model.h"
#include "interpreter/run_reset.h"
#include "interpreter_test_support.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/table_allocation.h"

namespace rv {
namespace {

// Plants values just inside and just outside the range that the run reset has to clear, calls it
// through Trace_Shokica, and reads the tables back. The other tests drive the marking for a
// chained file, the relabelling after a run, the count of selected nodes and a signed tetrahedron
// volume. They work on shared global tables, which SetUp sizes before each test so that the far
// rows exist.
class RunResetTest : public AllocatedTablesTest {
 protected:
  void SetUp() override {
    AllocatedTablesTest::SetUp();
    allocate_tables(250000, 260000, 1000);
  }
};

// The limits lie 200000 past the data: the highest label, 5 * 1000 = 5000, makes 205000 the last
// cleared label slot, and the 1000 nodes make 201000 the last cleared row. Element rows go equally
// far although there are only 800 elements.
TEST_F(RunResetTest, ClearsLabelsAndSlotsWithinTheUsedRangeOnly) {
  node_count = 1000;
  elem_count = 800;
  for (int s = 1; s <= node_count; ++s) node_label[s] = 5 * s;  // up to 5,000
  node_index_of_label[205000] = 7;
  node_index_of_label[205001] = 7;
  node_flag.at(201000, 2) = 1;
  node_flag.at(201001, 2) = 1;
  elem_conn.at(201000, 1) = 9;
  elem_conn.at(201001, 1) = 9;
  TForm2::Trace_Shokica(true);
  EXPECT_EQ(node_count, 0);
  EXPECT_EQ(elem_count, 0);
  EXPECT_EQ(node_index_of_label[205000], 0);
  EXPECT_EQ(node_index_of_label[205001], 7);
  EXPECT_EQ(node_flag.at(201000, 2), 0);
  EXPECT_EQ(node_flag.at(201000, 1), 1);
  EXPECT_EQ(node_flag.at(201001, 2), 1);
  EXPECT_EQ(elem_conn.at(201000, 1), 0);
  EXPECT_EQ(elem_conn.at(201001, 1), 9);
  EXPECT_EQ(elem_rec[5].property, 1);
}

// Adding 200000 here would give 449000 and 459000, past the allocated sizes, so the reset has to
// stop at the capacities and still handle the last entry.
TEST_F(RunResetTest, ClearingStaysInsideTheCapacities) {
  node_count = 249000;
  node_label[1] = 259000;
  node_index_of_label[cap_node_label] = 3;
  TForm2::Trace_Shokica(true);
  EXPECT_EQ(node_index_of_label[cap_node_label], 0);
  EXPECT_EQ(node_flag.at(cap_count, 1), 1);
}

TEST_F(RunResetTest, ChainedFileMarksWhatWasMadeBefore) {
  node_count = 3;
  elem_count = 2;
  int nodes_seen = 5, elems_seen = 0;
  // Row 5 lies beyond the 3 nodes but within nodes_seen, and its old mark has to go. The seen
  // counts only grow: 5 stays, 0 becomes 2.
  node_flag.at(5, 4) = 1;
  run_model::mark_made_before_file(nodes_seen, elems_seen);
  EXPECT_EQ(node_flag.at(3, 4), 1);
  EXPECT_EQ(elem_flag.at(2, 4), 1);
  EXPECT_EQ(node_flag.at(5, 4), 0);
  EXPECT_EQ(nodes_seen, 5);
  EXPECT_EQ(elems_seen, 2);
}

TEST_F(RunResetTest, ElementsAreLabelledByIndexAfterARun) {
  elem_count = 10;
  for (int e = 1; e <= 10; ++e) elem_rec[e].label = 100 + e;
  run_model::region_and_labels_after_run();
  for (int e = 1; e <= 10; ++e) EXPECT_EQ(elem_rec[e].label, e);
  EXPECT_EQ(sel_region.at(10, 2), 1);
}

}  // namespace
}  // namespace rv


namespace rv {
namespace {

TEST_F(RunResetTest, SelectedNodesAndTetrahedronVolume) {
  node_count = 4;
  const double xyz[5][3] = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int s = 1; s <= 4; ++s)
    for (int c = 0; c < 3; ++c) node_xyz.at(s, c + 1) = xyz[s][c];
  node_flag.at(2, 2) = node_flag.at(4, 2) = 1;
  node_flag.at(5, 2) = 1;  // beyond node_count
  EXPECT_EQ(TForm4::num_nsel(0), 2);
  EXPECT_DOUBLE_EQ(TForm4::Tetra_taiseki_nxyz(1, 2, 3, 0, 0, 1), 1.0 / 3.0);
  // Swapping nodes 2 and 3 reverses the orientation, which flips the sign.
  EXPECT_DOUBLE_EQ(TForm4::Tetra_taiseki_nxyz(1, 3, 2, 0, 0, 1), -1.0 / 3.0);
}

}  // namespace
}  // namespace rv
