// A click on the output-card list shows the members of that output set on the view and
// colours the list by what the set lists.
#include "view/output_card_list.h"

#include "decks/output_list.h"
#include "shell/model_tables.h"
#include "view/main_window.h"
#include "view/view_state.h"
#include "view/view_test_support.h"

namespace rv::view_test {
namespace {

using namespace TForm1;

class OutputCardList : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    three_output_sets(2, {1, 2});
  }
  static void choose(int entry) {
    Combo_OUT.ItemIndex = entry;
    ASSERT_TRUE(Combo_OUT.Click());
  }
};

TEST_F(OutputCardList, TheSetsKindChoosesNodesOrElements) {
  struct Case {
    int entry, kind;
    std::vector<int> nodes, elems;
    int mode;
  };
  const std::vector<int> all_nodes{1, 1, 1, 1}, all_elems{1, 1, 1};
  const Case cases[] = {
      {0, 3, {0, 1, 1, 0}, {0, 0, 0}, 1},      // a node set
      {1, 12, {0, 0, 0, 0}, {0, 0, 1}, 11},    // an element set
      {2, 121, {1, 0, 0, 1}, {0, 0, 0}, 1},    // 121 ends with its nodes shown
      {1, 10, all_nodes, all_elems, 5},        // 10 and 11 change nothing
      {1, 11, all_nodes, all_elems, 5},
  };
  for (const Case& c : cases) {
    for (int i = 1; i <= 4; ++i) node_flag.at(static_cast<std::size_t>(i), 1) = 1;
    for (int e = 1; e <= 3; ++e) elem_flag.at(static_cast<std::size_t>(e), 1) = 1;
    view_mode = 5;
    out_set_info[static_cast<std::size_t>(c.entry + 1)].kind = c.kind;
    choose(c.entry);
    EXPECT_EQ(shown(node_flag, 4), c.nodes) << "kind " << c.kind;
    EXPECT_EQ(shown(elem_flag, 3), c.elems) << "kind " << c.kind;
    EXPECT_EQ(view_mode, c.mode) << "kind " << c.kind;
  }
}

TEST_F(OutputCardList, TheListIsColouredByWhatTheSetLists) {
  choose(0);
  EXPECT_EQ(Combo_OUT.Color, platform::rgb(200, 200, 255));
  choose(1);
  EXPECT_EQ(Combo_OUT.Color, platform::rgb(255, 200, 200));
  Combo_OUT.Items.push_back("10 節点出力");
  out_set_info.resize(11);
  choose(3);
  EXPECT_EQ(Combo_OUT.Color, platform::rgb(200, 200, 255)) << "after a two-digit number the word is at byte 4";
}

}  // namespace
}  // namespace rv::view_test
