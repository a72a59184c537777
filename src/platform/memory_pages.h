// Pages of a large block about to be written from end to end: the system maps them in one
// step (in large pages where it can) instead of one fault per page as the writes first touch
// them. Only speed changes: the contents stay as they are.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace rv::platform {

void prepare_pages_for_writing(void* start, std::size_t bytes);

// Blocks of zero bytes straight from the system, for large tables: a page costs memory only
// once written. Past the first few megabytes the system is asked for large pages, so a table
// that fills takes one fault per large page instead of one per page, while a small model in a
// large table stays as small as it was. The block starts and ends on a large-page boundary
// (the room past its last entry is never written), so that its last entries can lie in a large
// page as well. nullptr when the system has no memory.
void* allocate_zeroed_pages(std::size_t bytes);
void free_zeroed_pages(void* block, std::size_t bytes);
// Every byte of a block from allocate_zeroed_pages back to zero: the pages written give their
// memory back and read zero again, so the cost is the pages written, not the block's size.
void zero_pages_again(void* block, std::size_t bytes);
// The parts of [start, start + bytes), a range of a block from allocate_zeroed_pages, that may
// hold other bytes than zero: a page never written since the block was made (neither in memory
// nor put aside to disk) reads zero. Byte ranges from `start`, in order, each whole pages
// clipped to the range; the whole range where the system does not tell.
std::vector<std::pair<std::size_t, std::size_t>> written_parts(const void* start, std::size_t bytes);
// [start, start + bytes) of a block from allocate_zeroed_pages back to zero at the cost of the
// pages written before: a clear of a large table that a model used in part, or not at all, does
// not touch the pages it never used.
void zero_written_parts(void* start, std::size_t bytes);
// The size from which a zeroed table takes its block from allocate_zeroed_pages.
constexpr std::size_t kZeroedPagesFrom = std::size_t{1} << 20;
// The first part of a zeroed block that stays in small pages, where a small model's entries lie.
constexpr std::size_t kSmallPagesPart = std::size_t{4} << 20;

// Keeps the first kSmallPagesPart bytes of [start, start + bytes) in small pages: the start of
// one column of a table whose columns lie one after the other.
void keep_small_pages(void* start, std::size_t bytes);
// For a part of a table that a large model fills: large pages over [start, start + bytes), its
// first kSmallPagesPart bytes included, where a large page's worth of pages mostly written so
// far is put into one large page (a few written pages stay small: a small model's rows are
// not worth a new large page); pages never written stay unused. Only speed changes: the
// contents stay as they are.
void use_large_pages(void* start, std::size_t bytes);

// A reader's buffer of `size` bytes, its contents left unset (the reader writes what it uses):
// from kZeroedPagesFrom bytes on straight from the system in large pages from its start, so
// that its first filling costs a fault or two instead of one per small page; a smaller one from
// the heap.
class ByteBlock {
 public:
  ByteBlock() = default;
  explicit ByteBlock(std::size_t size);
  ~ByteBlock();
  ByteBlock(ByteBlock&& other) noexcept;
  ByteBlock& operator=(ByteBlock&& other) noexcept;
  ByteBlock(const ByteBlock&) = delete;
  ByteBlock& operator=(const ByteBlock&) = delete;
  char* get() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  void release() noexcept;
  char* data_ = nullptr;
  std::size_t size_ = 0;
};

// For a loop about to write [start, start + bytes) of a block from allocate_zeroed_pages from
// its start to its end: a helper thread maps those pages ahead of the loop, so that the
// system's zeroing of fresh pages runs beside the writes instead of inside them. Only speed
// changes: the contents stay as they are. The caller names the pages its loop writes, or a
// short stretch past its last row. Nothing happens where the program may run on one
// processor only, or for a block of less than kZeroedPagesFrom bytes.
void map_pages_ahead(void* start, std::size_t bytes);
// The same for pages that a later step writes: the helper maps them once the ranges of
// map_pages_ahead are done (those of the steps about to run), one range after the other in the
// order asked for, so that they are ready when that step comes; from 64 KiB on.
void map_pages_ahead_later(void* start, std::size_t bytes);
// The same for a block of any origin (the heap's included) that a loop is about to fill from
// its start, from 64 KiB on: its whole large pages by the helper, in large pages where the
// system has them; the small pages before and after those (a small block's all) here and now,
// by the system in short steps, which costs far less than a fault a page.
void map_large_pages_ahead(void* start, std::size_t bytes);

}  // namespace rv::platform
