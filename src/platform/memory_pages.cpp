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

void* allocate_zeroed_pages(std::size_t bytes) {
  if (bytes == 0) return nullptr;
  void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  // Large pages only past the part a small model uses: rows near the start stay in small pages.
  constexpr std::uintptr_t kLarge = std::uintptr_t{1} << 21;
  constexpr std::uintptr_t kSmallPart = std::uintptr_t{4} << 20;
  const auto start = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t from = (start + kSmallPart + kLarge - 1) & ~(kLarge - 1);
  const std::uintptr_t to = start + bytes;
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
  return p;
}

void free_zeroed_pages(void* block, std::size_t bytes) {
  if (block) ::munmap(block, bytes);
}

}  // namespace rv::platform
