// Passes shared among threads: every part runs once, whatever else asks for a pass meanwhile.
#include "platform/work_sharing.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace rv::platform {
namespace {

// Runs a pass of `parts` parts and counts how often each part ran.
std::vector<int> runs_of_each_part(std::size_t parts) {
  std::vector<std::atomic<int>> ran(parts);
  run_shared(parts, [&](std::size_t p) { ++ran[p]; });
  std::vector<int> counts;
  for (const auto& r : ran) counts.push_back(r.load());
  return counts;
}

TEST(WorkSharing, EveryPartRunsOnceInPassAfterPassNestedAndSideBySide) {
  for (std::size_t parts : {1, 2, 4, 7})
    for (int pass = 0; pass < 200; ++pass) ASSERT_EQ(runs_of_each_part(parts), std::vector<int>(parts, 1)) << parts;

  // A part that asks for a pass of its own.
  std::atomic<int> inner{0};
  run_shared(4, [&](std::size_t) { run_shared(3, [&](std::size_t) { ++inner; }); });
  EXPECT_EQ(inner.load(), 12);

  // Two threads asking for passes at the same time.
  std::atomic<bool> all_once{true};
  {
    std::vector<std::jthread> callers;
    for (int t = 0; t < 2; ++t)
      callers.emplace_back([&] {
        for (int pass = 0; pass < 300; ++pass)
          if (runs_of_each_part(4) != std::vector<int>(4, 1)) all_once = false;
      });
  }
  EXPECT_TRUE(all_once.load());
}

TEST(WorkSharing, APartsExceptionComesBackAfterTheOtherPartsRan) {
  std::atomic<int> ran{0};
  EXPECT_THROW(run_shared(4,
                          [&](std::size_t p) {
                            ++ran;
                            if (p == 2) throw std::out_of_range("part 2");
                          }),
               std::out_of_range);
  EXPECT_EQ(ran.load(), 4);
  EXPECT_EQ(runs_of_each_part(4), std::vector<int>(4, 1));  // the helpers are ready again
}

TEST(WorkSharing, AChildProcessRunsItsPassesWithoutItsParentsThreads) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  // A sanitizer's own locks, held by another thread of the parent at the fork, can stop any
  // thread the child starts.
  GTEST_SKIP() << "a sanitizer does not start threads after the fork of a process with threads";
#endif
  ASSERT_EQ(runs_of_each_part(4), std::vector<int>(4, 1));  // the parent's helpers are started
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(20);  // a pass waiting for threads that are not there must not hold the test
    const bool ok = runs_of_each_part(4) == std::vector<int>(4, 1);
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace rv::platform
