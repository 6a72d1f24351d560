// The shot on the clipboard, announced by a window that owns it and read back as another program
// would read it.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "output/win32/clipboard.h"
#include "output/win32/clipboard_copy.h"
#include "fakes/watched_pixels.h"
#include "ui/window.h"

namespace tessellum {
namespace {

using testing::WatchedPixels;

// A picture whose every pixel differs from its neighbours, at a depth with or without a palette.
Image TestImage(int width, int height, int bitsPerPixel, bool* freed = nullptr) {
  static bool unwatched;
  const std::size_t size = Image::RowStride(width, bitsPerPixel) * static_cast<std::size_t>(height);
  Image image = Image::Adopt(width, height, bitsPerPixel,
                             std::make_unique<WatchedPixels>(size, freed ? *freed : unwatched));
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

// A window that owns the clipboard as the main window does: its clipboard messages go to the
// shot, and then to `afterMessage`, which a test may set to look at the clipboard there.
class ClipboardOwner : public ui::Window {
 public:
  ClipboardOwner() { Create({L"TessellumClipboardOwner"}, L"", WS_POPUP, 0, 0, 0, 0, 0); }
  ~ClipboardOwner() override { Destroy(); }

  // The window goes as the main window does at the end of a run: while the object is still there.
  void Destroy() {
    if (Handle()) DestroyWindow(Handle());
  }

  ClipboardShot shot;
  std::function<void(UINT message)> afterMessage;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (!shot.OnMessage(message, wParam)) return Window::HandleMessage(message, wParam, lParam);
    if (afterMessage) afterMessage(message);
    return 0;
  }
};

struct ClipboardContents {
  BITMAPINFOHEADER header{};
  std::vector<RGBQUAD> colours;
  std::vector<std::uint8_t> rows;
  std::vector<PALETTEENTRY> palette;
  std::vector<std::uint8_t> png;
};

UINT PngFormat() { return RegisterClipboardFormatW(L"PNG"); }

// What a program reading the clipboard gets.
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
  if (HGLOBAL png = GetClipboardData(PngFormat())) {
    const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(png));
    contents.png.assign(bytes, bytes + GlobalSize(png));
    GlobalUnlock(png);
  }
  CloseClipboard();
  return contents;
}

