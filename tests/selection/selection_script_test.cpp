// A CP932 script selects nodes and elements with commands of both languages; the next
// command reads the selection. Both interface languages give the same members.
#include "selection_test_support.h"

namespace rv {
namespace {

class SelectionScriptTest : public SelectionTest {
 protected:
  void run_fixture() {
    std::vector<std::string> utf8;
    for (const std::string& l : read_fixture_lines("selection/select_plate.kva")) utf8.push_back(platform::cp932_to_utf8(l));
    ASSERT_GT(utf8.size(), 20u);
    run(utf8);
  }
};

TEST_F(SelectionScriptTest, SameMembersInBothLanguages) {
  for (int english : {1, 0}) {
    ui_english = static_cast<std::uint8_t>(english);
    run_fixture();
    ASSERT_FALSE(error_shown()) << last_message();
    EXPECT_EQ(selected_elems(), (std::vector<int>{1, 4, 5, 6})) << "english=" << english;
    EXPECT_EQ(selected_nodes(), (std::vector<int>{1, 2, 5, 6, 7, 8, 9, 10, 11, 12})) << "english=" << english;
    EXPECT_DOUBLE_EQ(node_tolerance, 0.05);
    EXPECT_EQ(sel_node_label_floor, 1);
  }
}

}  // namespace
}  // namespace rv

namespace rv {
namespace {

// Both dispatchers reach the selection commands in either interface language.
TEST_F(SelectionScriptTest, SelectionWordsReachTheirCommandsInBothDispatchers) {
  for (bool english : {true, false}) {
    ui_english = english ? 1 : 0;
    for (const char* statement : {"elemsel,1", "節点選択,1"}) {
      TForm2::Trace_Shokica(true);
      TForm2::Define_buf2x(5, platform::sjis(statement));
      english ? TForm16::Baai_wake_eng(5) : TForm16::Baai_wake_jap(5, true);
      EXPECT_TRUE(error_shown()) << statement;
      EXPECT_EQ(last_message().find("not built yet"), std::string::npos) << statement << ": " << last_message();
      clear_error();
    }
  }
}

}  // namespace
}  // namespace rv
