// Mapping a block's pages ahead of writing it changes no entry: zeros stay zero, written
// entries keep their values, blocks too small to bother with and unaligned edges included.
#include "platform/memory_pages.h"

#include <gtest/gtest.h>

#include <cstdint>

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

}  // namespace
}  // namespace rv::platform
