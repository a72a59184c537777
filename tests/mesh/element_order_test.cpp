// Element order: the top/bottom command, the sort by element number after a deck read and the
// remapping of element sets and face sets.
#include <cmath>

#include "mesh/element_order.h"
#include "table_edit_test_support.h"

namespace rv {
namespace {

// Builds small element tables and checks how rows are reordered by the command and by the sort on
// element numbers. The command groups matching rows at one end. The sort also has to translate the
// indices kept in element and face sets. Helpers read the tables back in index order, so an
// element's first node serves as its identity after a move.
class ElementOrderTest : public TableEditTest {
 protected:
  void SetUp() override {
    TableEditTest::SetUp();
    quadratic_nodes(false);
  }
  static std::vector<int> materials() {
    std::vector<int> v;
    for (int e = 1; e <= elem_count; ++e) v.push_back(elem_rec[e].material);
    return v;
  }
  static std::vector<int> first_nodes() {
    std::vector<int> v;
    for (int e = 1; e <= elem_count; ++e) v.push_back(elem_conn.at(e, 1));
    return v;
  }
};

TEST_F(ElementOrderTest, ChosenElementsGoToTheTopOrTheBottom) {
  struct Case {
    const char* line;
    std::vector<int> firsts;  // first nodes of the elements afterwards
  };
  // Materials by index are 2, 1, 2, 3, so material 2 picks elements 1 and 3: with 1 they lead,
  // giving 1, 3, 2, 4, and with -1 they trail. Both groups keep their inner order. No element has
  // property 7, so that case changes nothing.
  const Case cases[] = {
      {"要素並び替え,mat,2,1", {1, 3, 2, 4}},
      {"要素並び替え,mat,2,-1", {2, 4, 1, 3}},
      {"要素並び替え,材料,2,1", {1, 3, 2, 4}},
      {"要素並び替え,real,7,1", {1, 2, 3, 4}},
      {"要素並び替え,sall,,1", {2, 1, 3, 4}},
  };
  for (const Case& c : cases) {
    // Rebuilding the fixture keeps one case's order and elements out of the next.
    TearDown();
    SetUp();
    const int m[] = {2, 1, 2, 3};
    for (int e = 1; e <= 4; ++e) add_elem({e, e + 1}, 1, m[e - 1]);
    elem_flag.at(2, 2) = 1;
    line(c.line);
    ASSERT_FALSE(error_shown()) << c.line << ": " << last_message();
    EXPECT_EQ(first_nodes(), c.firsts) << c.line;
    EXPECT_TRUE(elem_flag.at(2, 2)) << "flags stay with the index";
    EXPECT_EQ(elem_labels(), (std::vector<int>{1, 2, 3, 4})) << "numbers stay with the index";
  }
  // This is the message of the last case, so the sall row has to stay at the end of the table.
  EXPECT_EQ(last_message(), "Elements has reordered under the rule that Sellected Ellements 　is top");
  elem_flag.at(2, 2) = 0;
  line("要素並び替え,sall,,1");
  EXPECT_EQ(first_nodes(), (std::vector<int>{2, 1, 3, 4})) << "nothing selected: the order stays";
}

TEST_F(ElementOrderTest, Refusals) {
  add_elem({1, 2}, 1, 2);
  line("要素並び替え,colour,2,1");
  EXPECT_EQ(last_message(), "Error Etror First isure must be real mat type sall.");
  clear_error();
  line("要素並び替え,mat,2,0");
  EXPECT_EQ(last_message(), "Error Etror 2nd isure must be　-1　or　1.");
  EXPECT_TRUE(error_shown());
}

TEST_F(ElementOrderTest, QuadraticRowsMoveWhole) {
  add_elem({9, 10}, 1, 1);
  add_elem(tet10(), -1, 2);
  add_elem(tri6(), 1, 2);
  add_elem(pyramid(), 1, 2);
  line("要素並び替え,mat,1,-1");
  EXPECT_EQ(row(1), tet10());
  EXPECT_EQ(row(2), tri6());
  EXPECT_EQ(row(3), pyramid());
  // The tetrahedron was the only element added with property -1, so this shows that the record
  // moved along with its nodes.
  EXPECT_EQ(elem_rec[1].property, -1);
}

TEST_F(ElementOrderTest, ReaderSortRemapsElementAndFaceSets) {
  add_elem({1, 2}, 1, 1, 1, 10);
  add_elem({3, 4}, 1, 1, 1, 30);
  add_elem({5, 6}, 1, 1, 1, 20);
  const int s = make_set("twenty", 2, {3});
  face_set_count = 1;
  // The integer part is the element index and the fraction has to survive: label 20 moves from
  // index 3 to 2, so 3.04 becomes 2.04.
  face_set_entry[1] = 3.04;
  face_set_entry[2] = 1.02;
  TForm2::elem_reorder();
  EXPECT_EQ(elem_labels(), (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(first_nodes(), (std::vector<int>{1, 5, 3}));
  EXPECT_EQ(members(s, 3), (std::vector<int>{2}));
  EXPECT_NEAR(face_set_entry[1], 2.04, 1e-12);
  EXPECT_NEAR(face_set_entry[2], 1.02, 1e-12);
}

TEST_F(ElementOrderTest, ASortedDeckAndAChangedRangeLeaveSetsAlone) {
  add_elem({1, 2}, 1, 1, 1, 10);
  add_elem({3, 4}, 1, 1, 1, 20);
  const int s = make_set("first", 2, {1});
  TForm2::elem_reorder();
  EXPECT_EQ(first_nodes(), (std::vector<int>{1, 3}));
  // The call with -1 comes before the reorder and the one with 1 after it. Between them the labels
  // go from 10..20 to 20..30, so the set keeps index 1 although the rows were swapped.
  TForm3::change_elem_set(0, -1);
  elem_rec[1].label = 30;  // the range of numbers changed
  std::swap(elem_rec[1], elem_rec[2]);
  TForm3::change_elem_set(0, 1);
  EXPECT_EQ(members(s, 2), (std::vector<int>{1}));
}

}  // namespace
}  // namespace rv
