// Mapping a block's pages ahead of writing it, or asking for large or small pages, changes no
// entry: zeros stay zero, written entries keep their values, blocks too small to bother with
// and unaligned edges included.
#include "platform/memory_pages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "shell/zeroed_vector.h"

namespace rv::platform {
namespace {

TEST(MemoryPagesTest, ContentsStayAsTheyAre) {
  for (const std::size_t bytes : {std::size_t{100}, std::size_t{3} << 20, (std::size_t{5} << 20) + 7}) {
    zeroed_vector<std::uint8_t> block(bytes + 16);
    block[3] = 7;
    block[bytes / 2] = 9;
    prepare_pages_for_writing(&block[3], bytes);
    std::size_t nonzero = 0;
    for (const std::uint8_t b : block) nonzero += b != 0;
    EXPECT_EQ(nonzero, 2u) << bytes;
    EXPECT_EQ(block[3], 7);
    EXPECT_EQ(block[bytes / 2], 9);
    for (std::size_t k = 3; k < 3 + bytes; k += 4096) block[k] = 1;  // still writable
    EXPECT_EQ(block[3], 1);
  }
}

// A heap block mapped ahead in large pages, as a staging table is before a read fills it:
// what it held stays, and the whole block can be written.
TEST(MemoryPagesTest, HeapBlockMappedAheadKeepsItsContents) {
  for (const std::size_t bytes : {std::size_t{100}, std::size_t{3} << 20, (std::size_t{9} << 20) + 7}) {
    SCOPED_TRACE(bytes);
    std::vector<std::uint8_t> block(bytes, 3);
    block[bytes / 2] = 9;
    map_large_pages_ahead(block.data() + 1, bytes - 1);
    for (std::size_t k = 0; k < bytes; k += 4093) EXPECT_EQ(block[k], k == bytes / 2 ? 9 : 3) << k;
    EXPECT_EQ(block[bytes / 2], 9);
    std::fill(block.begin(), block.end(), 5);
    EXPECT_EQ(std::count(block.begin(), block.end(), 5), static_cast<std::ptrdiff_t>(bytes));
  }
}

// Zeroing a vector again, small or large (less than a large page, or ending inside one), shrunk
// and grown again or in large pages: every entry reads zero, the size stays, and every entry
// can be written again.
TEST(MemoryPagesTest, ZeroingAgainLeavesOnlyZeros) {
  for (const std::size_t bytes : {std::size_t{100}, (std::size_t{3} << 19) + 5, std::size_t{3} << 20, (std::size_t{9} << 20) + 7}) {
    SCOPED_TRACE(bytes);
    zeroed_vector<std::uint8_t> block(bytes);
    for (std::size_t k = 0; k < bytes; k += 4093) block[k] = 7;
    block[bytes - 1] = 7;
    block.resize(bytes / 2);
    block.resize(bytes);
    if (bytes > (std::size_t{4} << 20)) use_large_pages(block.data(), bytes);
    block.zero_all();
    ASSERT_EQ(block.size(), bytes);
    EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](std::uint8_t b) { return b == 0; }));
    block[bytes - 1] = 9;
    block.resize(1);
    block.resize(bytes);
    EXPECT_EQ(block[bytes - 1], 0);  // written after zeroing, then shrunk away
  }
}

