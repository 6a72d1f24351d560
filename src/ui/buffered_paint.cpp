#include "ui/buffered_paint.h"

namespace tessellum::ui {

BufferedPaint::BufferedPaint(HWND window, Area area) : window_(window) {
  BeginPaint(window_, &ps_);
  if (area == Area::kClient) {
    GetClientRect(window_, &area_);
  } else {
    area_ = ps_.rcPaint;
  }
  const int width = area_.right - area_.left;
  const int height = area_.bottom - area_.top;
  if (!ps_.hdc || width <= 0 || height <= 0) return;
  memory_ = CreateCompatibleDC(ps_.hdc);
  bitmap_ = memory_ ? CreateCompatibleBitmap(ps_.hdc, width, height) : nullptr;
  if (!bitmap_) {
    if (memory_) DeleteDC(memory_);
    memory_ = nullptr;
    return;
  }
  previous_ = SelectObject(memory_, bitmap_);
  // The caller draws in client coordinates; the buffer starts at the area's corner.
  SetViewportOrgEx(memory_, -area_.left, -area_.top, nullptr);
}

BufferedPaint::~BufferedPaint() {
  if (memory_) {
    SetViewportOrgEx(memory_, 0, 0, nullptr);
    BitBlt(ps_.hdc, area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top,
           memory_, 0, 0, SRCCOPY);
    SelectObject(memory_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(memory_);
  }
  EndPaint(window_, &ps_);
}

}  // namespace tessellum::ui
