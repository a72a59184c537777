// Work over a range of items split into consecutive parts, each part on a thread of its own
// (the calling thread takes the first). For work of many milliseconds over independent items:
// a part is worth a thread only when it is large, so a small count stays on the calling thread.
#pragma once

#include <cstddef>
#include <functional>

namespace rv::platform {

// Runs work(begin, end) for consecutive ranges covering [0, count), at least `min_per_part`
// items a range (but for the last), on at most the processor count of threads. The call
// returns when every range is done; an exception thrown by work is thrown again here (the
// one of the earliest range that threw). Without a thread to be had, the ranges run one after
// the other on the calling thread.
void for_each_range(std::size_t count, std::size_t min_per_part,
                    const std::function<void(std::size_t begin, std::size_t end)>& work);

// The number of ranges for_each_range makes of `count` items.
std::size_t range_parts(std::size_t count, std::size_t min_per_part);

}  // namespace rv::platform
