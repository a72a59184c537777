#include "platform/pixel_blocks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/canvas.h"

namespace rv::platform {
namespace {

// A picture of `width` x `height` given its pixels, all painted black.
std::unique_ptr<Bitmap> black_picture(int width, int height) {
  auto b = std::make_unique<Bitmap>(width, height);
  b->Canvas.Brush.Color = clBlack;
  b->Canvas.FillRect({0, 0, width, height});
  return b;
}

bool all_white(const Bitmap& b) {
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.Canvas.Pixels(x, y) != clWhite) return false;
  return true;
}

TEST(PixelBlocks, APictureMadeAgainAtTheSizeOfOneLetGoTakesItsBlockAndStartsWhite) {
  constexpr int kWidth = 320, kHeight = 240;  // 300 KiB of pixels
  std::unique_ptr<Bitmap> first = black_picture(kWidth, kHeight);
  const std::uint8_t* first_block = first->data();
  const std::size_t kept = kept_pixel_blocks();
  first.reset();
  EXPECT_EQ(kept_pixel_blocks(), kept + 1);

  Bitmap other_size(kWidth, kHeight + 1);
  EXPECT_TRUE(all_white(other_size));
  EXPECT_EQ(kept_pixel_blocks(), kept + 1) << "a picture of another size took the kept block";

  Bitmap again(kWidth, kHeight);
  EXPECT_EQ(again.data(), first_block);
  EXPECT_EQ(kept_pixel_blocks(), kept);
  EXPECT_TRUE(all_white(again)) << "the block kept the pixels of the picture let go";

  // A copy of a drawn picture made into a kept block has the drawing, not white.
  std::unique_ptr<Bitmap> drawn = black_picture(kWidth, kHeight);
  black_picture(kWidth, kHeight).reset();
  Bitmap copy(*drawn);
  EXPECT_EQ(copy.Canvas.Pixels(kWidth / 2, kHeight / 2), clBlack);
  EXPECT_EQ(copy.Canvas.Pixels(kWidth - 1, kHeight - 1), clBlack);

  // Such a copy (not painted white first) takes every pixel of its picture and none of what
  // the kept block held.
  drawn->Canvas.Brush.Color = clBlue;
  drawn->Canvas.FillRect({0, 0, kWidth / 2, kHeight});
  drawn->Canvas.Pixels(kWidth - 1, kHeight - 1) = clRed;
  black_picture(kWidth, kHeight).reset();
  const Bitmap second(*drawn);
  int differing = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) differing += second.Canvas.Pixels(x, y) != drawn->Canvas.Pixels(x, y);
  EXPECT_EQ(differing, 0);
}

TEST(PixelBlocks, SmallPicturesAndTheStoresBoundGoBackToTheSystem) {
  const std::size_t kept = kept_pixel_blocks();
  black_picture(16, 16).reset();
  EXPECT_EQ(kept_pixel_blocks(), kept) << "a small block was kept";

  // Pictures of 16 MiB each: the store keeps no more than kKeptPixelBytes of them.
  std::vector<std::unique_ptr<Bitmap>> large;
  for (int k = 0; k < 6; ++k) large.push_back(black_picture(2048, 2048 + k));
  large.clear();
  EXPECT_LE(kept_pixel_blocks(), kept + kKeptPixelBytes / (std::size_t{2048} * 2048 * 4));
  Bitmap again(2048, 2048 + 5);
  EXPECT_TRUE(all_white(again));
}

}  // namespace
}  // namespace rv::platform
