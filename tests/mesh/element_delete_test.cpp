// The element delete: compaction from the select base, the set guard, quadratic rows.
#include "interpreter/output_records.h"
#include "selection/selection_model.h"
#include "table_edit_test_support.h"

namespace rv {
namespace {

// Deletes flagged elements with the edel command and checks how the rest close up in the tables.
// SetUp makes six two-node elements whose first node and property equal their index and whose
// label is 100 more, so any row can be traced to its origin after it moves. select() only sets the
// flags in column 2; the command reads them, along with the select base and the highest element
// number used by sets, which tests set directly.
class ElementDeleteTest : public TableEditTest {
 protected:
  void SetUp() override {
    TableEditTest::SetUp();
    quadratic_nodes(false);
    for (int e = 1; e <= 6; ++e) add_elem({e, e + 1}, e, 1, 1, 100 + e);
  }
  static void select(std::initializer_list<int> elems) {
    for (int e : elems) elem_flag.at(e, 2) = 1;
  }
};

TEST_F(ElementDeleteTest, DeletedElementsCloseTheGap) {
  select({3, 5});
  elem_flag.at(4, 4) = 1;
  line("edel,sall");
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(last_message(), "Selected elements has deleted. 2 of element has deleted     Number of element=4");
  ASSERT_EQ(elem_count, 4);
  const int kept[] = {1, 2, 4, 6};
  for (int e = 1; e <= 4; ++e) {
    EXPECT_EQ(row(e)[0], kept[e - 1]);
    EXPECT_EQ(elem_rec[e].property, kept[e - 1]);
    // Rows and properties move down but labels do not: old element 4 is now element 3 and carries
    // label 103, not 104.
    EXPECT_EQ(elem_rec[e].label, 100 + e) << "numbers stay with the index";
    EXPECT_FALSE(elem_flag.at(e, 2));
  }
  EXPECT_TRUE(elem_flag.at(3, 4)) << "flag [4] moved with element 4";
  // The slot just past the new end is cleared, so no old nodes remain there.
  EXPECT_EQ(row(5), (std::vector<int>(10, 0)));
}

TEST_F(ElementDeleteTest, ElementsBelowTheSelectBaseStay) {
  select({2, 5});
  // Element 2 is below base 4 and survives, yet its flag is cleared like that of deleted element
  // 5.
  sel_elem_floor = 4;
  line("edel,sall");
  EXPECT_EQ(elem_count, 5);
  EXPECT_EQ(row(2)[0], 2);
  EXPECT_FALSE(elem_flag.at(2, 2));
}

TEST_F(ElementDeleteTest, SetsGuardTheirElements) {
  const int s = make_set("top", 2, {1, 6});
  // Deleting element 5 would renumber element 6, which the set uses, so the command refuses. The
  // flags survive the refusal, and the next edel uses the same selection with a 1 as third item to
  // allow it.
  TForm4::set_max[2] = 6;
  select({5});
  line("edel,sall");
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(elem_count, 6);
  clear_error();
  line("edel,sall,,1");
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(members(s, 6), (std::vector<int>{1, 5})) << "element 6 moved to 5";
  ui_english = 0;
  // With the highest number in use given as 2, deleting element 4 needs no permission and the set
  // is reported as unchanged.
  TForm4::set_max[2] = 2;
  select({4});
  line("要素削除,sall");
  EXPECT_EQ(last_message(), "選択要素を削除しました。　削除要素数＝1　　要素セットで使用された最大要素番号=2  消去する要素の最小要素番号4  "
                            "消去する要素の最大要素番号4   要素セット変化なし  処理後の要素数=4");
}

TEST_F(ElementDeleteTest, SkipsAndRefusals) {
  struct Case {
    const char* line;
    const char* message;
    bool error;
  };
  const Case cases[] = {
      {"edel,sall,1", "Skip Delete Elements because Number of sellected element=0", false},
      {"edel,sall", "Error Cannot Delete Elements because Number of sellected element=0   quit delete process require 2'nd input setto 1", true},
  };
  for (const Case& c : cases) {
    clear_error();
    line(c.line);
    EXPECT_EQ(error_shown(), c.error) << c.line;
    EXPECT_EQ(last_message(), c.message);
  }
  clear_error();
  select({1});
  line("edel,all");
  EXPECT_EQ(last_message(), "ERROR ERROR 1st Input must be sall");
  EXPECT_EQ(elem_count, 6);
}

TEST_F(ElementDeleteTest, QuadraticRowsMoveWhole) {
  quadratic_elements();
  // Removes the six bars in front, so the three quadratic rows must move down with all ten slots
  // intact.
  select({1, 2, 3, 4, 5, 6});
  line("edel,sall");
  ASSERT_EQ(elem_count, 3);
  EXPECT_EQ(row(1), tet10());
  EXPECT_EQ(row(2), tri6());
  EXPECT_EQ(row(3), pyramid());
  EXPECT_EQ(elem_rec[1].property, -1);
}

}  // namespace
}  // namespace rv

namespace rv {
namespace {

// The merge and delete words of either language reach their routines in either mode.
TEST_F(ElementDeleteTest, WordsOfBothLanguagesReachTheCommands) {
  // The mode picks the dispatcher and the message language; the word may come from either
  // language.
  for (bool english : {true, false}) {
    for (const char* word : {"ElemDelete,sall,1", "要素削除,sall,1"}) {
      clear_error();
      ui_english = english ? 1 : 0;
      TForm2::Define_buf2x(1, platform::sjis(word));
      english ? TForm16::Baai_wake_eng(1) : TForm16::Baai_wake_jap(1, true);
      EXPECT_FALSE(error_shown()) << word << ": " << last_message();
      EXPECT_EQ(last_message(), english ? "Skip Delete Elements because Number of sellected element=0" : "要素削除処理は、行いません 　選択要素数=0")
          << word;
    }
    for (const char* word : {"node_merge", "重複節点削除"}) {
      // Added again in each round, because the merge in the round before removed node 201.
      add_node(200, 0, 0, 9);
      add_node(201, 0, 0, 9);
      ui_english = english ? 1 : 0;
      TForm2::Define_buf2x(1, platform::sjis(word));
      english ? TForm16::Baai_wake_eng(1) : TForm16::Baai_wake_jap(1, true);
      EXPECT_EQ(slot(201), 0) << word;
    }
  }
}

}  // namespace
}  // namespace rv