std::uint32_t BigEndian32(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// The clipboard holds `expected` as it was made by TestImage, with its palette, and as a PNG file
// of its size (whose pixels the end-to-end scenarios decode).
void ExpectShot(const ClipboardContents& contents, const Image& expected) {
  EXPECT_EQ(contents.header.biWidth, expected.Width());
  EXPECT_EQ(contents.header.biHeight, expected.Height());
  EXPECT_EQ(contents.header.biBitCount, expected.BitsPerPixel());
  EXPECT_EQ(contents.header.biCompression, static_cast<DWORD>(BI_RGB));
  ASSERT_EQ(contents.rows.size(), expected.SizeInBytes());
  // The colours as taken; a 32-bit shot's fourth byte, which readers take for alpha, opaque.
  int wrong = 0;
  for (std::size_t i = 0; i < contents.rows.size(); ++i) {
    const bool alpha = expected.BitsPerPixel() == 32 && i % 4 == 3;
    wrong += contents.rows[i] != (alpha ? 0xFF : expected.Bits()[i]);
  }
  EXPECT_EQ(wrong, 0);

  const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  ASSERT_GT(contents.png.size(), 33u) << "no PNG file on the clipboard";
  EXPECT_TRUE(std::equal(signature, signature + 8, contents.png.begin()));
  EXPECT_EQ(std::memcmp(contents.png.data() + 12, "IHDR", 4), 0);
  EXPECT_EQ(BigEndian32(contents.png.data() + 16), static_cast<std::uint32_t>(expected.Width()));
  EXPECT_EQ(BigEndian32(contents.png.data() + 20), static_cast<std::uint32_t>(expected.Height()));

  // The colour table and the clipboard palette both carry the image's palette.
  ASSERT_EQ(contents.palette.size(), expected.Palette().size());
  for (std::size_t i = 0; i < expected.Palette().size(); ++i) {
    const PaletteEntry& entry = expected.Palette()[i];
    EXPECT_EQ(contents.colours[i].rgbRed, entry.red) << i;
    EXPECT_EQ(contents.colours[i].rgbBlue, entry.blue) << i;
    EXPECT_EQ(contents.palette[i].peRed, entry.red) << i;
    EXPECT_EQ(contents.palette[i].peGreen, entry.green) << i;
    EXPECT_EQ(contents.palette[i].peBlue, entry.blue) << i;
  }
}

std::size_t ColourCount(int depth) { return depth <= 8 ? std::size_t{1} << depth : 0; }

class ClipboardDepthTest : public ::testing::TestWithParam<int> {};

TEST_P(ClipboardDepthTest, AProgramAskingGetsTheBitmapWithItsPalette) {
  const int depth = GetParam();
  ClipboardOwner owner;
  Image image = TestImage(37, 11, depth);
  ASSERT_TRUE(owner.shot.Announce(owner.Handle(), image.ShareReadOnly()));
  ExpectShot(ReadClipboard(ColourCount(depth), image.SizeInBytes()), image);
}

TEST_P(ClipboardDepthTest, AWindowThatGoesPutsTheWholeShotOnTheClipboardFirst) {
  // Read inside the handler, just after the render-all: whether the data outlives its owner is the
  // system's part, and Windows keeps it.
  const int depth = GetParam();
  ClipboardOwner owner;
  Image image = TestImage(37, 11, depth);
  ASSERT_TRUE(owner.shot.Announce(owner.Handle(), image.ShareReadOnly()));
  std::vector<UINT> received;
  ClipboardContents contents;
  owner.afterMessage = [&](UINT message) {
    received.push_back(message);
    // Whatever is on the clipboard now is data: reading it asks the owner to render nothing.
    if (message == WM_RENDERALLFORMATS) contents = ReadClipboard(ColourCount(depth), image.SizeInBytes());
  };
  owner.Destroy();
  ExpectShot(contents, image);
  EXPECT_EQ(received, std::vector<UINT>{WM_RENDERALLFORMATS});
}

INSTANTIATE_TEST_SUITE_P(Depths, ClipboardDepthTest, ::testing::Values(4, 8, 16, 24, 32));

TEST(Clipboard, HoldsTheShotAsTakenAndOneShotAtATime) {
  ClipboardOwner owner;
  bool firstFreed = false;
  bool secondFreed = false;
  Image first = TestImage(16, 4, 32, &firstFreed);
  Image second = TestImage(16, 4, 32, &secondFreed);
  second.Row(0)[0] = 0x55;  // the two shots differ
  Image expected = TestImage(16, 4, 32);
  expected.Row(0)[0] = 0x55;

  ASSERT_TRUE(owner.shot.Announce(owner.Handle(), first.ShareReadOnly()));
  first = Image();  // saved and let go by the writer
  EXPECT_FALSE(firstFreed);
  ASSERT_TRUE(owner.shot.Announce(owner.Handle(), second.ShareReadOnly()));
  EXPECT_TRUE(firstFreed);  // the clipboard let the first shot go

  // The shot in hand moves on; the clipboard still gives the second shot as it was.
  second = TestImage(16, 4, 32);
  ExpectShot(ReadClipboard(0, expected.SizeInBytes()), expected);
  EXPECT_FALSE(secondFreed);

  // Another program empties the clipboard: its owner lets the pixels go.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  EXPECT_TRUE(secondFreed);
}

// Another program keeps the clipboard open, from another thread, until `Release`.
class ClipboardHolder {
 public:
  ClipboardHolder()
      : thread_([this] {
          // Held by a window: a window-less open is shared with every other one.
          HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
          OpenClipboard(window);
          held_ = true;
          while (!release_) Sleep(5);
          CloseClipboard();
          DestroyWindow(window);
        }) {
    while (!held_) Sleep(5);
  }
  ~ClipboardHolder() { Release(); }
  void Release() {
    release_ = true;
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::atomic<bool> held_ = false;
  std::atomic<bool> release_ = false;
  std::thread thread_;
};

void PutTextOnClipboard() {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, 6);
  std::memcpy(GlobalLock(text), "other", 6);
  GlobalUnlock(text);
  SetClipboardData(CF_TEXT, text);
  CloseClipboard();
}

TEST(Clipboard, AClipboardHeldByAnotherProgramFailsTheTryAndLeavesItsContents) {
  PutTextOnClipboard();
  ClipboardHolder holder;
  ClipboardOwner owner;
  Image image = TestImage(8, 8, 32);
  EXPECT_FALSE(owner.shot.Announce(owner.Handle(), image.ShareReadOnly()));
  holder.Release();

  EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  // Once the clipboard is free again the copy goes through.
  EXPECT_TRUE(owner.shot.Announce(owner.Handle(), image.ShareReadOnly()));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
}

// A window that owns the clipboard and the copy's timer, as the main window does.
class CopyOwner : public ui::Window {
 public:
  static constexpr UINT_PTR kTimer = 3;
  CopyOwner() {
    Create({L"TessellumClipboardCopyOwner"}, L"", WS_POPUP, 0, 0, 0, 0, 0);
    copy.Attach(Handle(), kTimer);
  }
  ~CopyOwner() override {
    if (Handle()) DestroyWindow(Handle());
  }

  ClipboardCopy copy;
  struct End {
    int shot;
    bool copied;
    bool tell;
  };
  std::vector<End> ends;
  void Start(const Image& image, int shot) {
    copy.Start(image, [this, shot](bool copied, bool tell) { ends.push_back({shot, copied, tell}); });
  }
  // Answers messages, the copy's timer among them, until `condition` holds; false after `limit`.
  bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    return true;
  }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TIMER && wParam == kTimer) {
      copy.OnTimer();
      return 0;
    }
    if (copy.OnClipboardMessage(message, wParam)) return 0;
    return Window::HandleMessage(message, wParam, lParam);
  }
};

