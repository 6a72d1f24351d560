#include "output/win32/clipboard.h"

#include <utility>

#include "output/win32/clipboard_data.h"

namespace tessellum {

namespace {

void WaitAnswering(DWORD milliseconds) {
  const ULONGLONG end = GetTickCount64() + milliseconds;
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(end - now), QS_SENDMESSAGE, 0);
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

// At the end of the owner window the shot is made whole: the window waits for a clipboard viewer
// or manager that has just opened the clipboard, up to about half a second.
constexpr int kOpenAttempts = 10;
constexpr DWORD kWaitBetweenAttemptsMs = 50;

bool OpenClipboardBriefly(HWND owner) {
  return OpenClipboardPatiently(owner, kOpenAttempts, kWaitBetweenAttemptsMs);
}

// A delayed format's SetClipboardData returns null whether it took or not: the clipboard says.
bool AnnounceFormat(UINT format) {
  SetClipboardData(format, nullptr);
  return IsClipboardFormatAvailable(format) != FALSE;
}

}  // namespace

bool OpenClipboardPatiently(HWND owner, int attempts, DWORD waitMs) {
  for (int attempt = 0; attempt < attempts; ++attempt) {
    if (attempt > 0) WaitAnswering(waitMs);
    if (OpenClipboard(owner)) return true;
  }
  return false;
}

bool ClipboardShot::Announce(HWND owner, std::shared_ptr<const Image> shot) {
  if (!shot || shot->Empty() || !OpenClipboard(owner)) return false;
  // Emptying makes the last owner let its shot go, and that may be us: the new shot is held only
  // after, so that never more than one frame is held for the clipboard.
  bool announced = EmptyClipboard() != FALSE;
  if (announced) {
    owner_ = owner;
    shot_ = std::move(shot);
    announced = AnnounceFormat(CF_DIB) && (shot_->Palette().empty() || AnnounceFormat(CF_PALETTE)) &&
                (pngFormat_ == 0 || AnnounceFormat(pngFormat_));
    // Half an announcement is none.
    if (!announced) EmptyClipboard();
  }
  CloseClipboard();
  return announced;
}

bool ClipboardShot::OnMessage(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_RENDERFORMAT:
      // A render that fails gives the asking program nothing in that format.
      if (shot_) Render(static_cast<UINT>(wParam));
      return true;
    case WM_RENDERALLFORMATS:
      RenderAll();
      return true;
    case WM_DESTROYCLIPBOARD:
      shot_.reset();
      return true;
    default:
      return false;
  }
}

bool ClipboardShot::Render(UINT format) const {
  if (format == CF_DIB) {
    HGLOBAL dib = PackedDib(*shot_);
    if (dib && SetClipboardData(CF_DIB, dib)) return true;
    if (dib) GlobalFree(dib);
  } else if (format == CF_PALETTE && !shot_->Palette().empty()) {
    HPALETTE palette = ClipboardPalette(*shot_);
    if (palette && SetClipboardData(CF_PALETTE, palette)) return true;
    if (palette) DeleteObject(palette);
  } else if (format == pngFormat_ && pngFormat_ != 0) {
    HGLOBAL png = PngFile(*shot_);
    if (png && SetClipboardData(pngFormat_, png)) return true;
    if (png) GlobalFree(png);
  }
  return false;
}

void ClipboardShot::RenderAll() {
  // The owner window is going: what it announced is made now, so that the shot outlives it.
  if (!shot_ || !OpenClipboardBriefly(owner_)) return;
  // Another program may have emptied the clipboard since; then nothing of ours is on it.
  if (GetClipboardOwner() == owner_) {
    const bool whole = Render(CF_DIB) && (shot_->Palette().empty() || Render(CF_PALETTE)) &&
                       (pngFormat_ == 0 || Render(pngFormat_));
    // The clipboard holds the whole shot or nothing.
    if (!whole) EmptyClipboard();
  }
  CloseClipboard();
  // The clipboard has its own copy now.
  shot_.reset();
}

}  // namespace tessellum
