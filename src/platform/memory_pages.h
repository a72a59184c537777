// Pages of a large block about to be written from end to end: the system maps them in one
// step (in large pages where it can) instead of one fault per page as the writes first touch
// them. Only speed changes: the contents stay as they are.
#pragma once

#include <cstddef>

namespace rv::platform {

void prepare_pages_for_writing(void* start, std::size_t bytes);

}  // namespace rv::platform
