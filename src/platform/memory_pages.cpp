#include "platform/memory_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace rv::platform {

void prepare_pages_for_writing(void* start, std::size_t bytes) {
  constexpr std::uintptr_t kPage = 4096;
  // A block smaller than this is touched quickly enough page by page.
  constexpr std::size_t kWorthIt = std::size_t{1} << 21;
  if (bytes < kWorthIt) return;
  const auto from = (reinterpret_cast<std::uintptr_t>(start) + kPage - 1) & ~(kPage - 1);
  const auto to = (reinterpret_cast<std::uintptr_t>(start) + bytes) & ~(kPage - 1);
  if (to <= from) return;
  void* const p = reinterpret_cast<void*>(from);
  // Either advice may be missing on an older system; the writes then fault page by page.
  ::madvise(p, to - from, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
  ::madvise(p, to - from, MADV_POPULATE_WRITE);
#endif
}

}  // namespace rv::platform
