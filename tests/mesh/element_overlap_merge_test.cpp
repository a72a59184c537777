// The overlap merge over a unit hexahedron (property 1), a shell on its bottom face
// (property 2) and a shell far away (property 2): which element is marked follows the property
// list, and the action deletes the marked ones, deletes the unmarked listed ones or renumbers
// an attribute; the elements that stay keep their flags.
#include "mesh_test_support.h"

namespace rv {
namespace {

class ElementOverlapMergeTest : public MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    model();
  }
  static void model() {
    reset_model_tables();
    allocate(2000, 100000);
    lines({"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "node,5,0,0,1", "node,6,1,0,1", "node,7,1,1,1",
           "node,8,0,1,1", "node,9,50,0,0", "node,10,51,0,0", "node,11,51,1,0", "node,12,50,1,0",
           "elem,1,2,3,4", "elem,1,2,3,4,5,6,7,8", "elem,9,10,11,12", "elemsel,all"});
    elem_rec[1].property = 2;
    elem_rec[2].property = 1;
    elem_rec[3].property = 2;
  }
};

TEST_F(ElementOverlapMergeTest, TheListDecidesWhatIsMarkedAndTheActionWhatHappens) {
  struct Case {
    const char* what;
    std::string statement;
    std::vector<int> kept_slot5;  // slot 5 of the elements left (5: the hexahedron, 0: a shell)
    std::string message;
  };
  const Case cases[] = {
      {"the listed shell on the face is deleted", "要素マージ,0,0,,2", {5, 0}, "重なり要素を削除しました。削除数＝1"},
      {"the listed hexahedron is deleted (the English word)", "elemmerge,0,0,,1", {0, 0}, "重なり要素を削除しました。削除数＝1"},
      {"an empty list marks nothing", "要素マージ,0,0", {0, 5, 0}, "重なり要素はありませんでした"},
      {"the unmarked listed shell is deleted", "要素マージ,0,-1,,2", {0, 5}, "重なりのない要素を削除しました。削除数＝1"},
      {"the marked shell's material becomes 5", "要素マージ,0,5,材料,2", {0, 5, 0}, "重なり要素の材料番号を。5　に設定しました。重なり数＝1"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    model();
    line(k.statement);
    ASSERT_FALSE(error_shown()) << last_message();
    EXPECT_NE(find_message(k.message), -1) << last_message();
    ASSERT_EQ(elem_count, static_cast<int>(k.kept_slot5.size()));
    for (int e = 1; e <= elem_count; ++e) {
      EXPECT_EQ(elem_conn.at(e, 5), k.kept_slot5[static_cast<std::size_t>(e - 1)]) << e;
      EXPECT_EQ(elem_flag.at(e, 2), 1) << "the selection follows element " << e;
    }
  }
  EXPECT_EQ(elem_rec[1].material, 5);
}

TEST_F(ElementOverlapMergeTest, OnlyWhenSavingAndOnlySelectedElements) {
  line("要素マージ,1,0,,2");  // only in the re-run of a save
  EXPECT_EQ(elem_count, 3);
  elem_flag.at(1, 2) = 0;  // the face shell takes no part
  line("要素マージ,0,0,,2");
  EXPECT_EQ(elem_count, 3);
  EXPECT_NE(find_message("重なり要素はありませんでした"), -1);
}

}  // namespace
}  // namespace rv
