/*
 * A child window that paints one of four bitmaps and turns mouse messages into a click. The mouse
 * handlers pass what they find to SetState, which asks for a repaint when something changed, and
 * Paint picks the picture from those flags and the window's enabled state. The button owns its
 * bitmaps from Create until its destructor.
 */
#include "ui/image_button.h"

#include <windowsx.h>

#include <initializer_list>

#include "ui/buffered_paint.h"

namespace tessellum::ui {

namespace {

HBITMAP LoadPicture(const wchar_t* name) {
  return static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_BITMAP, 0, 0, 0));
}

}  // namespace

ImageButton::~ImageButton() {
  for (HBITMAP bitmap : {normal_, hover_, pressed_, disabled_}) {
    if (bitmap) DeleteObject(bitmap);
  }
}

bool ImageButton::Create(HWND parent, int id, int x, int y, int size, const Images& images,
                         HCURSOR cursor) {
  normal_ = LoadPicture(images.normal);
  hover_ = LoadPicture(images.hover);
  pressed_ = LoadPicture(images.pressed);
  disabled_ = LoadPicture(images.disabled);
  ClassInfo info{L"TessellumImageButton"};
  info.cursor = cursor;
  if (!Window::Create(info, L"", WS_CHILD | WS_VISIBLE, 0, x, y, size, size, parent)) {
    return false;
  }
  // The id is set once the window exists; the click handler reads it back with GetDlgCtrlID.
  SetWindowLongPtrW(Handle(), GWLP_ID, id);
  return true;
}

void ImageButton::SetState(bool hover, bool pressed) {
  // Mouse moves arrive in streams, so an unchanged state must not cause a repaint.
  if (hover == isHover_ && pressed == isPressed_) return;
  isHover_ = hover;
  isPressed_ = pressed;
  InvalidateRect(Handle(), nullptr, FALSE);
}

void ImageButton::Paint(HDC dc) {
  RECT client;
  GetClientRect(Handle(), &client);
  const bool enabled = IsWindowEnabled(Handle());
  // Disabled wins over pressed, and pressed over hover. A picture that failed to load leaves
  // nothing drawn for its state.
  HBITMAP picture = !enabled ? disabled_ : isPressed_ ? pressed_ : isHover_ ? hover_ : normal_;
  if (!picture) return;
  BITMAP art{};
  GetObjectW(picture, sizeof art, &art);
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(memory, picture);
  if (art.bmWidth == client.right && art.bmHeight == client.bottom) {
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  } else {
    // The art is drawn for 96 DPI; at other DPIs it is scaled smoothly to the button's size.
    SetStretchBltMode(dc, HALFTONE);
    // Windows asks for the brush origin to be set again after HALFTONE is chosen, or the brush
    // pattern can be misaligned.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, art.bmWidth, art.bmHeight, SRCCOPY);
  }
  // The bitmap has to leave the memory DC, since it is selected again at the next paint and
  // deleted in the destructor.
  SelectObject(memory, previous);
  DeleteDC(memory);
}

LRESULT ImageButton::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      // The whole button, so that the art is laid out from the device's origin.
      BufferedPaint paint(Handle(), BufferedPaint::Area::kClient);
      Paint(paint.Dc());
      return 0;
    }
    case WM_MOUSEMOVE: {
      // Leave tracking ends with each WM_MOUSELEAVE, so it is requested again whenever the pointer
      // comes in.
      if (!isHover_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
        TrackMouseEvent(&track);
      }
      RECT client;
      GetClientRect(Handle(), &client);
      // While captured, the pointer can be left of or above the button, so the coordinates are
      // read as signed: -3 must not become 65533.
      POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      bool inside = PtInRect(&client, at) != FALSE;
      // Dragging off the button while holding it lifts the pressed look, and coming back restores
      // it.
      SetState(inside, GetCapture() == Handle() && inside);
      return 0;
    }
    case WM_MOUSELEAVE:
      SetState(false, false);
      return 0;
    case WM_LBUTTONDOWN:
      SetCapture(Handle());
      SetState(true, true);
      return 0;
    case WM_LBUTTONUP: {
      // Read before SetState clears it. It is false when the pointer was dragged off before the
      // release, which is how a click is called off.
      bool click = isPressed_;
      if (GetCapture() == Handle()) ReleaseCapture();
      SetState(isHover_, false);
      if (click) {
        int id = GetDlgCtrlID(Handle());
        // Sent last, with the capture and the flags already settled, because the parent's handler
        // runs in full before this returns.
        SendMessageW(GetParent(Handle()), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(Handle()));
      }
      return 0;
    }
    case WM_ENABLE:
      InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    default:
      return Window::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace tessellum::ui
