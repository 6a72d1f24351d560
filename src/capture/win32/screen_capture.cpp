#include "capture/win32/screen_capture.h"

#include <algorithm>
#include <memory>

#include "capture/win32/composition.h"
#include "ui/wine.h"

namespace tessellum {

namespace {

// Depths a DIB section can have; an unusual display depth is copied as 32 bits.
int DibDepthFor(int displayBits) {
  switch (displayBits) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      return displayBits;
    default:
      return 32;
  }
}

void DrawCursor(HDC target, const Rect& rect) {
  ScreenCursor cursor = GetScreenCursor();
  if (!cursor.cursor) return;
  ICONINFO info{};
  if (!GetIconInfo(cursor.cursor, &info)) return;
  // The cursor belongs to the system; only the bitmaps that came with its information are ours.
  if (info.hbmMask) DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  int x = cursor.position.x - rect.left - static_cast<int>(info.xHotspot);
  int y = cursor.position.y - rect.top - static_cast<int>(info.yHotspot);
  DrawIconEx(target, x, y, cursor.cursor, 0, 0, 0, nullptr, DI_NORMAL);
}

}  // namespace

ScreenCursor GetScreenCursor() {
  // The system's own record of the cursor on the screen: no joining of another program's input,
  // which would reset the key state while the hotkey's modifiers are held, and fails against
  // programs that run elevated.
  CURSORINFO info{sizeof info};
  if (!GetCursorInfo(&info)) return {};
  // A hidden cursor (typing in a text field, a full-screen video) is not drawn.
  if (!(info.flags & CURSOR_SHOWING)) return {nullptr, info.ptScreenPos};
  return {info.hCursor, info.ptScreenPos};
}

std::vector<PaletteEntry> SystemPaletteEntries() {
  HWND focus = GetFocus();
  HDC dc = GetDC(focus);
  std::vector<PaletteEntry> entries;
  if (!dc) return entries;
  int count = GetDeviceCaps(dc, SIZEPALETTE);
  if (count > 0) {
    std::vector<PALETTEENTRY> system(static_cast<size_t>(count));
    UINT read = GetSystemPaletteEntries(dc, 0, static_cast<UINT>(count), system.data());
    for (UINT i = 0; i < read; ++i) {
      entries.push_back({system[i].peRed, system[i].peGreen, system[i].peBlue});
    }
  }
  ReleaseDC(focus, dc);
  return entries;
}