// Asking for large pages, over a block written here and there or over a column's start kept in
// small pages, changes no entry either: written entries keep their values, the rest reads zero,
// and every entry can still be written.
TEST(MemoryPagesTest, LargeAndSmallPagesKeepTheContents) {
  for (const std::size_t bytes : {std::size_t{100}, (std::size_t{3} << 19) + 5, std::size_t{3} << 20, (std::size_t{9} << 20) + 7}) {
    SCOPED_TRACE(bytes);
    zeroed_vector<std::uint8_t> block(bytes + 16);
    const std::size_t marks[] = {3, std::min<std::size_t>(4096 * 5 + 1, bytes / 3), bytes / 2, bytes + 15};
    for (const std::size_t k : marks) block[k] = 7;
    keep_small_pages(&block[1], bytes);
    use_large_pages(&block[1], bytes);
    std::size_t nonzero = 0;
    for (const std::uint8_t b : block) nonzero += b != 0;
    EXPECT_EQ(nonzero, std::size(marks));
    for (const std::size_t k : marks) EXPECT_EQ(block[k], 7) << k;
    for (std::size_t k = 0; k < block.size(); k += 4093) block[k] = 1;  // still writable
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(block[(block.size() - 1) / 4093 * 4093], 1);
  }
}

// A column table whose columns start in small pages, a table and a work list given large pages:
// entries read as written, all others zero.
TEST(MemoryPagesTest, TablesKeepTheirEntriesInLargePages) {
  ColumnTable<double> columns;
  columns.allocate(700'000, 4);
  columns.keep_column_starts_small();
  columns.at(5, 1) = 1.5;
  columns.at(699'999, 3) = -2.0;
  EXPECT_FALSE(columns.uses_large_pages());
  columns.use_large_pages();
  EXPECT_TRUE(columns.uses_large_pages());
  columns.at(600'000, 2) = 4.0;
  EXPECT_EQ(columns.at(5, 1), 1.5);
  EXPECT_EQ(columns.at(699'999, 3), -2.0);
  EXPECT_EQ(columns.at(600'000, 2), 4.0);
  EXPECT_EQ(columns.at(5, 2), 0.0);
  columns.allocate(10, 2);
  EXPECT_FALSE(columns.uses_large_pages());

  large_vector<std::int32_t> list(3'000'000);
  EXPECT_EQ(list[2'999'999], 0);
  list[2'999'999] = 9;
  list.push_back(4);
  EXPECT_EQ(list[2'999'999], 9);
  EXPECT_EQ(list.back(), 4);
}

// Blocks whose pages a helper maps, asked for now and for later, given back or zeroed again
// while it may still be mapping them (the helper stops at once and never maps a freed block),
// and blocks made again in their place: each holds only what was written to it.
TEST(MemoryPagesTest, BlocksGivenBackWhileMappedAheadKeepNothing) {
  constexpr std::size_t kBytes = (std::size_t{12} << 20) + 5;
  std::vector<zeroed_vector<std::uint8_t>> kept;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    zeroed_vector<std::uint8_t> block(kBytes);
    block[1] = static_cast<std::uint8_t>(round + 1);
    block[kBytes - 1] = 5;
    map_pages_ahead_later(block.data(), kBytes);
    map_pages_ahead(block.data() + (kBytes / 2), kBytes / 2);
    if (round % 3 == 0) {
      block.zero_all();
      EXPECT_EQ(block[1], 0);
      EXPECT_EQ(block[kBytes - 1], 0);
    } else if (round % 3 == 1) {
      kept.push_back(std::move(block));  // freed at the end, its helper steps long done
    }
    zeroed_vector<std::uint8_t> next(kBytes);
    for (std::size_t k = 0; k < kBytes; k += 4093) ASSERT_EQ(next[k], 0) << k;
    EXPECT_EQ(next[kBytes - 1], 0);
  }
  for (std::size_t r = 0; r < kept.size(); ++r) {
    EXPECT_EQ(kept[r][1], 3 * r + 2);
    EXPECT_EQ(kept[r][kBytes - 1], 5);
    EXPECT_EQ(std::count(kept[r].begin(), kept[r].end(), 0), static_cast<std::ptrdiff_t>(kBytes - 2));
  }
}

// A block written from its end while a helper maps it ahead from its start: where the two meet
// and pass, the helper maps pages the program has written already, and each keeps what was
// written, the first byte of a large page (where the helper's mapping starts) included.
TEST(MemoryPagesTest, PagesMappedAheadKeepWhatTheProgramWroteMeanwhile) {
  constexpr std::size_t kBytes = std::size_t{64} << 20;
  constexpr std::size_t kPage = 4096;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    zeroed_vector<std::uint8_t> block(kBytes);
    const auto mark = [](std::size_t k) { return static_cast<std::uint8_t>(k / kPage % 251 + 1); };
    map_pages_ahead(block.data(), kBytes);
    for (std::size_t k = kBytes; k >= kPage; k -= kPage) block[k - kPage] = mark(k - kPage);
    block.zero_all();  // waits for the helper's step in this block, as giving it back does
    map_pages_ahead(block.data(), kBytes);
    for (std::size_t k = kBytes; k >= kPage; k -= kPage) block[k - kPage] = mark(k - kPage);
    for (std::size_t k = 0; k < kBytes; k += kPage) ASSERT_EQ(block[k], mark(k)) << k;
  }
}

// A block of the heap's (any block that is not a zeroed one) may be given back to the system
// the moment after its pages were asked for, before the helper reaches them: nothing may write
// there then, not even a byte that changes nothing, for the pages may be gone. Blocks of one
// large page and more, made and given back as the heap makes large ones, behind a large range
// that keeps the helper busy.
TEST(MemoryPagesTest, AHeapBlockGivenBackBeforeTheHelperMapsItCostsNothing) {
  constexpr std::size_t kBusy = std::size_t{64} << 20;
  constexpr std::size_t kBytes = std::size_t{6} << 20;
  zeroed_vector<std::uint8_t> busy(kBusy);
  for (int round = 0; round < 40; ++round) {
    map_pages_ahead(busy.data(), kBusy);
    void* const block = ::mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(block, MAP_FAILED);
    map_large_pages_ahead(block, kBytes);
    ::munmap(block, kBytes);
    std::this_thread::sleep_for(std::chrono::milliseconds(3));  // the helper goes on meanwhile
    busy.zero_all();  // waits for the helper's step in the busy block
  }
  SUCCEED();  // the process is still here
}

// A block fresh from the system has no written part; a written entry makes its page one, and
// the parts are whole pages clipped to the range asked about.
TEST(MemoryPagesTest, WrittenPartsAreThePagesWritten) {
  constexpr std::size_t kBytes = std::size_t{8} << 20;
  zeroed_vector<std::uint8_t> block(kBytes);
  EXPECT_TRUE(written_parts(block.data() + 100, kBytes - 200).empty());
  block[5 * 4096 + 17] = 1;
  block[kBytes - 1] = 2;
  const auto parts = written_parts(block.data() + 100, kBytes - 100);
  std::size_t covered = 0;
  for (const auto& [a, b] : parts) {
    ASSERT_LT(a, b);
    ASSERT_LE(b, kBytes - 100);
    covered += b - a;
  }
  auto holds = [&](std::size_t at) {
    return std::any_of(parts.begin(), parts.end(), [&](const auto& p) { return at - 100 >= p.first && at - 100 < p.second; });
  };
  EXPECT_TRUE(holds(5 * 4096 + 17));
  EXPECT_TRUE(holds(kBytes - 1));
  EXPECT_LE(covered, std::size_t{3} << 20);  // the pages written (one may be a large page), not the block
  EXPECT_EQ(written_parts(block.data(), 10).size(), 1u);  // too short to ask: the whole range
}

// Clearing rows of large tables, of which a model wrote some pages only: the rows and columns
// named read zero, every other entry keeps its value, whichever page it lies on (a row table
// cleared in part of its columns, a whole-row clear, a column table, a zeroed vector).
TEST(MemoryPagesTest, ClearingRowsWritesOnlyWhatWasWritten) {
  constexpr std::size_t kRows = 400'000;
  RowTable<std::int32_t> rows;
  rows.allocate(kRows, 11);
  ColumnTable<std::uint8_t> columns;
  columns.allocate(kRows, 21);
  zeroed_vector<std::int32_t> labels(kRows);
  const std::size_t marks[] = {1, 2, 4095, 70'000, 199'999, 200'000, 200'001, 399'999};
  for (const std::size_t r : marks) {
    for (std::size_t c = 0; c < 11; ++c) rows.at(r, c) = static_cast<std::int32_t>(r % 1000 + c + 1);
    for (std::size_t c = 0; c < 21; ++c) columns.at(r, c) = static_cast<std::uint8_t>(c + 1);
    labels[r] = 7;
  }
  rows.zero_rows(1, 200'001, 1, 11);
  columns.zero_rows(1, 200'001, 0, 21);
  labels.zero_range(1, 200'001);
  for (const std::size_t r : marks) {
    SCOPED_TRACE(r);
    const bool cleared = r >= 1 && r < 200'001;
    EXPECT_EQ(rows.at(r, 0), static_cast<std::int32_t>(r % 1000 + 1));  // column 0 kept
    for (std::size_t c = 1; c < 11; ++c) EXPECT_EQ(rows.at(r, c), cleared ? 0 : static_cast<std::int32_t>(r % 1000 + c + 1));
    for (std::size_t c = 0; c < 21; ++c) EXPECT_EQ(columns.at(r, c), cleared ? 0 : c + 1);
    EXPECT_EQ(labels[r], cleared ? 0 : 7);
  }
  rows.zero_rows(0, kRows, 0, 11);
  for (const std::size_t r : marks)
    for (std::size_t c = 0; c < 11; ++c) EXPECT_EQ(rows.at(r, c), 0);
}

// The memory in large pages (kB) of the mapping that holds `p`, as the system counts it; -1
// when it does not tell.
long large_page_kb_of_mapping_at(const void* p) {
  std::ifstream maps("/proc/self/smaps");
  const auto at = reinterpret_cast<std::uintptr_t>(p);
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    std::uintptr_t from = 0, to = 0;
    char dash = 0;
    std::istringstream head(line);
    if (head >> std::hex >> from >> dash >> to && dash == '-' && line.find(':') > line.find(' ')) {
      inside = from <= at && at < to;
      continue;
    }
    if (inside && line.rfind("AnonHugePages:", 0) == 0) return std::stol(line.substr(14));
  }
  return -1;
}

// A table of a model that has just grown large: of the first part, written while the model was
// small, a large page's worth of pages mostly written becomes one large page, and one holding
// a single written page (a small model's first rows) stays in small pages: no new large page
// for it. Entries keep their values either way. The system's own background collapsing may now
// and then make a large page of the sparse part too while the test runs: a fault of ours shows
// in every attempt, the system's in few, so the test tries three times before it fails.
TEST(MemoryPagesTest, OnlyMostlyWrittenPagesBecomeALargePage) {
  constexpr std::size_t kLargePage = std::size_t{2} << 20;
  long large_kb = 0;
  for (int attempt = 0; attempt < 3 && large_kb != 2048; ++attempt) {
    zeroed_vector<std::uint8_t> block(4 * kLargePage);  // its first kSmallPagesPart in small pages
    block[5] = 1;                                          // one page of the first large page
    for (std::size_t k = kLargePage; k < 2 * kLargePage; k += 4096) block[k] = 2;  // all of the second
    use_large_pages(block.data(), block.size());
    large_kb = large_page_kb_of_mapping_at(block.data());
    if (large_kb <= 0) GTEST_SKIP() << "the system makes no large pages here";
    EXPECT_EQ(block[5], 1);
    EXPECT_EQ(block[kLargePage], 2);
    EXPECT_EQ(block[kLargePage + 4095], 0);
    EXPECT_EQ(block[6], 0);
  }
  EXPECT_EQ(large_kb, 2048);
}

}  // namespace
}  // namespace rv::platform