TEST(ClipboardCopy, AFreeClipboardTakesTheShotAtOnce) {
  CopyOwner owner;
  Image image = TestImage(16, 4, 24);
  owner.Start(image, 1);
  ASSERT_EQ(owner.ends.size(), 1u);
  EXPECT_TRUE(owner.ends[0].copied);
  EXPECT_FALSE(owner.copy.Waiting());
  ExpectShot(ReadClipboard(0, image.SizeInBytes()), image);
}

TEST(ClipboardCopy, TheNewestShotGoesOnTheClipboardOnceAnotherProgramLetsItGo) {
  PutTextOnClipboard();
  CopyOwner owner;
  ClipboardHolder holder;
  bool firstFreed = false;
  Image first = TestImage(16, 4, 32, &firstFreed);
  Image second = TestImage(16, 4, 32);
  second.Row(0)[0] = 0x55;
  owner.Start(first, 1);
  // The window thread does not wait for the clipboard: the copy waits on the timer.
  EXPECT_TRUE(owner.ends.empty());
  EXPECT_TRUE(owner.copy.Waiting());
  owner.Start(second, 2);
  first = Image();
  EXPECT_TRUE(firstFreed) << "a superseded copy still holds its shot";
  ASSERT_FALSE(owner.PumpUntil([&] { return !owner.ends.empty(); }, std::chrono::milliseconds(300)));

  holder.Release();
  ASSERT_TRUE(owner.PumpUntil([&] { return !owner.ends.empty(); }, std::chrono::seconds(10)));
  ASSERT_EQ(owner.ends.size(), 1u);
  EXPECT_EQ(owner.ends[0].shot, 2);
  EXPECT_TRUE(owner.ends[0].copied);
  ExpectShot(ReadClipboard(0, second.SizeInBytes()), second);
}

TEST(ClipboardCopy, AClipboardHeldForSecondsGivesTheCopyUpAndTellsOfIt) {
  PutTextOnClipboard();
  CopyOwner owner;
  ClipboardHolder holder;
  Image image = TestImage(8, 8, 32);
  owner.Start(image, 1);
  ASSERT_TRUE(owner.PumpUntil([&] { return !owner.ends.empty(); }, std::chrono::seconds(30)));
  EXPECT_FALSE(owner.ends[0].copied);
  EXPECT_TRUE(owner.ends[0].tell);
  EXPECT_FALSE(owner.copy.Waiting());
  holder.Release();
  // Nothing of the given-up shot came on the clipboard, and what was there stays.
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
}

TEST(Clipboard, AnEmptyImageIsNotCopied) {
  ClipboardOwner owner;
  EXPECT_FALSE(owner.shot.Announce(owner.Handle(), Image().ShareReadOnly()));
}

}  // namespace
}  // namespace tessellum
