// Mapping a block's pages ahead of writing it, or asking for large or small pages, changes no
// entry: zeros stay zero, written entries keep their values, blocks too small to bother with
// and unaligned edges included.
#include "platform/memory_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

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

}  // namespace
}  // namespace rv::platform
