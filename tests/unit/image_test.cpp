#include "image/image.h"

#include <gtest/gtest.h>

#include <thread>

#include "fakes/watched_pixels.h"

namespace tessellum {
namespace {

using testing::WatchedPixels;

TEST(ImageShare, TheHoldSeesTheSamePixelsAndOutlivesTheImage) {
  bool freed = false;
  Image image = Image::Adopt(3, 2, 8, std::make_unique<WatchedPixels>(Image::RowStride(3, 8) * 2, freed));
  image.SetPalette({{1, 2, 3}, {4, 5, 6}});
  image.Row(0)[2] = 42;

  std::shared_ptr<const Image> hold = image.ShareReadOnly();
  EXPECT_EQ(hold->Bits().data(), image.Bits().data());  // the same memory, not a copy
  EXPECT_EQ(hold->Width(), 3);
  EXPECT_EQ(hold->Height(), 2);
  EXPECT_EQ(hold->BitsPerPixel(), 8);
  EXPECT_EQ(hold->Stride(), image.Stride());
  EXPECT_EQ(hold->Row(0)[2], 42);
  EXPECT_EQ(hold->Palette().size(), 2u);

  // The image goes to another thread, which lets it go there; the hold keeps the pixels.
  std::thread([moved = std::move(image)]() mutable { moved = Image(); }).join();
  EXPECT_FALSE(freed);
  EXPECT_EQ(hold->Row(0)[2], 42);

  hold.reset();
  EXPECT_TRUE(freed);
}

}  // namespace
}  // namespace tessellum
