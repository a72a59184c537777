// The way a fuzz input goes when its target can read it several ways: one road or all of them,
// chosen by the input's bytes in a fuzz run and set way by way by the replay.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fuzz_support.h"

namespace rv {
namespace {

// The roads one_road_or_all ran for one input, in the order they ran.
std::vector<int> roads_run() {
  std::vector<int> ran;
  fuzz::one_road_or_all({[&] { ran.push_back(0); }, [&] { ran.push_back(1); }, [&] { ran.push_back(2); }});
  return ran;
}

void note_input(const std::string& bytes) {
  fuzz::input_bytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST(FuzzWays, EachWayRunsOneRoadAndTheLastRunsThemAllInTurn) {
  const std::vector<std::vector<int>> expected = {{0}, {1}, {2}, {0, 1, 2}};
  for (int way = 0; way < static_cast<int>(expected.size()); ++way) {
    SCOPED_TRACE(way);
    fuzz::take_way_next(way);
    EXPECT_EQ(fuzz::ways_offered(), 0);
    EXPECT_EQ(roads_run(), expected[static_cast<std::size_t>(way)]);
    EXPECT_EQ(fuzz::ways_offered(), 4);
  }
  fuzz::take_way_next(-1);
}

TEST(FuzzWays, AnInputAlwaysGoesOneWayAndInputsReachEveryWay) {
  fuzz::take_way_next(-1);
  std::set<std::vector<int>> reached;
  for (int k = 0; k < 64; ++k) {
    const std::string input = "input " + std::to_string(k);
    note_input(input);
    const std::vector<int> first = roads_run();
    note_input("another");
    roads_run();
    note_input(input);
    EXPECT_EQ(roads_run(), first) << input;
    reached.insert(first);
  }
  EXPECT_EQ(reached.size(), 4u);
}

// The sequence costs an input a read for each road: it takes one input in eight, and the single
// roads share the rest evenly.
TEST(FuzzWays, TheSequenceTakesAnEighthOfTheInputsAndTheRoadsShareTheRest) {
  fuzz::take_way_next(-1);
  std::map<std::vector<int>, int> taken;
  constexpr int kInputs = 8000;
  for (int k = 0; k < kInputs; ++k) {
    note_input("input " + std::to_string(k));
    ++taken[roads_run()];
  }
  ASSERT_EQ(taken.size(), 4u);
  const std::vector<int> sequence = {0, 1, 2};
  EXPECT_NEAR(taken[sequence], kInputs / 8, kInputs / 80);
  for (int road = 0; road < 3; ++road) EXPECT_NEAR(taken[{road}], kInputs * 7 / 8 / 3, kInputs / 80) << road;
}

}  // namespace
}  // namespace rv
