#include "platform/parallel_ranges.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace rv::platform {

namespace {

// More threads than this gain little on the work this is used for (memory-bound passes over
// model tables), and leave the machine's other cores to the user's other work.
constexpr std::size_t kMostParts = 8;

std::size_t processors() { return std::max<std::size_t>(std::thread::hardware_concurrency(), 1); }

}  // namespace

std::size_t range_parts(std::size_t count, std::size_t min_per_part) {
  if (count == 0) return 0;
  const std::size_t by_size = count / std::max<std::size_t>(min_per_part, 1);
  return std::clamp<std::size_t>(by_size, 1, std::min(processors(), kMostParts));
}

void for_each_range(std::size_t count, std::size_t min_per_part,
                    const std::function<void(std::size_t begin, std::size_t end)>& work) {
  const std::size_t parts = range_parts(count, min_per_part);
  if (parts <= 1) {
    if (count > 0) work(0, count);
    return;
  }
  const auto begin_of = [count, parts](std::size_t p) { return count / parts * p + std::min(p, count % parts); };
  std::vector<std::exception_ptr> failures(parts);
  const auto run = [&](std::size_t p) {
    try {
      work(begin_of(p), begin_of(p + 1));
    } catch (...) {
      failures[p] = std::current_exception();
    }
  };
  std::vector<std::thread> helpers;
  helpers.reserve(parts - 1);
  std::size_t next = 1;
  for (; next < parts; ++next) {
    try {
      helpers.emplace_back(run, next);
    } catch (const std::system_error&) {
      break;  // the parts without a thread run here, after the first
    }
  }
  run(0);
  for (std::size_t p = next; p < parts; ++p) run(p);
  for (std::thread& t : helpers) t.join();
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

}  // namespace rv::platform
