// The progress bar of the readers that count items (nodes, faces, cells, values): shown at 1
// of 10,000 while the read lives; on every 10,000th item it advances by 1,000 (starting over
// once full) and pending window messages run, so the window stays responsive.
#pragma once

#include <cstdint>

namespace rv::import {

class ItemProgress {
 public:
  ItemProgress();
  ~ItemProgress();
  ItemProgress(const ItemProgress&) = delete;
  ItemProgress& operator=(const ItemProgress&) = delete;

  // The running count of the items read so far (from 1).
  void step(std::int64_t count);
};

}  // namespace rv::import
