#include "platform/memory_pages.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <utility>

// Synchronous collapse into large pages (Linux 6.1); an older system refuses it.
#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25
#endif

namespace rv::platform {

namespace {

constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kLarge = std::uintptr_t{1} << 21;

// The whole pages of [start, start + bytes), or an empty range.
std::pair<void*, std::size_t> whole_pages(void* start, std::size_t bytes) {
  const auto first = reinterpret_cast<std::uintptr_t>(start);
  const std::uintptr_t from = (first + kPage - 1) & ~(kPage - 1);
  const std::uintptr_t to = (first + bytes) & ~(kPage - 1);
  if (to <= from) return {nullptr, 0};
  return {reinterpret_cast<void*>(from), to - from};
}

}  // namespace

void prepare_pages_for_writing(void* start, std::size_t bytes) {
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

void keep_small_pages(void* start, std::size_t bytes) {
  const auto [p, n] = whole_pages(start, std::min(bytes, kSmallPagesPart));
  if (n > 0) ::madvise(p, n, MADV_NOHUGEPAGE);
}

void use_large_pages(void* start, std::size_t bytes) {
  const auto [p, n] = whole_pages(start, bytes);
  if (n == 0) return;
  // Either advice may be missing on an older system; the table then keeps its small pages.
  ::madvise(p, n, MADV_HUGEPAGE);
  // Only the large pages that hold written pages are made; the others come when first written.
  const auto [q, m] = whole_pages(start, std::min(bytes, kSmallPagesPart + kLarge));
  if (m > 0) ::madvise(q, m, MADV_COLLAPSE);
}

void* allocate_zeroed_pages(std::size_t bytes) {
  if (bytes == 0) return nullptr;
  // A block of a large page or more starts on a large-page boundary, so that every large page
  // asked for lies inside it: the system is asked for a large page more, and the parts before
  // the boundary and after the block are given back.
  const std::size_t extra = bytes >= kLarge ? kLarge : 0;
  void* const mapped = ::mmap(nullptr, bytes + extra, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const auto base = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = extra ? (base + kLarge - 1) & ~(kLarge - 1) : base;
  const std::uintptr_t end = (aligned + bytes + kPage - 1) & ~(kPage - 1);
  if (aligned > base) ::munmap(mapped, aligned - base);
  if (base + bytes + extra > end) ::munmap(reinterpret_cast<void*>(end), base + bytes + extra - end);
  void* const p = reinterpret_cast<void*>(aligned);
  // Large pages only past the part a small model uses: rows near the start stay in small pages.
  const auto start = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t from = (start + kSmallPagesPart + kLarge - 1) & ~(kLarge - 1);
  const std::uintptr_t to = start + bytes;
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
  return p;
}

void free_zeroed_pages(void* block, std::size_t bytes) {
  if (block) ::munmap(block, bytes);
}

}  // namespace rv::platform
