/*
 * Checks how for_each_range splits a count of items into ranges and reports failures. ranges_of
 * records the bounds and thread of each callback, and the tests compare these with range_parts and
 * the calling thread. The failure test throws from its own callback, then uses ranges_of to learn
 * where the second range begins.
 */
#include "platform/parallel_ranges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace rv::platform {
namespace {

struct Range {
  std::size_t begin, end;
  std::thread::id thread;
};

std::vector<Range> ranges_of(std::size_t count, std::size_t min_per_part) {
  std::mutex lock;
  std::vector<Range> ranges;
  for_each_range(count, min_per_part, [&](std::size_t begin, std::size_t end) {
    // Callbacks may run at the same time and finish in any order, hence the lock here and the sort
    // by begin afterwards.
    const std::lock_guard<std::mutex> hold(lock);
    ranges.push_back({begin, end, std::this_thread::get_id()});
  });
  std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.begin < b.begin; });
  return ranges;
}

TEST(ParallelRanges, TheRangesCoverEveryItemOnceInOrder) {
  struct Case {
    std::size_t count, min_per_part;
  };
  // Zero items must give no callback at all, since an empty range 0..0 would fail the begin < end
  // check. With a minimum of 10, 19 items cannot fill two parts; 20 can.
  for (const Case c : {Case{0, 10}, Case{1, 10}, Case{19, 10}, Case{20, 10}, Case{1000, 10}, Case{1001, 7},
                       Case{100000, 1}}) {
    const std::vector<Range> ranges = ranges_of(c.count, c.min_per_part);
    ASSERT_EQ(ranges.size(), range_parts(c.count, c.min_per_part)) << c.count;
    std::size_t next = 0;
    for (const Range& r : ranges) {
      EXPECT_EQ(r.begin, next) << c.count;
      EXPECT_LT(r.begin, r.end) << c.count;
      // A lone range may be shorter than the minimum, as with 1 item and a minimum of 10.
      if (ranges.size() > 1) EXPECT_GE(r.end - r.begin, c.min_per_part) << c.count;
      next = r.end;
    }
    EXPECT_EQ(next, c.count);
  }
}

TEST(ParallelRanges, FewItemsStayOnTheCallingThread) {
  // Two parts of 50 would need 100 items, so 99 stay whole.
  const std::vector<Range> ranges = ranges_of(99, 50);
  ASSERT_EQ(ranges.size(), 1u);
  EXPECT_EQ(ranges[0].thread, std::this_thread::get_id());
  if (std::thread::hardware_concurrency() > 1) EXPECT_GT(range_parts(100, 50), 1u);
}

TEST(ParallelRanges, TheEarliestFailureIsThrownAfterEveryRangeEnded) {
  const std::size_t count = 8000, min_per_part = 1000;
  // With fewer than three parts at most one range throws, leaving no earliest failure to pick.
  if (range_parts(count, min_per_part) < 3) GTEST_SKIP() << "one processor";
  std::mutex lock;
  std::size_t done = 0;
  try {
    for_each_range(count, min_per_part, [&](std::size_t begin, std::size_t end) {
      if (begin > 0) throw std::runtime_error("range from " + std::to_string(begin));
      // The sleep gives later ranges time to throw while this one still runs; a call that did not
      // wait for it would probably leave done at 0.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      const std::lock_guard<std::mutex> hold(lock);
      done += end - begin;
    });
    FAIL() << "nothing thrown";
  } catch (const std::runtime_error& e) {
    // This relies on the same count and minimum being split the same way again.
    const std::size_t second_begin = ranges_of(count, min_per_part)[1].begin;
    EXPECT_EQ(std::string(e.what()), "range from " + std::to_string(second_begin));
  }
  EXPECT_GT(done, 0u);  // the first range ran to its end before the call returned
}

}  // namespace
}  // namespace rv::platform
