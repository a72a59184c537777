// The shared node copy machinery: item letters and modes, row points, and the writer's undo.
#include "mesh/node_copy_core.h"

#include "interpreter/statement_fields.h"
#include "mesh_test_support.h"

namespace rv {
namespace {

// Statement text is put in the statement buffer, read into copy items and evaluated, and a row
// point is then computed from a source point, the row number and the row count. NodeCopyWriter
// puts such points into the node table and takes its changes back unless keep() is called. The
// tests call these parts directly, without running a whole copy command.
class NodeCopyCoreTest : public MeshTest {
 protected:
  static mesh::CopyItems items_of(const std::string& statement) {
    TForm2::Define_buf2x(1, platform::sjis(statement));
    mesh::CopyItems it = mesh::read_copy_items();
    EXPECT_TRUE(mesh::evaluate_copy_items(1, it));
    return it;
  }
};

TEST_F(NodeCopyCoreTest, LettersChooseModesAndKeptAxes) {
  struct Case {
    const char* statement;
    mesh::CopyMode mode;
    std::array<bool, 3> keep;
    double c;
  };
  // m, k and i hold their own axis and set how the number on the remaining axis is taken, in
  // either letter case. Words such as xsel select the end-value mode without holding an axis.
  const Case cases[] = {
      {"nodecopy,3,1,1,1,1,2,0,0", mesh::CopyMode::plain, {false, false, false}, 1},
      {"nodecopy,3,1,1,1,1,23,M,m", mesh::CopyMode::end_value, {false, true, true}, 0},
      {"nodecopy,3,1,1,1,1,k,18,K", mesh::CopyMode::end_increment, {true, false, true}, 1},
      {"nodecopy,3,1,1,1,1,i,5,i", mesh::CopyMode::mirror, {true, false, true}, 1},
      {"nodecopy,3,1,1,1,1,xsel*2,ysel,zsel", mesh::CopyMode::end_value, {false, false, false}, 0},
  };
  for (const Case& k : cases) {
    TForm2::Define_buf2x(1, platform::sjis(k.statement));
    // Reading alone settles the mode and the kept axes; nothing has been evaluated yet.
    const mesh::CopyItems it = mesh::read_copy_items();
    EXPECT_EQ(it.mode(), k.mode) << k.statement;
    EXPECT_EQ(it.keep, k.keep) << k.statement;
    EXPECT_EQ(it.c, k.c) << k.statement;
  }
  TForm2::Define_buf2x(1, platform::sjis("nodecopy,3,1,1,1,1,m,k,0"));
  EXPECT_EQ(mesh::read_copy_items().modes_used(), 2);
}

TEST_F(NodeCopyCoreTest, RowPointsOfEachMode) {
  const std::array<double, 3> S{1, 2, 3};
  const auto plain = items_of("nodecopy,3,1,1,1,1,2,0,-1");
  // Row 3 lies two increments from the source: 1+2·2=5 and 3-2·1=1.
  expect_point(mesh::copy_row_point(plain, S, 3, 3, false, 1), 5, 2, 1);
  const auto end = items_of("nodecopy,3,1,1,1,1,m,23,m");
  // Row 2 of 3 is halfway from y=2 to the end value 23, which is 12.5.
  expect_point(mesh::copy_row_point(end, S, 2, 3, false, 1), 1, 12.5, 3);
  expect_point(mesh::copy_row_point(end, S, 3, 3, false, 1), 1, 23, 3);
  const auto inc = items_of("nodecopy,3,1,1,1,1,k,18,k");
  expect_point(mesh::copy_row_point(inc, S, 3, 3, false, 1), 1, 20, 3);
  const auto mirror = items_of("nodecopy,3,1,1,1,1,i,5,i");
  // The last row is the mirror image about y=5, 2·5-2=8; the middle row falls on the mirror plane
  // itself.
  expect_point(mesh::copy_row_point(mirror, S, 3, 3, false, 1), 1, 8, 3);
  expect_point(mesh::copy_row_point(mirror, S, 2, 3, false, 1), 1, 5, 3);
}

TEST_F(NodeCopyCoreTest, WriterUndoesNewAndOverwrittenNodes) {
  lines({"node,1,0,0,0", "node,2,1,0,0"});
  ASSERT_EQ(node_count, 2);
  {
    // This writer leaves its block without keep(), so node 7 must vanish and node 2 must return to
    // (1, 0, 0).
    mesh::NodeCopyWriter w(false, true);
    EXPECT_EQ(w.place(2, 1, {5, 5, 5}), mesh::PlaceError::none);
    EXPECT_EQ(w.place(7, 1, {7, 0, 0}), mesh::PlaceError::none);
    // Only node 7 counts as made, since node 2 was overwritten in place.
    EXPECT_EQ(w.made(), 1);
    EXPECT_EQ(w.place(0, 1, {0, 0, 0}), mesh::PlaceError::label_not_positive);
    EXPECT_EQ(w.place(cap_node_label, 1, {0, 0, 0}), mesh::PlaceError::label_too_high);
  }
  EXPECT_EQ(node_count, 2);
  EXPECT_EQ(slot(7), 0);
  expect_point(at(2), 1, 0, 0);
  {
    mesh::NodeCopyWriter w(false, true);
    EXPECT_EQ(w.place(7, 1, {7, 0, 0}), mesh::PlaceError::none);
    w.keep();
  }
  EXPECT_EQ(node_count, 3);
  expect_point(at(7), 7, 0, 0);
}

TEST_F(NodeCopyCoreTest, WriterStopsAtTheTableEnd) {
  allocate(6, 100);
  mesh::NodeCopyWriter w(false, true);
  int placed = 0;
  while (w.place(placed + 1, 0, {0, 0, 0}) == mesh::PlaceError::none) ++placed;
  EXPECT_EQ(placed, mesh::last_node_slot());
  // The same request is repeated because the loop only shows that placing failed, not that a full
  // table was the reason.
  EXPECT_EQ(w.place(placed + 1, 0, {0, 0, 0}), mesh::PlaceError::table_full);
}

}  // namespace
}  // namespace rv
