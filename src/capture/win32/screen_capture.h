// The screen as GDI shows it: the one place where pixels are read from the display.
#pragma once

#include <windows.h>

#include <atomic>
#include <memory>
#include <vector>

#include "capture/monitors.h"
#include "capture/screen.h"
#include "capture/win32/dib.h"
#include "capture/win32/capture_thread.h"

namespace tessellum {

// The cursor that the user sees, as the cursor information record holds it: its handle (0 while
// it is hidden or when it cannot be told) and the mouse position.
struct ScreenCursor {
  HCURSOR cursor = nullptr;
  POINT position{};
};
ScreenCursor GetScreenCursor();

// The system palette's entries; empty on a display without a palette.
std::vector<PaletteEntry> SystemPaletteEntries();

// Every monitor of the desktop where it lies, the primary marked; empty when none can be told.
std::vector<Monitor> DesktopMonitors();
// Where the mouse pointer is, in virtual-screen coordinates.
Point PointerPosition();

// Reads the screen into fresh pixel memory each time: on the caller's thread, or, under Wine, once
// started and warmed up, on a thread of its own (see CaptureThread), which also makes the memory
// for the next full-screen shot ready while nobody waits. Under Wine a thread's first copies are
// slow; Windows has no such cost, so there the caller's thread copies and nothing is held.
class GdiScreen : public Screen {
 public:
  // For a run that stays: the thread is started, and used once its first slow copies are made.
  // A run that ends after one shot does better without it. `fullScreen` is what a full-screen shot
  // covers now, whose memory the thread keeps ready.
  void StartCaptureThread(const Rect& fullScreen);
  // For a run that takes a shot of the whole screen as soon as it has started: the thread makes
  // and touches that shot's memory while the window and the settings are made; the shot itself is
  // still read on the caller's thread.
  void PrepareFirstShot(const Rect& fullScreen);
  // What the next full-screen shot will cover, for the memory made ahead of it.
  void ExpectFullScreen(const Rect& fullScreen) { fullScreen_ = fullScreen; }

  bool CaptureScreenRect(const Rect& rect, bool withCursor,
                         Image& target) override;

 private:
  static int DisplayDepth();
  // The screen's pixels of `rect` into `image`, the `uncovered` parts of it black; false when the
  // display cannot be read.
  static bool CopyScreen(const Rect& rect, const std::vector<Rect>& uncovered, Image& image);
  // On the capture thread: whether the spare is memory for a picture of this size and depth, and
  // fresh, touched memory for a full-screen shot.
  bool SpareFits(int width, int height, int depth) const;
  void PrepareSpare(int width, int height, int depth);

  // Touched on the capture thread only. Declared before the thread, so that it outlives it.
  Image spare_;
  std::atomic<bool> threadReady_ = false;
  bool warmingUp_ = false;  // the thread's first copies are posted
  Rect fullScreen_{};  // on the caller's thread
  std::unique_ptr<CaptureThread> thread_;
};

}  // namespace tessellum
