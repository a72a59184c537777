// Pages of a large block about to be written from end to end: the system maps them in one
// step (in large pages where it can) instead of one fault per page as the writes first touch
// them. Only speed changes: the contents stay as they are.
#pragma once

#include <cstddef>

namespace rv::platform {

void prepare_pages_for_writing(void* start, std::size_t bytes);

// Blocks of zero bytes straight from the system, for large tables: a page costs memory only
// once written. Past the first few megabytes the system is asked for large pages, so a table
// that fills takes one fault per large page instead of one per page, while a small model in a
// large table stays as small as it was. nullptr when the system has no memory.
void* allocate_zeroed_pages(std::size_t bytes);
void free_zeroed_pages(void* block, std::size_t bytes);
// The size from which a zeroed table takes its block from allocate_zeroed_pages.
constexpr std::size_t kZeroedPagesFrom = std::size_t{1} << 20;

}  // namespace rv::platform
