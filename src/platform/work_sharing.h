// Helper threads beside the program's own, and a pass over many items shared out among a few
// threads, the caller's among them. For passes over a large model whose parts write apart.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace rv::platform {

// Whether this process may run on two processors or more, so that a helper thread runs beside
// the thread that started it instead of taking turns with it.
bool helpers_run_beside();

// The number of threads that share a pass over `items` items, the caller's included: one
// below `worth_a_helper` items (starting helpers would cost more than they save), else as
// many as the processors, at most four.
std::size_t sharing_threads(std::size_t items, std::size_t worth_a_helper);

// Runs run(0) .. run(parts - 1), shared out among this thread and helpers (all on this thread
// when no helper can be had). The first exception a run threw is thrown again here once every
// run has ended.
void run_shared(std::size_t parts, const std::function<void(std::size_t)>& run);

// Slots first .. last of run p (an empty run when last < first) when slots 1 .. count (a
// model's nodes, elements or faces, counted from 1) are cut into `runs` runs of about equal
// length.
struct SlotRun {
  std::int32_t first, last;
};
inline SlotRun slots_of_run(std::int64_t count, std::size_t runs, std::size_t p) {
  const auto n = static_cast<std::size_t>(std::max<std::int64_t>(count, 0));
  return {static_cast<std::int32_t>(1 + n * p / runs), static_cast<std::int32_t>(n * (p + 1) / runs)};
}

// Runs run(p, first, last) for p = 0 .. runs - 1 as run_shared does, run p taking slots first
// .. last of slots 1 .. count (slots_of_run).
inline void run_shared_slots(std::int64_t count, std::size_t runs,
                             const std::function<void(std::size_t, std::int32_t, std::int32_t)>& run) {
  run_shared(runs, [&](std::size_t p) {
    const SlotRun slots = slots_of_run(count, runs, p);
    run(p, slots.first, slots.last);
  });
}

}  // namespace rv::platform
