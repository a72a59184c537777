// The element command and the attribute commands.
#include "mesh/element_attributes.h"
#include "mesh_test_support.h"

namespace rv {
namespace {

// Runs the element command and the commands for its attribute numbers as script lines, then reads
// the connectivity and record tables back. An attribute is addressed by index: 1 is the real
// number, 2 the material and 3 the type. A test first makes its nodes with nodes(), because elem
// looks up the numbers it is given. States that are awkward to script, such as a full table or a
// selection, are written straight into the shared tables.
class ElementCommandTest : public MeshTest {
 protected:
  void nodes(int n) {
    std::vector<std::string> l;
    for (int k = 1; k <= n; ++k) l.push_back("node," + std::to_string(k) + "," + std::to_string(k) + ",0,0");
    lines(l);
  }
  std::vector<std::int32_t> attributes(int k) {
    std::vector<std::int32_t> v;
    for (int e = 1; e <= elem_count; ++e) v.push_back(elem_attribute(elem_rec[e], k));
    return v;
  }
};

TEST_F(ElementCommandTest, FiveNumbersMakeAHexahedron) {
  nodes(14);
  // With five numbers the last is an offset, not a node: 1 to 4 plus 10 gives the second face 11
  // to 14, hence the 14 nodes.
  line("elem,1,2,3,4,10");
  ASSERT_EQ(elem_count, 1);
  EXPECT_EQ(conn(1, 10), (std::vector<std::int32_t>{1, 2, 3, 4, 11, 12, 13, 14, 0, 0}));
  EXPECT_EQ(last_message(), "Element  , 1, 2, 3, 4, 11, 12, 13, 14  Element number= 1 Real number=1 Material number=1 Type number=1");
  line("elem,5,6,7,7");
  EXPECT_EQ(conn(2, 10), (std::vector<std::int32_t>{5, 6, 7, 7, 0, 0, 0, 0, 0, 0}));
  line("elem,5,6,0,0,0,0,0,8");
  EXPECT_EQ(conn(3), (std::vector<std::int32_t>{5, 6, 0, 0, 0, 0, 0, 8})) << "empty slots in between stay 0";
  EXPECT_FALSE(error_shown());
}

TEST_F(ElementCommandTest, AMissingNodeStillAddsTheElement) {
  nodes(3);
  // Node 9 is absent, yet the row is stored, so an error does not prove that elem_count stayed the
  // same.
  line("elem,1,2,3,9");
  EXPECT_EQ(elem_count, 1);
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(last_message(), "ERROR　 Element number= 1 Node Does not Exist");
}

TEST_F(ElementCommandTest, WrongNumbersAndAFullTableAddNothing) {
  nodes(4);
  // A zero or empty item is refused in the first two slots, although slots from the third on may
  // be 0. In the last line the offset gives 1 + 99999 = 100000, the number that the third line is
  // refused for.
  for (const char* l : {"elem,0,1,2,3", "elem,1,,3,4", "elem,1,2,3,100000", "elem,1,2,3,4,99999"}) {
    line(l);
    EXPECT_EQ(elem_count, 0) << l;
    EXPECT_EQ(last_message(), "Error error node numbers are wrong  ") << l;
    clear_error();
  }
  elem_count = mesh::last_elem_slot();
  direct("elem,1,2,3,4", TForm2::Set_Elem);
  EXPECT_EQ(elem_count, mesh::last_elem_slot());
  EXPECT_EQ(last_message(), "ERROR ERROR Number of element execeed2000");
}

TEST_F(ElementCommandTest, AttributeForms) {
  nodes(4);
  lines({"elem,1,2,3,4", "real,7", "elem,1,2,3,4", "elem,1,2,3,4", "elem,1,2,3,4"});
  EXPECT_EQ(attributes(1), (std::vector<std::int32_t>{1, 7, 7, 7})) << "the default changes later elements only";
  // A negative start counts from the end: -2 with four elements means 3 to 4.
  line("material,3,-2");
  EXPECT_EQ(attributes(2), (std::vector<std::int32_t>{1, 1, 3, 3}));
  EXPECT_EQ(last_message(), "Material number 3   element number= 3 to  4");
  line("type,5,1,2");
  EXPECT_EQ(attributes(3), (std::vector<std::int32_t>{5, 5, 1, 1}));
  line("type,6,2,9");
  EXPECT_EQ(attributes(3), (std::vector<std::int32_t>{5, 5, 1, 1})) << "a range beyond the last element changes nothing";
  EXPECT_TRUE(error_shown());
  clear_error();
  line("real,4,sall");
  EXPECT_EQ(attributes(1), (std::vector<std::int32_t>{1, 7, 7, 7}));
  EXPECT_EQ(last_message(), "Skip Processing. 4  number of element selected=0　number of whole element=4");
  // Column 2 of elem_flag is the selection that sall reads.
  elem_flag.at(2, 2) = 1;
  line("real,4,sall");
  EXPECT_EQ(attributes(1), (std::vector<std::int32_t>{1, 4, 7, 7}));
  line("real,0");
  EXPECT_EQ(last_message(), "ERROR ERROR Wrong Usage!");
  clear_error();
  line("real_elf,3");
  EXPECT_EQ(last_message(), "エラー。　初期に　スクリプト「計算ソフト,elf,.meg」　設定を行ってください");
}

TEST_F(ElementCommandTest, SwapNeedsBothValuesAndLeavesOtherNumbersAlone) {
  nodes(4);
  lines({"elem,1,2,3,4", "elem,1,2,3,4", "elem,1,2,3,4", "real,1,1,1", "real,3,2,2", "real,-5,3,3"});
  // No element has real number 2. The 2 as fifth item turns that from an error into a plain skip.
  line("real,1,2,rev,all,2");
  EXPECT_EQ(last_message(), "Skip exchange Process.");
  EXPECT_FALSE(error_shown());
  line("real,1,2,rev,all");
  EXPECT_EQ(last_message(), "ERROR  Real 2 does not exist. Please set 2 at 5th input figue then process skip.");
  clear_error();
  // Both values change in one pass. Setting 1 to 3 and then 3 to 1 would leave {1, 1, -5}.
  line("real,1,3,rev,all");
  EXPECT_EQ(attributes(1), (std::vector<std::int32_t>{3, 1, -5}));
  EXPECT_EQ(last_message(), "Real 1 Num. of elem.(1)  and Real 3 Num. of elem.(1) has been exchanged");
  line("real,3,3,rev,all");
  EXPECT_EQ(last_message(), "Illegal use of Reversible of Material or Property");
  EXPECT_FALSE(error_shown());
}

TEST_F(ElementCommandTest, ReorderByAttributeValues) {
  nodes(8);
  lines({"elem,1,2,3,4", "elem,2,3,4,5", "elem,3,4,5,6", "elem,4,5,6,7"});
  // The first node of each row still names its original element, so the move can be traced: values
  // 3, 1, 3, 2 put the old elements in the order 2, 4, 1, 3.
  for (int e = 1; e <= 4; ++e) elem_rec[e].property = std::array{3, 1, 3, 2}[e - 1];
  line("real,reorder,auto");
  EXPECT_EQ(attributes(1), (std::vector<std::int32_t>{1, 2, 3, 3}));
  EXPECT_EQ(elem_conn.at(3, 1), 1) << "the two elements of 3 keep their order";
  EXPECT_EQ(elem_conn.at(4, 1), 3);
  EXPECT_EQ(last_message(),
            "Reorder Using Following ReaL Order(1,2,3,) Reorder of Following Elements Completed(1,2,3,)");
  // With conti the list stays open, marked by -1 in elem_label_range[1], and the next reorder line
  // adds to it. Material 9 is given to element 2 only after this line and still sorts first, so
  // the records are read when the list is closed.
  lines({"material,reorder,9,conti"});
  EXPECT_EQ(elem_label_range[1], -1);
  elem_rec[2].material = 9;
  line("material,reorder,4");
  EXPECT_EQ(attributes(2), (std::vector<std::int32_t>{9, 1, 1, 1}));
  EXPECT_EQ(last_message(), "Reorder Using Following Material Order(9,4,) No Exist of MateriaL(4,) Reorder of Following Elements Completed(9,)");
  EXPECT_EQ(elem_label_range[1], 1);
  elem_label_range[1] = elem_count;  // the elements carry labels: the model is no longer a script's own
  line("type,reorder,auto");
  EXPECT_EQ(last_message(), "ERROR Cannot use. Reorder is Acceptable only on Pre Processing ");
}

}  // namespace
}  // namespace rv
