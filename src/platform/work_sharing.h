// A pass over many items shared out among a few threads: the caller's thread takes one part,
// helper threads the others. For passes over a large model whose parts write apart.
#pragma once

#include <cstddef>
#include <functional>

namespace rv::platform {

// The number of threads that share a pass over `items` items, the caller's included: one
// below `worth_a_helper` items (starting helpers would cost more than they save), else as
// many as the processors, at most four.
std::size_t sharing_threads(std::size_t items, std::size_t worth_a_helper);

// Runs run(0) .. run(parts - 1): run(0) on this thread, the others on helpers (on this thread
// as well when no helper can be had). The first exception a run threw is thrown again here
// once every run has ended.
void run_shared(std::size_t parts, const std::function<void(std::size_t)>& run);

// Where run p starts when [first, first + count) is cut into `parts` runs of about equal
// length: run p is [share_start(.., p), share_start(.., p + 1)).
inline std::size_t share_start(std::size_t first, std::size_t count, std::size_t parts, std::size_t p) {
  return first + count * p / parts;
}

}  // namespace rv::platform
