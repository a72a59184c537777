#include "platform/pixel_blocks.h"

#include <cstdlib>
#include <deque>
#include <mutex>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RV_PIXEL_BLOCKS_POISONED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define RV_PIXEL_BLOCKS_POISONED 1
#endif
#ifdef RV_PIXEL_BLOCKS_POISONED
#include <sanitizer/asan_interface.h>
#endif

namespace rv::platform {

namespace {

struct Block {
  unsigned char* data;
  std::size_t bytes;
};

// A kept block is out of bounds for the address checker while no picture uses it: a pointer
// that outlives its picture is still caught reading or writing the block.
void park(const Block& b) {
#ifdef RV_PIXEL_BLOCKS_POISONED
  ASAN_POISON_MEMORY_REGION(b.data, b.bytes);
#else
  (void)b;
#endif
}

void unpark(const Block& b) {
#ifdef RV_PIXEL_BLOCKS_POISONED
  ASAN_UNPOISON_MEMORY_REGION(b.data, b.bytes);
#else
  (void)b;
#endif
}

void release(const Block& b) {
  unpark(b);
  std::free(b.data);
}

// The blocks no picture uses, the longest kept first.
class BlockStore {
 public:
  // A kept block of `bytes` bytes, or one fresh from the heap (data nullptr when it has none).
  Block take(std::size_t bytes) {
    {
      std::lock_guard lock(mutex_);
      for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
        if (it->bytes != bytes) continue;
        const Block b = *it;
        blocks_.erase(it);
        held_ -= b.bytes;
        unpark(b);
        return b;
      }
    }
    return {static_cast<unsigned char*>(std::malloc(bytes)), bytes};
  }

  // Keeps `b` for a later picture, letting the longest kept blocks go while it would hold
  // more than kKeptPixelBytes.
  void give_back(const Block& b) {
    if (b.bytes < kKeptPixelBlockFrom || b.bytes > kKeptPixelBytes) {
      release(b);
      return;
    }
    std::lock_guard lock(mutex_);
    while (held_ + b.bytes > kKeptPixelBytes) {
      const Block oldest = blocks_.front();
      blocks_.pop_front();
      held_ -= oldest.bytes;
      release(oldest);
    }
    park(b);
    blocks_.push_back(b);
    held_ += b.bytes;
  }

  std::size_t size() {
    std::lock_guard lock(mutex_);
    return blocks_.size();
  }

 private:
  std::mutex mutex_;
  std::deque<Block> blocks_;
  std::size_t held_ = 0;
};

// Never destroyed: surfaces may go after the program's other statics.
BlockStore& store() {
  static BlockStore* const s = new BlockStore;
  return *s;
}

const cairo_user_data_key_t kBlockKey{};

void give_back(void* block) {
  const Block* b = static_cast<const Block*>(block);
  store().give_back(*b);
  delete b;
}

}  // namespace

cairo_surface_t* make_image_surface(int width, int height) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  if (width <= 0 || height <= 0 || stride <= 0)
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  const Block b = store().take(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
  if (!b.data) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(b.data, CAIRO_FORMAT_ARGB32, width, height, stride);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    release(b);
    return surface;  // its status says what went wrong
  }
  Block* owned = new Block(b);
  if (cairo_surface_set_user_data(surface, &kBlockKey, owned, give_back) != CAIRO_STATUS_SUCCESS) {
    delete owned;
    cairo_surface_destroy(surface);
    release(b);
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  }
  return surface;
}

std::size_t kept_pixel_blocks() { return store().size(); }

}  // namespace rv::platform
