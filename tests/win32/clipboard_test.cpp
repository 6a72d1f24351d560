// The clipboard copy of a shot, read back as another program would read it.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "capture/win32/clipboard.h"

namespace tessellum {
namespace {

// A picture whose every pixel differs from its neighbours, at a depth with or without a palette.
Image TestImage(int width, int height, int bitsPerPixel) {
  Image image = Image::Allocate(width, height, bitsPerPixel);
  std::uint8_t* bytes = image.Bits().data();
  for (std::size_t i = 0; i < image.SizeInBytes(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  if (bitsPerPixel <= 8) {
    std::vector<PaletteEntry> palette;
    for (int i = 0; i < (1 << bitsPerPixel); ++i) {
      palette.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                         static_cast<std::uint8_t>(i * 3)});
    }
    image.SetPalette(palette);
  }
  return image;
}

struct ClipboardContents {
  BITMAPINFOHEADER header{};
  std::vector<RGBQUAD> colours;
  std::vector<std::uint8_t> rows;
  std::vector<PALETTEENTRY> palette;
};

ClipboardContents ReadClipboard(std::size_t colourCount, std::size_t rowBytes) {
  ClipboardContents contents;
  if (!OpenClipboard(nullptr)) return contents;
  if (HGLOBAL dib = GetClipboardData(CF_DIB)) {
    const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(dib));
    std::memcpy(&contents.header, bytes, sizeof contents.header);
    const auto* colours = reinterpret_cast<const RGBQUAD*>(bytes + contents.header.biSize);
    contents.colours.assign(colours, colours + colourCount);
    const auto* rows = reinterpret_cast<const std::uint8_t*>(colours + colourCount);
    contents.rows.assign(rows, rows + rowBytes);
    GlobalUnlock(dib);
  }
  if (auto palette = static_cast<HPALETTE>(GetClipboardData(CF_PALETTE))) {
    contents.palette.resize(GetPaletteEntries(palette, 0, 0, nullptr));
    GetPaletteEntries(palette, 0, static_cast<UINT>(contents.palette.size()), contents.palette.data());
  }
  CloseClipboard();
  return contents;
}

class ClipboardDepthTest : public ::testing::TestWithParam<int> {};

TEST_P(ClipboardDepthTest, HoldsTheBitmapWithItsPalette) {
  const int depth = GetParam();
  Image image = TestImage(37, 11, depth);
  ASSERT_TRUE(CopyImageToClipboard(nullptr, image));

  const std::size_t colourCount = depth <= 8 ? std::size_t{1} << depth : 0;
  ClipboardContents contents = ReadClipboard(colourCount, image.SizeInBytes());
  EXPECT_EQ(contents.header.biWidth, 37);
  EXPECT_EQ(contents.header.biHeight, 11);
  EXPECT_EQ(contents.header.biBitCount, depth);
  EXPECT_EQ(contents.header.biCompression, static_cast<DWORD>(BI_RGB));
  EXPECT_TRUE(std::equal(contents.rows.begin(), contents.rows.end(), image.Bits().begin()));
  ASSERT_EQ(contents.rows.size(), image.SizeInBytes());

  // The colour table and the clipboard palette both carry the image's palette.
  ASSERT_EQ(contents.palette.size(), image.Palette().size());
  for (std::size_t i = 0; i < image.Palette().size(); ++i) {
    const PaletteEntry& expected = image.Palette()[i];
    EXPECT_EQ(contents.colours[i].rgbRed, expected.red) << i;
    EXPECT_EQ(contents.colours[i].rgbBlue, expected.blue) << i;
    EXPECT_EQ(contents.palette[i].peRed, expected.red) << i;
    EXPECT_EQ(contents.palette[i].peGreen, expected.green) << i;
    EXPECT_EQ(contents.palette[i].peBlue, expected.blue) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, ClipboardDepthTest, ::testing::Values(4, 8, 16, 24, 32));

TEST(Clipboard, AClipboardHeldByAnotherProgramFailsTheCopyAndLeavesItsContents) {
  // Someone else's text is on the clipboard, and another thread keeps the clipboard open.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, 6);
  std::memcpy(GlobalLock(text), "other", 6);
  GlobalUnlock(text);
  SetClipboardData(CF_TEXT, text);
  CloseClipboard();

  std::atomic<bool> held = false;
  std::atomic<bool> release = false;
  std::thread holder([&] {
    // The clipboard is held by a window: a window-less open is shared with every other one.
    HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    OpenClipboard(window);
    held = true;
    while (!release) Sleep(5);
    CloseClipboard();
    DestroyWindow(window);
  });
  while (!held) Sleep(5);

  Image image = TestImage(8, 8, 32);
  EXPECT_FALSE(CopyImageToClipboard(nullptr, image));
  release = true;
  holder.join();

  EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  // Once the clipboard is free again the copy goes through.
  EXPECT_TRUE(CopyImageToClipboard(nullptr, image));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
}

TEST(Clipboard, AnEmptyImageIsNotCopied) {
  EXPECT_FALSE(CopyImageToClipboard(nullptr, Image()));
}

}  // namespace
}  // namespace tessellum