std::vector<Monitor> DesktopMonitors() {
  std::vector<Monitor> monitors;
  auto add = [](HMONITOR handle, HDC, LPRECT, LPARAM data) -> BOOL {
    MONITORINFO info{sizeof info};
    if (GetMonitorInfoW(handle, &info)) {
      auto* list = reinterpret_cast<std::vector<Monitor>*>(data);
      list->push_back({{info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom},
                       {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom},
                       (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
    }
    return TRUE;
  };
  EnumDisplayMonitors(nullptr, nullptr, add, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

Point PointerPosition() {
  POINT at{};
  GetCursorPos(&at);
  return {at.x, at.y};
}

void GdiScreen::StartCaptureThread(const Rect& fullScreen) {
  // Only under Wine is a thread's first copy of the screen slow, which the thread and its spare
  // picture are for; on Windows the caller's thread copies at once, and nothing is held between
  // shots.
  if (warmingUp_ || !ui::RunningUnderWine()) return;
  warmingUp_ = true;
  fullScreen_ = fullScreen;
  if (!thread_) thread_ = std::make_unique<CaptureThread>();
  const Rect screen = fullScreen;
  const int depth = DisplayDepth();
  thread_->Post([this, screen, depth] {
    // A thread's first copies of the screen are slow (it makes its connection to the display):
    // they are made now, into the spare, while nobody waits for them.
    PrepareSpare(screen.Width(), screen.Height(), depth);
    for (int warmUp = 0; warmUp < 2; ++warmUp) {
      if (!spare_.Empty()) CopyScreen(screen, {}, spare_);
    }
    threadReady_ = true;
  });
}

void GdiScreen::PrepareFirstShot(const Rect& fullScreen) {
  if (thread_ || !ui::RunningUnderWine()) return;
  fullScreen_ = fullScreen;
  thread_ = std::make_unique<CaptureThread>();
  thread_->Post([this, fullScreen] { PrepareSpare(fullScreen.Width(), fullScreen.Height(), DisplayDepth()); });
}

int GdiScreen::DisplayDepth() {
  HDC display = GetDC(nullptr);
  if (!display) return 32;
  const int depth = DibDepthFor(GetDeviceCaps(display, BITSPIXEL) * GetDeviceCaps(display, PLANES));
  ReleaseDC(nullptr, display);
  return depth;
}

bool GdiScreen::SpareFits(int width, int height, int depth) const {
  return !spare_.Empty() && spare_.Width() == width && spare_.Height() == height && spare_.BitsPerPixel() == depth;
}

void GdiScreen::PrepareSpare(int width, int height, int depth) {
  // Displays with a palette take theirs at each shot: no spare for them.
  if (depth <= 8 || SpareFits(width, height, depth)) return;
  spare_ = NewDibImage(width, height, depth, {});
  // Touched now, so that the copy does not wait for the system to bring in fresh pages.
  std::fill(spare_.Bits().begin(), spare_.Bits().end(), std::uint8_t{0});
}

bool GdiScreen::CopyScreen(const Rect& rect, const std::vector<Rect>& uncovered,
                           Image& image) {
  // The screen's own context keeps (0,0) at the primary's top-left, as every coordinate here is;
  // a display context made for "DISPLAY" has it at the virtual screen's corner under Wine.
  HDC display = GetDC(nullptr);
  if (!display) return false;
  HDC memory = CreateCompatibleDC(display);
  if (memory) {
    HGDIOBJ previous = SelectObject(memory, static_cast<DibSectionPixels*>(image.Storage())->Bitmap());
    // A failed transfer is not detected; the image then shows what the bitmap held. The desktop
    // composition hands out translucent windows with the rest; without it they need CAPTUREBLT,
    // which hides the cursor during the copy (a flicker in a fast series).
    BitBlt(memory, 0, 0, rect.Width(), rect.Height(), display, rect.left, rect.top,
           SRCCOPY | (CompositionOn() ? 0 : CAPTUREBLT));
    // What lies between monitors of different sizes is nobody's picture: black, whatever the
    // display returned there.
    for (const Rect& part : uncovered) {
      const RECT black{part.left - rect.left, part.top - rect.top, part.right - rect.left, part.bottom - rect.top};
      FillRect(memory, &black, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    GdiFlush();
    SelectObject(memory, previous);
    DeleteDC(memory);
  }
  ReleaseDC(nullptr, display);
  return memory != nullptr;
}

bool GdiScreen::CaptureScreenRect(const Rect& rect, bool withCursor,
                                  Image& target) {
  const int width = rect.Width();
  const int height = rect.Height();
  if (width <= 0 || height <= 0) return false;
  const int depth = DisplayDepth();
  // The palette is the focus window's, which only this thread can tell.
  std::vector<PaletteEntry> palette = depth <= 8 ? SystemPaletteEntries() : std::vector<PaletteEntry>{};
  const std::vector<Rect> uncovered = UncoveredParts(rect, DesktopMonitors());

  // A DIB section in the display's depth: the block transfer lands in memory the core reads
  // directly, so the pixels are copied once, from the screen.
  Image image;
  if (threadReady_) {
    thread_->Run([&] {
      image = SpareFits(width, height, depth) && palette.empty() ? std::move(spare_)
                                                                 : NewDibImage(width, height, depth, std::move(palette));
      if (!image.Empty() && !CopyScreen(rect, uncovered, image)) image = Image();
    });
    // The next full-screen shot finds its memory made.
    const Rect screen = fullScreen_;
    thread_->Post([this, screen, depth] { PrepareSpare(screen.Width(), screen.Height(), depth); });
  } else {
    // Memory made ahead for the first shot is taken once it is ready; a thread that is making its
    // first copies is not waited for.
    if (thread_ && !warmingUp_ && palette.empty()) {
      thread_->Run([&] {
        if (SpareFits(width, height, depth)) image = std::move(spare_);
      });
    }
    if (image.Empty()) image = NewDibImage(width, height, depth, std::move(palette));
    if (!image.Empty() && !CopyScreen(rect, uncovered, image)) image = Image();
  }
  if (image.Empty()) return false;

  if (withCursor) {
    // The cursor that this thread's windows show is known here; it is drawn straight after the copy.
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, static_cast<DibSectionPixels*>(image.Storage())->Bitmap());
    DrawCursor(memory, rect);
    GdiFlush();
    SelectObject(memory, previous);
    DeleteDC(memory);
  }
  target = std::move(image);
  return true;
}

}  // namespace tessellum
