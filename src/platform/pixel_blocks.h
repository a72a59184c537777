// The pixel memory of pictures. A program that lets a picture go and makes another of the same
// size (the view's pictures, let go by a reset and made again by the next drawing; a window
// resized back and forth) takes the block the first one left instead of asking the system
// for fresh pages, each of which faults on its first write.
#pragma once

#include <cairo.h>

#include <cstddef>

namespace rv::platform {

// An ARGB32 image surface of `width` x `height`, its pixels undefined (the caller writes them
// all). A block of at least kKeptPixelBlockFrom bytes goes back to a small store when the
// surface's last reference goes, for the next surface of the same size; smaller blocks, and
// blocks the store has no room for, go back to the system. Errors as cairo_image_surface_create
// reports them (the surface's status).
cairo_surface_t* make_image_surface(int width, int height);

// The size from which the heap maps a block from the system on its own, so that letting it go
// and making it again costs page faults on every page.
constexpr std::size_t kKeptPixelBlockFrom = std::size_t{128} << 10;
// The most bytes the store keeps in blocks no picture uses.
constexpr std::size_t kKeptPixelBytes = std::size_t{64} << 20;

// The blocks the store holds now (for tests).
std::size_t kept_pixel_blocks();

}  // namespace rv::platform
