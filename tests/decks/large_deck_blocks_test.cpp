// The node block and the element cards of a large deck, written to the open deck file, are
// byte for byte the lines that the same writers give a line list one line at a time, also when
// an event run by one of the writer's pumps in the middle of the block changes the model
// ahead of the writer or stops it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "decks/card_sink.h"
#include "decks/deck_file.h"
#include "decks/decks_test_support.h"
#include "decks/element_cards.h"
#include "decks/node_cards.h"
#include "interpreter/output_records.h"
#include "interpreter/text_items.h"
#include "platform/application.h"
#include "shell/ui_flags.h"

namespace rv {
namespace {

constexpr int kRow = 20'000;              // elements in a row
constexpr int kNodes = 4 * (kRow + 1);     // four rows of nodes
constexpr int kElements = 3 * kRow;        // three rows of quadrilaterals
const std::string kDeck = "C:\\decks\\large.inp";

// What an event does when it runs at the writer's pump number `pump` (0: nothing).
struct Case {
  const char* name;
  bool elements;
  int pump;
  std::function<void()> action;
};

class LargeDeckBlocksTest : public DecksTest {
 protected:
  void SetUp() override {
    DecksTest::SetUp();
    allocate(2 * kNodes, 4 * kNodes);
    // Four rows of nodes and three rows of quadrilaterals between them.
    run({"N=" + std::to_string(kRow), "A=N+1", "node,1,0,0,0, A,1,0,0", "node,1+A,0,1,0, 2*A,1,1,0",
         "node,1+2*A,0,2,0, 3*A,1,2,0", "node,1+3*A,0,3,0, 4*A,1,3,0", "elem,1,2,2+A,1+A",
         "elemcopy,N,1,-1", "elemcopy,3,A,-N", "end"});
    ASSERT_EQ(node_count, kNodes) << last_message();
    ASSERT_EQ(elem_count, kElements) << last_message();
    for (std::int32_t s = 1; s <= node_count; ++s) out_member.at(s, 1) = 1;
    for (std::int32_t e = 1; e <= elem_count; ++e) out_member.at(e, 2) = 1;
    out_int_digits = 8;
    out_real_digits = 15;
    out_exp_digits = 2;
    ASSERT_TRUE(platform::make_dir("C:\\decks"));
  }
  void TearDown() override {
    ui_stop = 0;
    platform::clear_events();
    DecksTest::TearDown();
  }

  // Writes the block into `sink`. With an action, an event posted before the block runs at
  // each pump and does the action at the case's pump; without one, no event waits.
  static void write_block(decks::CardSink& sink, const Case& c) {
    int pumps = 0;
    std::function<void()> tick = [&] {
      if (++pumps == c.pump) c.action();
      platform::post_event(tick);
    };
    if (c.action) platform::post_event(tick);
    if (c.elements) decks::save_elem_abaqus(sink, 2);
    else decks::save_nodes(sink, 1);
    platform::clear_events();
    ui_stop = 0;
  }
};

TEST_F(LargeDeckBlocksTest, TheDeckHasTheLinesOfTheSingleLoop) {
  const auto move_node = [] { node_xyz.at(70'000, 1) = 123.5; };
  const auto change_element = [] { elem_conn.at(45'000, 2) = 7; };
  const auto stop = [] { ui_stop = 1; };
  const Case cases[] = {
      {"nodes", false, 0, nullptr},
      {"elements", true, 0, nullptr},
      {"a node moved at the third of five pumps", false, 3, move_node},
      {"an element changed at pump 100 of 300", true, 100, change_element},
      {"nodes stopped at the fourth pump", false, 4, stop},
      {"elements stopped at pump 150", true, 150, stop},
  };
  std::string plain_nodes;
  for (const Case& c : cases) {
    const double x = node_xyz.at(70'000, 1);
    const std::int32_t node = elem_conn.at(45'000, 2);
    decks::LineList single;
    write_block(single, c);
    const std::int32_t card_elem = out_card_elem;
    node_xyz.at(70'000, 1) = x;
    elem_conn.at(45'000, 2) = node;

    out_text_file.begin_save();
    ASSERT_TRUE(out_text_file.open(kDeck)) << c.name;
    decks::DeckSink deck;
    write_block(deck, c);
    EXPECT_EQ(out_card_elem, card_elem) << c.name;
    ASSERT_TRUE(out_text_file.commit_all()) << c.name;
    node_xyz.at(70'000, 1) = x;
    elem_conn.at(45'000, 2) = node;

    std::string expected;
    for (const std::string& l : single.lines) expected += l + "\r\n";
    const std::string written = bytes_of(kDeck);
    EXPECT_EQ(written.size(), expected.size()) << c.name;
    EXPECT_TRUE(written == expected) << c.name;
    EXPECT_GT(single.lines.size(), 10'000u) << c.name;
    if (c.pump == 0 && !c.elements) plain_nodes = expected;
    if (c.pump == 3) {
      EXPECT_NE(expected, plain_nodes) << c.name;  // the moved node is written where it went
    }
    if (c.pump == 0) {
      EXPECT_EQ(single.lines.size(), static_cast<std::size_t>(c.elements ? kElements : kNodes)) << c.name;
    }
  }
}

}  // namespace
}  // namespace rv
